// The table window's "Network Play" command: the set-up form, the session's hand file, and the
// game handed to the table.
#include "network/TournamentFile.h"
#include "settings/Options.h"
#include "ui/common/Messages.h"
#include "ui/common/Text.h"
#include "ui/desktop/DealerOptionsPanel.h"
#include "ui/desktop/TDeskTop.h"
#include "ui/network/NetworkTable.h"
#include "ui/network/TNetworkPlay.h"

#include <QAction>
#include <QDate>
#include <QPushButton>

#include <filesystem>

namespace corvane::ui {

void TDeskTop::EnableNetworkPlay(bool enabled) {
    Action(QStringLiteral("NetworkPlay"))->setEnabled(enabled);
    QPushButton* button = dealerOptions_->ButtonNamed(QStringLiteral("NetworkPlay"));
    button->setToolTip(QStringLiteral("Set up a match over the Internet or a LAN"));
    button->setEnabled(enabled);
    if (enabled && !button->property("connected").toBool()) {
        connect(button, &QPushButton::clicked, this, &TDeskTop::NetworkPlayClick);
        button->setProperty("connected", true);
    }
}

void TDeskTop::NetworkPlayClick() {
    if (stepRunning_) {
        ui::Beep();
        return;
    }
    if (network_ && network_->Running()) {
        if (ui::ShowMessage(this, QStringLiteral("Disconnect from the host?"),
                            QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
            network_->Disconnect();
        }
        return;
    }
    Options* values = services_.Settings ? &services_.Settings->Values : nullptr;
    NetworkSettings settings;
    if (values) settings = {values->ClientServer, values->Port, values->PortsUsed};
    const TableOptions& options = controller_->Options();
    const std::array<std::string, 4> teams{options.NSTeamName, options.EWTeamName,
                                           options.NSTeamName, options.EWTeamName};
    TNetworkPlay form(
        settings, teams,
        [this, values](const NetworkSettings& chosen) {
            if (values == nullptr) return;
            values->ClientServer = chosen.ClientServer;
            values->Port = chosen.Port;
            values->PortsUsed = chosen.PortsUsed;
            SavePlayer();
        },
        this);
    if (form.exec() != QDialog::Accepted) return;

    // The session's boards go to a hand file of their own, named after the day.
    const std::filesystem::path folder(services_.DataFolder);
    const QDate today = QDate::currentDate();
    const std::string name =
        TournamentFileName(today.month(), today.day(), [&folder](const std::string& n) {
            std::error_code error;
            return std::filesystem::exists(folder / n, error);
        });
    std::unique_ptr<HostLink> link = form.TakeLink();
    if (name.empty() || !link) {
        if (link) link->Close();
        ui::ShowMessage(this, QStringLiteral("No free name is left for today's Tournament file."));
        return;
    }
    ui::ShowReading(this, services_.Files->OpenFile((folder / name).string()));
    network_ = std::make_unique<NetworkTable>(
        *this, std::move(link), form.SeatsPlayedBy(SeatRole::Network),
        form.SeatsPlayedBy(SeatRole::Yourself), teams, form.WaitSeconds());
    network_->Start();
}

}  // namespace corvane::ui
