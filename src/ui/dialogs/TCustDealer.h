// "Custom Dealer": the person gives seats particular cards, x cards and void marks from a deck of
// buttons (or by keys), lets the program finish the deal within them, saves it to a PBN file and
// plays it.
#pragma once

#include "cards/CustomDeal.h"
#include "cards/Dealer.h"
#include "cards/Random.h"

#include <QDialog>

#include <array>
#include <optional>
#include <string>

class QButtonGroup;
class QLabel;
class QPushButton;

namespace corvane::ui {

class CustomSeatPanel;

class TCustDealer : public QDialog {
    Q_OBJECT
  public:
    // Starts from the table's deal, dealer and vulnerability; saves go to `folder` first.
    TCustDealer(const DealHoldings& deal, TSeat dealer, Vulnerability vul, std::string folder,
                std::int32_t seed, QWidget* parent = nullptr);

    const CustomDeal& Allocation() const { return deal_; }
    CustomDeal& Allocation() { return deal_; }
    // The finished deal, once "Finish Dealing" succeeded or every seat was given 13 cards; none
    // when the person chose not to save it on leaving. It carries the seed it was finished from.
    std::optional<DealtBoard> FinishedDeal() const;
    // The first board saved to a PBN file while the form was open; 0 when none.
    int FirstSavedBoard() const { return firstSaved_; }
    const std::string& SavedPath() const { return savedPath_; }

    // The form's actions, as its buttons and keys do them.
    void DealCard(TSeat seat, int suit, int value);
    bool FinishDealing();
    // Saves to the file without asking for a name (the save dialog asks when empty).
    bool SaveDeal(const std::string& path = {});
    void PasteDeal(const QString& text);
    void ClearDeal();
    // Refused keys and cards, for tests.
    int RefusedCount() const { return refused_; }

    void ReturnToDeck(TSeat seat, int suit, int value);
    void MoveCard(TSeat from, TSeat to, int suit, int value);
    void MakeCurrent(TSeat seat);

  public Q_SLOTS:
    void accept() override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Tab moves to the next seat, not to the next button.
    bool focusNextPrevChild(bool next) override;

  private:
    QWidget* MakeDeck();
    void Refresh();
    void Refuse();
    void Show(const std::string& message);
    int ValueOfKey(const QKeyEvent* event) const;

    CustomDeal deal_;
    TSeat dealer_;
    Vulnerability vul_;
    std::string folder_;
    std::int32_t seed_;
    RandomGenerator random_;
    std::optional<DealHoldings> finished_;
    bool saved_ = false;
    int firstSaved_ = 0;
    std::string savedPath_;
    int refused_ = 0;

    std::array<std::array<QPushButton*, 15>, 4> deck_{};
    std::array<CustomSeatPanel*, 4> panels_{};
    QButtonGroup* dealerGroup_;
    QButtonGroup* vulGroup_;
    QLabel* boardLabel_;
    QLabel* suitLabel_;
    QPushButton* saveButton_;
};

}  // namespace corvane::ui
