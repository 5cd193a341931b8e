/*
 * Puts a HandReview into words, with "~" markup before each suit letter. The headline decides from
 * PersonSeats which side it speaks for. It lists each trick that side lost with the cards that
 * would have kept it, and gathers the other side's gifts into a list of trick numbers. There are
 * also card lines, auction lines ending with contract, par and the declaring side's best strain,
 * and a failure sentence. Counts up to thirteen are written as words.
 */
#include "table/HandReviewText.h"

#include "cards/CallText.h"
#include "cards/Hands.h"

#include <array>

namespace corvane {

namespace {

constexpr std::array<std::string_view, 14> NumberWords{
    "no",    "one",   "two",  "three", "four",   "five",   "six",
    "seven", "eight", "nine", "ten",   "eleven", "twelve", "thirteen"};

// Counts from 0 to 13 come out as words, with 0 as "no"; anything else is written as digits, so 14
// gives "14" and -1 gives "-1".
std::string Words(int n) {
    return n >= 0 && n < static_cast<int>(NumberWords.size())
               ? std::string(NumberWords[static_cast<std::size_t>(n)])
               : std::to_string(n);
}

// The better cards the headline names before it counts the rest.
constexpr int HeadlineCards = 3;

// True for declarer and for dummy, since neither opposes declarer.
bool Declaring(const HandReview& review, int seat) {
    return !AreOpponents(seat, review.Board.Declarer);
}

// The side the review speaks to: the person's, when all of the person's seats are on one side.
enum class Speaker { Declarer, PersonDeclaring, PersonDefending };

// Bit 1 marks a person seat on the declaring side and bit 2 one on the defence. A mask with both
// bits (3) or with none (0) falls back to speaking of declarer.
Speaker SpeakerOf(const ReviewedBoard& board) {
    int sides = 0;
    for (TSeat s = North; s <= West; ++s) {
        if ((board.PersonSeats & SeatBit(s)) != 0) sides |= AreOpponents(s, board.Declarer) ? 2 : 1;
    }
    if (sides == 1) return Speaker::PersonDeclaring;
    if (sides == 2) return Speaker::PersonDefending;
    return Speaker::Declarer;
}

// One trick gives "trick 4"; {4, 9, 11} gives "tricks 4, 9 and 11".
std::string TrickList(const std::vector<int>& tricks) {
    std::string text = tricks.size() == 1 ? "trick " : "tricks ";
    for (std::size_t i = 0; i < tricks.size(); ++i) {
        if (i > 0) text += i + 1 == tricks.size() ? " and " : ", ";
        text += std::to_string(tricks[i]);
    }
    return text;
}

std::string SidePair(int seat) {
    // Even seat numbers read as N-S and odd ones as E-W.
    return (seat & 1) == 0 ? "N-S" : "E-W";
}

}  // namespace

std::string ReviewCardText(const sds::PlayedCard& card) {
    return "~" + std::string(1, StrainLetters[static_cast<std::size_t>(card.Suit)]) +
           std::string(1, RankChars[static_cast<std::size_t>(card.Rank)]);
}

std::string BetterCardsText(const sds::CardVerdict& verdict, int most) {
    std::vector<std::string> cards;
    for (const sds::PlayedCard& better : verdict.BetterCards())
        cards.push_back(ReviewCardText(better));
    // With 5 better cards and most = 3, others is 2, so two cards are kept and "three other cards"
    // is added: "~SA, ~SK or three other cards". With 4 cards, others is 1, and all four are
    // listed.
    const int others = static_cast<int>(cards.size()) - most;
    if (others > 1) {
        cards.resize(static_cast<std::size_t>(most - 1));
        cards.push_back(Words(others + 1) + " other cards");
    }
    std::string text;
    for (std::size_t i = 0; i < cards.size(); ++i) {
        if (i > 0) text += i + 1 == cards.size() ? " or " : ", ";
        text += cards[i];
    }
    return text;
}

std::string CostText(const sds::CardVerdict& verdict) {
    const int cost = verdict.Cost();
    // A cost of 1 reads "a trick ... kept it"; a cost of 2 reads "two tricks ... kept them".
    return ReviewCardText(verdict.Card) + " cost " +
           (cost == 1 ? std::string("a trick") : Words(cost) + " tricks") + "; " +
           BetterCardsText(verdict) + " kept " + (cost == 1 ? "it" : "them");
}

SideCosts ReviewCosts(const HandReview& review) {
    SideCosts costs;
    for (const sds::CardVerdict& v : review.Cards) {
        (Declaring(review, v.Card.Seat) ? costs.Declaring : costs.Defending) += v.Cost();
    }
    return costs;
}

std::string ReviewHeadline(const HandReview& review) {
    const ReviewedBoard& board = review.Board;
    if (!IsBid(board.Contract)) return "The hand was passed out: there is no play to review.";
    if (review.Cards.empty()) return "No card was played.";
    const Speaker speaker = SpeakerOf(board);
    // When the review speaks of declarer (no person seats, or seats on both sides), the declaring
    // side counts as "ours".
    const bool ourSideDeclares = speaker != Speaker::PersonDefending;
    const std::string subject = speaker == Speaker::PersonDeclaring   ? "You"
                                : speaker == Speaker::PersonDefending ? "Your side"
                                                                      : "Declarer";
    const std::string others = ourSideDeclares ? "the defence" : "declarer";

    std::vector<std::string> ours;  // "one at trick 4 (~SQ; ~SA or ~SK kept it)"
    int ourCost = 0;
    std::vector<int> theirTricks;
    int theirCost = 0;
    for (const sds::CardVerdict& v : review.Cards) {
        // Cards that cost nothing are skipped.
        if (v.Cost() <= 0) continue;
        if (Declaring(review, v.Card.Seat) == ourSideDeclares) {
            ours.push_back(Words(v.Cost()) + " at trick " + std::to_string(v.Trick) + " (" +
                           ReviewCardText(v.Card) + "; " + BetterCardsText(v, HeadlineCards) +
                           " kept it)");
            ourCost += v.Cost();
        } else {
            // Only the last entry is checked, so two costly cards in one trick are listed once.
            if (theirTricks.empty() || theirTricks.back() != v.Trick)
                theirTricks.push_back(v.Trick);
            theirCost += v.Cost();
        }
    }
    if (ourCost == 0 && theirCost == 0) {
        // With no costs anywhere, the sentence uses the recorded trick count, board.Tricks.
        return "Every card kept the double-dummy result: " + Words(board.Tricks) +
               (board.Tricks == 1 ? " trick" : " tricks") + " for declarer.";
    }
    // One loss reads "lost one trick at trick 4 (...)"; several are counted first and listed.
    std::string text = subject + " lost ";
    if (ours.empty()) {
        text += "no trick";
    } else if (ours.size() == 1) {
        // With a single entry, ourCost is that entry's cost. " trick" or " tricks" is inserted
        // before " at ", turning "one at trick 4 (...)" into "one trick at trick 4 (...)".
        text += ours[0].insert(ours[0].find(" at "), ourCost == 1 ? " trick" : " tricks");
    } else {
        // Several entries read, for example, "two tricks: one at trick 4 (...) and one at trick 7
        // (...)".
        text += Words(ourCost) + " tricks: ";
        for (std::size_t i = 0; i < ours.size(); ++i)
            text += (i == 0 ? "" : i + 1 == ours.size() ? " and " : ", ") + ours[i];
    }
    if (theirCost > 0) {
        text += "; " + others + " gave " + Words(theirCost) +
                (ourCost == 0 ? " away at " : " back at ") + TrickList(theirTricks);
    }
    return text + ".";
}

std::string ReviewFailureText(const HandReview& review) {
    // A bad card gets its own sentence; any other code is shown as a number.
    if (review.Code == SDS_BAD_CARD)
        return "The play does not follow the deal: a card was not its player's to play.";
    return "The solver could not review this hand (error " + std::to_string(review.Code) + ").";
}

std::vector<std::string> ReviewCardLines(const HandReview& review) {
    std::vector<std::string> lines;
    for (const sds::CardVerdict& v : review.Cards) {
        // The two padding widths keep the columns aligned for tricks 1 to 9 and 10 to 13.
        std::string line = "Trick " + std::to_string(v.Trick) + (v.Trick < 10 ? "   " : "  ") +
                           SeatLetters[static_cast<std::size_t>(v.Card.Seat)] + " " +
                           ReviewCardText(v.Card) + "   " + std::to_string(v.Before) + " -> " +
                           std::to_string(v.After);
        if (v.Cost() > 0)
            line += "   costs " + Words(v.Cost()) + "; " + BetterCardsText(v) + " kept " +
                    (v.Cost() == 1 ? "it" : "them");
        lines.push_back(std::move(line));
    }
    return lines;
}

std::vector<std::string> ReviewAuctionLines(const HandReview& review) {
    const ReviewedBoard& board = review.Board;
    std::vector<std::string> lines;
    // Call lines come first and appear even when the solving failed; the par and contract lines
    // need a review that succeeded.
    for (const CallVerdict& call : review.Calls) {
        std::string line =
            std::string(SeatNames[call.Seat]) + " " + CallDisplayText(call.Made) + ": ";
        if (call.Differs()) {
            line += "the computer would call " + CallDisplayText(call.Computer);
            if (!call.Meaning.empty()) line += " (" + call.Meaning + ")";
        } else {
            line += "the computer's call too";
        }
        lines.push_back(std::move(line));
    }
    if (!review.Succeeded()) return lines;
    const std::string par = "par " + ParText(review.Table, review.Par, false) + ", N-S " +
                            std::to_string(review.Par.Score);
    if (!IsBid(board.Contract)) {
        lines.push_back("Passed out; " + par + ".");
        return lines;
    }
    lines.push_back("Contract " + ContractDisplayText(board.Contract, board.Doubling) + " by " +
                    std::string(SeatNames[board.Declarer]) + ", " + std::to_string(board.Tricks) +
                    " tricks (double dummy " + std::to_string(review.StartTricks()) + "); " + par +
                    ".");
    // The declaring side's best strain: most tricks, the higher strain on a tie.
    int bestStrain = Clubs;
    // The search starts from declarer's clubs and covers both declaring seats and all five
    // strains. A tie goes to the higher strain, while a tie in the same strain keeps declarer.
    // Example: declarer makes 9 tricks in spades and partner 9 at no trump, so no trump by partner
    // is named.
    TSeat bestSeat = board.Declarer;
    for (const TSeat seat : {board.Declarer, Partner(board.Declarer)}) {
        for (int strain = Clubs; strain <= NoTrump; ++strain) {
            const int tricks = DDTricks(review.Table, seat, strain);
            const int best = DDTricks(review.Table, bestSeat, bestStrain);
            if (tricks > best || (tricks == best && strain > bestStrain)) {
                bestStrain = strain;
                bestSeat = seat;
            }
        }
    }
    lines.push_back(SidePair(board.Declarer) + "'s best strain: " +
                    std::to_string(DDTricks(review.Table, bestSeat, bestStrain)) + " tricks in ~" +
                    std::string(1, StrainLetters[static_cast<std::size_t>(bestStrain)]) + " by " +
                    std::string(SeatNames[bestSeat]) + " double dummy.");
    return lines;
}

}  // namespace corvane
