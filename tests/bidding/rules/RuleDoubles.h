// Stand-ins for the response rules in the later-round tests: a response gets the meaning and
// the lengths a real response would show, so the rules after it see a normal auction.
#pragma once

#include "bidding/BidderFixture.h"

#include "bidding/rules/SituationRules.h"

namespace corvane::test {

// A suit response shows four cards (five at the two level with 2/1 values); 2NT is Jacoby.
inline void InstallResponses(BidderFixture& f) {
    f.c.Rules.ScoreSuitResponse = [](BidderContext& c) {
        const int s = c.CandidateStrain;
        const bool raise = s == c.PartnerInfo.BidSuit;
        if (s == NoTrump) {
            c.MeaningCode = c.CandidateLevel == 2 ? meaning::Jacoby2NT : meaning::ForcingOneNT;
            c.NewBidInfo.MinPts = c.CandidateLevel == 2 ? 13 : 6;
        } else if (raise) {
            c.MeaningCode = meaning::Raise;
            c.NewBidInfo.MinLen[static_cast<size_t>(s)] = 3;
        } else {
            c.MeaningCode =
                c.CandidateLevel == 1 ? meaning::OneLevelNewSuit : meaning::TwoLevelNewSuit;
            c.NewBidInfo.MinLen[static_cast<size_t>(s)] = c.CandidateLevel == 1 ? 4 : 5;
            c.NewBidInfo.MinPts = c.CandidateLevel == 1 ? 6 : 13;
        }
        c.Score = 10;
    };
}

// Overrides what a seat's last call meant, as the rule of another family would have recorded it.
inline void MarkLastMeaning(BidderFixture& f, TSeat seat, MeaningCode m) {
    f.c.Players[seat].LastMeaning = m;
    f.c.Players[seat].Meanings.Insert(m);
    PrepareBidder(f.c);
}

}  // namespace corvane::test
