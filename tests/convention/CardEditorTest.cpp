// The card editor's sections, checks and file handling, without a window.
#include "bidding/CardReload.h"
#include "convention/CardChecks.h"
#include "convention/CardEditor.h"
#include "convention/CardFile.h"
#include "platform/FileIo.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>

namespace corvane {
namespace {

namespace fs = std::filesystem;
using test::TempFolder;
using test::WriteFile;

// The error string is ignored, so callers compare only the text.
std::string ReadText(const fs::path& file) {
    std::string text, error;
    platform::ReadWholeFile(file.string(), text, error);
    return text;
}

// Answers every question with a fixed answer and keeps what was said.
struct ScriptedView : CardEditorView {
    // Every message passed to ShowMessage, in order.
    std::vector<std::string> Said;
    // Every question passed to Ask, in order.
    std::vector<std::string> Asked;
    // What Ask returns. Tests flip it to refuse or accept a save, delete or replace.
    bool Answer = true;
    void ShowMessage(const std::string& text) override { Said.push_back(text); }
    // The second argument is ignored.
    bool Ask(const std::string& question, bool) override {
        Asked.push_back(question);
        return Answer;
    }
};

// Builds the controls of page number, then fills them from card text parsed as a .cc file, with
// "\r\n" line ends.
CardPage PageFrom(int number, const std::string& cardText) {
    const CCPageLayout& layout = CCPageByNumber(number);
    CardPage page(layout.Controls, layout.Number);
    page.SetupCCPage(ConventionCard::FromText(cardText));
    return page;
}

TEST(CardPageMapping, ControlsShowAndWriteTheirKeys) {
    // Only keys named by the page's controls are used, so ZZZ matches none.
    CardPage page = PageFrom(19, "ZZZ=1\r\nSKQX=2\r\nSXX=9\r\nVSUIT=3\r\nSIG=Q\r\n");
    // A lead group shows its item by number; a number beyond the holding chooses nothing.
    EXPECT_EQ(page.StateOf("ZSKQX")->Chosen, 1);
    // SXX=9 names an item past the end, so nothing is chosen.
    EXPECT_EQ(page.StateOf("ZSXX")->Chosen, -1);
    EXPECT_EQ(page.StateOf("RGLVS")->Chosen, 1);
    EXPECT_EQ(page.StateOf("RGPRIS")->Chosen, -1);

    // Chosen counts from zero, so item 2 is written back as "3".
    page.StateOf("ZSKQX")->Chosen = 2;
    ConventionCard card;
    page.SaveCCPage(card);
    EXPECT_EQ(card.Value("SKQX"), "3");   // the name without its Z, counted from 1
    EXPECT_EQ(card.Value("SIG"), "NUL");  // nothing chosen in a coded group
    EXPECT_EQ(card.Value("SXX"), "");     // nothing chosen in a lead group
    EXPECT_EQ(card.Value("VSUIT"), "3");
}

TEST(CardPageMapping, BoundsEditsAndBoxes) {
    CardPage page = PageFrom(2, "ONAL=9\r\nONAH=+UP\r\nNTNV=X\r\nNT12=Y\r\n");
    // Bound edits pad to two characters with underscores: "9" shows as "9_" and an absent key as
    // "__". "+UP" is kept as it is.
    EXPECT_EQ(page.StateOf("ONAL")->Text, "9_");
    EXPECT_EQ(page.StateOf("ONAH")->Text, "+UP");
    EXPECT_EQ(page.StateOf("ONBL")->Text, "__");
    // "X" ticks a box, and any other value, here "Y", leaves it clear.
    EXPECT_TRUE(page.StateOf("cbNTNV")->Checked);
    EXPECT_FALSE(page.StateOf("cbNT12")->Checked);

    page.StateOf("cbNTNV")->Checked = false;
    // An emptied bound edit is saved as "__", not removed.
    page.StateOf("ONBL")->Text = "";
    ConventionCard card = ConventionCard::FromText("NTNV=X\r\nOTHER=1\r\n");
    page.SaveCCPage(card);
    EXPECT_EQ(card.Value("NTNV"), "");  // an unticked box removes its key
    EXPECT_EQ(card.Value("ONBL"), "__");
    EXPECT_EQ(card.Value("ONAL"), "9_");
    // SaveCCPage writes into an existing card and keeps keys that no control of the page names,
    // such as OTHER.
    EXPECT_EQ(card.Value("OTHER"), "1");

    // Free text is upper-cased, except the names line.
    CardPage general = PageFrom(1, "TEAM=Ann and Bob\r\nSPECIALSYSTEM=sif\r\n");
    ConventionCard written;
    general.SaveCCPage(written);
    EXPECT_EQ(written.Value("TEAM"), "Ann and Bob");
    // "sif" is stored upper-cased.
    EXPECT_EQ(written.Value("SPECIALSYSTEM"), "SIF");
}

TEST(CardPageMapping, ComboBoxesPrefixesAndBadHints) {
    CardPage page = PageFrom(13, "VNTWBAL=ODD\r\n");
    EXPECT_EQ(page.StateOf("VNTWBAL")->Chosen, 0);  // an unknown value shows the first item
    page.StateOf("VNTSBAL")->Chosen = -1;
    ConventionCard card;
    page.SaveCCPage(card);
    // Each combo box item maps to a stored value, and the first item is NATURAL. A box with
    // nothing chosen writes an empty value.
    EXPECT_EQ(card.Value("VNTWBAL"), "NATURAL");
    EXPECT_EQ(card.Value("VNTSBAL"), "");

    CardPage notrump(NTConventionControls());
    // The prefix matches without regard to case, so "m:" reads the M: keys. M:1N2D=JACH selects
    // item 1.
    notrump.SetupCCPage(ConventionCard::FromText("M:STAY=X\r\nM:1N2D=JACH\r\nSTAY=X\r\n"), "m:");
    EXPECT_TRUE(notrump.StateOf("cbSTAY")->Checked);
    EXPECT_EQ(notrump.StateOf("RG1N2D")->Chosen, 1);
    ConventionCard structure;
    notrump.SaveCCPage(structure, "d:");
    // Saving with "d:" writes the keys with an upper-case "D:".
    EXPECT_EQ(structure.Value("D:STAY"), "X");
    EXPECT_EQ(structure.Lines().front().Key.substr(0, 2), "D:");

    // A combo box whose hint has no ">" cannot map items to values. SetupCCPage returns one error,
    // and SaveCCPage reports it by name and hint.
    static constexpr CCControl broken[] = {{CCControlKind::ComboBox, "CBX", "CBX NAT"}};
    CardPage bad(broken);
    ASSERT_EQ(bad.SetupCCPage(ConventionCard()).size(), 1u);
    EXPECT_EQ(bad.SaveCCPage(card).front(), "CBX has no \">\" in hint CBX NAT");
}

TEST(CardChecks, RangesCallsAndGroups) {
    CardPage page = PageFrom(2, "ONAL=15\r\nONAH=12\r\n");
    // ONAL is the low end and ONAH the high end of the 1NT range. 15 to 12 runs backwards and is
    // refused.
    EXPECT_EQ(CCCheck(page, ConventionCard()),
              std::vector<std::string>{
                  "CC Error: \"HCP Range for 1NT opening Bid\" is undefined or illegal"});
    page.StateOf("ONAL")->Text = "12";
    page.StateOf("ONAH")->Text = "15";
    EXPECT_TRUE(CCCheck(page, ConventionCard()).empty());
    // "&UP" passes as a high end, but "1x" as the second range's low end does not.
    page.StateOf("ONAH")->Text = "&UP";
    page.StateOf("ONBL")->Text = "1x";
    EXPECT_EQ(CCCheck(page, ConventionCard()),
              std::vector<std::string>{
                  "CC Error: \"HCP Range for 2nd 1NT opening Bid\" is undefined or illegal"});
    // Erase clears every control, and an empty first range gets a different message.
    page.Erase();
    EXPECT_EQ(CCCheck(page, ConventionCard()),
              std::vector<std::string>{"The 1NT HCP range must be defined"});

    CardPage doubles = PageFrom(10, "NEGX=2s\r\nRESX=8H\r\n");
    EXPECT_EQ(
        CCCheck(doubles, ConventionCard()),
        std::vector<std::string>{
            "CC Error: You must define the \"Highest contract where 'double' is Responsive\""});

    // These three keys satisfy every carding rule. Once erased, the page fails four of them, the
    // last being first discards against no-trump.
    CardPage carding = PageFrom(21, "CARDS=STD\r\nCARDN=UDCA\r\n1DN=LAV\r\n");
    EXPECT_TRUE(CCCheck(carding, ConventionCard()).empty());
    carding.Erase();
    EXPECT_EQ(CCCheck(carding, ConventionCard()).size(), 4u);
    EXPECT_EQ(CCCheck(carding, ConventionCard()).back(),
              "CC Error: You must define \"First Discard vs NT Contracts\"");

    // The helpers name the control they check; one of another kind is a fault of the page.
    std::vector<std::string> errors;
    // Each helper expects a control of one kind. Given the wrong kind, each adds its own
    // coding-error text instead of a rule message.
    RangeError(carding, "RGFDS", "x", errors);
    SuitError(carding, "RGFDS", "x", errors);
    RadioError(carding, "cbSMITH", "x", errors);
    EXPECT_EQ(errors, (std::vector<std::string>{"Corvane Coding error 1", "Corvane Coding error 2",
                                                "Corvane Coding error-this should never appear"}));
}

TEST(CardChecks, PageRules) {
    CardPage general = PageFrom(1, "");
    EXPECT_EQ(CCCheck(general, ConventionCard()),
              std::vector<std::string>{"CC Error: You must define \"General Approach\""});
    // Choosing 2/1 as the approach brings in a further required choice.
    general.StateOf("rb2/1")->Checked = true;
    EXPECT_EQ(
        CCCheck(general, ConventionCard()),
        std::vector<std::string>{"CC Error: You must define \"Two over one(by unpassed hand)\""});
    general.StateOf("rb2/1GF")->Checked = true;
    EXPECT_TRUE(CCCheck(general, ConventionCard()).empty());
    ConventionCard card;
    general.SaveCCPage(card);
    // The approach is stored under GENS, and its sub-choice as a ticked box under its own key.
    EXPECT_EQ(card.Value("GENS"), "2/1");
    EXPECT_EQ(card.Value("2/1"), "X");

    CardPage minors = PageFrom(6, "");
    // The minors page depends on the approach stored in the second card passed to CCCheck.
    EXPECT_EQ(CCCheck(minors, ConventionCard::FromText("GENS=K-S\r\n")),
              std::vector<std::string>{"CC Error: You must select \"Frequently bypass 4+ diamond "
                                       "suit\" since you are playing K-S"});
    EXPECT_TRUE(CCCheck(minors, ConventionCard::FromText("GENS=STD\r\n")).empty());

    CardPage notrump = PageFrom(4, "3N=BAL\r\n");
    EXPECT_EQ(
        CCCheck(notrump, ConventionCard()),
        (std::vector<std::string>{"You must show a range for your 2NT Opening Bid",
                                  "You must show a range for your Balanced 3NT Opening Bid"}));
    // Choosing a 3NT range leaves only the 2NT complaint.
    notrump.StateOf("RG3N")->Chosen = 1;
    EXPECT_EQ(CCCheck(notrump, ConventionCard()).size(), 1u);

    // Pairs of page number and the last message each page should give with an empty card. An empty
    // string means no message.
    for (const auto& [number, message] : std::vector<std::pair<int, std::string>>{
             {5, "The HCP range for both the 2NT and 3NT responses must be defined"},
             {7, "The HCP range for both the 2C and 2D bid must be defined"},
             {8, "The HCP range for both the 2H and 2S bid must be defined"},
             {14, "CC Error: You must define \"Opening Preempts\""},
             {17, ""},
             {9, ""}}) {
        CardPage page = PageFrom(number, "");
        const auto errors = CCCheck(page, ConventionCard());
        EXPECT_EQ(errors.empty() ? std::string() : errors.back(), message) << number;
    }

    CardPage second = PageFrom(2, "NTTHEYV=X\r\n");
    // While the vulnerable box is ticked, the non-vulnerable box can't be. A box with no such
    // partner gets no message.
    EXPECT_EQ(ExclusiveBoxMessage(second, "NTTHEYNV"),
              "This box can not be checked until you first uncheck the They are vulnerable box.");
    EXPECT_EQ(ExclusiveBoxMessage(second, "NTNV"), "");
}

class CardEditorFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        // Std American.cc is the card the editor falls back to below. Mine.cc also holds main
        // no-trump structure keys under M:.
        WriteFile(folder.File("Std American.cc"), "GENS=STD\r\nONAH=17\r\nONAL=15\r\nSTD=X\r\n");
        WriteFile(folder.File("Mine.cc"), "GENS=STD\r\nM:1N2H=JACS\r\nM:STAY=X\r\nONAH=14\r\nONAL="
                                          "12\r\nONBH=__\r\nONBL=__\r\nSTD=X\r\n");
    }
    std::string Text(const std::string& name) const { return ReadText(folder.File(name)); }

    TempFolder folder;
    ScriptedView view;
    std::vector<std::string> trashed;
    // Records the file name and deletes the file. An empty return means the move succeeded, and
    // anything else is the error to show.
    TrashFunction trash = [this](const std::string& path) {
        trashed.push_back(fs::path(path).filename().string());
        fs::remove(path);
        return std::string();
    };
};

TEST_F(CardEditorFiles, SavingASectionAsksWhenAnotherActionIsUnderWay) {
    // The two card names are the North-South and East-West cards, and Mine.cc becomes the current
    // card.
    CardEditor editor(folder.Path(), "Mine.cc", "Std American.cc", view, trash);
    editor.Open();
    EXPECT_EQ(editor.Caption(), "CC Editor  -  Mine.cc");
    // CardFiles lists the .cc files in the folder, in the order shown.
    EXPECT_EQ(editor.CardFiles(), (std::vector<std::string>{"Mine.cc", "Std American.cc"}));
    const std::string before = Text("Mine.cc");

    // No change: the page closes without a question and the file stays byte for byte.
    ASSERT_TRUE(editor.OpenPage(2));
    // Opening another page first closes the open one, asking only if it was changed.
    ASSERT_TRUE(editor.OpenPage(9));
    EXPECT_TRUE(view.Asked.empty());
    EXPECT_EQ(Text("Mine.cc"), before);
    EXPECT_FALSE(editor.Changed());

    // A changed range, refused: the file stays as it was and the next page opens.
    ASSERT_TRUE(editor.OpenPage(2));
    editor.Page()->StateOf("ONAH")->Text = "15";
    view.Answer = false;
    // Answering No drops the edit, so the card in memory still holds 14.
    ASSERT_TRUE(editor.OpenPage(9));
    EXPECT_EQ(view.Asked,
              std::vector<std::string>{
                  "Do you want to save your changes to this section of the Convention Card?"});
    EXPECT_EQ(editor.Page()->Number(), 9);
    EXPECT_EQ(Text("Mine.cc"), before);
    EXPECT_EQ(editor.EditCard().Value("ONAH"), "14");

    // An illegal range keeps the page open and the file as it was.
    ASSERT_TRUE(editor.OpenPage(2));
    editor.Page()->StateOf("ONAL")->Text = "15";
    // SavePage fails and shows the check's message. The page stays open, so OpenPage fails as
    // well.
    EXPECT_FALSE(editor.SavePage(false));
    EXPECT_EQ(view.Said.back(),
              "CC Error: \"HCP Range for 1NT opening Bid\" is undefined or illegal");
    EXPECT_FALSE(editor.OpenPage(9));
    EXPECT_EQ(editor.Page()->Number(), 2);

    // Saved on purpose: no question, the file is rewritten in key order.
    editor.Page()->StateOf("ONAL")->Text = "11";
    view.Asked.clear();
    // A direct save closes the page and marks the editor Changed.
    ASSERT_TRUE(editor.SavePage(false));
    EXPECT_TRUE(view.Asked.empty());
    EXPECT_EQ(editor.Page(), nullptr);
    EXPECT_TRUE(editor.Changed());
    // Reading the file back through ReadCardFile confirms the new low end was written.
    EXPECT_EQ(ReadCardFile(folder.File("Mine.cc"))->Value("ONAL"), "11");
}

TEST_F(CardEditorFiles, MissingCardAndUnknownPage) {
    CardEditor editor(folder.Path(), "Gone.cc", "Gone.cc", view, trash);
    editor.Open();
    // A missing card is reported once, and the editor falls back to Std American.cc.
    EXPECT_EQ(view.Said, std::vector<std::string>{"The Gone.cc file not found!!"});
    EXPECT_EQ(editor.CurrentCCName(), "Std American.cc");
    // Page 3 is asked for, but page 21 is the one that opens.
    ASSERT_TRUE(editor.OpenPage(3));
    EXPECT_EQ(editor.Page()->Number(), 21);
}

TEST_F(CardEditorFiles, DeletingMovesTheCardToTheTrashAndTheSidesFallBack) {
    CardEditor editor(folder.Path(), "Mine.cc", "Mine.cc", view, trash);
    editor.Open();
    view.Answer = false;
    // Refusing the question leaves the file in place and returns false.
    EXPECT_FALSE(editor.DeleteCurrent());
    EXPECT_EQ(view.Asked.back(), "Send \"Mine.cc\" to the Recycle Bin");
    EXPECT_TRUE(fs::exists(folder.File("Mine.cc")));
    view.Answer = true;
    ASSERT_TRUE(editor.DeleteCurrent());
    EXPECT_EQ(trashed, std::vector<std::string>{"Mine.cc"});
    // Both sides that used the deleted card switch to Std American.cc, which becomes the current
    // card.
    EXPECT_EQ(editor.NSCard(), "Std American.cc");
    EXPECT_EQ(editor.EWCard(), "Std American.cc");
    EXPECT_EQ(editor.CurrentCCName(), "Std American.cc");
    EXPECT_TRUE(editor.Changed());

    // Std American.cc itself can't be deleted.
    EXPECT_FALSE(editor.DeleteCurrent());
    EXPECT_EQ(view.Said.back(), "The \"Std American.cc\" can't be deleted!");

    // A trash that fails leaves the card and the sides alone.
    WriteFile(folder.File("Other.cc"), "GENS=STD\r\n");
    CardEditor failing(folder.Path(), "Other.cc", "Std American.cc", view,
                       [](const std::string&) { return std::string("Cannot move it"); });
    failing.Open();
    // The trash's message is shown as it is, and nothing else changes.
    EXPECT_FALSE(failing.DeleteCurrent());
    EXPECT_EQ(view.Said.back(), "Cannot move it");
    EXPECT_EQ(failing.NSCard(), "Other.cc");
    EXPECT_TRUE(fs::exists(folder.File("Other.cc")));
}

TEST_F(CardEditorFiles, CopyingStaysInTheDataFolder) {
    CardEditor editor(folder.Path(), "Mine.cc", "Std American.cc", view, trash);
    editor.Open();
    TempFolder elsewhere;
    // A destination outside the card folder is refused with a message naming that folder, and
    // nothing changes.
    EXPECT_FALSE(editor.CopyTo(elsewhere.File("Out.cc")));
    EXPECT_EQ(view.Said.back(), "Only CC files saved in the \"" + folder.Path() +
                                    "/\" folder can be read by Corvane.");
    EXPECT_FALSE(editor.Changed());

    // Any extension becomes .cc, the copy becomes the current card, and the editor is marked
    // Changed.
    ASSERT_TRUE(editor.CopyTo(folder.File("MyCard.txt")));
    EXPECT_EQ(editor.CurrentCCName(), "MyCard.cc");
    EXPECT_EQ(Text("MyCard.cc"), Text("Mine.cc"));
    EXPECT_FALSE(fs::exists(folder.File("MyCard.txt")));
    EXPECT_TRUE(editor.Changed());

    view.Answer = false;
    // A name with no extension that matches an existing card asks before replacing it.
    EXPECT_FALSE(editor.CopyTo(folder.File("Mine")));
    EXPECT_EQ(view.Asked.back(), "Replace \"Mine.cc\" with the Current CC");
}

TEST_F(CardEditorFiles, NotrumpDialogStartsFromTheMainStructure) {
    CardEditor editor(folder.Path(), "Mine.cc", "Std American.cc", view, trash);
    editor.Open();
    // A structure with no keys of its own opens with the main M: settings: Stayman ticked and item
    // 1 of 1N2H for JACS.
    CardPage dialog = editor.OpenNTDialog('2');
    EXPECT_TRUE(dialog.StateOf("cbSTAY")->Checked);
    EXPECT_EQ(dialog.StateOf("RG1N2H")->Chosen, 1);
    // Saving writes the dialog under the 2: prefix and leaves the M: keys alone.
    ASSERT_TRUE(editor.SaveNTDialog(dialog, '2'));
    const ConventionCard saved = *ReadCardFile(folder.File("Mine.cc"));
    EXPECT_EQ(saved.Value("2:STAY"), "X");
    EXPECT_EQ(saved.Value("2:1N2H"), "JACS");
    EXPECT_EQ(saved.Value("M:STAY"), "X");
    // Now the structure has settings of its own.
    dialog.StateOf("cbSTAY")->Checked = false;
    ASSERT_TRUE(editor.SaveNTDialog(dialog, '2'));
    // Once 2: keys exist, they are read instead of the M: ones.
    EXPECT_FALSE(editor.OpenNTDialog('2').StateOf("cbSTAY")->Checked);
    EXPECT_TRUE(editor.OpenNTDialog('M').StateOf("cbSTAY")->Checked);
    // The title keeps "~" strain markup.
    EXPECT_EQ(CardEditor::NTDialogTitle('F'), "Forcing 1~C-1~D-1NT");
}

TEST_F(CardEditorFiles, ReloadReadsBothCardsAgain) {
    ConventionCards cards;
    DefinitionDatabases databases;
    // Card 1 takes the first name and card 2 the second. The missing East-West card is reported
    // without being fatal, and side 2 takes Std American.cc.
    CardLoadResult loaded =
        ReloadConventionCards(cards, nullptr, databases, folder.Path(), "Mine.cc", "Gone.cc");
    EXPECT_FALSE(loaded.Fatal);
    ASSERT_EQ(loaded.Messages.size(), 1u);
    EXPECT_NE(loaded.Messages[0].find("Gone.cc has not been found."), std::string::npos);
    EXPECT_EQ(cards.Card(1).Value("ONAL"), "12");
    EXPECT_EQ(cards.State(2).CardFileName, "Std American.cc");
    EXPECT_EQ(cards.Card(2).Value("ONAL"), "15");

    fs::remove(folder.File("Std American.cc"));
    // With Std American.cc gone the reload is Fatal, even though both sides name Mine.cc, which
    // exists.
    loaded = ReloadConventionCards(cards, nullptr, databases, folder.Path(), "Mine.cc", "Mine.cc");
    EXPECT_TRUE(loaded.Fatal);
    EXPECT_EQ(loaded.Messages.size(), 1u);  // said once, not once per side
}

TEST(CardEditorPages, FindsAKeyByItsCaption) {
    // Each match gives the page, the control name and a structure letter, with 0 for an ordinary
    // page.
    const auto found = FindControlsByCaption("lebensohl");
    ASSERT_FALSE(found.empty());
    EXPECT_TRUE(std::any_of(found.begin(), found.end(), [](const CCControlPlace& place) {
        return place.Page == 17 && place.Structure == 0;
    }));
    // The search reaches control names too: "vpre2n" finds RGVPRE2N.
    EXPECT_EQ(FindControlsByCaption("vpre2n").front().ControlName, "RGVPRE2N");
    // Blank text finds nothing.
    EXPECT_TRUE(FindControlsByCaption("  ").empty());
    // PlainCaption turns a doubled "&&" into a single "&".
    EXPECT_EQ(PlainCaption("2 Clubs && 2 Diamonds"), "2 Clubs & 2 Diamonds");
    // ControlItems lists the items of the eighth control on page 19.
    EXPECT_EQ(ControlItems(CCPageByNumber(19).Controls[7]),
              (std::vector<std::string>{"K", "Q", "x"}));
}

TEST(CardEditorPages, FindsTheConventionsOfTheNotrumpWindowUnderItsPage) {
    const auto found = FindControlsByCaption("stayman");
    const auto box = std::find_if(found.begin(), found.end(), [](const CCControlPlace& place) {
        return place.ControlName == "cbSTAY";
    });
    // A control of the no-trump window is listed under page 2, with structure 'M' and the window's
    // name before its caption.
    ASSERT_NE(box, found.end());
    EXPECT_EQ(box->Page, 2);  // the 1NT page, whose "Main NT" button opens the window
    EXPECT_EQ(box->Structure, 'M');
    EXPECT_EQ(box->Caption, "Main NT: Conventions: Stayman");
    // The 2NT pages are still found, after it.
    EXPECT_TRUE(std::any_of(box, found.end(), [](const CCControlPlace& place) {
        return place.ControlName == "RG2N3C" && place.Structure == 0;
    }));
}

TEST_F(CardEditorFiles, ClosingAnEditedPageAsksBeforeTheEditIsLost) {
    CardEditor editor(folder.Path(), "Mine.cc", "Std American.cc", view, trash);
    editor.Open();
    const std::string before = Text("Mine.cc");

    // Unchanged: closed without a word.
    ASSERT_TRUE(editor.OpenPage(2));
    // ClosePage returns true once the page is gone.
    EXPECT_TRUE(editor.ClosePage());
    EXPECT_TRUE(view.Asked.empty());

    // Changed and the answer is No: the edit goes, the file stays.
    ASSERT_TRUE(editor.OpenPage(2));
    editor.Page()->StateOf("ONAH")->Text = "15";
    view.Answer = false;
    // On No the page closes and the edit is dropped.
    EXPECT_TRUE(editor.ClosePage());
    EXPECT_EQ(view.Asked.size(), 1u);
    EXPECT_EQ(editor.Page(), nullptr);
    EXPECT_EQ(Text("Mine.cc"), before);

    // Changed and the answer is Yes: saved; a page that cannot be saved stays open.
    ASSERT_TRUE(editor.OpenPage(2));
    editor.Page()->StateOf("ONAL")->Text = "15";
    view.Answer = true;
    // On Yes an illegal range blocks the save, so ClosePage returns false and the page stays open.
    EXPECT_FALSE(editor.ClosePage());
    ASSERT_NE(editor.Page(), nullptr);
    editor.Page()->StateOf("ONAL")->Text = "11";
    // With the range put right, the same close saves the page and writes the new value to the
    // file.
    EXPECT_TRUE(editor.ClosePage());
    EXPECT_EQ(ReadCardFile(folder.File("Mine.cc"))->Value("ONAL"), "11");
}

}  // namespace
}  // namespace corvane
