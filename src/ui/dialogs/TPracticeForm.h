// "Practice Hand Dealer": the pattern practice deals must fit, seat by seat, the named patterns
// of "Patterns.txt", and the frequency test of how often the pattern occurs.
#pragma once

#include "cards/PracticePattern.h"
#include "settings/PatternFile.h"

#include <QDialog>
#include <QFutureWatcher>

#include <array>
#include <atomic>
#include <cstdint>

class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace corvane::ui {

class TPracticeForm : public QDialog {
    Q_OBJECT
  public:
    TPracticeForm(const PracticePattern& pattern, PatternFile patterns, QWidget* parent = nullptr);
    ~TPracticeForm() override;

    // The pattern as accepted; meaningful after OK.
    const PracticePattern& Pattern() const { return pattern_; }
    // The frequency test so far.
    std::int64_t FrequencyPasses() const { return passes_; }
    std::int64_t FrequencyAttempts() const { return attempts_; }
    bool FrequencyRunning() const { return watcher_.isRunning(); }

    // Starts the frequency test for this many seconds (the "Pattern" button: 10, or 20 with the
    // right mouse button); false when the pattern fails its checks.
    bool StartFrequencyTest(int seconds);
    void StopFrequencyTest();

  public Q_SLOTS:
    void accept() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct SeatFields {
        QLineEdit* MinHCP;
        QLineEdit* MaxHCP;
        QButtonGroup* Shape;
        std::array<QLineEdit*, 4> MinLength;  // clubs first, as the pattern stores them
        std::array<QLineEdit*, 4> MaxLength;
        QLineEdit* Controls;
        std::array<QLineEdit*, 4> Quality;
    };

    QWidget* MakeSeatBox(int seat);
    void ShowPattern();
    // Reads the fields into the pattern (an empty field: 0 for a minimum, else the maximum).
    void ReadFields();
    // Runs every check; shows each failure and says whether all passed.
    bool CheckAll();
    void PatternChosen(int index);
    void DefaultValues();
    void ClearFrequency();
    void PointFieldLeft(int seat, bool isMinimum);
    void LengthFieldLeft(int seat, int suit, bool isMinimum);
    void FrequencyFinished();

    PracticePattern pattern_;
    PracticePattern original_;
    PatternFile patterns_;
    std::array<SeatFields, 4> seats_{};
    QComboBox* patternList_;
    QComboBox* dealer_;
    QComboBox* mix_;
    QPushButton* frequencyButton_;
    QPushButton* stopButton_;
    QProgressBar* progress_;
    QLabel* shareLabel_;
    QLabel* sampleLabel_;
    bool showing_ = false;

    std::int64_t passes_ = 0;
    std::int64_t attempts_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> progressPercent_{0};
    QFutureWatcher<std::pair<std::int64_t, std::int64_t>> watcher_;
};

}  // namespace corvane::ui
