// The connections of the seats played here to a table-manager host, one Qt socket per seat, all
// feeding one protocol session. Nothing here waits for the host: the owner polls on its timer,
// and takes the session's events one at a time.
#pragma once

#include "network/LineBuffer.h"
#include "network/NetworkSession.h"

#include <QElapsedTimer>
#include <QObject>

#include <array>
#include <deque>
#include <optional>
#include <string>

class QTcpSocket;

namespace corvane::ui {

// How long a seat's connection may take to open.
inline constexpr int ConnectTimeoutMs = 300;

class HostLink : public QObject {
    Q_OBJECT
  public:
    HostLink(const SeatRoles& roles, const std::array<std::string, 4>& teamNames,
             QObject* parent = nullptr);
    ~HostLink() override;

    // Opens the connection of every seat played here and logs them in. Empty when every seat
    // is connected; otherwise the message for the person, with every connection closed again.
    std::string Connect(const NetworkSettings& settings, int timeoutMs = ConnectTimeoutMs);
    // Reads what the host sent on every connection and hands the lines to the session.
    void Poll();
    // Gives up on a host that has sent nothing for `seconds` while the table waited for it. The
    // clock starts again whenever a line comes or goes, or the table is not waiting.
    void CheckSilence(int seconds, bool waitingForHost);
    void MakeCall(CallCode call, const std::string& alert);
    void PlayCard(CardCode card);
    void Close();

    bool Connected(TSeat seat) const;
    std::optional<NetworkEvent> TakeEvent();
    bool HasEvents() const { return !events_.empty(); }
    const NetworkSession& Session() const { return session_; }

  Q_SIGNALS:
    // Bytes arrived on a connection: a poll now saves waiting for the timer.
    void Arrived();

  private:
    void Deliver(NetworkOutput output);
    void ReadSeat(TSeat seat);

    NetworkSession session_;
    std::array<QTcpSocket*, 4> sockets_{};
    std::array<LineBuffer, 4> buffers_;
    std::deque<NetworkEvent> events_;
    QElapsedTimer quiet_;
};

}  // namespace corvane::ui
