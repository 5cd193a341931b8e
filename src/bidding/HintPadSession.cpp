/*
 * Runs one showing of the definition pad. The constructor scores the call on a private copy of the
 * bidder and keeps the resulting score fields and sequence key. It then loads the pending
 * definition, or tokens derived from the meaning, into the pad. Every pad button re-runs Evaluate,
 * which reapplies the alternative on show to get its point range. For database definitions,
 * Evaluate also re-verifies the hand on a further copy. Save commits the pad and passes the text
 * to SavePadDefinition.
 */
#include "bidding/HintPadSession.h"

#include "bidding/BidSelection.h"
#include "bidding/Verification.h"
#include "cards/CallText.h"

namespace corvane {

HintPadSession::HintPadSession(const BidderContext& bidder, BidMode mode, CallCode call,
                               char decimalSeparator)
    : context_(bidder) {
    // Messages raised while scoring belong to the computer's own turns, not to the pad.
    context_.ShowMessage = {};
    context_.Mode = mode;
    PrepareBidder(context_);
    // This is set after PrepareBidder, so any value PrepareBidder leaves is overridden before
    // scoring.
    context_.ComputerChoosing = false;
    ScoreCandidate(context_, call);
    call_ = call;
    bestScore_ = context_.BestScore;
    score_ = context_.Score;
    tooStrong_ = context_.TooStrong;
    definitionSource_ = context_.DefinitionSource;
    if (!context_.NewBidInfo.Explanation.empty()) {
        // An empty code table stands in when no alerts table is attached.
        explanation_ = ExplanationText(context_.NewBidInfo.Explanation,
                                       context_.Alerts ? *context_.Alerts : CodeTable{});
    }
    std::vector<CallCode> calls;
    for (const std::string& text : context_.Auction.Calls) calls.push_back(CallFromText(text));
    sequence_ = SequenceKey(calls, call, context_.Restart);
    const std::vector<std::string> tokens = DefinitionTokens(context_.PendingDefinition);
    // In hint mode the pad opens on the alternative that scoring matched. In other modes it opens
    // on the first.
    const int alternative = mode == BidMode::Hint ? context_.NewBidInfo.AlternativeIndex : 1;
    Open(decimalSeparator, tokens.empty() ? MeaningToTokens(context_.NewBidInfo) : tokens,
         alternative);
}

HintPadSession HintPadSession::ForLastCall(const BidderContext& bidder, TSeat seat,
                                           char decimalSeparator) {
    // The private constructor skips scoring. The score stays 0 and the sequence stays empty.
    HintPadSession session(bidder);
    BidderContext& c = session.context_;
    c.ShowMessage = {};
    c.Mode = BidMode::Explain;
    const PlayerBidding& player = c.Players[seat];
    session.call_ = player.LastCall;
    c.Bidder = seat;
    c.NewBidInfo = player.LastCallShown;
    session.explanation_ = player.ExplanationText;
    session.definitionSource_ = player.LastCallShown.DefinitionSource;
    session.Open(decimalSeparator, MeaningToTokens(player.LastCallShown), 1);
    return session;
}

void HintPadSession::Open(char decimalSeparator, std::vector<std::string> tokens, int alternative) {
    // Loading comes before the section, and ShowAlternative runs last so that Evaluate sees the
    // loaded tokens.
    pad_.Load(std::move(tokens), alternative, decimalSeparator);
    pad_.SetSection(context_.NewBidInfo.SectionName);
    ShowAlternative();
}

std::string HintPadSession::WindowCaption() const {
    return std::string(HintPadCaption) + std::string(SeatNames[context_.Bidder]);
}

std::string HintPadSession::CallText() const {
    return call_ == NoCall ? std::string() : CallDisplayText(call_);
}

std::string HintPadSession::JoinerText() const {
    // "or" needs both a points-or-losers meaning and a best score below the definition start
    // score.
    return context_.NewBidInfo.PointsOrLosers != 0 && bestScore_ < DefinitionStartScore ? "or"
                                                                                        : "&&";
}

void HintPadSession::ShowAlternative() {
    pad_.ShowAlternative();
    Evaluate();
}

void HintPadSession::NextAlternative() {
    pad_.NextAlternative();
    Evaluate();
}

void HintPadSession::PriorAlternative() {
    pad_.PriorAlternative();
    Evaluate();
}

void HintPadSession::Erase() {
    pad_.Erase();
    Evaluate();
}

void HintPadSession::AddMeaning() {
    pad_.AddMeaning();
    Evaluate();
}

void HintPadSession::Evaluate() {
    // Here the range comes from the meaning as scored, and the tokens are not reapplied.
    if (!Editable() || definitionSource_ == definition_source::Rules) {
        rangeText_ = PointsRangeText(context_.NewBidInfo);
        return;
    }
    const DefinitionContext definitionContext = DefinitionContextFor(context_);
    CandidateMeaning candidate;
    candidate.Info = context_.NewBidInfo;
    candidate.Meaning = context_.MeaningCode;
    const int current = pad_.CurrentAlternative();
    if (context_.Mode == BidMode::Hint && current != 1) {
        // Alternative 1 is applied first as the base that a later alternative builds on. A first
        // token such as "\X" then sets the pad's section to "X".
        ApplyDefinition(pad_.Tokens(), 1, definitionContext, candidate);
        if (!pad_.Tokens().empty() && pad_.Tokens()[0].size() > 1 && pad_.Tokens()[0][0] == '\\') {
            pad_.SetSection(pad_.Tokens()[0].substr(1));
        }
    }
    // The score and error are reset so the base pass does not carry them over. Its Info does carry
    // over.
    candidate.Score = DefinitionStartScore;
    candidate.ErrorState = 0;
    ApplyDefinition(pad_.Tokens(), current, definitionContext, candidate);
    rangeText_ = PointsRangeText(candidate.Info);
    if (definitionSource_ != definition_source::Database) return;
    // The check runs on a copy so that context_ stays as scored for later evaluations.
    BidderContext verified = context_;
    verified.NewBidInfo = candidate.Info;
    verified.Score = candidate.Score;
    verified.TooStrong = false;
    VerifyCandidate(verified);
    score_ = verified.Score;
    tooStrong_ = verified.TooStrong;
}

PadSaveResult HintPadSession::Save(BiddingData& data, PadSaveRequest request) {
    pad_.Commit();
    // The caller's Definition and Call are always replaced by the pad's text and this session's
    // call.
    request.Definition = pad_.DefinitionText();
    request.Call = call_;
    PadSaveResult result = SavePadDefinition(data, DefinitionContextFor(context_), request);
    // A refused save waits for the next edit before it can be tried again.
    if (!result.Saved) pad_.SetSaveEnabled(false);
    return result;
}

}  // namespace corvane
