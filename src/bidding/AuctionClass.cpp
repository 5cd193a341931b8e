#include "bidding/AuctionClass.h"

namespace corvane {

namespace {

struct Position {
    TSeat Opener = NoSeat;
    CallCode Opening = Pass;
    bool TheyActed = false;   // an opponent of the seat to call has bid or doubled
    bool PartnerActed = false;
    bool IActed = false;
    bool AceAsked = false;    // 4NT or higher has been bid
};

// A strong 2C, a weak or strong two, a preempt: the openings whose continuations are their own.
bool SpecialOpening(CallCode opening) {
    if (!IsBid(opening) || StrainOf(opening) == NoTrump) return false;
    return LevelOf(opening) >= 2;
}

}  // namespace

AuctionClass ClassifyAuction(TSeat dealer, std::span<const CallCode> calls, CallCode call) {
    const TSeat seat = static_cast<TSeat>((dealer + calls.size()) % SeatCount);
    Position p;
    for (size_t i = 0; i < calls.size(); ++i) {
        const CallCode c = calls[i];
        const TSeat caller = static_cast<TSeat>((dealer + i) % SeatCount);
        if (IsBid(c) && p.Opener == NoSeat) {
            p.Opener = caller;
            p.Opening = c;
        }
        if (c == Pass) continue;
        if (c >= BidCode(4, NoTrump)) p.AceAsked = true;
        if (AreOpponents(caller, seat)) {
            p.TheyActed = true;
        } else if (caller == seat) {
            p.IActed = true;
        } else {
            p.PartnerActed = true;
        }
    }
    if (p.Opener == NoSeat) return AuctionClass::Opening;
    if (p.AceAsked || (IsBid(call) && (LevelOf(call) >= 6 || call == BidCode(4, NoTrump)))) {
        return AuctionClass::Slam;
    }
    if (AreOpponents(p.Opener, seat)) {
        if (p.IActed) return AuctionClass::DefendersLater;
        if (p.PartnerActed) return AuctionClass::Advance;
        // A pass here would end the auction: the pass-out seat.
        const bool passOutSeat = calls.size() >= 3 && calls[calls.size() - 1] == Pass && calls[calls.size() - 2] == Pass;
        if (passOutSeat) return AuctionClass::Balancing;
        return p.Opening == BidCode(1, NoTrump) ? AuctionClass::DefenceToOneNotrump
                                                 : AuctionClass::OvercallOrTakeoutDouble;
    }
    if (p.TheyActed) return AuctionClass::AfterInterference;
    if (SpecialOpening(p.Opening)) return AuctionClass::AfterPreemptOrStrongTwo;
    if (p.Opener == seat) {
        // The opener's second call is its rebid; later ones are a class of their own.
        int ownCalls = 0;
        for (size_t i = seat >= dealer ? seat - dealer : seat + SeatCount - dealer; i < calls.size(); i += 4) {
            ++ownCalls;
        }
        return ownCalls == 1 ? AuctionClass::OpenerRebid : AuctionClass::OpenerLater;
    }
    if (!p.IActed) {
        if (StrainOf(p.Opening) == NoTrump) return AuctionClass::ResponseToNotrump;
        return AuctionClass::ResponseToSuit;
    }
    return AuctionClass::ResponderRebidAndLater;
}

}  // namespace corvane
