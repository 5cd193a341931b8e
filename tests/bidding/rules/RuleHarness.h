// Scores one candidate with a chosen rule, whatever family the dispatcher would pick, so that a
// rule another family reaches can be tested before that family exists.
#pragma once

#include "../BidderFixture.h"

#include "bidding/BidSelection.h"
#include "bidding/HandEvaluation.h"

#include <algorithm>

namespace corvane::test {

inline void RouteEverythingTo(BidderContext& c, const SituationRule& rule) {
    SituationRules& r = c.Rules;
    for (SituationRule* slot :
         {&r.ScoreSlamAnswer, &r.ScoreDefenceTo1NT, &r.ScoreTriColour,
          &r.ScoreStrongClubContinuation, &r.ScoreAdvance, &r.ScoreOpenerRebid, &r.ScoreLaterCall,
          &r.ScoreSpecialContinuation, &r.ScoreNotrumpResponse, &r.ScoreSuitResponse,
          &r.ScoreOpening, &r.ScoreOvercall}) {
        *slot = rule;
    }
}

// The rule's score for the call, with the frame's own checks after it.
inline int ScoreWith(BidderFixture& f, const SituationRule& rule, const char* call) {
    const SituationRules saved = f.c.Rules;
    RouteEverythingTo(f.c, rule);
    const int result = f.RuleScore(call);
    f.c.Rules = saved;
    return result;
}

// The rule's own score, before the frame's checks after it; NewBidInfo as the frame leaves it.
inline int RuleOwnScore(BidderFixture& f, const SituationRule& rule, const char* call) {
    int own = 0;
    ScoreWith(
        f,
        [&](BidderContext& c) {
            rule(c);
            own = c.Score;
        },
        call);
    return own;
}

// Partner's shown range, with the frame's figures that follow from it.
inline void Facing(BidderContext& c, int min, int max) {
    c.PartnerMin = min;
    c.PartnerMax = max;
    c.SlamTryNeed = std::max(0, 31 - min);
    c.SlamNeed = std::max(0, 33 - min);
    const int total = TotalPoints(c.BidderHand());
    c.PartnershipMin = total + min;
    c.PartnershipMax = total + max;
}

// A test answer fixed in advance: the rule under test asks it and gets this.
inline SituationTest Answer(bool value) {
    return [value](BidderContext&) { return value; };
}

}  // namespace corvane::test
