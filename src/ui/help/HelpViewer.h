// The help window: our pages from the shipped "help" folder, and the system summaries made from
// the convention cards, in a browser with back, forward, a contents list and a search.
#pragma once

#include <QDialog>
#include <QTextBrowser>

class QApplication;
class QLineEdit;
class QListWidget;
class QToolButton;

namespace corvane::ui {

// Reads the help pages from the folder, and "summary:NAME.cc" as the summary of that card: NAME
// with its folder, else a card of the person's data folder, else of the shipped files.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
  public:
    HelpBrowser(const QString& folder, QWidget* parent);
    QVariant loadResource(int type, const QUrl& name) override;
};

class HelpViewer : public QDialog {
    Q_OBJECT
  public:
    explicit HelpViewer(QWidget* parent);

    // Shows the place a help document leads to (a name the forms give, such as "Answers.chm",
    // or one of our pages); false when the name leads nowhere.
    bool Open(const QString& document);
    HelpBrowser* Browser() const { return browser_; }
    QListWidget* Contents() const { return contents_; }
    QLineEdit* Search() const { return search_; }

  private:
    void SearchFor(const QString& text);
    void MarkCurrentPage(const QUrl& source);  // the source is the page being shown

    QString folder_;
    HelpBrowser* browser_;
    QListWidget* contents_;
    QLineEdit* search_;
    QToolButton* back_;
    QToolButton* forward_;
    QStringList pageTexts_;  // plain text of each page, in contents order, for the search
};

// Opens the help for a document a form names, in the help window of that form's window (made
// when there is none yet). A name that leads nowhere, or pages that are not installed, give a
// message instead. Returns the window shown, or nullptr.
HelpViewer* ShowHelp(QWidget* from, const QString& document);

// The help document for the window in front when F1 is pressed.
QString HelpDocumentFor(const QWidget* window);

// Sends F1 anywhere in the program to ShowHelp for the window it was pressed in.
void InstallHelpKey(QApplication& app);

}  // namespace corvane::ui
