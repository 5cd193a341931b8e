#include "bidding/BidderFixture.h"

#include "bidding/rules/SystemContinuations.h"

namespace corvane::test {
namespace {

// North opened 1S and South raised to 3S; North looks for a slam with control bids.
TEST(ItalianCue, CheapestControlFirstOrSecondRound) {
    BidderFixture f;
    f.data.Cards.Card(1).Set("ITAL", "X");
    f.Deal(North, "S:AKQ84 H:AKQ D:K2 C:432", North);
    f.Calls({"1S", "P", "3S", "P"});
    ASSERT_EQ(f.c.Bidder, North);
    // Clubs hold no control: 4C is not a control bid. The king of diamonds is one.
    EXPECT_LE(f.RuleScore("4C"), score::RuledOut);
    EXPECT_GT(f.RuleScore("4D"), 0);
    EXPECT_EQ(f.c.MeaningCode, meaning::ControlDouble);
    // Bidding 4H passes over diamonds and denies a control there.
    f.RuleScore("4H");
    EXPECT_EQ(f.c.NewBidInfo.FirstControl[Diamonds], Denied);
    EXPECT_EQ(f.c.NewBidInfo.SecondControl[Diamonds], Denied);
    EXPECT_LT(f.RuleScore("4H"), f.RuleScore("4D"));
}

TEST(ItalianCue, OnlyControlBidsBelowGameInTheAgreedSuit) {
    BidderFixture f;
    f.data.Cards.Card(1).Set("ITAL", "X");
    f.Deal(North, "S:AKQ84 H:AKQ D:K2 C:432", North);
    f.Calls({"1S", "P", "3S", "P"});
    for (const char* call : {"3N", "4S", "5C"}) {
        f.c.CandidateCall = CaseCallFromText(call);
        f.c.CandidateStrain = StrainOf(f.c.CandidateCall);
        f.c.JumpCount = 0;
        EXPECT_FALSE(ItalianCueSituation(f.c)) << call;
    }
    f.Deal(North, "S:AKQ84 H:AKQ D:K2 C:432", North);
    f.Calls({"1S", "P", "2H", "P"});
    f.c.CandidateCall = BidCode(3, Diamonds);
    f.c.CandidateStrain = Diamonds;
    EXPECT_FALSE(ItalianCueSituation(f.c));  // no agreed suit yet
}

}  // namespace
}  // namespace corvane::test
