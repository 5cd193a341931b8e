// The window as a seat at a table-manager host: the set-up form, a whole board played against
// the scripted loopback host, and hosts that say nothing or send what no table could take.
#include "../network/ScriptedHost.h"
#include "PassingBidder.h"
#include "DefaultCardSolver.h"
#include "UiTest.h"

#include "settings/PlayerFile.h"
#include "table/MemoryHandFile.h"
#include "ui/common/Messages.h"
#include "ui/desktop/DealerOptionsPanel.h"
#include "ui/desktop/TDeskTop.h"
#include "ui/network/NetworkTable.h"
#include "ui/network/TNetworkPlay.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace corvane::ui::test {

namespace {

// South opens 1NT at its first turn; every other call is a pass.
class NotrumpBidder final : public PassingBidder {
  public:
    // South bids 1NT whenever fewer than four calls have been made, which can only be South's
    // first turn whatever the dealer. With South dealing, the auction is 1NT and three passes, and
    // the four-call check then stops any second bid.
    CallCode ChooseCall(const TableHands&, const TableAuction& auction, TSeat seat, bool) override {
        return seat == South && auction.Calls().size() < 4 ? BidCode(1, NoTrump) : Pass;
    }
    // The explanation returned for 1NT is the "15-17" that the person-at-South test expects in its
    // alert message. Every other call gets an empty explanation.
    std::string AcceptCall(const TableAuction&, TSeat, CallCode call) override {
        return call == BidCode(1, NoTrump) ? "15-17" : std::string();
    }
};

// A host that seats one client at South and, once it has asked for its cards, sends `hostile`.
class HostileHost : public QObject {
  public:
    // Listens on the loopback address at a port the system picks. A new connection replaces
    // client_. Answer runs at once as well as on readyRead, so lines that arrived before the
    // connect handler ran are still answered.
    explicit HostileHost(QByteArray hostile) : hostile_(std::move(hostile)) {
        server_.listen(QHostAddress::LocalHost);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            client_ = server_.nextPendingConnection();
            connect(client_, &QTcpSocket::readyRead, this, [this] { Answer(); });
            Answer();
        });
    }
    quint16 Port() const { return server_.serverPort(); }
    // Stays false until a client has connected, then turns true once that socket has left
    // ConnectedState. The hostile-line test polls this to see the client hang up.
    bool ClientClosed() const {
        return client_ != nullptr && client_->state() != QAbstractSocket::ConnectedState;
    }

  private:
    // Reads every complete line and replies by the line's ending, walking the client through
    // seating, teams, start and deal. The cards it asks for are answered with the hostile bytes.
    // Any other line gets no reply.
    void Answer() {
        while (client_->canReadLine()) {
            const QByteArray line = client_->readLine().trimmed();
            if (line.endsWith("using protocol version 18")) {
                client_->write("South (\"t\") seated\r\n");
            } else if (line.endsWith("ready for teams")) {
                client_->write("Teams : N/S : \"ns\" E/W : \"ew\"\r\n");
            } else if (line.endsWith("ready to start")) {
                client_->write("Start of board\r\n");
            } else if (line.endsWith("ready for deal")) {
                client_->write("Board number 1. Dealer North. Neither vulnerable.\r\n");
            } else if (line.endsWith("ready for cards")) {
                client_->write(hostile_);
            }
        }
    }
    QTcpServer server_;
    // Points at the last accepted connection. It is owned by server_, and Answer assumes it is
    // set.
    QTcpSocket* client_ = nullptr;
    QByteArray hostile_;
};

// The deal with thirteen top cards at South, who deals.
corvane::test::HostBoard StrongSouthBoard() {
    // The PBN deal begins with "S:", so the first hand listed is South's. The board number 3 set
    // below is the number the tournament-file checks later look for.
    DealHoldings deal{};
    DealFromPbn("S:AKQJ.AKQ.AKQ.AK2 T987.JT9.JT9.QJT 654.876.876.9876 32.5432.5432.543", deal);
    corvane::test::HostBoard board;
    board.Number = 3;
    board.Dealer = South;
    board.Deal = deal;
    return board;
}

}  // namespace

class NetworkPlayTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    // Every message shown is recorded. A question offering Yes is answered No, and anything else
    // Ok, so prompts are declined without blocking. Each test gets a fresh shelf of in-memory hand
    // files and a new desk, shown and exposed before the table starts.
    void init() {
        messages_.clear();
        // The responder captures this, so it must be replaced before the test object goes.
        SetMessageResponder([this](const QString& text, QMessageBox::StandardButtons buttons) {
            messages_ << text;
            return buttons & QMessageBox::Yes ? QMessageBox::No : QMessageBox::Ok;
        });
        files_ = std::make_unique<MemoryHandFileShelf>();
        TableServices services{
            &bidder_, &solver_, files_.get(), &dealing_, {}, folder_.path().toStdString(), nullptr};
        services.Options.PlayerName = "Tess";
        desk_ = std::make_unique<TDeskTop>(services);
        desk_->show();
        QVERIFY(QTest::qWaitForWindowExposed(desk_.get()));
        desk_->StartTable();
        desk_->WaitForSteps();
    }

    // The desk is destroyed before the responder is cleared. Anything the desk reports while
    // closing is still recorded and never reaches a real message box.
    void cleanup() {
        desk_.reset();
        SetMessageResponder({});
    }

    // Both the menu command and the dealer-options button follow NetworkPlayBuiltIn until
    // EnableNetworkPlay(true) turns them on.
    void TheCommandsArePresentAndOffUnlessTurnedOn() {
        QAction* command = desk_->Action(QStringLiteral("NetworkPlay"));
        QPushButton* button = desk_->DealerOptions()->ButtonNamed(QStringLiteral("NetworkPlay"));
        QCOMPARE(command->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
        QCOMPARE(command->isEnabled(), NetworkPlayBuiltIn);
        QCOMPARE(button->isEnabled(), NetworkPlayBuiltIn);
        desk_->EnableNetworkPlay(true);
        QVERIFY(command->isEnabled());
        QVERIFY(button->isEnabled());
        QCOMPARE(button->toolTip(), QStringLiteral("Set up a match over the Internet or a LAN"));
    }

    // Uses its own folder and player settings rather than the fixture's. It checks that the stored
    // values appear in the form and that the form's edits reach the player file even though the
    // form is cancelled.
    void TheFormShowsAndStoresTheSettingsUnderTheirOwnKeys() {
        QTemporaryDir folder;
        PlayerSettings settings(folder.path().toStdString() + "/");
        QVERIFY(settings.LoadPlayer("Una").empty());
        settings.Values.ClientServer = "bridge.example";
        settings.Values.Port = "2345";
        // PortsUsed is stored as an index. Index 1 shows as the text "4" in the form's list, as
        // the check below expects.
        settings.Values.PortsUsed = 1;
        TableServices services{&bidder_,
                               &solver_,
                               files_.get(),
                               &dealing_,
                               TableOptionsFrom(settings.Values, "Una"),
                               folder.path().toStdString(),
                               &settings};
        TDeskTop desk(services);
        desk.EnableNetworkPlay(true);
        bool checked = false;
        // The form is modal and trigger returns only once it closes, so the check has to be queued
        // before the trigger.
        WhenFormOpens([&checked](TNetworkPlay& form) {
            checked = form.ServerHost()->text() == QStringLiteral("bridge.example") &&
                      form.Port()->text() == QStringLiteral("2345") &&
                      form.PortsUsed()->currentText() == QStringLiteral("4") &&
                      form.SelectLabel()->isVisibleTo(&form) &&
                      !form.WaitingLabel()->isVisibleTo(&form) &&
                      !form.DisconnectButton()->isEnabled();
            // Every seat's button group starts with id 0 checked.
            for (TSeat s = North; s <= West; ++s)
                checked = checked && form.SeatGroup(s)->checkedId() == 0;
            form.Port()->setText(QStringLiteral("2400"));
            form.PortsUsed()->setCurrentIndex(0);
            form.reject();
        });
        desk.Action(QStringLiteral("NetworkPlay"))->trigger();
        QVERIFY(checked);
        // Reading the folder afresh proves the values were written to disk, not just held in
        // memory.
        PlayerSettings reread(folder.path().toStdString() + "/");
        QVERIFY(reread.LoadPlayer("Una").empty());
        QCOMPARE(reread.Values.Port, std::string("2400"));
        QCOMPARE(reread.Values.PortsUsed, 0);
        QCOMPARE(reread.Values.ClientServer, std::string("bridge.example"));
        // Cancelling the form never starts a network game.
        QVERIFY(!desk.Controller().NetworkGame());
    }

    void TheComputerPlaysAWholeBoardAtSouth() {
        corvane::test::ScriptedHost host({StrongSouthBoard()}, 1);
        JoinAsSouth(host.Port());
        QVERIFY(desk_->Network() != nullptr);
        // A whole board played against the host may take up to a minute.
        QTRY_VERIFY_WITH_TIMEOUT(!desk_->Network()->Running(), 60000);
        // Finish returns an empty string when the host saw nothing amiss.
        QCOMPARE(host.Finish(), std::string());
        QCOMPARE(host.Results().size(), size_t(1));
        QCOMPARE(host.Results()[0].Cards, 52);
        QCOMPARE(host.Results()[0].Calls.size(), size_t(4));  // 1NT and three passes
        QVERIFY2(messages_.contains(QStringLiteral("The host has ended the session.")),
                 qPrintable(messages_.join(QLatin1Char('|'))));

        // The board and the result went to the day's Tournament file, all four hands known.
        TableHandFile* file = files_->Current();
        // The board went to a file whose name begins "Tournament ", holding only board 3.
        QVERIFY(QString::fromStdString(file->FileName()).startsWith(QStringLiteral("Tournament ")));
        QCOMPARE(file->BoardNumbers(), std::vector<int>{3});
        const std::vector<HandResultRecord> results = file->Results(3);
        QCOMPARE(results.size(), size_t(1));
        QCOMPARE(results[0].Contract, BidCode(1, NoTrump));
        QCOMPARE(results[0].Declarer, South);
        QVERIFY(results[0].Tricks >= 12);  // twelve top tricks
        QCOMPARE(results[0].Play.size(), size_t(52));

        // The game is over: the table is the person's again.
        QVERIFY(!desk_->Controller().NetworkGame());
        // After the session the dealer-options panel is back.
        QVERIFY(desk_->PanelShown(Panel::DealerOptions));
    }

    void ThePersonBidsAndPlaysSouthAndIsToldOfHisAlert() {
        corvane::test::ScriptedHost host({StrongSouthBoard()}, 1);
        // Role 1 gives South to the person instead of the computer.
        JoinAsSouth(host.Port(), 1);
        TableController& table = desk_->Controller();
        // Waits until the table asks the person for a call and no step is running.
        QTRY_VERIFY_WITH_TIMEOUT(table.AwaitsPerson() && !desk_->StepRunning(), 10000);
        QCOMPARE(table.State().Phase, PhaseBidding);
        QVERIFY(desk_->PanelShown(Panel::BiddingBox));
        // The person's 1NT goes out with the alert the bidder gives it, and he is told so.
        desk_->RunStep([&table] { table.ProcessBid("N1"); });
        desk_->WaitForSteps();
        // Exactly one message: the alert text built from the bidder's "15-17".
        QVERIFY2(messages_ == QStringList{QStringLiteral("I'm alerting:bids 1NT Alert. 15-17")},
                 qPrintable(messages_.join(QLatin1Char('|'))));
        // The person plays on with Enter: the default card, or the computer's when that will not
        // do.
        for (int guard = 0; guard < 200 && desk_->Network()->Running(); ++guard) {
            QTRY_VERIFY_WITH_TIMEOUT((table.AwaitsPerson() && !desk_->StepRunning()) ||
                                         !desk_->Network()->Running(),
                                     10000);
            if (!desk_->Network()->Running()) break;
            // West and East belong to the host, so the table must never take a card from those
            // seats at the person's turn.
            QVERIFY(!table.AcceptsCardFrom(West) && !table.AcceptsCardFrom(East));
            desk_->RunStep([&table] { table.KeyDown(TableKey::Of(KeyCode::Enter)); });
            desk_->WaitForSteps();
        }
        QCOMPARE(host.Finish(), std::string());
        QCOMPARE(host.Results().size(), size_t(1));
        QCOMPARE(host.Results()[0].Cards, 52);
        QCOMPARE(files_->Current()->Results(3).size(), size_t(1));
    }

    void ASilentHostIsGivenUp() {
        // A scripted host with no boards.
        corvane::test::ScriptedHost host({}, 1, true);
        bool stillOpen = false;
        WhenFormOpens([&](TNetworkPlay& form) {
            // A one-second wait makes the silence message read "1 seconds".
            form.SetWaitSeconds(1);
            FillIn(form, host.Port());
            QTest::mouseClick(form.ConnectButton(), Qt::LeftButton);
            // QTRY keeps processing events inside the modal form, so the connection can time out
            // while the check waits.
            QTRY_VERIFY_WITH_TIMEOUT(!messages_.isEmpty(), 10000);
            // Back to choosing: the connection is closed and may be tried again.
            stillOpen = form.isVisible() && form.ConnectButton()->isEnabled() &&
                        !form.DisconnectButton()->isEnabled() &&
                        form.SelectLabel()->isVisibleTo(&form);
            form.reject();
        });
        desk_->EnableNetworkPlay(true);
        desk_->Action(QStringLiteral("NetworkPlay"))->trigger();
        host.Finish();
        QVERIFY(stillOpen);
        QCOMPARE(messages_,
                 QStringList{QStringLiteral(
                     "The host has sent nothing for 1 seconds; the session is closed.")});
        // No network object is left behind.
        QVERIFY(desk_->Network() == nullptr);
        QVERIFY(!desk_->Controller().NetworkGame());
    }

    void NoHostListening() {
        // The port comes from a server that listened and was destroyed at the end of the block, so
        // nothing listens there when the form connects.
        quint16 port = 0;
        {
            QTcpServer closed;
            closed.listen(QHostAddress::LocalHost);
            port = closed.serverPort();
        }
        WhenFormOpens([port](TNetworkPlay& form) {
            FillIn(form, port);
            QTest::mouseClick(form.ConnectButton(), Qt::LeftButton);
            // A failed connect leaves Connect enabled for another try.
            QVERIFY(form.ConnectButton()->isEnabled());
            form.reject();
        });
        desk_->EnableNetworkPlay(true);
        desk_->Action(QStringLiteral("NetworkPlay"))->trigger();
        QCOMPARE(messages_, QStringList{QStringLiteral("The Host is not active at this time.")});
    }

    // Three rows: a cards line with fourteen cards for South, 3000 bytes with no line end, and
    // control bytes inside the board line. Each row names the text its message must contain.
    void HostileLinesEndTheGameWithAMessage_data() {
        QTest::addColumn<QByteArray>("hostile");
        QTest::addColumn<QString>("message");
        QTest::newRow("fourteen cards")
            << QByteArray("South's cards : S A K Q J T 9 8 7 6 5 4 3 2. H A. D -. C -.\r\n")
            << QStringLiteral("The host sent South 14 cards where 13 were due");
        QTest::newRow("no line end")
            << QByteArray(3000, 'x') << QStringLiteral("a line longer than 1024 characters");
        QTest::newRow("control bytes")
            << QByteArray("Board number 1. Dealer \x01\x02\x03 and more. Both.\r\n")
            << QStringLiteral("The host's board line cannot be read");
    }

    // Each hostile input must end the game with one message containing the row's text. The client
    // must also close its connection and give the table back.
    void HostileLinesEndTheGameWithAMessage() {
        QFETCH(QByteArray, hostile);
        QFETCH(QString, message);
        HostileHost host(hostile);
        JoinAsSouth(host.Port());
        QVERIFY(desk_->Network() != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(!desk_->Network()->Running(), 20000);
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_.front().contains(message), qPrintable(messages_.front()));
        // A clean disconnect: the host sees the connection closed, the table is free again.
        QTRY_VERIFY_WITH_TIMEOUT(host.ClientClosed(), 5000);
        QVERIFY(!desk_->Controller().NetworkGame());
        QVERIFY(desk_->PanelShown(Panel::DealerOptions));
        // The network object outlives the game, but its link no longer counts South as connected.
        QVERIFY(!desk_->Network()->Link().Connected(South));
    }

  private:
    // Runs `act` on the set-up form once it is up (it is modal: the trigger returns after it).
    void WhenFormOpens(std::function<void(TNetworkPlay&)> act) {
        // Polls every 20 ms for the active modal widget. The timer fires inside the modal form's
        // own event loop while trigger is blocked. On the first hit it stops and deletes itself,
        // then runs act once.
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [poll, act] {
            auto* form = qobject_cast<TNetworkPlay*>(QApplication::activeModalWidget());
            if (form == nullptr) return;
            poll->stop();
            poll->deleteLater();
            act(*form);
        });
        poll->start(20);
    }

    // Points the form at the loopback host and the given port. South gets button 0 and every other
    // seat button 2, the host's seats by JoinAsSouth's comment.
    static void FillIn(TNetworkPlay& form, quint16 port) {
        form.ServerHost()->setText(QStringLiteral("127.0.0.1"));
        form.Port()->setText(QString::number(port));
        for (TSeat s = North; s <= West; ++s)
            form.SeatGroup(s)->button(s == South ? 0 : 2)->click();
    }

    // South is the computer's (role 0) or the person's (role 1) here, the other seats the host's.
    void JoinAsSouth(quint16 port, int role = 0) {
        // The role button is clicked after FillIn so it overrides South's default. A 20-second
        // wait gives the host time to answer.
        WhenFormOpens([port, role](TNetworkPlay& form) {
            form.SetWaitSeconds(20);
            FillIn(form, port);
            form.SeatGroup(South)->button(role)->click();
            QTest::mouseClick(form.ConnectButton(), Qt::LeftButton);
        });
        desk_->EnableNetworkPlay(true);
        desk_->Action(QStringLiteral("NetworkPlay"))->trigger();
    }

    // The fixture's services take this bidder, so every table here bids 1NT at South.
    NotrumpBidder bidder_;
    DefaultCardSolver solver_;
    DealingState dealing_;
    // A single temporary folder serves as the table's folder for every test in the object.
    QTemporaryDir folder_;
    std::unique_ptr<MemoryHandFileShelf> files_;
    std::unique_ptr<TDeskTop> desk_;
    QStringList messages_;
};

CORVANE_UI_TEST(NetworkPlayTest)

}  // namespace corvane::ui::test

#include "NetworkPlayTest.moc"
