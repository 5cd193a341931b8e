// The "Network Play" form: who plays each seat, the host and its port. "Connect" logs every seat
// played here in to the host; the form closes with OK once the host has seated them all, and
// hands the open connections to the table.
#pragma once

#include "network/NetworkTypes.h"
#include "ui/network/HostLink.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>
#include <string>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace corvane::ui {

inline constexpr int StartupTimerMs = 400;
// How long the host may say nothing before the connections are given up.
inline constexpr int DefaultHostWaitSeconds = 300;

class TNetworkPlay : public QDialog {
    Q_OBJECT
  public:
    // teamNames: each seat's team for the log-in; saveSettings: called with the fields once the
    // seats are connected, and again when the form closes.
    TNetworkPlay(const NetworkSettings& settings, std::array<std::string, 4> teamNames,
                 std::function<void(const NetworkSettings&)> saveSettings,
                 QWidget* parent = nullptr);
    ~TNetworkPlay() override;

    NetworkSettings Settings() const;
    SeatRoles Roles() const;
    // Seat bits (seat + 1) of the seats set to the role.
    int SeatsPlayedBy(SeatRole role) const;
    void SetWaitSeconds(int seconds) { waitSeconds_ = seconds; }
    int WaitSeconds() const { return waitSeconds_; }
    // The connections, once the form ended with OK.
    std::unique_ptr<HostLink> TakeLink() { return std::move(link_); }

    // Widgets the tests reach.
    QLineEdit* ServerHost() const { return serverHost_; }
    QLineEdit* Port() const { return port_; }
    QComboBox* PortsUsed() const { return portsUsed_; }
    QButtonGroup* SeatGroup(TSeat seat) const { return groups_[seat & 3]; }
    QPushButton* ConnectButton() const { return connect_; }
    QPushButton* DisconnectButton() const { return disconnect_; }
    QLabel* SelectLabel() const { return selectLabel_; }
    QLabel* WaitingLabel() const { return waitingLabel_; }
    QLabel* PlayLabel() const { return playLabel_; }

  public Q_SLOTS:
    void done(int result) override;

  private:
    void FormActivate(const NetworkSettings& settings);
    void ConnectBtnClick();
    void StartupTimerTimer();
    void PlayerConnected();
    void DisconnectBtnClick();
    void ConnectionFailed(const std::string& message);

    std::array<std::string, 4> teams_;
    std::function<void(const NetworkSettings&)> saveSettings_;
    QLineEdit* serverHost_;
    QLineEdit* port_;
    QComboBox* portsUsed_;
    std::array<QButtonGroup*, 4> groups_{};
    QPushButton* connect_;
    QPushButton* disconnect_;
    QLabel* selectLabel_;
    QLabel* waitingLabel_;
    QLabel* playLabel_;
    QTimer* startupTimer_;
    std::unique_ptr<HostLink> link_;
    int waitSeconds_ = DefaultHostWaitSeconds;
};

}  // namespace corvane::ui
