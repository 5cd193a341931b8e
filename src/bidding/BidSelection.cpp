/*
 * Chooses and records calls. PrepareBidder fills the context with the seat to call, its recent
 * calls and what partner and the opponents have shown. ScoreCandidate rates one call with a rule
 * family picked mostly from partner's last meaning; when that score is 300 or less, a definition
 * found in the database for the sequence key can replace the rules' result. ChooseComputerCall
 * scores Pass first, then a double or redouble where one applies, then every higher bid, and keeps
 * the best call and a top two. AcceptCall records the call, merges what it shows into the bidder's
 * record, may switch the notrump structure and prepares the next bidder, while HintCall and
 * TestCall restore a saved copy of the context and leave the auction as it was.
 */
#include "bidding/BidSelection.h"

#include "bidding/CallDescription.h"
#include "bidding/DefinitionLanguage.h"
#include "bidding/ForcedCall.h"
#include "bidding/HandEvaluation.h"
#include "bidding/PartnershipEvaluation.h"
#include "bidding/SideDatabases.h"
#include "bidding/Verification.h"
#include "bidding/rules/SituationRules.h"
#include "bidding/rules/SystemContinuations.h"
#include "cards/CallText.h"
#include "convention/CardVocabulary.h"

#include <algorithm>
#include <cmath>

namespace corvane {

namespace {

// Turns a suit index into a size_t for indexing the per-suit arrays such as MinLen.
size_t At(int i) { return static_cast<size_t>(i); }
// True only from Clubs to Spades, so NoTrump and unset values fail.
bool IsSuit(int s) { return s >= Clubs && s <= Spades; }

// High cards that never pass over the opponents' opening for want of a call that fits.
constexpr int StrongHandHCP = 15;

// Partner's shown maximum above this means "not limited yet" unless a strong meaning says more.
constexpr int UnlimitedMaximum = 30;
// PrepareBidder replaces a partner maximum above 30 by this value when partner has shown no strong
// meaning.
constexpr int UnlimitedCountsAs = 13;

// Meanings after which a made call remembers where its sequence key restarts.
bool RestartsSequence(MeaningCode m) {
    // A made call with one of these meanings sets CandidateRestart to its own short text with
    // marker '@', except when NotrumpCode is set.
    return m == meaning::AceAsk || m == meaning::OneNTOpening || m == meaning::TwoNTOpening || m == 128;
}

// Rounds to one decimal, e.g. 2.36 gives 23.6, which rounds to 24, which gives 2.4.
double RoundToTenth(double x) { return std::round(x * 10.0) / 10.0; }

// Auction.Calls holds text, so each call is parsed back with CallFromText, in order from the
// dealer.
std::vector<CallCode> CallsSoFar(const BidderContext& c) {
    std::vector<CallCode> calls;
    calls.reserve(c.Auction.Calls.size());
    for (const std::string& text : c.Auction.Calls) calls.push_back(CallFromText(text));
    return calls;
}

// A message appears only when ErrorState is positive and a ShowMessage callback is set; both error
// states are cleared either way, so an error is reported once.
void ReportError(BidderContext& c) {
    if (c.ErrorState > 0 && c.ShowMessage) c.ShowMessage("Error in CC - on bid " + CallShortText(c.CandidateCall));
    c.ErrorState = 0;
    if (c.Cards != nullptr) c.Cards->ErrorState = 0;
}

// Step 2 of the dispatcher: the one rule family that scores this candidate.
const SituationRule& ChooseRule(const BidderContext& c) {
    // The tests run in order and the first match wins; e.g. partner's last meaning 7, inside
    // 5..10, picks ScoreSlamAnswer even for Pass, because that test comes before the Pass test.
    const SituationRules& r = c.Rules;
    const int p = c.PartnerLastMeaning;
    const CallCode call = c.CandidateCall;
    const auto in = [p](std::initializer_list<int> codes) {
        return std::find(codes.begin(), codes.end(), p) != codes.end();
    };
    if ((p >= 5 && p <= 10) || p == meaning::StrongTwoClubsControls) return r.ScoreSlamAnswer;
    if (call == Pass) return r.ScorePass;
    const bool opponentsOpened1NT = c.Auction.HighestBid == BidCode(1, NoTrump) &&
                                    AreOpponents(c.Auction.Declarer, c.Bidder);
    // The 1NT defence family needs "XX2C" ticked on the card, partner's last meaning 27, 28 or
    // 100, and an opponent whose last meaning was the 1NT opening.
    if (opponentsOpened1NT && c.Cards->CardTicked("XX2C") && in({27, 28, 100}) &&
        (c.Players[RHO(c.Bidder)].LastMeaning == meaning::OneNTOpening ||
         c.Players[LHO(c.Bidder)].LastMeaning == meaning::OneNTOpening)) {
        return r.ScoreDefenceTo1NT;
    }
    if (call == Double) return r.ScoreDouble;
    if (call == Redouble) return r.ScoreRedouble;
    if (c.Cards->CardTicked("ITAL") && ItalianCueSituation(c)) return r.ScoreTriColour;
    if (p == 33 || (p >= 133 && p <= 152)) return r.ScoreStrongClubContinuation;
    if (in({30, 31, 32, 35, 36, 111}) || (p >= 46 && p <= 72)) return r.ScoreAdvance;
    if (in({2, 3, 4, 24, 25, 26, 34, 37, 115}) || (p >= 73 && p <= 99)) return r.ScoreOpenerRebid;
    if (p >= 100 && p <= 132) return r.ScoreLaterCall;
    if (p == 1 || (p >= 11 && p <= 23) || (p >= 153 && p <= 186)) return r.ScoreSpecialContinuation;
    // The notrump response family also needs partner's last call to be a bid.
    if (p >= 42 && p <= 45 && IsBid(c.PartnerLastCall)) return r.ScoreNotrumpResponse;
    if (p >= 38 && p <= 41) return r.ScoreSuitResponse;
    // With no bid made yet the candidate is an opening; anything left after that falls through to
    // the overcall family.
    if (!IsBid(c.Auction.HighestBid)) return r.ScoreOpening;
    return r.ScoreOvercall;
}

// Our side's contract has reached game in its strain: no force carries the auction further.
bool OurGameReached(const BidderContext& c) {
    // Compares the level of the highest bid with game in its strain; e.g. our side's 4H counts
    // when hearts reach game at four.
    const CallCode highest = c.Auction.HighestBid;
    return IsBid(highest) && !AreOpponents(c.Auction.Declarer, c.Bidder) &&
           LevelOf(highest) >= GameLevelOfStrain(StrainOf(highest));
}

// Step 3.2: raising the strain already named, after a penalty double.
void CheckRaiseAfterPenaltyDouble(BidderContext& c) {
    const int s = c.CandidateStrain;
    // Only a raise of the strain of the current highest bid is checked.
    if (!IsSuit(s) || s != c.Auction.HighestStrain || !IsBid(c.Auction.HighestBid)) return;
    // The raise counts as a fit when its strain is FitSuit or partner's shown minimum plus our
    // length reaches 7; e.g. 3 shown and 4 held give 7 and go on, while 2 and 4 return.
    const int combined = c.PartnerInfo.MinLen[At(s)] + SuitLength(c.BidderHand(), s);
    if (s != c.NewBidInfo.FitSuit && combined < 7) return;
    const int m = c.MeaningCode;
    // Candidates with meaning 8, 9, 10 or 116 are left as they are.
    if (m == 8 || m == 9 || m == 10 || m == 116) return;
    const MeaningCode rho = c.Players[RHO(c.Bidder)].LastMeaning;
    const MeaningCode lho = c.Players[LHO(c.Bidder)].LastMeaning;
    // When our side holds the highest bid, the raise is ruled out after RHO's penalty double, or
    // after LHO's when RHO and partner both passed; when the opponents hold it, it is ruled out
    // only above the one level in our fit suit, once doubled, with RHO's last meaning a penalty
    // double.
    if (!AreOpponents(c.Bidder, c.Auction.Declarer)) {
        if (rho == meaning::PenaltyDouble ||
            (lho == meaning::PenaltyDouble && rho == meaning::PassDefault &&
             c.PartnerLastMeaning == meaning::PassDefault)) {
            c.Score = score::RuledOut;
        }
    } else if (c.Auction.Doubled == 1 && c.CandidateLevel > 1 && s == c.NewBidInfo.FitSuit &&
               rho == meaning::PenaltyDouble) {
        c.Score = score::RuledOut;
    }
}

// Step 3.4: lengths that cannot all hold in thirteen cards are narrowed.
void MakeLengthsConsistent(TBidInfo& info) {
    // First pass: each maximum is capped at 13 minus the other suits' minimums but never below its
    // own minimum; e.g. minimums of 5 and 4 elsewhere cap a suit at 4.
    for (size_t s = 0; s < 4; ++s) {
        int others = 0;
        for (size_t o = 0; o < 4; ++o) others += o == s ? 0 : info.MinLen[o];
        info.MaxLen[s] = std::max(info.MinLen[s], std::min(info.MaxLen[s], 13 - others));
    }
    // Second pass: when the other suits' maximums add up to less than 13 the rest must be here;
    // e.g. other maximums adding up to 10 raise this suit's minimum to at least 3.
    for (size_t s = 0; s < 4; ++s) {
        int others = 0;
        for (size_t o = 0; o < 4; ++o) others += o == s ? 0 : info.MaxLen[o];
        if (others < 13) info.MinLen[s] = std::max(info.MinLen[s], 13 - others);
    }
}

// Step 4 of the scoring: the definition database's alternatives compete.
void ScoreDefinition(BidderContext& c, const FoundDefinition& found) {
    c.DefinitionSource = found.ByShortenedKey ? definition_source::ShortenedKey : definition_source::Database;
    // Only the definition pad reads it back; the computer's own choice needs no copy.
    if (!c.ComputerChoosing) c.PendingDefinition = found.Definition;
    // A candidate matched by a definition stops being the fallback call, which goes back to Pass.
    if (c.CandidateCall == c.FallbackCall) c.FallbackCall = Pass;
    const std::vector<std::string> tokens = DefinitionTokens(found.Definition);
    const int count = ScoredAlternativeCount(tokens);
    const DefinitionContext context = DefinitionContextFor(c);
    std::vector<int> scores;
    int best = 0;
    // Starting below score::Disabled makes the first alternative the best even when it scores
    // Disabled; with no alternatives best stays 0 and the candidate keeps this score.
    int bestScore = score::Disabled - 1;
    std::string explanation;
    char restart = 0;
    // A definition that names no meaning of its own leaves the rules' meaning to the call, so the
    // rules that answer it (an ace answer's asker, a transfer's completer) still recognise it.
    const MeaningCode ruleMeaning = c.MeaningCode;
    for (int i = 1; i <= count; ++i) {
        CandidateMeaning candidate;
        candidate.Meaning = ruleMeaning;
        // The meaning restarts from the rules' meaning for each alternative, but the info starts
        // from c.NewBidInfo, which the previous pass of the loop has overwritten.
        candidate.Info = c.NewBidInfo;
        candidate.Score = DefinitionStartScore;
        ApplyDefinition(tokens, i, context, candidate);
        c.NewBidInfo = candidate.Info;
        c.MeaningCode = candidate.Meaning;
        c.Score = candidate.Score;
        c.ErrorState = candidate.ErrorState;
        // ReportError clears the error state before VerifyCandidate rescores the alternative.
        ReportError(c);
        VerifyCandidate(c);
        scores.push_back(c.Score);
        // The first non-empty explanation and the first restart marker are kept; later
        // alternatives do not replace them.
        if (explanation.empty()) explanation = c.NewBidInfo.Explanation;
        if (restart == 0) restart = candidate.RestartMarker;
        // A strict comparison, so on a tie the earlier alternative stays best.
        if (c.Score > bestScore) {
            bestScore = c.Score;
            best = i;
        }
    }
    CandidateMeaning combined;
    combined.Info = c.NewBidInfo;
    combined.Meaning = c.MeaningCode;
    // All alternatives' scores go into the combined info and meaning, but the score kept below is
    // the best single alternative's.
    CombineAlternatives(tokens, scores, context, combined);
    c.NewBidInfo = combined.Info;
    c.MeaningCode = combined.Meaning;
    c.NewBidInfo.Explanation = explanation;
    c.NewBidInfo.SectionName = found.Section;
    if (restart != 0) c.CandidateRestart = {CallShortText(c.CandidateCall), restart};
    c.NewBidInfo.AlternativeIndex = best;
    c.Score = bestScore;
    // A definition that leaves no meaning is read as natural, so DispatchCandidate's rule for
    // unexplained calls does not apply to it.
    if (c.MeaningCode == meaning::NoMeaning) c.MeaningCode = meaning::Natural;
}

// A new entry below both kept scores is dropped; otherwise it replaces the lower one, the second
// on a tie, e.g. kept 10 and 4 with a new 6 become 10 and 6.
void KeepInTopTwo(BidderContext& c) {
    KeptCandidate entry{c.CandidateCall, c.MeaningCode, c.Score};
    auto& [first, second] = c.TopTwo;
    if (c.Score < std::min(first.Score, second.Score)) return;
    if (first.Score >= second.Score) {
        second = entry;
    } else {
        first = entry;
    }
}

// Step 5 of the choice: the two best candidates compared by simulating the play.
void ChooseBySimulation(BidderContext& c) {
    // Runs only with a simulation callback, no conventional meaning in the top two, and either a
    // penalty double as the best meaning or a chosen call above 2S with partner's range under 10
    // points wide or its minimum above 10.
    if (!c.CompareBySimulation) return;
    auto& [first, second] = c.TopTwo;
    const bool conventional = meaning_sets::ConventionalMeanings.Contains(first.Meaning) ||
                              meaning_sets::ConventionalMeanings.Contains(second.Meaning);
    const bool narrowPartner = c.PartnerMax - c.PartnerMin < 10 || c.PartnerMin > 10;
    if (conventional || !(c.BestMeaning == meaning::PenaltyDouble ||
                          (c.ChosenCall > BidCode(2, Spades) && narrowPartner))) {
        return;
    }
    // A double in second place is copied into first, so it is taken below without simulation and
    // with the first candidate's score.
    if (second.Call == Double) first.Call = Double;
    if (first.Call == second.Call) {
        c.ChosenCall = first.Call;
        c.BestScore = first.Score;
        return;
    }
    // Negative results are clamped to 0, so only a positive result picks the first candidate; 0
    // picks the second.
    const int result = std::max(0, c.CompareBySimulation(first.Call, second.Call));
    const KeptCandidate& winner = result > 0 ? first : second;
    c.ChosenCall = winner.Call;
    c.BestScore = winner.Score;
}

void SetBidSuits(BidderContext& c, CallCode call) {
    TBidInfo& info = c.NewBidInfo;
    const int m = c.MeaningCode;
    const int highest = c.Auction.HighestStrain;
    if (m == meaning::JumpCueAsk || m == meaning::UnusualNotrump || m == meaning::TwoSuiter) {
        std::array<int, 2> found{UnsetSuit, UnsetSuit};
        int n = 0;
        // Steps k from 1 to 4 through (highest + k) % 5, skips the value that is not a suit, and
        // keeps up to two suits with a shown minimum of 4; a suit not found stays UnsetSuit.
        for (int k = 1; k <= 4 && n < 2; ++k) {
            const int s = (highest + k) % 5;
            if (IsSuit(s) && info.MinLen[At(s)] >= 4) found[At(n++)] = s;
        }
        info.BidSuit = static_cast<std::uint8_t>(found[0]);
        info.BidSecondSuit = static_cast<std::uint8_t>(found[1]);
        return;
    }
    if (info.BidSuit == UnsetSuit) {
        if (IsBid(call) && IsSuit(highest) && info.MinLen[At(highest)] >= 2 &&
            !meaning_sets::ConventionalMeanings.Contains(m)) {
            info.BidSuit = static_cast<std::uint8_t>(highest);
        } else if (m == meaning::FourthSuitForcing && IsBid(c.OwnLastCall)) {
            info.BidSuit = static_cast<std::uint8_t>(StrainOf(c.OwnLastCall));
        } else if (m == meaning::Overcall || m == meaning::BalancingOvercall) {
            info.BidSuit = static_cast<std::uint8_t>(highest);
        }
    }
    if (m == meaning::WeakTwo || m == meaning::Preempt) info.BidSuit = static_cast<std::uint8_t>(highest);
    if (m == meaning::JacobyTransfer || m == meaning::TexasTransfer) {
        // A transfer's suit is the one after the bid strain, wrapping with % 4.
        info.BidSuit = static_cast<std::uint8_t>((StrainOf(call) + 1) % 4);
    }
    // A bid that shows at least 3 in the highest strain records that strain as the second suit, if
    // none is set and it is not already BidSuit.
    if (IsBid(call) && IsSuit(highest) && info.BidSecondSuit == UnsetSuit && info.BidSuit != highest &&
        info.MinLen[At(highest)] >= 3) {
        info.BidSecondSuit = static_cast<std::uint8_t>(highest);
    }
}

void RebuildDatabases(BidderContext& c) {
    // Both the definitions and the databases must be attached; the databases are built from the
    // cards, so every structure change comes back here.
    if (c.Definitions != nullptr && c.Databases != nullptr) {
        BuildDefinitionDatabases(*c.Definitions, *c.Cards, *c.Databases);
    }
}

// After a call that leaves 1NT the highest bid, the caller's side bids on in the notrump
// structure of its situation (its own opening, partner's, a direct or a balancing overcall) and
// its definition sequences start again from the 1NT.
void UpdateNTStructure(BidderContext& c, TSeat caller) {
    // Acts only while 1NT is the highest bid and cards are attached.
    if (c.Auction.HighestBid != BidCode(1, NoTrump) || c.Cards == nullptr) return;
    const MeaningSet all = c.Players[North].Meanings | c.Players[East].Meanings |
                           c.Players[South].Meanings | c.Players[West].Meanings;
    const TSeat opener = c.Auction.Opener;
    NTStructureFacts facts;
    facts.PartnerLastMeaningIs152 = c.Players[Partner(caller)].LastMeaning == meaning::ForcingClubRelayAnswer;
    facts.OwnMeaningsExactly42And133 =
        c.Players[caller].Meanings == MeaningSet{meaning::OneNTOpening, meaning::PrecisionOneClub};
    facts.AnyMeaning42 = all.Contains(meaning::OneNTOpening);
    // 64 by number: no rule names it; 72 is the 2NT jump overcall.
    facts.AnyMeaning64Or72 = all.Contains(64) || all.Contains(meaning::TwoNTJumpOvercall);
    facts.BidderIsOpener = opener == caller;
    facts.PartnerIsOpener = opener == Partner(caller);
    facts.BidderIsFirstDefender = c.Auction.FirstDefender == caller;
    OneNTSituation situation;
    situation.WeVulnerable = SeatVulnerable(c.Vul, caller);
    situation.TheyVulnerable = SeatVulnerable(c.Vul, NextSeat(caller));
    situation.OpenerInFirstOrSecondSeat = OpenerInFirstOrSecondSeat(CallsSoFar(c));
    c.Cards->SelectSide(Side(caller));
    // The second range counts as active when the cards name "ONB" as the 1NT range for this
    // situation.
    facts.SecondRangeActive = c.Cards->ActiveOneNTRange(situation) == "ONB";
    const NTStructureChoice choice = ChooseNTStructure(facts);
    // A new 1NT sequence restarts the key at "1N", keeping a marker already set or else using '@'.
    if (choice.StartsOneNTSequence) c.Restart = {"1N", c.Restart.Marker != 0 ? c.Restart.Marker : '@'};
    // The databases are rebuilt only when SetNTStructure returns true.
    if (choice.Code != 0 && c.Cards->SetNTStructure(Side(caller), choice.Code)) RebuildDatabases(c);
}

// A new suit at the two level by an unpassed responder, over partner's one of a suit with the
// right-hand opponent passing, forces to game when the card plays two over one.
bool TwoOverOneGameForce(const BidderContext& c, CallCode call) {
    // A jump, any level other than two, or cards that are not attached rule it out at once.
    if (!IsBid(call) || LevelOf(call) != 2 || c.JumpCount != 0 || c.Cards == nullptr) return false;
    const ConventionCards& cards = *c.Cards;
    if (!cards.TwoOverOneGameForcing() && !cards.IsTwoOverOne()) return false;
    const TSeat partner = Partner(c.Bidder);
    const MeaningCode opening = c.Players[partner].LastMeaning;
    if (opening < meaning::OneClubOpening || opening > meaning::OneSpadeOpening) return false;
    // Partner must be the opener and the bidder must not have called yet, so only a first response
    // qualifies.
    if (c.Auction.Opener != partner || c.Players[c.Bidder].LastCall != NoCall) return false;
    const Strain strain = StrainOf(call);
    // RHO passed, nothing doubled, not notrump, a strain partner did not bid, and partner's call
    // still the highest bid.
    return c.RHOLastCall == Pass && c.Auction.Doubled == 0 && strain != NoTrump &&
           strain != StrainOf(c.PartnerLastCall) && c.PartnerLastCall == c.Auction.HighestBid;
}

}  // namespace

void StartAuction(BidderContext& c, TSeat dealer) {
    // Reset first, since PrepareBidder at the end reads the dealer and the call count from the
    // auction.
    ResetAuction(c.Auction, dealer);
    // Every auction starts in the main notrump structures.
    if (c.Cards != nullptr) {
        bool changed = false;
        // SetNTStructure comes before `|| changed`, so it runs for both sides even after the first
        // returns true.
        for (int side = 1; side <= 2; ++side) changed = c.Cards->SetNTStructure(side, MainStructure) || changed;
        if (changed) RebuildDatabases(c);
    }
    c.Restart = {};
    c.CandidateRestart = {};
    c.FirstRoundCuesOnly = {};
    ResetBidInfo(c.NewBidInfo, dealer);
    PrepareHandsForAuction(c.Hands, c.ClosedRoom);
    c.Records.Reset(dealer);
    for (PlayerBidding& player : c.Players) player = PlayerBidding{};
    PrepareBidder(c);
}

void PrepareBidder(BidderContext& c) {
    Auction& a = c.Auction;
    // The seat to call is the dealer plus the calls made, modulo four; e.g. 5 calls made gives the
    // seat one after the dealer.
    c.Bidder = static_cast<TSeat>((a.Dealer + a.CallCount) % SeatCount);
    // On a finished auction only Bidder is set.
    if (AuctionComplete(a.Calls)) return;
    const TSeat partner = Partner(c.Bidder);
    for (KeptCandidate& kept : c.TopTwo) kept = KeptCandidate{};
    c.OurMeanings = c.Players[c.Bidder].Meanings | c.Players[partner].Meanings;
    c.TheirMeanings = c.Players[LHO(c.Bidder)].Meanings | c.Players[RHO(c.Bidder)].Meanings;

    TBidInfo& own = c.OwnShown();
    int bestSum = 0;
    // OpponentsSuit becomes the suit with the largest total of both opponents' shown minimums; on
    // a tie the lower suit stays, and when every total is 0 the field is left as it was.
    for (int s = Clubs; s <= Spades; ++s) {
        const int sum = c.ShownBy(RHO(c.Bidder)).MinLen[At(s)] + c.ShownBy(LHO(c.Bidder)).MinLen[At(s)];
        if (sum > bestSum) {
            bestSum = sum;
            own.OpponentsSuit = static_cast<std::uint8_t>(s);
        }
    }
    if (c.Cards != nullptr) {
        c.Cards->SelectSide(Side(c.Bidder));
        c.CurrentCard = &c.Cards->CurrentCard();
    }
    c.ExplanationNumber = 0;
    c.Players[c.Bidder].ExplanationText.clear();
    c.ComputerChoosing = !c.HumanBidder();

    c.PartnerLastMeaning = c.Players[partner].LastMeaning;
    c.OwnLastMeaning = c.Players[c.Bidder].LastMeaning;
    // CallAgo counts back from the last call: 1 is RHO, 2 partner, 3 LHO, 4 our own, and 6 and 8
    // reach partner's and our calls a round earlier.
    c.RHOLastCall = CallAgo(a, 1);
    c.PartnerLastCall = CallAgo(a, 2);
    c.LHOLastCall = CallAgo(a, 3);
    c.OwnLastCall = CallAgo(a, 4);
    c.PartnerPreviousCall = CallAgo(a, 6);
    c.OwnPreviousCall = CallAgo(a, 8);

    c.PartnerInfo = c.ShownBy(partner);
    c.BestScore = score::InitialBest;
    c.BestMeaning = meaning::NoMeaning;
    c.BestSection.clear();
    c.ChosenCall = Pass;
    c.PartnerMin = c.PartnerInfo.MinPts;
    c.PartnerMax = c.PartnerInfo.MaxPts;
    c.NewBidInfo = own;

    EvaluatePartnership(c);

    const THands& hand = c.BidderHand();
    c.SavedSupportPts = hand.SupportPts;
    // e.g. partner shown 12 to 37 without a strong meaning counts as 12 to 13; the next line keeps
    // the maximum at least at the minimum.
    if (c.PartnerMax > UnlimitedMaximum &&
        !c.Players[partner].Meanings.Intersects(meaning_sets::StrongMeanings)) {
        c.PartnerMax = UnlimitedCountsAs;
    }
    c.PartnerMax = std::max(c.PartnerMax, c.PartnerMin);
    // What this hand must add to partner's minimum to reach 31 and 33; e.g. a partner minimum of
    // 15 gives 16 and 18.
    c.SlamTryNeed = std::max(0, 31 - c.PartnerMin);
    c.SlamNeed = std::max(0, 33 - c.PartnerMin);
    c.PartnershipMin = TotalPoints(hand) + c.PartnerMin;
    // After partner's pass the partnership range shrinks to its minimum.
    c.PartnershipMax = c.PartnerLastMeaning == meaning::PassDefault ? c.PartnershipMin
                                                                     : TotalPoints(hand) + c.PartnerMax;
    c.Vulnerable = SeatVulnerable(c.Vul, c.Bidder);
    c.RHOPassed = c.RHOLastCall == Pass;
    ApplyUnguardedHonourBonus(c);
}

void DispatchCandidate(BidderContext& c) {
    const CallCode call = c.CandidateCall;
    // Pass, double and redouble count as notrump for the strain.
    c.CandidateStrain = IsBid(call) ? StrainOf(call) : NoTrump;
    c.CandidateLevel = LevelOf(call);
    c.NewBidInfo.PointsAreHCP = 0;
    // Points or losers is one call's allowance: an earlier call's (a 2C opening's) does not carry over.
    c.NewBidInfo.PointsOrLosers = 0;
    c.MeaningCode = meaning::NoMeaning;
    c.Score = 0;
    c.ExplanationNumber = 0;
    c.ErrorState = 0;
    // Counts whole levels skipped at five codes a level; over 1S, 2S gives (5-1)/5 = 0 and 3S
    // gives 9/5 = 1, and with no bid yet the base is FirstBid-1, so 2C gives 1.
    c.JumpCount = IsBid(call) ? (call - std::max<int>(c.Auction.HighestBid, FirstBid - 1) - 1) / 5 : 0;
    c.CandidateIsMajor = IsMajor(c.CandidateStrain) && IsBid(call);
    THands& hand = c.BidderHand();
    // Restores the SupportPts saved by PrepareBidder, undoing what an earlier candidate's rules
    // changed.
    hand.SupportPts = c.SavedSupportPts;
    const int strain = c.CandidateStrain;
    // e.g. partner showed 5 hearts, so 3 more are needed; notrump always needs 7.
    c.FitCardsNeeded = strain == NoTrump ? 7 : std::max(0, 8 - c.PartnerInfo.MinLen[At(strain)]);
    const bool minorFit = c.NewBidInfo.FitSuit == Clubs || c.NewBidInfo.FitSuit == Diamonds;
    c.GameLevel = minorFit ? 5 : 4;
    // A minor fit needs 29 for game at five, any other case 26 at four, and an invitation 3 less;
    // e.g. partner minimum 12 in a major gives 14 and 11.
    c.GameNeed = std::max(0, (minorFit ? 29 : 26) - c.PartnerMin);
    c.InviteNeed = std::max(0, c.GameNeed - 3);

    RunRule(ChooseRule(c), c);

    // A bid above the five level that shows points is ruled out unless SixLevelStoppers holds.
    if (c.CandidateLevel > 5 && c.NewBidInfo.MinPts > 0 && !SixLevelStoppers(c)) c.Score = score::RuledOut;
    CheckRaiseAfterPenaltyDouble(c);
    HoldOffTheFiveLevel(c);
    HoldBackGameWithSlamValues(c);
    AnswerSlamInvitationAtFive(c);
    // Runs after the adjustments above, so a meaning they set is kept.
    if (c.MeaningCode == meaning::NoMeaning) {
        // A person's 4NT that no rule explains is read as asking for aces.
        if (call == BidCode(4, NoTrump) && !c.ComputerChoosing && !c.NotrumpCode) {
            c.MeaningCode = meaning::AceAsk;
        } else {
            c.Score = score::RuledOut;
        }
    }
    MakeLengthsConsistent(c.NewBidInfo);
    // A non-negative bid above the five level gets 5 more while the auction is still below the
    // four level.
    if (c.Score >= 0 && c.CandidateLevel > 5 && c.Auction.HighestLevel < 4) c.Score += 5;
    // Kept from the pass for the bids scored after it: ChooseComputerCall scores Pass first, and
    // ScoreCandidate's five-level guard reads PassScoredBelowMinusOne.
    if (call == Pass) {
        c.PassScoredBelowMinusOne = c.Score < -1;
        c.PointsLeftByPass = c.NewBidInfo.MaxPts >= TotalPoints(hand) ? c.NewBidInfo.MaxPts : c.NewBidInfo.MinPts;
    }
}

void ScoreCandidate(BidderContext& c, CallCode call) {
    // Every candidate starts from what the bidder had shown before, so candidates do not inherit
    // each other's info.
    c.NewBidInfo = c.OwnShown();
    c.CandidateCall = call;
    c.CandidateRestart = {};
    c.NotrumpCode = false;

    c.DefinitionSource = definition_source::Rules;
    c.PendingDefinition.clear();
    DispatchCandidate(c);
    c.NewBidInfo.MaxLosers = RoundToTenth(c.NewBidInfo.MaxLosers);
    c.NewBidInfo.MinLosers = RoundToTenth(c.NewBidInfo.MinLosers);
    VerifyCandidate(c);
    // An error raised in the cards is moved into the context, so ReportError shows it and clears
    // both.
    if (c.Cards != nullptr && c.Cards->ErrorState > 0) c.ErrorState = c.Cards->ErrorState;
    ReportError(c);
    c.NewBidInfo.Explanation = c.ExplanationNumber > 0 ? std::to_string(c.ExplanationNumber) : std::string();
    if (RestartsSequence(c.MeaningCode) && !c.NotrumpCode) c.CandidateRestart = {CallShortText(call), '@'};

    // The database is read only when the rules scored 300 or less and both databases and cards are
    // attached; the key comes from the calls so far, the candidate and the restart point, and the
    // bidder's side picks the database.
    if (c.Score <= 300 && c.Databases != nullptr && c.Cards != nullptr) {
        LookupSituation situation;
        situation.Calls = CallsSoFar(c);
        situation.Candidate = call;
        situation.SpecialSystem = c.Cards->CurrentCard().Value("SPECIALSYSTEM");
        situation.Restart = c.Restart;
        const std::string key = SequenceKey(situation.Calls, call, c.Restart);
        const FoundDefinition found = FindDefinition(c.Databases->Side(Side(c.Bidder)), key, situation);
        // Over an overcall of partner's ace ask the answers follow their own scheme: the
        // uncontested answers found by looking through the overcall do not apply.
        const bool answerOverInterference = found.ByShortenedKey && c.PartnerLastMeaning == meaning::AceAsk;
        if (found.Found && !answerOverInterference) ScoreDefinition(c, found);
    }

    // When the hand fits no call the least bad one is taken, but never a slam, nor a five-level
    // call while passing is still open.
    const bool tooHighToGuess =
        c.CandidateLevel >= 6 || (c.CandidateLevel == 5 && !c.PassScoredBelowMinusOne);
    if (c.ComputerChoosing && tooHighToGuess && c.Score < 0) {
        c.Score = std::min(c.Score, score::RuledOut);
    }
    // During the computer's choice, outside the test pad, a bid is dropped when the best score is
    // higher, or equal and negative; an equal non-negative score replaces the best, so among equal
    // scores the later, higher bid wins, while Pass is never dropped.
    const bool discarded = c.Mode != BidMode::TestPad && c.ComputerChoosing && call != Pass &&
                           c.BestScore >= c.Score && (c.Score != c.BestScore || c.Score < 0);
    // A definition's plain 200 is not displaced by a low call from another section.
    const bool keepDefinition = c.ComputerChoosing && c.BestScore == DefinitionStartScore &&
                                !c.BestSection.empty() && c.CandidateLevel <= 4 && c.CandidateLevel > 0 &&
                                c.NewBidInfo.SectionName != c.BestSection;
    if (discarded || keepDefinition) return;
    c.ChosenCall = call;
    c.BestScore = c.Score;
    c.BestMeaning = c.MeaningCode;
    // BestSection stays empty when the rules decided, so keepDefinition then never applies.
    c.BestSection = c.DefinitionSource == definition_source::Rules ? std::string() : c.NewBidInfo.SectionName;
    c.NewBidInfo.DefinitionSource = static_cast<std::uint8_t>(c.DefinitionSource);
}

void ChooseComputerCall(BidderContext& c, bool useSimulation) {
    c.ComputerChoosing = true;
    c.FallbackCall = Pass;
    c.FallbackScore = score::NoFallback;
    for (KeptCandidate& kept : c.TopTwo) kept = KeptCandidate{};
    c.BestScore = score::InitialBest;
    c.ChosenCall = Pass;

    // Pass goes first: it becomes the starting choice, since it is never discarded, and it sets
    // the pass facts the later bids read.
    ScoreCandidate(c, Pass);
    // A pass its rule ruled out: partner's call forces, or the auction must not die here.
    const bool passForbidden = c.Score <= score::RuledOut && c.MeaningCode != meaning::NoMeaning;
    KeepInTopTwo(c);
    const Auction& a = c.Auction;
    const bool defending = AreOpponents(c.Bidder, a.Declarer);
    // A double is tried only against the opponents' undoubled contract, a redouble only when our
    // side's contract is doubled once.
    if (IsBid(a.HighestBid) && defending && a.Doubled == 0) {
        ScoreCandidate(c, Double);
        KeepInTopTwo(c);
    } else if (IsBid(a.HighestBid) && !defending && a.Doubled == 1) {
        ScoreCandidate(c, Redouble);
        KeepInTopTwo(c);
    }
    // Every bid from above the highest bid up to LastBid is scored in order.
    for (int code = std::max<int>(a.HighestBid + 1, FirstBid); code <= LastBid; ++code) {
        ScoreCandidate(c, static_cast<CallCode>(code));
        if (c.Score >= std::min(c.TopTwo[0].Score, c.TopTwo[1].Score)) KeepInTopTwo(c);
    }
    if (useSimulation) ChooseBySimulation(c);
    // Over their opening, while our side has not bid, a call that fits a strong hand but for its
    // strength understates it less than a pass that shows nothing: the hand still bids.
    const TSeat opener = c.Auction.Opener;
    const bool strongerThanPass =
        c.ChosenCall == Pass && c.FallbackCall != Pass && c.BestScore <= 0 && opener != NoSeat &&
        AreOpponents(opener, c.Bidder) && !c.OurMeanings.Intersects(meaning_sets::ActedMeanings) &&
        c.BidderHand().HCP >= StrongHandHCP;
    // The fallback replaces the choice when one was scored and either the best scored below -2 or
    // a strong hand would pass over their opening.
    if (c.FallbackScore > score::NoFallback && (c.BestScore < -2 || strongerThanPass)) {
        c.ChosenCall = c.FallbackCall;
    } else if (c.BestScore <= score::RuledOut) {
        // Every candidate ruled out. Where passing is allowed the computer passes rather than
        // make a call nobody can read; where it is not, the force is kept with the least bad bid
        // up to game, but never by guessing a slam.
        // The force kept is partner's own bid, left standing by the opponents.
        const bool partnerForces = IsBid(c.PartnerLastCall) && c.RHOPassed;
        // Partner's 5NT forces to six by its meaning: there the least bad six is the force kept.
        const bool forcesToSix = partnerForces && (c.PartnerLastMeaning == meaning::FiveNT ||
                                                   c.PartnerLastMeaning == meaning::FiveNTGrandTry);
        const bool keepGoing = passForbidden && partnerForces && (!OurGameReached(c) || forcesToSix);
        const CallCode forced = keepGoing ? LeastBadForcedCall(c) : NoCall;
        // A forced bid is taken only below six, or below seven after partner's 5NT, so the least
        // bad six can answer 5NT but a seven never is; anything else becomes Pass.
        c.ChosenCall = IsBid(forced) && LevelOf(forced) < (forcesToSix ? 7 : 6) ? forced : Pass;
    }
    c.ComputerChoosing = false;
}

std::string AcceptCall(BidderContext& c, CallCode call) {
    c.ComputerChoosing = false;
    const TSeat bidder = c.Bidder;
    PlayerBidding& player = c.Players[bidder];
    THands& hand = c.BidderHand();
    // Rescored with ComputerChoosing false, so the call is taken as given without the guards of
    // the computer's own choice.
    ScoreCandidate(c, call);
    TBidInfo& info = c.NewBidInfo;
    TBidInfo& shown = c.OwnShown();
    const TBidInfo shownBefore = shown;
    // A weak jump overcall showing a minimum above 11 points is recorded as an overcall.
    if (c.MeaningCode == meaning::WeakJumpOvercall && info.MinPts > 11) c.MeaningCode = meaning::Overcall;
    // A strong jump shift forces to game as a two-over-one does, and so does any call whose
    // rule marks it game forcing: the force binds partner as well as the bidder.
    const bool forcesGame = TwoOverOneGameForce(c, call) ||
                            c.MeaningCode == meaning::StrongJumpShift || info.NoPass != 0;

    std::string explanation;
    if (!info.Explanation.empty()) {
        explanation = c.Alerts != nullptr ? ExplanationText(info.Explanation, *c.Alerts)
                                          : ExplanationText(info.Explanation, CodeTable{});
    }
    player.LastCall = call;
    // The new maximum is never below the minimum the bidder had already shown.
    info.MaxPts = std::max(info.MaxPts, shown.MinPts);
    if (c.MeaningCode == 122) c.Records.Shown[Partner(bidder)].TrumpSuit = NoSuit;
    if (c.ExplanationsHidden[bidder]) explanation.clear();
    if (shown.MaxPts < UnlimitedMaximum && shown.PointsAreHCP) {
        shown.MaxPts = std::max(info.MaxPts, shown.MaxPts + hand.LengthPts);
    }
    // For a hand played here, a suit shown longer than before and longer than held becomes
    // OneShortSuit (the highest such suit wins), and SupportPts rises by the shortfall in points,
    // e.g. 12 shown with 10 counted adds 2.
    if (hand.PlayedHere) {
        for (int s = Clubs; s <= Spades; ++s) {
            if (info.MinLen[At(s)] > shown.MinLen[At(s)] && info.MinLen[At(s)] > SuitLength(hand, s)) {
                info.OneShortSuit = static_cast<std::uint8_t>(s);
            }
        }
        const int total = TotalPoints(hand);
        if (info.MinPts > total) hand.SupportPts += info.MinPts - total;
    }
    AppendCallText(c.Auction, call, explanation);
    // Explanation code "51" is recorded with the Splinter meaning.
    if (info.Explanation == "51") c.MeaningCode = meaning::Splinter;
    if (c.MeaningCode == meaning::NoMeaning) c.MeaningCode = meaning::Natural;

    player.LastMeaning = c.MeaningCode;
    // A restart marked '^' stores ControlDouble as the last meaning unless the meaning is
    // CueMarker, while the set of meanings gets the real one.
    if (c.CandidateRestart.Marker == '^' && c.MeaningCode != meaning::CueMarker) {
        player.LastMeaning = meaning::ControlDouble;
    }
    player.Meanings.Insert(c.MeaningCode);
    player.ExplanationText = explanation;
    for (int s = Clubs; s <= Spades; ++s) {
        const int min = info.MinLen[At(s)];
        // A shown minimum of 4, or of 3 with a 1C or 1D opening meaning, gives the suit at least
        // stopper level 1.
        if (min >= 4 || (min == 3 && (c.MeaningCode == meaning::OneClubOpening ||
                                      c.MeaningCode == meaning::OneDiamondOpening))) {
            info.Stopper[At(s)] = std::max(info.Stopper[At(s)], 1);
        }
    }
    // The force sets NoPass in the caller's new info and in partner's shown record.
    if (forcesGame) {
        info.NoPass = 1;
        c.Records.Shown[Partner(bidder)].NoPass = 1;
    }
    // The call opens only when no one has opened yet and its meaning is an opening one, or no bid
    // has been made yet.
    const bool opens = IsBid(call) && c.Auction.Opener == NoSeat &&
                       (meaning_sets::OpeningMeanings.Contains(c.MeaningCode) || !IsBid(c.Auction.HighestBid));
    RecordCall(c.Auction, call, opens);
    SetBidSuits(c, call);

    AgreeTrumpSuit(c);
    if (c.NotrumpCode) info.FitSuit = NoSuit;
    if (c.MeaningCode == meaning::NegativeDouble ||
        (c.MeaningCode >= meaning::TakeoutDouble && c.MeaningCode <= meaning::ActionDouble)) {
        for (int s = Clubs; s <= Spades; ++s) {
            if (info.MinLen[At(s)] > shownBefore.MinLen[At(s)]) player.ShownByDouble[At(s)] = true;
        }
    }
    if (meaning_sets::ShowsValuesMeanings.Contains(c.MeaningCode)) AdjustHonourPositions(c, shownBefore);
    if (c.CandidateRestart.Marker != 0) c.Restart = c.CandidateRestart;

    // Stored before MergeShown, so ExplainLastCall and DescribeLastCall can show this call alone
    // and the record before it.
    player.LastCallShown = info;
    player.ShownBeforeLastCall = shownBefore;
    // Merge first, then the notrump structure, then advancing the turn and preparing the next
    // seat, whose PrepareBidder reads the merged records.
    MergeShown(shown, info);
    UpdateNTStructure(c, bidder);
    AdvanceTurn(c.Auction);
    PrepareBidder(c);
    return explanation;
}

namespace {

CallMeaning DescribeCandidate(const BidderContext& c) {
    CallMeaning result;
    result.Call = c.CandidateCall;
    result.Meaning = c.MeaningCode;
    result.Score = c.Score;
    result.Info = c.NewBidInfo;
    result.ShownBefore = c.OwnShown();
    if (!c.NewBidInfo.Explanation.empty()) {
        result.Explanation = ExplanationText(c.NewBidInfo.Explanation, c.Alerts ? *c.Alerts : CodeTable{});
    }
    return result;
}

}  // namespace

CallMeaning HintCall(BidderContext& c) {
    // The whole context is saved and restored, so the hint changes nothing in the auction; the
    // chosen call is rescored with ComputerChoosing false before it is described.
    const BidderContext saved = c;
    c.Mode = BidMode::Hint;
    PrepareBidder(c);
    ChooseComputerCall(c, false);
    const CallCode chosen = c.ChosenCall;
    c.ComputerChoosing = false;
    ScoreCandidate(c, chosen);
    CallMeaning result = DescribeCandidate(c);
    c = saved;
    return result;
}

CallMeaning TestCall(BidderContext& c, CallCode call) {
    const BidderContext saved = c;
    // Only the given call is scored; the test pad mode keeps ScoreCandidate from discarding it,
    // and the saved context is restored afterwards.
    c.Mode = BidMode::TestPad;
    c.ComputerChoosing = false;
    ScoreCandidate(c, call);
    CallMeaning result = DescribeCandidate(c);
    c = saved;
    return result;
}

// Read from the records AcceptCall kept; nothing is rescored.
CallMeaning ExplainLastCall(const BidderContext& c, TSeat seat) {
    CallMeaning result;
    const PlayerBidding& player = c.Players[seat];
    result.Call = player.LastCall;
    result.Meaning = player.LastMeaning;
    result.Info = player.LastCallShown;
    result.ShownBefore = player.ShownBeforeLastCall;
    result.Explanation = player.ExplanationText;
    return result;
}

std::string DescribeLastCall(const BidderContext& c, TSeat seat) {
    const PlayerBidding& player = c.Players[seat];
    // A seat that has not called yet gives an empty text.
    if (player.LastCall == NoCall) return {};
    return DescribeCall(player.LastMeaning, player.ExplanationText, player.LastCallShown,
                        player.ShownBeforeLastCall);
}

}  // namespace corvane
