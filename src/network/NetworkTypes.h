// The vocabulary of network play: who plays each seat, the seat masks, the connection settings.
#pragma once

#include "cards/Cards.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace corvane {

// Who plays a seat, in the order of the set-up form's radio items.
enum class SeatRole : std::uint8_t { Computer = 0, Yourself = 1, Network = 2 };
using SeatRoles = std::array<SeatRole, 4>;

// A seat played at this computer has a connection of its own to the host.
constexpr bool IsLocalSeat(SeatRole role) {
    return role != SeatRole::Network;
}

// Seat masks keep bit (seat + 1): North 2, East 4, South 8, West 16.
using SeatMask = std::uint8_t;
constexpr SeatMask SeatMaskBit(int seat) {
    return static_cast<SeatMask>(1U << (seat + 1));
}
SeatMask LocalSeatMaskOf(const SeatRoles& roles);

// Section "Network" of the options file, as the set-up form shows it.
struct NetworkSettings {
    std::string ClientServer;  // the host's address
    std::string Port = "2000";
    std::int32_t PortsUsed = 0;  // 0: every seat uses the port; 1: seat s uses port + s
};

// The port a seat connects to; empty when the port text is not a port number (1 to 65535).
std::optional<std::uint16_t> SeatPort(const NetworkSettings& settings, TSeat seat);

}  // namespace corvane
