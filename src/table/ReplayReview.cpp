/*
 * Judges each card of a replay against the review of the hand last played. Expect stores the board
 * and drops old verdicts, and Accept stores the verdicts of a matching review. MarkOf and Note
 * then ask Judge, which follows the replay only while it repeats the reviewed play. Said turns the
 * kind Judge chose into words.
 */
#include "table/ReplayReview.h"

#include "table/HandReviewText.h"

namespace corvane {

namespace {

std::string SeatCardText(CardCode card, int seat) {
    // The seat comes from the verdict at the same index, since while the earlier cards match, the
    // same seat plays at that position.
    return ReviewCardText(sds::PlayedCard{seat, SuitOf(card), RankOf(card)});
}

}  // namespace

void ReplayReview::Clear() {
    expected_.reset();
    verdicts_.clear();
    judged_ = false;
}

void ReplayReview::Expect(ReviewedBoard played) {
    // Clear comes first, so verdicts of an earlier play can never judge the new one.
    Clear();
    expected_ = std::move(played);
}

bool ReplayReview::Matches(const HandReview& review) const {
    // Deal, contract, declarer and play must all agree; a different play of the same deal would
    // give verdicts for other positions.
    return expected_ && review.Board.Holdings == expected_->Holdings &&
           review.Board.Contract == expected_->Contract &&
           review.Board.Declarer == expected_->Declarer && review.Board.Play == expected_->Play;
}

void ReplayReview::Accept(const HandReview& review) {
    verdicts_ = review.Cards;
    judged_ = true;
}

ReplayReview::Kind ReplayReview::Judge(const std::vector<CardCode>& replay,
                                       std::size_t index) const {
    // Past the end of the replay, the verdicts or the reviewed play, nothing is known of the card.
    if (!judged_ || index >= replay.size() || index >= verdicts_.size() ||
        index >= expected_->Play.size())
        return Kind::Unjudged;
    // One earlier card that differs means this position was never reviewed.
    for (std::size_t i = 0; i < index; ++i) {
        if (replay[i] != expected_->Play[i]) return Kind::Unjudged;
    }
    const sds::CardVerdict& verdict = verdicts_[index];
    if (replay[index] == expected_->Play[index])
        return verdict.Cost() > 0 ? Kind::Cost : Kind::Kept;
    // The reviewed card kept every trick, so the verdict offers no better cards to test this one
    // against.
    if (verdict.Cost() == 0) return Kind::Other;
    const CardCode card = replay[index];
    return verdict.KeptBy(SuitOf(card), RankOf(card)) ? Kind::KeptInstead : Kind::CostInstead;
}

std::string ReplayReview::Said(const std::vector<CardCode>& replay, std::size_t index,
                               Kind kind) const {
    const sds::CardVerdict& verdict = verdicts_[index];
    const std::string card = SeatCardText(replay[index], verdict.Card.Seat);
    switch (kind) {
    case Kind::Cost:
        return CostText(verdict);
    case Kind::CostInstead:
        return card + " cost at least a trick; " + BetterCardsText(verdict) + " lost nothing";
    case Kind::KeptInstead:
        return card + " kept " + (verdict.Cost() == 1 ? "the trick " : "the tricks ") +
               ReviewCardText(verdict.Card) + " cost last time";
    case Kind::Other:
        return card + " is not the card played last time";
    case Kind::Kept:
    case Kind::Unjudged:
        break;
    }
    return {};
}

ReplayMark ReplayReview::MarkOf(const std::vector<CardCode>& replay, std::size_t index) const {
    const Kind kind = Judge(replay, index);
    // A reviewed card that cost 2 tricks gets the badge -2. A different card that is not among the
    // keepers is only known to cost at least one, hence -1+.
    if (kind == Kind::Cost)
        return {"-" + std::to_string(verdicts_[index].Cost()), Said(replay, index, kind)};
    if (kind == Kind::CostInstead) return {"-1+", Said(replay, index, kind)};
    return {};
}

std::string ReplayReview::Note(const std::vector<CardCode>& replay) const {
    if (!expected_) return {};
    if (!judged_) return "Judging the last play double dummy...";
    std::string note = "The last play is judged: a card that cost a trick is marked as it comes.";
    // Each costly card overwrites the note, so it ends on the latest one. A card that leaves the
    // reviewed play ends the walk, since every later card is Unjudged.
    for (std::size_t i = 0; i < replay.size(); ++i) {
        const Kind kind = Judge(replay, i);
        if (kind == Kind::Unjudged) break;
        if (kind == Kind::Kept) continue;
        note = "Trick " + std::to_string(verdicts_[i].Trick) + ": " + Said(replay, i, kind) + ".";
        if (kind != Kind::Cost) {
            note += " The play has changed here, so later cards go unmarked.";
            break;
        }
    }
    return note;
}

}  // namespace corvane
