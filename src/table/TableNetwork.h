// The table's link to a table-manager session. In a network game the table does not enter the
// calls and cards chosen here by itself: they go out through this link, and every call and card
// of the board, ours included, comes back through the controller's network entry points once the
// session has it (with several seats played here, once each of them has heard it).
#pragma once

#include "cards/Call.h"
#include "cards/Cards.h"

#include <array>
#include <string>

namespace corvane {

class TableNetwork {
  public:
    virtual ~TableNetwork() = default;
    // A call of a seat played here, with the alert it carries (empty when none).
    virtual void SendCall(TSeat seat, CallCode call, const std::string& alert) = 0;
    // A card of the seat to play, chosen here (the declarer's choice for the dummy).
    virtual void SendCard(TSeat seat, CardCode card) = 0;
};

// A board as the host announced it: the cards of the seats played here are known, the others'
// only as they are played (and the dummy's once it is shown).
struct NetworkBoard {
    int Number = 0;
    TSeat Dealer = North;
    Vulnerability Vul = VulNone;
    std::array<std::array<Holding, 4>, 4> Holdings{};  // [seat][suit]; empty for unknown seats
    std::array<std::string, 4> PlayerNames;
};

}  // namespace corvane
