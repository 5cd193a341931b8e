#include "bidding/BidderFixture.h"

#include "bidding/rules/SystemContinuations.h"

namespace corvane::test {
namespace {

// North opens a strong 1C under a strong-club card; South answers it.
class StrongClub : public BidderFixture {
  public:
    void After(const char* hand, std::initializer_list<const char*> calls) {
        data.Cards.Card(1).Set("GENS", "PREC");
        Deal(South, hand, North);
        Calls(calls);
    }
};

TEST(StrongClub, ResponderNeverPassesTheForcingClub) {
    StrongClub f;
    f.After("S:J32 H:5432 D:Q32 C:432", {"1C", "P"});
    ASSERT_EQ(f.c.PartnerLastMeaning, meaning::PrecisionOneClub);
    EXPECT_EQ(f.ChooseText(), "1D");
    EXPECT_EQ(f.c.BestMeaning, strong_club::Negative);
    // Eight or more with a five-card suit: the positive answer in it.
    f.After("S:KQJ32 H:A32 D:432 C:32", {"1C", "P"});
    EXPECT_EQ(f.ChooseText(), "1S");
    EXPECT_EQ(f.c.BestMeaning, strong_club::Positive);
    // Eight to thirteen balanced without a five-card suit: 1NT.
    f.After("S:KJ2 H:Q32 D:A432 C:J32", {"1C", "P"});
    EXPECT_EQ(f.ChooseText(), "1N");
}

TEST(StrongClub, OpenerBidsOnAfterTheNegative) {
    StrongClub f;
    f.After("S:J32 H:5432 D:Q32 C:432", {"1C", "P", "1D", "P"});
    ASSERT_EQ(f.c.Bidder, North);
    ASSERT_EQ(f.c.PartnerLastMeaning, strong_club::Negative);
    EXPECT_NE(f.ChooseText(), "P");
}

}  // namespace
}  // namespace corvane::test
