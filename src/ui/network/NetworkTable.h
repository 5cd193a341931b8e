// A network game at the table window: the host link's events become table steps, and the calls
// and cards the table sends go to the link. The table's poll timer reads the host; a step runs
// one event at a time, and the next one waits until the table has finished the last.
#pragma once

#include "table/TableNetwork.h"
#include "ui/network/HostLink.h"

#include <QObject>
#include <QString>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

class QTimer;

namespace corvane::ui {

class TDeskTop;

inline constexpr int PollTimerMs = 200;

// The build switch that turns the "Network Play" commands on.
#ifndef CORVANE_NETWORK_PLAY
#define CORVANE_NETWORK_PLAY 0
#endif
inline constexpr bool NetworkPlayBuiltIn = CORVANE_NETWORK_PLAY != 0;

class NetworkTable final : public QObject, public TableNetwork {
    Q_OBJECT
  public:
    // networkSeats, personSeats: seat bits (seat + 1) of the seats played at other tables and by
    // the person; teamNames: each
    // seat's team, which names the players; waitSeconds: how long the host may stay silent.
    NetworkTable(TDeskTop& desk, std::unique_ptr<HostLink> link, int networkSeats, int personSeats,
                 std::array<std::string, 4> teamNames, int waitSeconds);
    ~NetworkTable() override;

    // Puts the table in network mode and starts reading the host.
    void Start();
    bool Running() const { return state_ != State::Over; }
    // Ends the game here: every connection is closed and the table leaves network mode.
    void Disconnect(const std::string& message = {});
    const HostLink& Link() const { return *link_; }

    // TableNetwork; called from the table's steps, on whatever thread they run.
    void SendCall(TSeat seat, CallCode call, const std::string& alert) override;
    void SendCard(TSeat seat, CardCode card) override;

  Q_SIGNALS:
    // The game is over; the message says why (empty when the person ended it).
    void Ended(const QString& message);

  private:
    enum class State { Starting, Playing, Leaving, Over };
    struct Request {
        bool IsCall = false;
        CallCode Call = NoCall;
        CardCode Card = NoCard;
        std::string Alert;
    };

    void TimerNow();
    void Pump();
    // Runs the table's part of an event; false when it started no step.
    bool RunEvent(const NetworkEvent& event);
    NetworkBoard BoardFromSession(const NetworkEvent& event) const;
    void FinishLeaving();

    TDeskTop& desk_;
    std::unique_ptr<HostLink> link_;
    int networkSeats_;
    int personSeats_;
    std::array<std::string, 4> teams_;
    int waitSeconds_;
    QTimer* timer1_;
    State state_ = State::Starting;
    std::string endMessage_;
    bool pumping_ = false;

    std::mutex requestsLock_;
    std::vector<Request> requests_;
};

}  // namespace corvane::ui
