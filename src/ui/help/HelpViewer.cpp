/*
 * Shows help pages in a non-modal viewer and maps each form to its help document. ShowHelp checks
 * that the document has a target and that the help folder holds the first topic page. It then
 * reuses the viewer that is already a direct child of the calling window, or makes one, and opens
 * the document there. Open turns a document into a file URL with an optional anchor, or into a
 * summary-scheme URL that HelpBrowser answers with a system summary built from a convention card.
 * InstallHelpKey puts F1 on every window through an application-wide event filter that finds the
 * window's document with HelpDocumentFor.
 */
#include "ui/help/HelpViewer.h"

#include "convention/CardFile.h"
#include "convention/SystemSummary.h"
#include "platform/DataFolder.h"
#include "settings/HelpTopics.h"
#include "ui/common/Messages.h"
#include "ui/common/Text.h"

#include <QApplication>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include <filesystem>
#include <optional>

namespace corvane::ui {
namespace {

// Marks a URL as a system summary: Open builds such URLs, and loadResource answers them instead of
// reading a file.
const QString SummaryScheme = QStringLiteral("summary");

// The help of each form, by its class; forms not listed take the help of the window they
// belong to, and the table's page is the last resort.
struct FormHelp {
    const char* Form;
    const char* Document;
};
// Class names are compared exactly, without namespace. The first entry is also HelpDocumentFor's
// fallback, so it has to stay first.
constexpr FormHelp FormHelps[] = {
    {"TDeskTop", "table.html"},
    {"TWelcomeForm", "table.html#start"},
    {"THintPad", "bidding.html#pad"},
    {"SeatCallsDialog", "bidding.html#explain"},
    {"TAlertHelper", "BiddingHintHelp.rtf"},
    {"TCCForm", "PelloryCC.CHM"},
    {"TNTCnvts", "cards.html#pages"},
    {"TCustDealer", "CustomDealer.chm"},
    {"TPracticeForm", "PracticeHlp.rtf"},
    {"TDlgNewSeed", "dealing.html#seeds"},
    {"TBridgeFileForm", "BridgeFiles.rtf"},
    {"TSaveHandDlg", "files.html#save"},
    {"TDeleteMatchesForm", "Match Delete Help.rtf"},
    {"TScoreBook", "Results.CHM"},
    {"TMatchForm", "Play a Match Help.rtf"},
    {"TMatchScoreDlg", "scoring.html#match"},
    {"TAnalysisForm", "scoring.html#analysis"},
    {"RubberPadWindow", "scoring.html#rubber"},
    {"TSetupOptions", "Options.CHM"},
    {"TCustomColors", "Options.CHM"},
    {"TNetworkPlay", "network.html"},
};

// The class name without its namespace.
QString FormName(const QWidget* widget) {
    const QString name = QString::fromLatin1(widget->metaObject()->className());
    // For "corvane::ui::TBridgeFileForm" this keeps "TBridgeFileForm". A name with no colon gives
    // lastIndexOf -1, and -1 + 1 = 0, so the whole name is kept.
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

QString PagePlainText(const QString& path) {
    QFile file(path);
    // An unreadable page gives empty text, so it is only listed while the search text is empty.
    // The file is read as UTF-8 HTML.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QTextDocument document;
    document.setHtml(QString::fromUtf8(file.readAll()));
    return document.toPlainText();
}

// A card named with its folder, else of the person's data folder, else of the shipped files.
std::optional<ConventionCard> SummaryCard(const std::string& name) {
    // An absolute path is read only where it points, with no fallback folders.
    if (std::filesystem::path(name).is_absolute()) return ReadCardFile(name);
    for (const std::string& folder : {platform::DataFolderPath(), platform::ShippedFilesFolder()}) {
        // An empty folder is skipped; otherwise the path would be just the name, read relative to
        // the working directory.
        if (folder.empty()) continue;
        if (auto card = ReadCardFile(std::filesystem::path(folder) / name)) return card;
    }
    return std::nullopt;
}

class HelpKeyFilter : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Only unmodified F1 is taken; all other keys, and F1 with modifiers, pass on.
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier) return false;
        const auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr) return false;
        QWidget* window = widget->window();
        // F1 inside a viewer opens nothing but is still swallowed. Accepting the event and
        // returning true keeps the key from the widget.
        if (qobject_cast<HelpViewer*>(window) == nullptr) ShowHelp(window, HelpDocumentFor(window));
        event->accept();
        return true;
    }
};

}  // namespace

HelpBrowser::HelpBrowser(const QString& folder, QWidget* parent) : QTextBrowser(parent) {
    setObjectName(QStringLiteral("HelpText"));
    setSearchPaths({folder});
    // Links are not handed to the desktop's external handler.
    setOpenExternalLinks(false);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name) {
    // URLs with other schemes load as QTextBrowser loads them. The card is the URL's path, and its
    // file-name part is passed on as the summary's name. An unreadable card gives a notice page
    // that carries the escaped path.
    if (name.scheme() != SummaryScheme) return QTextBrowser::loadResource(type, name);
    const std::string card = ToCore(name.path());
    if (const std::optional<ConventionCard> read = SummaryCard(card)) {
        return FromCore(SystemSummaryHtml(*read, std::filesystem::path(card).filename().string()));
    }
    return QStringLiteral("<h1>System Summary</h1><p>The convention card \"%1\" cannot be read.</p>")
        .arg(name.path().toHtmlEscaped());
}

// Page paths are made by appending the page name to folder_, with no separator added.
HelpViewer::HelpViewer(QWidget* parent) : QDialog(parent), folder_(FromCore(HelpFolder())) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("Corvane Help"));
    setModal(false);
    resize(880, 620);

    browser_ = new HelpBrowser(folder_, this);
    back_ = new QToolButton(this);
    back_->setObjectName(QStringLiteral("Back"));
    back_->setText(QStringLiteral("< Back"));
    back_->setEnabled(false);
    forward_ = new QToolButton(this);
    forward_->setObjectName(QStringLiteral("Forward"));
    forward_->setText(QStringLiteral("Forward >"));
    forward_->setEnabled(false);
    search_ = new QLineEdit(this);
    search_->setObjectName(QStringLiteral("Search"));
    search_->setPlaceholderText(QStringLiteral("Search the help"));
    search_->setClearButtonEnabled(true);
    search_->setToolTip(QStringLiteral("Lists the pages that hold the text; Enter finds it on the page shown"));
    contents_ = new QListWidget(this);
    contents_->setObjectName(QStringLiteral("Contents"));
    for (const HelpTopic& topic : HelpTopics) {
        auto* item = new QListWidgetItem(FromCore(topic.Title), contents_);
        item->setData(Qt::UserRole, FromCore(topic.Page));
        // pageTexts_ is filled in the same order as the contents rows, so row i's text is
        // pageTexts_[i]; SearchFor depends on this.
        pageTexts_ << PagePlainText(folder_ + FromCore(topic.Page));
    }

    auto* bar = new QHBoxLayout;
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addWidget(search_, 1);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(contents_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({300, 640});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(splitter, 1);

    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HelpViewer::MarkCurrentPage);
    connect(contents_, &QListWidget::itemClicked, this,
            [this](const QListWidgetItem* item) { Open(item->data(Qt::UserRole).toString()); });
    connect(search_, &QLineEdit::textChanged, this, &HelpViewer::SearchFor);
    connect(search_, &QLineEdit::returnPressed, this, [this] {
        // The next place on the page, from the top again after the last.
        if (search_->text().isEmpty() || browser_->find(search_->text())) return;
        // find searches forward from the cursor. After a miss the search starts again from the
        // top, so a second miss means the text is not on the page.
        browser_->moveCursor(QTextCursor::Start);
        browser_->find(search_->text());
    });
}

bool HelpViewer::Open(const QString& document) {
    // When the document has no target, Open returns false and the shown page stays. A summary
    // target ignores any anchor.
    const std::optional<HelpTarget> target = HelpTargetFor(ToCore(document));
    if (!target) return false;
    QUrl url;
    if (!target->SummaryCard.empty()) {
        url.setScheme(SummaryScheme);
        url.setPath(FromCore(target->SummaryCard));
    } else {
        url = QUrl::fromLocalFile(folder_ + FromCore(target->Page));
        if (!target->Anchor.empty()) url.setFragment(FromCore(target->Anchor));
    }
    browser_->setSource(url);
    return true;
}

void HelpViewer::SearchFor(const QString& text) {
    for (int i = 0; i < contents_->count(); ++i) {
        // An empty search shows every row. Otherwise a row shows only when its page text holds the
        // search text, ignoring case; value gives empty text for a row with no stored text.
        contents_->item(i)->setHidden(!text.isEmpty() && !pageTexts_.value(i).contains(text, Qt::CaseInsensitive));
    }
}

void HelpViewer::MarkCurrentPage(const QUrl& source) {
    // Rows are matched by file name only, so different anchors on one page mark the same row. The
    // title comes from the page's document title; without one the window is titled just "Corvane
    // Help".
    const QString page = source.fileName();
    for (int i = 0; i < contents_->count(); ++i) {
        if (contents_->item(i)->data(Qt::UserRole).toString() == page) contents_->setCurrentRow(i);
    }
    const QString title = browser_->documentTitle();
    setWindowTitle(title.isEmpty() ? QStringLiteral("Corvane Help") : QStringLiteral("Corvane Help - ") + title);
}

HelpViewer* ShowHelp(QWidget* from, const QString& document) {
    // An unknown document is reported and nothing opens.
    if (!HelpTargetFor(ToCore(document))) {
        ShowMessage(from, QStringLiteral("There is no help page for \"%1\".").arg(document));
        return nullptr;
    }
    const std::string folder = HelpFolder();
    // Only the first topic page is checked as the sign that the help pages are installed.
    if (folder.empty() || !std::filesystem::is_regular_file(folder + std::string(HelpTopics.front().Page))) {
        ShowMessage(from, QStringLiteral("The help pages are missing. Please reinstall Corvane."));
        return nullptr;
    }
    QWidget* window = from != nullptr ? from->window() : nullptr;
    // Only a viewer that is a direct child of this window is reused, so each window keeps its own
    // viewer. Without a window, a new parentless viewer is made on every call.
    auto* viewer = window != nullptr ? window->findChild<HelpViewer*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (viewer == nullptr) viewer = new HelpViewer(window);
    viewer->Open(document);
    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return viewer;
}

QString HelpDocumentFor(const QWidget* window) {
    // The walk goes from the window up through its parents, and the first listed class wins. For
    // example, an unlisted dialog whose parent is a TBridgeFileForm gets "BridgeFiles.rtf"; with
    // no match at all the table's page is used.
    for (const QWidget* widget = window; widget != nullptr; widget = widget->parentWidget()) {
        const QString form = FormName(widget);
        for (const FormHelp& help : FormHelps) {
            if (form == QLatin1String(help.Form)) return QString::fromLatin1(help.Document);
        }
    }
    return QString::fromLatin1(FormHelps[0].Document);
}

// The filter is parented to the application, which therefore owns and deletes it.
void InstallHelpKey(QApplication& app) { app.installEventFilter(new HelpKeyFilter(&app)); }

}  // namespace corvane::ui
