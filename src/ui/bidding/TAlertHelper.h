// The "Alerts & Convention Codes" dialog: one code table as a two-column grid that can be
// searched, edited and saved, and the viewer of the program's help documents on bid codes.
#pragma once

#include "bidding/CodeTableEditor.h"

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace corvane::ui {

class TAlertHelper : public QDialog {
    Q_OBJECT
  public:
    // alertsInUse, when given, is replaced by the alert table when that is saved.
    TAlertHelper(int table, const std::string& dataFolder, CodeTable* alertsInUse,
                 QWidget* parent = nullptr);

    QTableWidget* Grid() const { return grid_; }
    QLineEdit* SearchField() const { return search_; }
    QPushButton* SaveButton() const { return save_; }
    const CodeTableEditor& Editor() const { return editor_; }

    void SaveClick();
    void RefreshClick();
    void InsertClick();
    void DeleteClick();
    void SearchChange(const QString& text);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void FillGrid();

    CodeTableEditor editor_;
    CodeTable* alertsInUse_;
    QLabel* caption_;
    QTableWidget* grid_;
    QLineEdit* search_;
    QPushButton* save_;
    bool filling_ = false;
};

// Shows one code table (0..5) in the dialog, modally.
void ShowCodeTable(int table, const std::string& dataFolder, CodeTable* alertsInUse,
                   QWidget* parent);

}  // namespace corvane::ui
