// The bidder's working state: everything the candidate scoring reads and writes, held in one
// object so that two bidders (the open and the closed room, a test beside the table) never
// share anything. PrepareBidder rebuilds the per-call part before every call.
#pragma once

#include "bidding/BidInfo.h"
#include "bidding/CodeTables.h"
#include "bidding/DefinitionDatabase.h"
#include "bidding/MeaningCodes.h"
#include "cards/Auction.h"
#include "cards/Hands.h"
#include "convention/ConventionCards.h"

#include <array>
#include <functional>
#include <string>

namespace corvane {

// Scores with a meaning of their own.
namespace score {
inline constexpr int RuledOut = -100;
inline constexpr int RejectedByTest = -450;  // vulnerability, seat or notrump-strength condition
inline constexpr int Disabled = -500;
inline constexpr int TooStrongForCall = -5;
inline constexpr int NoFallback = -200;
inline constexpr int InitialBest = -50;
inline constexpr int InitialTopTwo = -5;
}  // namespace score

// Where a candidate's meaning came from.
namespace definition_source {
inline constexpr int Database = 0;
inline constexpr int ShortenedKey = 1;
inline constexpr int Rules = 2;
}  // namespace definition_source

enum class BidMode { Normal = 0, Explain = 5, Hint = 6, TestPad = 7 };

// What one player has done in this auction beside its Shown record.
struct PlayerBidding {
    MeaningCode LastMeaning = meaning::NotYetCalled;
    CallCode LastCall = NoCall;
    MeaningSet Meanings;
    bool FitCounted = false;
    // Suits whose shown length came from a double (negative, take-out or action), not a bid.
    std::array<bool, 4> ShownByDouble{};
    std::string ExplanationText;
    // What the last call showed, and what the player had shown before it.
    TBidInfo LastCallShown;
    TBidInfo ShownBeforeLastCall;
};

struct KeptCandidate {
    CallCode Call = Pass;
    MeaningCode Meaning = meaning::NegativeDouble;
    int Score = score::InitialTopTwo;
};

// Compares two calls by simulating the play; positive favours the first. Absent until the
// simulation is wired in, and then ChooseComputerCall never simulates.
using SimulationCompare = std::function<int(CallCode first, CallCode second)>;

struct BidderContext;
using SituationRule = std::function<void(BidderContext&)>;
using SituationTest = std::function<bool(BidderContext&)>;
using SuitTest = std::function<bool(BidderContext&, int suit)>;

// The situation rule families the dispatcher hands a candidate to. A family not built yet is
// empty: its candidates keep the default meaning and are ruled out, so the computer passes there.
struct SituationRules {
    SituationRule ScoreSlamAnswer;
    SituationRule ScorePass;
    SituationRule ScoreDefenceTo1NT;
    SituationRule ScoreDouble;
    SituationRule ScoreRedouble;
    SituationRule ScoreTriColour;
    SituationRule ScoreStrongClubContinuation;
    SituationRule ScoreAdvance;
    SituationRule ScoreOpenerRebid;
    SituationRule ScoreLaterCall;
    SituationRule ScoreSpecialContinuation;
    SituationRule ScoreNotrumpResponse;
    SituationRule ScoreSuitResponse;
    SituationRule ScoreOpening;
    SituationRule ScoreOvercall;

    // The rules one family calls in another. Calling through the slot keeps the families apart
    // and lets a test put a double in; an empty slot scores nothing (a test answers false).
    // Raises and support in later rounds, the loser-count competition and the slam-level check.
    SituationRule ScoreFitBid;
    SituationRule ScoreRaise;
    SituationRule ScoreSupport;
    SituationRule ScoreSimpleRaise;
    SituationTest ScoreLoserBid;
    SituationTest SlamLevelCheck;
    // Notrump: the general notrump bid and the later-round notrump rules.
    SituationRule ScoreNotrumpBid;
    SituationRule ScoreLaterNotrump;
    SituationRule ScoreFitNotrump;
    SituationRule ScoreHighNotrump;
    // Slam values and controls.
    SituationRule SlamThreshold;
    SuitTest CueControlOK;
    // The natural rules of later rounds.
    SituationRule ScoreNaturalContinuation;
    SituationRule ScoreNaturalSuit;
    SituationRule ScoreNewSuit;
    SituationRule ScoreAfterSecondSuit;
    SituationTest IsFourthSuitForcing;
    SuitTest IsNewMinorForcing;
    // Opener's rebid and the notrump continuations.
    SituationRule ScoreOpenerRebidCall;
    SituationRule ScoreNotrumpContinuation;
    // Slam asks: the ace ask and the asking bid in a new suit above the fit.
    SituationRule ScoreAceAsk;
    SituationRule ScoreAskingBid;
    // A cue bid of the opponents' suit, and the unusual notrump.
    SituationRule ScoreCueBid;
    SituationRule ScoreUnusualNotrump;
    // Partner's double left in for penalty (true when it scored the pass).
    SituationTest ScorePenaltyPass;
    // The answers to particular responses and rebids, and the follow-ups after them.
    SituationRule ScoreAfterSuitRebid;
    SituationRule ScoreFollowUp104;
    SituationRule ScoreFollowUp119;
    SituationRule ScoreRebidAnswer;
    SituationRule ScoreNewMinorAnswer;
    SituationRule ScoreTwoBidAnswer;
};

inline void RunRule(const SituationRule& rule, BidderContext& c) {
    if (rule) rule(c);
}
inline bool AskRule(const SituationTest& test, BidderContext& c) { return test && test(c); }
inline bool AskRule(const SuitTest& test, BidderContext& c, int suit) { return test && test(c, suit); }

// The families built so far.
SituationRules BuiltInRules();

struct BidderContext {
    // ---- The deal and what the table decided ----
    TableHands Hands = MakeTableHands();
    Vulnerability Vul = VulNone;
    bool ClosedRoom = false;
    // The alert option with the explanations of these seats hidden: their calls carry none.
    std::array<bool, 4> ExplanationsHidden{};
    ConventionCards* Cards = nullptr;           // both sides' cards; never null while bidding
    const CodeTable* Alerts = nullptr;          // "Alerts.txt"; none gives code texts
    // The sides' definition databases and the files they are built from; none: the built-in
    // rules alone. A change of a side's notrump structure rebuilds the databases.
    DefinitionDatabases* Databases = nullptr;
    const DefinitionFiles* Definitions = nullptr;
    SimulationCompare CompareBySimulation;
    SituationRules Rules = BuiltInRules();
    // Shows a message to the person (card or definition errors); none drops it.
    std::function<void(const std::string&)> ShowMessage;

    // ---- The auction and what every player has shown ----
    corvane::Auction Auction;
    ShownRecords Records;
    std::array<PlayerBidding, 4> Players;
    std::array<bool, 2> FirstRoundCuesOnly{};  // per side, index Side - 1
    RestartMarker Restart;
    RestartMarker CandidateRestart;

    // ---- Rebuilt by PrepareBidder ----
    TSeat Bidder = North;
    const ConventionCard* CurrentCard = nullptr;
    TBidInfo PartnerInfo;
    CallCode PartnerLastCall = Pass, RHOLastCall = Pass, LHOLastCall = Pass, OwnLastCall = Pass;
    CallCode PartnerPreviousCall = Pass, OwnPreviousCall = Pass;
    bool RHOPassed = false;
    corvane::MeaningCode PartnerLastMeaning = meaning::NotYetCalled;
    corvane::MeaningCode OwnLastMeaning = meaning::NotYetCalled;
    MeaningSet OurMeanings, TheirMeanings;
    bool Vulnerable = false;
    int SavedSupportPts = 0;
    int PartnerMin = 0, PartnerMax = MostPoints;
    int SlamTryNeed = 0, SlamNeed = 0;
    int PartnershipMin = 0, PartnershipMax = 0;
    std::array<KeptCandidate, 2> TopTwo{};
    CallCode ChosenCall = Pass;
    int BestScore = score::InitialBest;
    corvane::MeaningCode BestMeaning = meaning::NoMeaning;
    std::string BestSection;
    CallCode FallbackCall = Pass;
    int FallbackScore = score::NoFallback;
    bool ComputerChoosing = false;
    BidMode Mode = BidMode::Normal;

    // ---- The candidate being scored ----
    TBidInfo NewBidInfo;
    CallCode CandidateCall = Pass;
    Strain CandidateStrain = NoTrump;
    int CandidateLevel = 0;
    corvane::MeaningCode MeaningCode = meaning::NoMeaning;
    int Score = 0;
    int ExplanationNumber = 0;
    int JumpCount = 0;
    bool CandidateIsMajor = false;
    int FitCardsNeeded = 0;
    int GameLevel = 4;
    int GameNeed = 0, InviteNeed = 0;
    int DefinitionSource = definition_source::Rules;
    // The definition found for the candidate (empty when the rules alone scored it), which the
    // definition pad shows and edits.
    std::string PendingDefinition;
    int ErrorState = 0;
    int PointsToTest = 0;
    bool TooStrong = false;
    bool NotrumpCode = false;  // the candidate's definition carried the notrump flag
    // The pass candidate's verdict, for the rules of later calls.
    bool PassScoredBelowMinusOne = false;
    int PointsLeftByPass = 0;

    // ---- Shorthands ----
    THands& BidderHand() { return Hands[Bidder]; }
    const THands& BidderHand() const { return Hands[Bidder]; }
    TBidInfo& OwnShown() { return Records.Shown[Bidder]; }
    const TBidInfo& OwnShown() const { return Records.Shown[Bidder]; }
    const TBidInfo& ShownBy(int seat) const { return Records.Shown[static_cast<size_t>(seat)]; }
    ConventionCards& Card() { return *Cards; }
    int CallCount() const { return Auction.CallCount; }
    bool HumanBidder() const { return Hands[Bidder].PlayedHere; }
};

}  // namespace corvane
