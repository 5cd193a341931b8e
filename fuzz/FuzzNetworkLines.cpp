// Any bytes as what a table-manager host sends: cut into lines and fed to a session with every
// seat played here, the first byte choosing the connection of each line. Local calls and cards
// are answered as a computer seat would, so the session gets past the auction and into the play.
#include "network/LineBuffer.h"
#include "network/NetworkSession.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void Answer(corvane::NetworkSession& session, const corvane::NetworkOutput& output, int depth) {
    using corvane::NetworkEventKind;
    if (depth > 60) return;
    for (const auto& event : output.Events) {
        if (event.Kind == NetworkEventKind::CallWanted) {
            Answer(
                session,
                session.MakeCall(corvane::Pass + (session.AuctionRecord().CallCount == 0 ? 1 : 0)),
                depth + 1);
        } else if (event.Kind == NetworkEventKind::CardWanted) {
            for (int suit = 0; suit < 4; ++suit) {
                for (int rank = 2; rank <= 14; ++rank) {
                    const corvane::CardCode card = corvane::MakeCard(suit, rank);
                    if (session.IsLegalPlay(card)) {
                        Answer(session, session.PlayCard(card), depth + 1);
                        return;
                    }
                }
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    corvane::NetworkSession session({}, {"N", "E", "S", "W"});
    session.Connect();
    corvane::LineBuffer buffer;
    buffer.Append(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    int line = 0;
    while (const auto text = buffer.NextLine()) {
        const auto seat = static_cast<corvane::TSeat>((data[0] >> (2 * (line++ % 4))) & 3);
        Answer(session, session.Receive(seat, *text), 0);
        corvane::ReadCallLine(*text);
        corvane::ReadBoardLine(*text);
        corvane::ReadPlaysLine(*text);
    }
    session.HostSilent(30);
    return 0;
}
