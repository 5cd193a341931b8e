// One showing of the definition pad: the call scored on a copy of the bidder in hint or test
// mode (or a seat's last call, explained), its definition loaded into the pad's editing model,
// and what the pad shows beside the fields for the alternative on show: the point range, the
// verification score and the joiner between points and losers. Saving goes through here too, so
// the definition is checked with the bidder's view of the auction.
#pragma once

#include "bidding/BidderContext.h"
#include "bidding/DefinitionPad.h"
#include "bidding/DefinitionStore.h"

#include <string>

namespace corvane {

inline constexpr std::string_view HintPadCaption = "Bid Definition Box - ";

class HintPadSession {
  public:
    // Hint (mode Hint) or test pad (mode TestPad): the call for the player to call, scored in
    // that mode on a copy of the bidder; the bidder itself is left as it was.
    HintPadSession(const BidderContext& bidder, BidMode mode, CallCode call,
                   char decimalSeparator = '.');
    // Explain: the seat's last call and what it showed.
    static HintPadSession ForLastCall(const BidderContext& bidder, TSeat seat,
                                      char decimalSeparator = '.');

    BidMode Mode() const { return context_.Mode; }
    bool Editable() const { return context_.Mode != BidMode::Explain; }
    CallCode Call() const { return call_; }
    const TBidInfo& Meaning() const { return context_.NewBidInfo; }
    DefinitionPad& Pad() { return pad_; }
    const DefinitionPad& Pad() const { return pad_; }

    std::string WindowCaption() const;
    std::string CallText() const;  // display form, "~" strain markup
    const std::string& Explanation() const { return explanation_; }
    const std::string& Sequence() const { return sequence_; }  // empty when explaining
    int DefinitionSource() const { return definitionSource_; }

    // Shows the pad's current alternative and works out the labels for it.
    void ShowAlternative();
    // The pad's buttons, each followed by the labels of the alternative then on show.
    void NextAlternative();
    void PriorAlternative();
    void Erase();
    void AddMeaning();
    const std::string& RangeText() const { return rangeText_; }
    // The verification score, shown in hint and test modes only.
    bool ScoreShown() const {
        return context_.Mode == BidMode::Hint || context_.Mode == BidMode::TestPad;
    }
    int Score() const { return score_; }
    bool TooStrong() const { return tooStrong_; }
    // "&&" (as a caption), or "or" when points or losers suffice and the best score is low.
    std::string JoinerText() const;

    // Commits the fields and stores the definition under the section and sequence given.
    PadSaveResult Save(BiddingData& data, PadSaveRequest request);

  private:
    explicit HintPadSession(const BidderContext& bidder) : context_(bidder) {}
    void Open(char decimalSeparator, std::vector<std::string> tokens, int alternative);
    // The labels for the alternative on show: its point range and, in hint and test modes, how
    // the hand fares against it.
    void Evaluate();

    BidderContext context_;
    CallCode call_ = Pass;
    DefinitionPad pad_;
    std::string explanation_;
    std::string sequence_;
    int definitionSource_ = definition_source::Rules;
    int bestScore_ = 0;
    std::string rangeText_;
    int score_ = 0;
    bool tooStrong_ = false;
};

}  // namespace corvane
