// What the table's replay says of its cards. A replay deals the hand just played again with the
// same auction; while it repeats that hand's cards, every position is one the hand's review
// judged, so each card that cost its side tricks can be marked as it is played, with the cards
// that would have kept them. Where the replay first plays another card, that card is judged
// against the cards that kept the tricks; the positions after it are new and go unmarked.
#pragma once

#include "table/HandReview.h"

#include <optional>
#include <string>
#include <vector>

namespace corvane {

// What the replay shows by a card it has just played.
struct ReplayMark {
    std::string Badge;  // drawn by the card: "-1", "-2"; "-1+" where only the least is known
    std::string Note;   // "~SQ cost a trick; ~SA or ~SK kept it"
    bool Marked() const { return !Badge.empty(); }
};

class ReplayReview {
  public:
    // No play is being judged.
    void Clear();
    // A replay of `played` begins; its review follows with Accept.
    void Expect(ReviewedBoard played);
    bool Expecting() const { return expected_.has_value(); }
    const ReviewedBoard* Expected() const { return expected_ ? &*expected_ : nullptr; }
    // Whether the review is of the play expected, not of an earlier hand or a play since replaced.
    bool Matches(const HandReview& review) const;
    // Takes the verdicts of a review that Matches and succeeded.
    void Accept(const HandReview& review);
    bool Judged() const { return judged_; }

    // The mark of card `index` of `replay`, the cards replayed so far in play order.
    ReplayMark MarkOf(const std::vector<CardCode>& replay, std::size_t index) const;
    // The line beside the table: what the review says of the latest card of `replay` it has
    // something to say about; while the review is still running, that it is.
    std::string Note(const std::vector<CardCode>& replay) const;

  private:
    enum class Kind {
        Unjudged,     // beyond the reviewed play, or after the replay left it
        Kept,         // the reviewed card, which kept the tricks
        Cost,         // the reviewed card, which cost some
        KeptInstead,  // another card, one of those that kept what the reviewed card cost
        CostInstead,  // another card, not one of those: it cost at least a trick
        Other,        // another card where the reviewed one kept the tricks: not judged
    };
    Kind Judge(const std::vector<CardCode>& replay, std::size_t index) const;
    std::string Said(const std::vector<CardCode>& replay, std::size_t index, Kind kind) const;

    std::optional<ReviewedBoard> expected_;
    std::vector<sds::CardVerdict> verdicts_;
    bool judged_ = false;
};

}  // namespace corvane
