/*
 * Derives, from the set-up choices, the seats played at this computer and each seat's port.
 */
#include "network/NetworkTypes.h"

namespace corvane {

SeatMask LocalSeatMaskOf(const SeatRoles& roles) {
    SeatMask mask = 0;
    for (TSeat s = North; s <= West; ++s) {
        if (IsLocalSeat(roles[s])) mask |= SeatMaskBit(s);
    }
    return mask;
}

std::optional<std::uint16_t> SeatPort(const NetworkSettings& settings, TSeat seat) {
    const std::string& text = settings.Port;
    if (text.empty() || text.size() > 5) return std::nullopt;
    long port = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        port = port * 10 + (c - '0');
    }
    // With PortsUsed 1, text 2000 gives West (3) port 2003, and 65535 fails for every seat after
    // North.
    if (settings.PortsUsed == 1) port += seat;
    if (port < 1 || port > 65535) return std::nullopt;
    return static_cast<std::uint16_t>(port);
}

}  // namespace corvane
