// The card editor's work without its window: which card is edited, the open section, saving a
// section after its checks, choosing the sides' cards, copying and deleting card files, and the
// notrump dialog. The window shows what this holds and forwards the person's actions; messages
// and questions go through the view.
#pragma once

#include "convention/CardPage.h"
#include "convention/ConventionCard.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace corvane {

class CardEditorView {
  public:
    virtual ~CardEditorView() = default;
    virtual void ShowMessage(const std::string& text) = 0;
    // A Yes/No question; true for Yes. `warning` shows it with the warning sign.
    virtual bool Ask(const std::string& question, bool warning) = 0;
};

// Moves a file to the trash; returns an empty text on success, else why not.
using TrashFunction = std::function<std::string(const std::string& path)>;

class CardEditor {
  public:
    // The sides' card files are plain names in the data folder.
    CardEditor(std::filesystem::path folder, std::string nsCard, std::string ewCard,
               CardEditorView& view, TrashFunction trash = {});

    // Starts on the North-South card, or the default card when that file is missing.
    void Open();

    // The "*.cc" files of the data folder, by name.
    std::vector<std::string> CardFiles() const;
    const std::string& NSCard() const { return nsCard_; }
    const std::string& EWCard() const { return ewCard_; }
    const std::string& CurrentCCName() const { return currentCCName_; }
    const ConventionCard& EditCard() const { return editCard_; }
    std::string Caption() const { return "CC Editor  -  " + currentCCName_; }
    // A page was saved with changes, a card copied or a side's card chosen: the cards in play
    // are to be reloaded.
    bool Changed() const { return changed_; }

    // side 1 North-South, 2 East-West.
    void ChooseSideCard(int side, const std::string& name);
    // Saves the open page (asking) and edits another card; false when the page stays open.
    bool ChooseCurrent(const std::string& name);

    // Saves the open page (asking) and opens another; false when the open page stays.
    bool OpenPage(int number);
    CardPage* Page() { return page_ ? &*page_ : nullptr; }
    // Checks and writes the open page; `ask` asks before keeping changes (another action is
    // under way). False when the page stays open.
    bool SavePage(bool ask);
    // Closes the open page. An edited page asks first: Yes saves it (and it stays open when
    // that fails), No lets the edit go. False when the page stays open.
    bool ClosePage();
    void ErasePage();

    // Asks, then moves the edited card to the trash; the sides fall back as the person expects.
    bool DeleteCurrent();
    // Writes the edited card to a new file of the data folder, which becomes the edited card.
    bool CopyTo(const std::filesystem::path& target);

    // The notrump dialog for a structure code (M, 2, F, D, B): filled from the structure's own
    // settings, else from the main structure's, else from bare keys.
    CardPage OpenNTDialog(char code);
    // Writes the dialog's controls under the structure's prefix and saves the card.
    bool SaveNTDialog(const CardPage& dialog, char code);
    static std::string NTDialogTitle(char code);

  private:
    std::filesystem::path CurrentPath() const { return folder_ / currentCCName_; }
    void LoadEditCard();
    bool WriteEditCard();
    void ShowAll(const std::vector<std::string>& messages);

    std::filesystem::path folder_;
    std::string nsCard_, ewCard_;
    CardEditorView& view_;
    TrashFunction trash_;
    std::string currentCCName_;
    ConventionCard editCard_;
    std::optional<CardPage> page_;
    bool changed_ = false;
};

}  // namespace corvane
