/*
 * Pins down the call text conventions. CallFromText must read bids, passes, doubles and redoubles
 * from many written forms: lower case, one pair of parentheses, a trailing count in parentheses,
 * and "~" strain markup. Each text form from CallText, CallDisplayText and CallShortText must read
 * back to its code. Contract strings with doubling, CompactCallTexts and CallTokenText for runs of
 * calls, and SplitSuitMarkup, which cuts "~" markup into text and symbol runs, are covered too.
 */
#include "bidding/SuitMarkup.h"
#include "cards/CallText.h"

#include <gtest/gtest.h>

namespace corvane {
namespace {

TEST(CallFromTextTest, BidsInEveryWrittenForm) {
    for (const char* text : {"1h", "1H", "1H(3)", "(1H)", "~1H", "1~H", "1\xC2", "1~h(12)"}) {
        // Bid codes step by five per level, as 1C = 3, 1H = 5 and 7N = 37 bear out.
        EXPECT_EQ(CallFromText(text), 5) << text;
    }
    EXPECT_EQ(CallFromText("1C"), 3);
    EXPECT_EQ(CallFromText("7N"), 37);
    EXPECT_EQ(CallFromText("7NT"), 37);  // only the first strain character counts
    EXPECT_EQ(CallFromText("3\xC8"), BidCode(3, NoTrump));
    EXPECT_EQ(CallFromText("2\xC0"), BidCode(2, Clubs));
    EXPECT_EQ(CallFromText("4\xC3"), BidCode(4, Spades));
    EXPECT_EQ(CallFromText("0C"), 3);  // level below one reads as one
}

TEST(CallFromTextTest, PassDoubleAndRedoubleSpellings) {
    // An empty string reads as Pass, and so does a spelling with one stray leading letter such as
    // "aP".
    for (const char* text : {"Pass", "P", "", "aP", "(Pass)", "Pass(2)"}) {
        EXPECT_EQ(CallFromText(text), Pass) << text;
    }
    for (const char* text : {"X", "Dbl", "XD", "DX", "D", "X(1)"}) {
        EXPECT_EQ(CallFromText(text), Double) << text;
    }
    for (const char* text : {"XX", "RDbl", "R", "eR", "XX(4)"}) {
        EXPECT_EQ(CallFromText(text), Redouble) << text;
    }
}

TEST(CallFromTextTest, UnreadableTextGivesNoCall) {
    // A lower-case x is not a double. An unmatched or doubled parenthesis fails, and levels above
    // seven give NoCall.
    for (const char* text : {"(1H", "(", "1", "Z", "x", "xx", "1Z", "1X", "????", "??", "8S", "9N",
                             "\x97\x97\x97 ", "((1H))"}) {
        EXPECT_EQ(CallFromText(text), NoCall) << text;
    }
}

TEST(CallTextTest, EveryCodeReadsBackFromEachForm) {
    // Walks every code from Redouble to NoCall inclusive, so the loop relies on those two bounding
    // one run of codes.
    for (int code = Redouble; code <= NoCall; ++code) {
        const auto c = static_cast<CallCode>(code);
        EXPECT_EQ(CallFromText(CallText(c)), c) << code;
        EXPECT_EQ(CallFromText(CallDisplayText(c)), c) << code;
        EXPECT_EQ(CallFromText(CallShortText(c)), c) << code;
    }
}

TEST(CallTextTest, FormsOfSpecialCodes) {
    EXPECT_EQ(CallText(Redouble), "XX");
    EXPECT_EQ(CallDisplayText(Redouble), "RDbl");
    EXPECT_EQ(CallDisplayText(Double), "Dbl");
    EXPECT_EQ(CallShortText(Pass), "P");
    EXPECT_EQ(CallText(BidCode(4, Hearts)), "4H");
    EXPECT_EQ(CallDisplayText(BidCode(4, Hearts)), "4~H");
    EXPECT_EQ(CallText(NoCall), "????");
    EXPECT_EQ(CallDisplayText(NoCall), "\x97\x97\x97 ");
    EXPECT_EQ(CallShortText(NoCall), "??");
    EXPECT_EQ(CallText(39), "????");
    EXPECT_EQ(CallDisplayText(200), "????");
    EXPECT_EQ(CallShortText(255), "??");
}

TEST(CallTextTest, ContractTextsCarryTheDoubling) {
    const CallCode fourHearts = BidCode(4, Hearts);
    // ContractText adds one X per level of doubling. ContractPadText puts a space between the
    // strain and the doubling and adds nothing when undoubled.
    EXPECT_EQ(ContractText(fourHearts, 1), "4HX");
    EXPECT_EQ(ContractText(fourHearts, 2), "4HXX");
    EXPECT_EQ(ContractDisplayText(fourHearts, 1), "4~HX");
    EXPECT_EQ(ContractPadText(fourHearts, 0), "4~H");
    EXPECT_EQ(ContractPadText(BidCode(3, NoTrump), 2), "3~N XX");
    EXPECT_EQ(ContractPadText(fourHearts, 1), "4~H X");
}

TEST(DealFileCallsTest, CompactRunsOfCalls) {
    using Calls = std::vector<std::string>;
    // In a compact run D becomes X, R becomes XX and P becomes Pass. A level digit pairs with the
    // strain letter right after it, lower case included.
    EXPECT_EQ(CompactCallTexts("1S2HPPD"), (Calls{"1S", "2H", "Pass", "Pass", "X"}));
    EXPECT_EQ(CompactCallTexts("1npr"), (Calls{"1N", "Pass", "XX"}));
    // Stray characters and a level digit without a strain letter are passed over.
    EXPECT_EQ(CompactCallTexts("1SZ8CP3"), (Calls{"1S", "Pass"}));
    // Here the 1 has no strain letter after it and is dropped, leaving only the Pass. In the run
    // above, "8C" yields no call either.
    EXPECT_EQ(CompactCallTexts("1P"), (Calls{"Pass"}));
    EXPECT_TRUE(CompactCallTexts("").empty());
}

TEST(DealFileCallsTest, SingleTokens) {
    // CallTokenText maps one token to the spelling CompactCallTexts uses. Everything from "!" on
    // is dropped, and "-" gives nullopt.
    EXPECT_EQ(CallTokenText("D"), "X");
    EXPECT_EQ(CallTokenText("R"), "XX");
    EXPECT_EQ(CallTokenText("P"), "Pass");
    EXPECT_EQ(CallTokenText("D!"), "X");
    EXPECT_EQ(CallTokenText("2N!strong"), "2N");
    EXPECT_EQ(CallTokenText("1S"), "1S");
    EXPECT_EQ(CallTokenText("-"), std::nullopt);
}

TEST(SuitMarkupTest, SymbolsAmongText) {
    using Runs = std::vector<MarkupRun>;
    // Plain text runs carry NoTrump as a filler strain. A symbol run has empty text.
    EXPECT_EQ(SplitSuitMarkup("South made 4~S X"),
              (Runs{{false, NoTrump, "South made 4"}, {true, Spades, ""}, {false, NoTrump, " X"}}));
    EXPECT_EQ(SplitSuitMarkup("~h~N"), (Runs{{true, Hearts, ""}, {true, NoTrump, ""}}));
    // Upper- or lower-case h gives a heart symbol, but "~n" stays literal text.
    EXPECT_EQ(SplitSuitMarkup("~n"), (Runs{{false, NoTrump, "~n"}}));
    // A "~" with no strain letter after it is drawn as it stands.
    EXPECT_EQ(SplitSuitMarkup("a~"), (Runs{{false, NoTrump, "a~"}}));
    EXPECT_EQ(SplitSuitMarkup("~Z1"), (Runs{{false, NoTrump, "~Z1"}}));
    EXPECT_TRUE(SplitSuitMarkup("").empty());
    // Diamonds and hearts are red, no-trump navy, and clubs take the text colour.
    EXPECT_EQ(SymbolColourOf(Diamonds), SymbolColour::Red);
    EXPECT_EQ(SymbolColourOf(Hearts), SymbolColour::Red);
    EXPECT_EQ(SymbolColourOf(NoTrump), SymbolColour::Navy);
    EXPECT_EQ(SymbolColourOf(Clubs), SymbolColour::Text);
}

}  // namespace
}  // namespace corvane
