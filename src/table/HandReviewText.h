// The hand review in words, with the "~" suit markup the window draws as symbols: the headline
// ("You lost one trick at trick 4 (~SQ; ~SA or ~SK kept it); the defence gave one back at
// trick 9."), a line per card, and the auction beside the computer's calls and par.
#pragma once

#include "table/HandReview.h"

#include <string>
#include <vector>

namespace corvane {

std::string ReviewHeadline(const HandReview& review);
// Why a review that did not succeed has nothing to show.
std::string ReviewFailureText(const HandReview& review);

// "~SQ".
std::string ReviewCardText(const sds::PlayedCard& card);
// The cards that kept the tricks, highest suit and rank first: "~SA or ~SK". Past `most` cards
// the rest are counted: "~SA, ~SK or three other cards".
std::string BetterCardsText(const sds::CardVerdict& verdict, int most = 13);
// What a card that cost its side tricks cost, and the cards that would have kept them:
// "~SQ cost a trick; ~SA or ~SK kept it".
std::string CostText(const sds::CardVerdict& verdict);

// One line per card: trick, seat, card, tricks before and after for the side to play, the cost
// and the better cards where it cost something.
std::vector<std::string> ReviewCardLines(const HandReview& review);

// The person's calls beside the computer's, then the contract beside par and the declaring
// side's best strain double dummy.
std::vector<std::string> ReviewAuctionLines(const HandReview& review);

// Tricks the declaring side's cards gave away, and the defence's, double dummy.
struct SideCosts {
    int Declaring = 0;
    int Defending = 0;
};
SideCosts ReviewCosts(const HandReview& review);

}  // namespace corvane
