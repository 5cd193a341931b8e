/*
 * Runs one protocol session over one TCP socket for each seat played here. The constructor makes
 * the sockets. Connect opens all of them or none. Poll hands each complete line received to the
 * session. Every output of the session goes through Deliver, which writes its lines to the seats'
 * sockets and queues its events for TakeEvent in order. The quiet_ clock counts from the last line
 * sent or bytes read, and CheckSilence uses it to report a host that has gone silent.
 */
#include "ui/network/HostLink.h"

#include <QTcpSocket>

namespace corvane::ui {

HostLink::HostLink(const SeatRoles& roles, const std::array<std::string, 4>& teamNames,
                   QObject* parent)
    : QObject(parent), session_(roles, teamNames) {
    // Only seats whose role is local get a socket; the other entries stay nullptr, and every loop
    // below skips them.
    for (TSeat s = North; s <= West; ++s) {
        if (!IsLocalSeat(roles[s])) continue;
        auto* socket = new QTcpSocket(this);
        connect(socket, &QTcpSocket::readyRead, this, &HostLink::Arrived);
        // A lost connection also emits Arrived, so the owner polls and ReadSeat reports the loss
        // without waiting for a timer tick.
        connect(socket, &QTcpSocket::disconnected, this, &HostLink::Arrived);
        sockets_[s] = socket;
    }
    quiet_.start();
}

HostLink::~HostLink() {
    Close();
}

// Each waitForConnected blocks for up to timeoutMs. With the default 300 ms and four local seats,
// the call can take about 1.2 s before it succeeds or gives up.
std::string HostLink::Connect(const NetworkSettings& settings, int timeoutMs) {
    for (TSeat s = North; s <= West; ++s) {
        QTcpSocket* socket = sockets_[s];
        if (socket == nullptr) continue;
        const std::optional<std::uint16_t> port = SeatPort(settings, s);
        if (port && !settings.ClientServer.empty()) {
            socket->connectToHost(QString::fromStdString(settings.ClientServer), *port);
        }
        // A missing port, an empty host name or a timeout all lead to the same failure message.
        if (!port || settings.ClientServer.empty() || !socket->waitForConnected(timeoutMs)) {
            // A half-connected team is of no use to the host: start again from nothing.
            Close();
            return "The Host is not active at this time.";
        }
    }
    quiet_.restart();
    // The clock restarts before the session's login lines go out, so the connect time does not
    // count as silence.
    Deliver(session_.Connect());
    return {};
}

void HostLink::Poll() {
    for (TSeat s = North; s <= West; ++s) {
        // Reading stops once the session is closed, even for seats that still have bytes waiting.
        if (sockets_[s] != nullptr && session_.Phase() != NetworkPhase::Closed) ReadSeat(s);
    }
}

void HostLink::ReadSeat(TSeat seat) {
    QTcpSocket& socket = *sockets_[seat];
    if (socket.bytesAvailable() > 0) {
        const QByteArray bytes = socket.readAll();
        quiet_.restart();
        // Append fails when a line would pass MaxHostLineLength. The seat is then reported lost,
        // and the lines already buffered are not read.
        if (!buffers_[seat].Append(std::string_view(bytes.constData(), bytes.size()))) {
            Deliver(session_.ConnectionLost(
                seat, "a line longer than " + std::to_string(MaxHostLineLength) + " characters"));
            return;
        }
    }
    // The phase is checked before each line because a received line may close the session; later
    // lines are then left unread.
    while (session_.Phase() != NetworkPhase::Closed) {
        std::optional<std::string> line = buffers_[seat].NextLine();
        if (!line) break;
        Deliver(session_.Receive(seat, *line));
    }
    // The loss is reported only once the buffered bytes have been read, so the host's last lines
    // still reach the session first.
    if (socket.state() != QAbstractSocket::ConnectedState && socket.bytesAvailable() == 0) {
        Deliver(session_.ConnectionLost(seat, "closed by the host"));
    }
}

void HostLink::CheckSilence(int seconds, bool waitingForHost) {
    if (!waitingForHost || session_.Phase() == NetworkPhase::Closed) {
        quiet_.restart();
    } else if (quiet_.elapsed() >= qint64(seconds) * 1000) {
        Deliver(session_.HostSilent(seconds));
    }
}

void HostLink::MakeCall(CallCode call, const std::string& alert) {
    Deliver(session_.MakeCall(call, alert));
}

void HostLink::PlayCard(CardCode card) {
    Deliver(session_.PlayCard(card));
}

void HostLink::Deliver(NetworkOutput output) {
    for (const NetworkLine& line : output.Lines) {
        // The & 3 keeps the index in 0..3, whatever seat value the session gives.
        QTcpSocket* socket = sockets_[line.Seat & 3];
        // Nothing goes out on a seat that is not connected.
        if (socket == nullptr || socket->state() != QAbstractSocket::ConnectedState) continue;
        const QByteArray bytes = QByteArray::fromStdString(line.Text) + "\r\n";
        // A short write hands the session a loss, and the lines and events that result are
        // delivered in turn by this same method.
        if (socket->write(bytes) != bytes.size()) {
            Deliver(session_.ConnectionLost(line.Seat, "it cannot be written to"));
        }
        quiet_.restart();
    }
    // Events are moved, not copied, onto the end of the queue, so TakeEvent returns them in the
    // order the session made them.
    for (NetworkEvent& event : output.Events) events_.push_back(std::move(event));
}

// The sockets stay allocated as children of this object, so Connected returns false afterwards and
// Poll's ReadSeat then reports each of them closed.
void HostLink::Close() {
    for (QTcpSocket* socket : sockets_) {
        if (socket == nullptr) continue;
        // What can still go out goes; nothing is waited for.
        socket->flush();
        socket->abort();
    }
}

bool HostLink::Connected(TSeat seat) const {
    const QTcpSocket* socket = sockets_[seat & 3];
    return socket != nullptr && socket->state() == QAbstractSocket::ConnectedState;
}

std::optional<NetworkEvent> HostLink::TakeEvent() {
    if (events_.empty()) return std::nullopt;
    NetworkEvent event = std::move(events_.front());
    events_.pop_front();
    return event;
}

}  // namespace corvane::ui
