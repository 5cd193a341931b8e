/*
 * Tests for the definition pad. The pad loads a tokenized bid definition at a chosen alternative
 * and spreads that alternative's tokens over section, points, losers, four suit fields and an
 * "other" field. Edits are written back into the joined definition text. Each test loads and shows
 * an alternative, then drives Edit, moving between alternatives, Erase, AddMeaning and Commit,
 * checking the text, the counter and the Save flag. The last test turns a rules meaning into
 * tokens and parses them back through the language.
 */
#include "bidding/DefinitionPad.h"

#include "bidding/DefinitionLanguage.h"

#include <gtest/gtest.h>

namespace corvane::test {
namespace {

// Loads at a one-based alternative with the given decimal separator, then shows that alternative
// so Fields holds its tokens; every pad test starts from here.
DefinitionPad Loaded(const std::string& definition, int alternative, char decimal = '.') {
    DefinitionPad pad;
    pad.Load(DefinitionTokens(definition), alternative, decimal);
    pad.ShowAlternative();
    return pad;
}

TEST(DefinitionPad, TokensGoToTheirFieldsAndReadBackInFieldOrder) {
    DefinitionPad pad = Loaded(
        "\\MYSECT,O12-14,C3+,D2-4,H4,S5+/Q23,L7.5-9,CTL3+,CBS,CC2,SHAPE5431,STOP1,!7,MDY1/2/25", 1,
        ',');
    const PadFields& f = pad.Fields();
    EXPECT_EQ(f.Section, "MYSECT");
    EXPECT_EQ(f.Points, "12-14");
    EXPECT_TRUE(f.PointsAreHCP);
    EXPECT_EQ(f.Losers, "7,5-9");  // shown with the system's separator
    EXPECT_EQ(f.Suits[0], "3+");
    EXPECT_EQ(f.Suits[1], "2-4");
    EXPECT_EQ(f.Suits[2], "4");
    EXPECT_EQ(f.Suits[3], "5+/Q23");
    EXPECT_EQ(f.Other, "CTL3+ CBS CC2 SHAPE5431 STOP1 !7");
    // The section and the date stamp are no longer tokens of the definition.
    EXPECT_EQ(pad.DefinitionText(),
              "O12-14,C3+,D2-4,H4,S5+/Q23,L7.5-9,CTL3+,CBS,CC2,SHAPE5431,STOP1,!7");
    // Read-back puts points and losers first, then the suits from spades down to clubs, then the
    // other tokens in their stored order; Suits[0] holds clubs and Suits[3] spades, as C3+ and
    // S5+/Q23 show.
    EXPECT_EQ(pad.ReadBack(), "O12-14 L7.5-9 S5+/Q23 H4 D2-4 C3+ CTL3+ CBS CC2 SHAPE5431 STOP1 !7");
    EXPECT_EQ(pad.CounterText(), "");
}

TEST(DefinitionPad, MovingBetweenAlternativesKeepsEditsAndCounts) {
    // Three alternatives loaded at the second give the counter "2/3" and both arrows enabled; Save
    // stays off until an Edit.
    DefinitionPad pad = Loaded("P12-14 S5+ OR P15-17 H5+ OR P18+", 2);
    EXPECT_EQ(pad.CounterText(), "2/3");
    EXPECT_TRUE(pad.NextEnabled());
    EXPECT_TRUE(pad.PriorEnabled());
    EXPECT_EQ(pad.Fields().Suits[2], "5+");
    EXPECT_FALSE(pad.SaveEnabled());

    PadFields edited = pad.Fields();
    edited.Points = "15-16";
    edited.Other = "!12";
    pad.Edit(edited);
    EXPECT_TRUE(pad.SaveEnabled());
    pad.NextAlternative();
    EXPECT_EQ(pad.CounterText(), "3/3");
    EXPECT_FALSE(pad.NextEnabled());
    EXPECT_TRUE(pad.SaveEnabled());  // moving keeps the edit's Save
    // Moving on writes the pending edit into the text: "P15-17" becomes "P15-16" and "!12" joins
    // that alternative.
    EXPECT_EQ(pad.DefinitionText(), "P12-14,S5+,OR,P15-16,H5+,!12,OR,P18+");
    pad.NextAlternative();  // stays on the last
    EXPECT_EQ(pad.CurrentAlternative(), 3);
    pad.PriorAlternative();
    EXPECT_EQ(pad.Fields().Points, "15-16");
    EXPECT_EQ(pad.Fields().Other, "!12");
}

TEST(DefinitionPad, EraseDropsTheAlternativeAndErasingTheLastLeavesNothing) {
    DefinitionPad pad = Loaded("P12-14 S5+ OR P15-17 H5+", 2);
    pad.Erase();
    EXPECT_EQ(pad.DefinitionText(), "P12-14,S5+");
    EXPECT_EQ(pad.CurrentAlternative(), 1);
    // One alternative left means no counter, as with the single definition in the first test.
    EXPECT_EQ(pad.CounterText(), "");
    EXPECT_TRUE(pad.SaveEnabled());
    pad.Erase();
    EXPECT_EQ(pad.DefinitionText(), "");
    EXPECT_TRUE(pad.EmptyAlternative());
    EXPECT_EQ(pad.Fields().Points, "");

    DefinitionPad first = Loaded("P12-14 S5+ OR P15-17 H5+", 1);
    first.Erase();
    // Erasing the first alternative shows the next one; Suits[2] is hearts, so "H5+" shows as
    // "5+".
    EXPECT_EQ(first.DefinitionText(), "P15-17,H5+");
    EXPECT_EQ(first.Fields().Suits[2], "5+");
}

TEST(DefinitionPad, AddMeaningCopiesTheCurrentAlternativeWithoutItsExplanation) {
    DefinitionPad pad = Loaded("P12-14 S5+ !7 B", 1);
    // The copy follows an OR and becomes current; the "!7" explanation is dropped while "B" is
    // kept.
    pad.AddMeaning();
    EXPECT_EQ(pad.CounterText(), "2/2");
    EXPECT_EQ(pad.Fields().Other, "B");
    EXPECT_EQ(pad.Fields().Suits[3], "5+");
    PadFields edited = pad.Fields();
    edited.Points = "18-19";
    pad.Edit(edited);
    pad.Commit();
    EXPECT_EQ(pad.DefinitionText(), "P12-14,S5+,!7,B,OR,P18-19,S5+,B");

    // A call with no definition at all: the copy is the whole definition, without an "OR".
    DefinitionPad empty = Loaded("", 1);
    PadFields typed = empty.Fields();
    typed.Points = "6-9";
    empty.Edit(typed);
    empty.AddMeaning();
    EXPECT_EQ(empty.DefinitionText(), "P6-9,OR,P6-9");
}

TEST(DefinitionPad, CommittedTextIsUpperCasedAndUnchangedFieldsCommitNothing) {
    DefinitionPad pad = Loaded("P6-9 H3+", 1);
    // Committing unchanged fields leaves the text as loaded; the edited entries "4+/qk" and "nty"
    // come back upper-cased.
    pad.Commit();
    EXPECT_EQ(pad.DefinitionText(), "P6-9,H3+");
    PadFields edited = pad.Fields();
    edited.Suits[2] = "4+/qk";
    edited.Other = "nty";
    pad.Edit(edited);
    pad.Commit();
    EXPECT_EQ(pad.DefinitionText(), "P6-9,H4+/QK,NTY");
}

TEST(MeaningToTokens, WritesTheRulesMeaningAsADefinition) {
    TBidInfo info;
    // A default meaning still writes open ranges: P0+ and 0-13 for each suit, spades first.
    EXPECT_EQ(MeaningToTokens(info),
              (std::vector<std::string>{"P0+", "S0-13", "H0-13", "D0-13", "C0-13"}));

    info.MinPts = 12;
    info.MaxPts = 14;
    info.PointsAreHCP = 1;
    info.MinLosers = 6.5;
    info.MaxLosers = 7;
    info.MinLen = {0, 0, 0, 5};
    info.MaxLen = {0, 13, 13, 5};
    info.FirstControl[3] = 2;
    info.SecondControl[2] = 0;
    info.Stopper[1] = 1;
    info.SuitQualityCode[3] = "23";
    info.SuitQualityCode[2] = "-K";
    info.AcesCode = "2+";
    info.TrumpQueen = 1;
    info.MinCoverCards = 3;
    const std::vector<std::string> tokens = MeaningToTokens(info);
    // Controls, stoppers and quality codes are added to their suit's token after "/", so spades
    // reads S5/C1/Q23. Aces, trump queen and cover cards follow as tokens of their own.
    EXPECT_EQ(tokens, (std::vector<std::string>{"O12-14", "L6.5-7", "S5/C1/Q23", "H0-13/CN2/-K",
                                                "D0-13/S1", "A2+", "QY", "CC3"}));
    // What the rules showed reads back through the language to the same ranges.
    CandidateMeaning candidate;
    // Parses the tokens at alternative 1 with a default context, then checks the fields against
    // what was set above.
    ApplyDefinition(tokens, 1, DefinitionContext{}, candidate);
    EXPECT_EQ(candidate.ErrorState, 0);
    EXPECT_EQ(candidate.Info.MinPts, 12);
    EXPECT_EQ(candidate.Info.MaxPts, 14);
    EXPECT_DOUBLE_EQ(candidate.Info.MinLosers, 6.5);
    EXPECT_EQ(candidate.Info.MinLen[3], 5);
    EXPECT_EQ(candidate.Info.SuitQualityCode[2], "-K");
}

}  // namespace
}  // namespace corvane::test
