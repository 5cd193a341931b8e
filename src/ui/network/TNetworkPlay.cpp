#include "ui/network/TNetworkPlay.h"

#include "ui/common/Messages.h"
#include "ui/common/Text.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace corvane::ui {

namespace {

// Object names of the four seat boxes, in seat order.
constexpr std::array<const char*, 4> SeatGroupNames{"NPlay", "EPlay", "SPlay", "WPlay"};
// A radio's id in its group equals its index here, and Roles casts that id directly to SeatRole.
constexpr std::array<const char*, 3> RoleCaptions{"Computer", "Yourself", "Network"};

}  // namespace

// Builds the Network Play form: a Computer, Yourself or Network choice for each seat, the host and
// port fields, and Connect, Disconnect and Cancel. Connect makes a HostLink for the chosen roles.
// While the form waits, the startup timer and the link's Arrived signal poll the link, until a
// Seated event accepts the form or an error or disconnection resets it. The owner then reads the
// roles and takes the link. Any other close closes the link, and every close passes the settings
// to the callback when there is one.
TNetworkPlay::TNetworkPlay(const NetworkSettings& settings, std::array<std::string, 4> teamNames,
                           std::function<void(const NetworkSettings&)> saveSettings,
                           QWidget* parent)
    : QDialog(parent), teams_(std::move(teamNames)), saveSettings_(std::move(saveSettings)),
      serverHost_(new QLineEdit(this)), port_(new QLineEdit(this)), portsUsed_(new QComboBox(this)),
      connect_(new QPushButton(QStringLiteral("Connect"), this)),
      disconnect_(new QPushButton(QStringLiteral("Disconnect"), this)),
      selectLabel_(new QLabel(QStringLiteral("Select players, then click \"Connect\""), this)),
      waitingLabel_(new QLabel(QStringLiteral("Waiting for the other players."), this)),
      playLabel_(new QLabel(QStringLiteral("Click \"Play\" to start the game."), this)),
      startupTimer_(new QTimer(this)) {
    setObjectName(QStringLiteral("NetworkPlay"));
    setWindowTitle(QStringLiteral("Network Play"));
    serverHost_->setObjectName(QStringLiteral("ServerHost"));
    port_->setObjectName(QStringLiteral("Port"));
    portsUsed_->setObjectName(QStringLiteral("PortsUsed"));
    // Index 0 shows "1" and index 1 shows "4". FormActivate and Settings map a PortsUsed of 1 to
    // index 1, and every other value to index 0.
    portsUsed_->addItems({QStringLiteral("1"), QStringLiteral("4")});
    auto* clientServer = new QComboBox(this);
    clientServer->setObjectName(QStringLiteral("ClientServer"));
    clientServer->addItem(QStringLiteral("Client"));
    clientServer->setEnabled(false);  // this program only ever joins a host

    auto* seats = new QGroupBox(QStringLiteral("Who plays for each hand"), this);
    auto* seatRow = new QHBoxLayout(seats);
    for (TSeat s = North; s <= West; ++s) {
        auto* box = new QGroupBox(
            QString::fromLatin1(SeatNames[s].data(), int(SeatNames[s].size())), seats);
        box->setObjectName(QString::fromLatin1(SeatGroupNames[s]));
        auto* column = new QVBoxLayout(box);
        // Each seat has its own exclusive group, so exactly one role can be chosen for it; the ids
        // are 0 to 2.
        groups_[s] = new QButtonGroup(box);
        for (int role = 0; role < 3; ++role) {
            auto* radio =
                new QRadioButton(QString::fromLatin1(RoleCaptions[static_cast<size_t>(role)]), box);
            groups_[s]->addButton(radio, role);
            column->addWidget(radio);
        }
        // Every seat starts on the first radio, captioned "Computer".
        groups_[s]->button(0)->setChecked(true);
        seatRow->addWidget(box);
    }

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("Client or Server"), clientServer);
    fields->addRow(QStringLiteral("Host"), serverHost_);
    fields->addRow(QStringLiteral("Port"), port_);
    fields->addRow(QStringLiteral("Ports Used"), portsUsed_);

    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    connect_->setObjectName(QStringLiteral("Connect"));
    disconnect_->setObjectName(QStringLiteral("Disconnect"));
    cancel->setObjectName(QStringLiteral("Cancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(connect_);
    buttons->addWidget(disconnect_);
    buttons->addStretch(1);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(seats);
    layout->addLayout(fields);
    layout->addWidget(selectLabel_);
    layout->addWidget(waitingLabel_);
    layout->addWidget(playLabel_);
    layout->addLayout(buttons);

    connect(connect_, &QPushButton::clicked, this, &TNetworkPlay::ConnectBtnClick);
    connect(disconnect_, &QPushButton::clicked, this, &TNetworkPlay::DisconnectBtnClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The timer is only set up here; ConnectBtnClick starts it once every connection is open.
    startupTimer_->setInterval(StartupTimerMs);
    connect(startupTimer_, &QTimer::timeout, this, &TNetworkPlay::StartupTimerTimer);
    FormActivate(settings);
}

TNetworkPlay::~TNetworkPlay() {
    // A link the owner has not taken is closed with the form.
    if (link_) link_->Close();
}

void TNetworkPlay::FormActivate(const NetworkSettings& settings) {
    serverHost_->setText(FromCore(settings.ClientServer));
    port_->setText(FromCore(settings.Port));
    // For example, a saved PortsUsed of 1 selects "4", while 0 or any other value selects "1".
    portsUsed_->setCurrentIndex(settings.PortsUsed == 1 ? 1 : 0);
    disconnect_->setEnabled(false);
    selectLabel_->show();
    waitingLabel_->hide();
    playLabel_->hide();
}

NetworkSettings TNetworkPlay::Settings() const {
    NetworkSettings settings;
    // The host and port are trimmed, so stray spaces typed around them are neither used nor saved.
    settings.ClientServer = ToCore(serverHost_->text().trimmed());
    settings.Port = ToCore(port_->text().trimmed());
    settings.PortsUsed = portsUsed_->currentIndex() == 1 ? 1 : 0;
    return settings;
}

SeatRoles TNetworkPlay::Roles() const {
    SeatRoles roles{};
    for (TSeat s = North; s <= West; ++s) {
        const int id = groups_[s]->checkedId();
        // checkedId gives -1 when no radio in the group is checked. That case, and any id outside
        // 0..2, falls back to 0, the "Computer" button.
        roles[s] = static_cast<SeatRole>(id >= 0 && id <= 2 ? id : 0);
    }
    return roles;
}

int TNetworkPlay::SeatsPlayedBy(SeatRole role) const {
    const SeatRoles roles = Roles();
    int seats = 0;
    for (TSeat s = North; s <= West; ++s) {
        // Each seat with the asked-for role adds its SeatMaskBit, so the result is the OR of those
        // seats' bits, and 0 when none has the role.
        if (roles[s] == role) seats |= SeatMaskBit(s);
    }
    return seats;
}

void TNetworkPlay::ConnectBtnClick() {
    const SeatRoles roles = Roles();
    // With every seat at other tables there is nothing to connect.
    if (LocalSeatMaskOf(roles) == 0) return;
    selectLabel_->hide();
    waitingLabel_->show();
    // The link has no Qt parent; link_ alone owns it, and reset or TakeLink ends the form's hold
    // on it.
    link_ = std::make_unique<HostLink>(roles, teams_);
    // Queued, so the poll runs after the socket's signal handler has returned, between timer
    // ticks.
    connect(link_.get(), &HostLink::Arrived, this, &TNetworkPlay::StartupTimerTimer,
            Qt::QueuedConnection);
    // Connect blocks the form until every seat has connected or one has failed. On failure the
    // link is dropped and the form goes back to choosing players.
    if (const std::string failure = link_->Connect(Settings()); !failure.empty()) {
        link_.reset();
        waitingLabel_->hide();
        selectLabel_->show();
        ShowMessage(this, FromCore(failure));
        return;
    }
    // The role buttons are locked, so the roles cannot change while the link built from them is
    // open.
    for (QButtonGroup* group : groups_) {
        for (QAbstractButton* b : group->buttons()) b->setEnabled(false);
    }
    disconnect_->setEnabled(true);
    connect_->setEnabled(false);
    if (saveSettings_) saveSettings_(Settings());
    startupTimer_->start();
}

void TNetworkPlay::StartupTimerTimer() {
    // A queued Arrived that lands after the timer has stopped, or after the link was dropped, is
    // ignored.
    if (!link_ || !startupTimer_->isActive()) return;
    link_->Poll();
    // The form counts as waiting for the host whenever no event is queued.
    link_->CheckSilence(waitSeconds_, !link_->HasEvents());
    // Events other than Seated, Error and Disconnected are taken and dropped. The link_ test stops
    // the loop if a handler has reset the link.
    while (link_ && link_->HasEvents()) {
        // HasEvents has just reported an event, so TakeEvent returns a value.
        const NetworkEvent event = *link_->TakeEvent();
        if (event.Kind == NetworkEventKind::Seated) {
            PlayerConnected();
            return;
        }
        if (event.Kind == NetworkEventKind::Error || event.Kind == NetworkEventKind::Disconnected) {
            ConnectionFailed(event.Text);
            return;
        }
    }
}

void TNetworkPlay::PlayerConnected() {
    startupTimer_->stop();
    waitingLabel_->hide();
    playLabel_->show();
    // accept goes through done, which stops the timer and saves the settings; the link stays open
    // for the owner to take.
    accept();
}

void TNetworkPlay::ConnectionFailed(const std::string& message) {
    // The form is reset before the message appears, so the message box is not shown over a live
    // link.
    DisconnectBtnClick();
    ShowMessage(this, FromCore(message));
}

// Brings the form back to how it opens: no link, the timer stopped, Connect and the role buttons
// enabled, and the select prompt shown.
void TNetworkPlay::DisconnectBtnClick() {
    startupTimer_->stop();
    if (link_) link_->Close();
    link_.reset();
    disconnect_->setEnabled(false);
    connect_->setEnabled(true);
    for (QButtonGroup* group : groups_) {
        for (QAbstractButton* b : group->buttons()) b->setEnabled(true);
    }
    waitingLabel_->hide();
    playLabel_->hide();
    selectLabel_->show();
}

void TNetworkPlay::done(int result) {
    startupTimer_->stop();
    // Any result other than Accepted, such as Cancel or closing the window, drops the link before
    // the form closes.
    if (result != QDialog::Accepted) DisconnectBtnClick();
    // The settings are saved on every close, including a cancelled one, as well as after a
    // successful connect.
    if (saveSettings_) saveSettings_(Settings());
    QDialog::done(result);
}

}  // namespace corvane::ui
