/*
 * Turns host events into table steps, and calls and cards from the table into host messages, with
 * Pump as the single loop that does both. Pump runs on the poll timer, when a step finishes and
 * when bytes arrive; the last two are queued, so it never starts inside the code that emitted
 * them. The state goes Starting, Playing, Leaving, Over. Once an event starts a step, the pump
 * stops until StepFinished brings it back. Calls and cards are queued under a lock because steps
 * may run on another thread.
 */
#include "ui/network/NetworkTable.h"

#include "ui/common/Messages.h"
#include "ui/desktop/TDeskTop.h"

#include <QTimer>

namespace corvane::ui {

NetworkTable::NetworkTable(TDeskTop& desk, std::unique_ptr<HostLink> link, int networkSeats,
                           int personSeats, std::array<std::string, 4> teamNames, int waitSeconds)
    : desk_(desk), link_(std::move(link)), networkSeats_(networkSeats), personSeats_(personSeats),
      teams_(std::move(teamNames)), waitSeconds_(waitSeconds), timer1_(new QTimer(this)) {
    timer1_->setInterval(PollTimerMs);
    connect(timer1_, &QTimer::timeout, this, &NetworkTable::TimerNow);
    // Queued connections make Pump run after the emitter has returned, not inside the step's own
    // finish or inside the socket's read handler.
    connect(&desk_, &TDeskTop::StepFinished, this, &NetworkTable::Pump, Qt::QueuedConnection);
    connect(link_.get(), &HostLink::Arrived, this, &NetworkTable::Pump, Qt::QueuedConnection);
}

// Closing the link here means the sockets are aborted even when the game never went through
// Disconnect.
NetworkTable::~NetworkTable() {
    link_->Close();
}

void NetworkTable::Start() {
    state_ = State::Starting;
    timer1_->start();
    Pump();
}

void NetworkTable::Disconnect(const std::string& message) {
    // A second call while leaving, or after the game is over, is ignored, so the first message is
    // the one shown.
    if (state_ == State::Leaving || state_ == State::Over) return;
    link_->Close();
    endMessage_ = message;
    state_ = State::Leaving;
    // If a step is running or the pump is busy, this Pump returns at once. The timer, which is
    // still running, or the next StepFinished then finishes the leaving.
    Pump();
}

void NetworkTable::SendCall(TSeat /*seat*/, CallCode call, const std::string& alert) {
    std::lock_guard lock(requestsLock_);
    // The seat is not stored; the session decides which seat's socket carries the call.
    requests_.push_back({true, call, NoCard, alert});
}

void NetworkTable::SendCard(TSeat /*seat*/, CardCode card) {
    std::lock_guard lock(requestsLock_);
    requests_.push_back({false, NoCall, card, {}});
}

void NetworkTable::TimerNow() {
    Pump();
    // The silence check applies only during play and between steps.
    if (state_ != State::Playing || desk_.StepRunning()) return;
    std::size_t waiting = 0;
    {
        std::lock_guard lock(requestsLock_);
        waiting = requests_.size();
    }
    // The table waits for the host only when nothing is queued in either direction and the person
    // is not the one to act. In any other case the silence clock is restarted.
    const bool waitingForHost =
        waiting == 0 && !link_->HasEvents() && !desk_.Controller().AwaitsPerson();
    link_->CheckSilence(waitSeconds_, waitingForHost);
    // CheckSilence may have queued a HostSilent event, and this runs it now instead of on the next
    // tick.
    if (link_->HasEvents()) Pump();
}

void NetworkTable::Pump() {
    // A step's view calls may run the event loop; the pump never runs inside itself.
    if (pumping_ || state_ == State::Over || desk_.StepRunning()) return;
    pumping_ = true;
    // The guard caps one pump at 1000 rounds, so a host that keeps sending cannot hold the event
    // loop forever.
    for (int guard = 0; guard < 1000; ++guard) {
        if (state_ == State::Starting) {
            // The state moves to Playing before the step is started, so the step's own
            // StepFinished pump takes the normal path.
            state_ = State::Playing;
            TDeskTop* desk = &desk_;
            desk_.RunStep([desk, this] {
                desk->Controller().EnterNetworkMode(*this, networkSeats_, personSeats_);
            });
            break;
        }
        if (state_ == State::Leaving) {
            FinishLeaving();
            break;
        }
        std::vector<Request> requests;
        {
            std::lock_guard lock(requestsLock_);
            // Swapping under the lock leaves requests_ empty for the step thread, and the link
            // calls below run without holding the lock.
            requests.swap(requests_);
        }
        for (const Request& r : requests) {
            if (r.IsCall) {
                link_->MakeCall(r.Call, r.Alert);
            } else {
                link_->PlayCard(r.Card);
            }
        }
        if (std::optional<NetworkEvent> event = link_->TakeEvent()) {
            // Only one event is turned into a step at a time. The next waits for StepFinished,
            // because Pump returns while a step runs.
            if (RunEvent(*event)) break;
            continue;
        }
        link_->Poll();
        // A poll that yields no event ends the pump; the next tick or Arrived signal starts it
        // again.
        if (!link_->HasEvents()) break;
    }
    pumping_ = false;
}

NetworkBoard NetworkTable::BoardFromSession(const NetworkEvent& event) const {
    const NetworkSession& session = link_->Session();
    NetworkBoard board;
    board.Number = event.Number;
    board.Dealer = event.Seat;
    board.Vul = session.Board().Vul;
    for (TSeat s = North; s <= West; ++s) {
        // Holdings are filled only for seats the session knows; the others keep NetworkBoard's
        // defaults.
        if (session.Known(s)) board.Holdings[s] = session.Holdings(s);
        // Each player is named by the team name of that seat, then " - ", then the seat's letter.
        board.PlayerNames[s] = teams_[s] + " - " + SeatLetters[s];
    }
    return board;
}

bool NetworkTable::RunEvent(const NetworkEvent& event) {
    TableController* table = &desk_.Controller();
    switch (event.Kind) {
    case NetworkEventKind::BoardStarted:
        return desk_.RunStep(
            [table, board = BoardFromSession(event)] { table->NetworkStartBoard(board); });
    case NetworkEventKind::CallMade:
        return desk_.RunStep(
            [table, event] { table->NetworkCall(event.Seat, event.Call, event.Text); });
    case NetworkEventKind::DummyShown:
        return desk_.RunStep(
            [table, dummy = link_->Session().Holdings(event.Seat)] { table->NetworkDummy(dummy); });
    case NetworkEventKind::CardPlayed:
        return desk_.RunStep([table, event] { table->NetworkCard(event.Seat, event.Card); });
    case NetworkEventKind::SessionEnded:
        Disconnect("The host has ended the session.");
        return false;
    case NetworkEventKind::Disconnected:
    case NetworkEventKind::Error:
        Disconnect(event.Text);
        return false;
    case NetworkEventKind::Seated:
    case NetworkEventKind::CallWanted:
    case NetworkEventKind::CardWanted:
    case NetworkEventKind::BoardOver:
        // The table knows whose turn it is and when the board is over by itself.
        return false;
    }
    return false;
}

void NetworkTable::FinishLeaving() {
    timer1_->stop();
    TableController* table = &desk_.Controller();
    desk_.RunStep([table] { table->LeaveNetworkMode(); });
    // WaitForSteps holds until the table has left network mode, so Over is set and Ended is
    // emitted only after that.
    desk_.WaitForSteps();
    state_ = State::Over;
    if (!endMessage_.empty()) ShowMessage(&desk_, QString::fromStdString(endMessage_));
    Q_EMIT Ended(QString::fromStdString(endMessage_));
}

}  // namespace corvane::ui
