// The "Bid Definition Box": one call's meaning shown as a definition, one alternative at a time
// over a few fields, which the person can change and store, and from which the call can be made.
#pragma once

#include "bidding/HintPadSession.h"

#include <QDialog>

#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QRadioButton;

namespace corvane::ui {

class THintPad : public QDialog {
    Q_OBJECT
  public:
    // The pad closes with Accepted to make the call, with SavedResult after a definition was
    // stored, else Rejected.
    static constexpr int SavedResult = 2;

    // bidding is where a definition is stored and which databases are rebuilt; none disables
    // "&Save".
    THintPad(HintPadSession session, BiddingData* bidding, std::string dataFolder,
             QWidget* parent = nullptr);

    const HintPadSession& Session() const { return session_; }
    QLineEdit* Field(const QString& objectName) const;
    QLabel* Label(const QString& objectName) const;
    QPushButton* Button(const QString& objectName) const;
    QRadioButton* HcpButton() const { return hcp_; }

    void SaveClick();

  private:
    void BuildFields();
    void BuildButtons();
    void BuildMenus(QMenuBar* menu);
    void ShowFields();
    void FieldEdited();
    // The maintainer's marker beside the program lets the pad write the program's sections.
    bool MaintainerMode() const;

    HintPadSession session_;
    BiddingData* data_;
    std::string dataFolder_;
    QLabel* call_ = nullptr;
    QLabel* alert_ = nullptr;
    QLineEdit* points_ = nullptr;
    QRadioButton* total_ = nullptr;
    QRadioButton* hcp_ = nullptr;
    QLabel* range_ = nullptr;
    QLineEdit* losers_ = nullptr;
    std::array<QLineEdit*, 4> suits_{};  // clubs .. spades
    QLineEdit* other_ = nullptr;
    QLabel* sectionLabel_ = nullptr;
    QLineEdit* section_ = nullptr;
    QLineEdit* sequence_ = nullptr;
    QLabel* counter_ = nullptr;
    QLabel* joiner_ = nullptr;
    QLabel* score_ = nullptr;
    QPushButton* addMeaning_ = nullptr;
    QPushButton* erase_ = nullptr;
    QPushButton* priorOr_ = nullptr;
    QPushButton* nextOr_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* accept_ = nullptr;
    QPushButton* cancel_ = nullptr;
    bool showing_ = false;
};

// Shows the pad for the call: hint or test mode on a copy of the bidder's state. Returns the
// dialog's result (Accepted: make the call).
int ShowHintPad(const BidderContext& bidder, BidMode mode, CallCode call, BiddingData* bidding,
                const std::string& dataFolder, QWidget* parent);

}  // namespace corvane::ui
