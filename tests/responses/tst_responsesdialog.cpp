// The responses window: header, pages, summary panels, the table, and "Export CSV" to files.
#include "modalanswer.h"
#include "responsestesting.h"

#include "responses/elidingheader.h"
#include "responses/plaintooltip.h"
#include "responses/responsesdialog.h"
#include "responses/responsesreport.h"
#include "responses/responsestablemodel.h"
#include "service/settingsstore.h"
#include "style/theme.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGlyphRun>
#include <QGroupBox>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <QTranslator>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <cmath>
#include <memory>
#include <optional>

#include <time.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

// A refresher whose table is there at once.
ResponsesDialog::Refresher answeredAtOnce(std::function<std::optional<ResponseTable>()> table) {
    // done is called before the refresher returns, so a test can check the window on the line
    // after refresh(). The table comes from a function, so a refresh sees responses added since
    // the last one, and an empty optional stands for a fetch that brought nothing.
    return [table](const ResponsesDialog::Refreshed& done) { done(table()); };
}

// The first label has an ampersand and markup, which a label or tooltip could take for a mnemonic
// or for formatting. The last label is empty, so the window shows "Short answer" for it.
const char* const kQuestions = R"([
    {"id":"c","type":"checkbox","label":"Colours & <i>shades</i>","options":["Red","Blue"]},
    {"id":"r","type":"rating","label":"Stars"},
    {"id":"s","type":"short_text","label":""}])";
// Green is not among the options and still gets a row of its own. The ratings are the number 4 and
// the text "5", and both count towards the average of 4.5. The first time is not a date, so it is
// shown as it stands.
const char* const kResponses = R"([
    {"at":"<b>2025-01-02</b>","answers":{"c":"Red, Blue","r":4,"s":"<img src='/etc/hostname'>"}},
    {"at":"2025-01-03","answers":{"c":"Red, <u>Green</u>","r":"5","s":"plain"}}])";

// Builds the table the way showResponses does, and waits until the window is exposed so that
// sizes, positions and visibility can be checked. A window that is not exposed gives a warning
// only, since QVERIFY cannot be used in a function that returns a value. The caller owns the
// dialog, which has no parent.
std::unique_ptr<ResponsesDialog> openDialog(const QJsonArray& questions,
                                            const QJsonArray& responses,
                                            const QString& title = QStringLiteral("Team survey")) {
    auto dialog =
        std::make_unique<ResponsesDialog>(questions, tableOf(questions, responses), title);
    dialog->show();
    if (!QTest::qWaitForWindowExposed(dialog.get()))
        qWarning("responses window not exposed");
    return dialog;
}

// Searches the whole tree below parent, not just its direct children. Callers use the result
// without a check, so the warning names the missing object before a null pointer is used.
template <typename T> T* child(QWidget* parent, const char* name) {
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

// What the chooser was asked, and the path it answers.
struct Chooser {
    // An empty path is the answer of a user who cancels the save dialog.
    QString path;
    // Counts the questions asked, so a test can tell one save dialog from none or two.
    int calls = 0;
    QWidget* parent = nullptr;
    QString caption, suggested, filter;
};

// The marker text keeps a missing file apart from an empty one when a test compares contents.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Clicks "Export CSV" and, when a warning comes up, records it and closes it.
QString exportAndCollectWarning(ResponsesDialog& dialog) {
    // Stays empty when no warning came up, which is how callers check for a successful export.
    QString seen;
    // Armed before the click: the message box runs its own event loop inside click(), and the poll
    // timer fires there. When click() returns the box has been closed and seen is filled.
    const ModalAnswer<QMessageBox> warning([&seen](QMessageBox* box) {
        seen = box->windowTitle() + QLatin1Char('|') + box->text();
        // A path or system message shown as rich text could be read as markup, so another format
        // is added to the result and fails the caller's comparison.
        if (box->textFormat() != Qt::PlainText)
            seen += QStringLiteral("|not plain text");
        box->accept();
    });
    child<QPushButton>(&dialog, "exportButton")->click();
    return seen;
}

// The rows of a choice question's counts as "text count/of hRowHeight", in view order (of: what
// the share is of, a full bar).
QStringList countRows(QWidget* box) {
    // Reads the model and not the pixels. In the first fixture Red, named by both of two
    // responses, gives "Red 2/2 h22", and Blue gives "Blue 1/2 h22".
    QStringList rows;
    auto* view = box->findChild<QTableView*>(QStringLiteral("countsView"));
    if (!view)
        return {"<no counts view>"};
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows << QStringLiteral("%1 %2/%3 h%4")
                    .arg(model->index(row, 0).data().toString())
                    .arg(model->index(row, 1).data().toInt())
                    .arg(model->index(row, 1).data(Qt::UserRole + 1).toInt())
                    .arg(view->rowHeight(row));
    return rows;
}

// Responses with times, for the chart and the response view.
const char* const kTimedQuestions = R"([
    {"id":"c","type":"checkbox","label":"Colours","options":["Red","Blue","Green"]},
    {"id":"r","type":"rating","label":"Stars"},
    {"id":"s","type":"long_text","label":"Notes"}])";
// In the test's zone, five and a half hours ahead of UTC, these fall on 10, 12 and 13 December,
// the third at ten past midnight. The fourth has no readable time and answers only the notes, so
// each question is answered by three of four.
const char* const kTimedResponses = R"([
    {"at":"2026-12-10T08:00:00Z","answers":{"c":"Red, Blue","r":5,"s":"first"}},
    {"at":"2026-12-12T09:00:00Z","answers":{"c":"Red","r":4,"s":"second <b>bold</b>"}},
    {"at":"2026-12-12T18:40:00Z","answers":{"c":"Green","r":2}},
    {"at":"not a time","answers":{"s":"fourth"}}])";

// The rows of a counts view as "text share-text".
QStringList shareRows(QTableView* view) {
    // The second column's share text is what the view writes beside the bar, such as "2 · 67%", so
    // a row reads "Red 2 · 67%".
    QStringList rows;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString() + QLatin1Char(' ') +
                    model->index(row, 1).data(Qt::UserRole + 2).toString();
    return rows;
}

// A missing label gives a marker with its name instead of a null pointer, so the comparison in the
// test fails and says which label it was.
QString labelText(QWidget* parent, const char* name) {
    auto* label = parent->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Runs pdftotext on a PDF file: its text, or empty when the tool is missing.
QString pdfText(const QString& path) {
    // The last argument "-" sends the text to standard output, and -layout keeps what stands on
    // one line of the page on one line of text. A tool that fails, or runs longer than 30 seconds,
    // gives an empty string as well.
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The question panels of the summary page, in order.
QList<QGroupBox*> questionBoxes(QWidget* page) {
    // Selected by object name, so another group box on the page would not shift the indexes the
    // tests use.
    QList<QGroupBox*> boxes;
    for (QGroupBox* box : page->findChildren<QGroupBox*>())
        if (box->objectName() == QLatin1String("questionBox"))
            boxes << box;
    return boxes;
}

// The title a question panel shows.
QString boxTitle(QGroupBox* box) {
    // The title is a label inside the panel and not the group box's own title, which would read
    // "&" as a mnemonic.
    auto* title = box->findChild<QLabel*>(QStringLiteral("questionTitle"));
    return title ? title->text() : QStringLiteral("<no title>");
}

// Types text into the filter field and waits until the table applies it.
void filterBy(ResponsesDialog& dialog, const QString& text) {
    // Types the text key by key as a user would, after clearing what an earlier call left. An
    // empty text sends no keys, so clear() alone removes the filter. The table takes the text over
    // with a delay, hence the polling at the end. A timeout there returns from this helper only,
    // though the test is marked as failed.
    auto* edit = child<QLineEdit>(&dialog, "filterEdit");
    edit->clear();
    QTest::keyClicks(edit, text);
    QTRY_COMPARE(dialog.tableModel()->filter(), text);
}

// How many pixels of a bar's middle line are filled, in the test's fill colour (pure red).
int filledPixels(QTableView* view, int row) {
    // Needs the accent set to red beforehand. Cell coordinates index the grabbed image directly,
    // which holds at a device pixel ratio of 1. The limits on red, green and blue leave some room
    // for blended edge pixels.
    const QImage image = view->viewport()->grab().toImage();
    const QRect cell = view->visualRect(view->model()->index(row, 1));
    int filled = 0;
    for (int x = cell.left(); x <= cell.right(); ++x) {
        const QColor pixel = image.pixelColor(x, cell.center().y());
        if (pixel.red() > 180 && pixel.green() < 120 && pixel.blue() < 120)
            ++filled;
    }
    return filled;
}

// The chips above the pages, as their text shows.
QStringList chipTexts(QWidget* dialog) {
    // A missing or hidden chip area gives an empty list, so callers can wait for "no chips"
    // without caring how the window takes them away.
    QStringList texts;
    auto* area = dialog->findChild<QScrollArea*>(QStringLiteral("filterChips"));
    if (!area || !area->isVisible())
        return texts;
    for (QPushButton* chip :
         area->widget()->findChildren<QPushButton*>(QStringLiteral("filterChip")))
        texts << chip->text();
    return texts;
}

// The count views of the summary page, in page order.
QList<QTableView*> countViews(QWidget* dialog) {
    // Rating questions have such a view too. With the timed fixture the first view is Colours and
    // the last is Stars, and tests rely on that order.
    return dialog->findChildren<QTableView*>(QStringLiteral("countsView"));
}

// One PDF page's text, when pdftotext is there.
QString pdfPage(const QString& path, int page) {
    // -f and -l with the same number pick one page. The page counting loops below take an empty
    // result as the end of the document.
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(page),
                QStringLiteral("-l"), QString::number(page), path, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace

// Tests the responses window from outside: widgets are found by object name, driven with real
// mouse and key events, and judged by their texts, models, pixels and exported files. Fixtures
// become tables through tableOf, openDialog shows a window on them, and setRefresher stands in for
// the service. init and cleanup run around every data row, giving it a fresh folder and a chooser
// that answers save dialogs. The window's static hooks and the saved window size are shared
// between tests, so cleanup has to put them back.
class TestResponsesDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    // Qt Test does not run a slot ending in _data as a test: it fills the rows for the slot of the
    // same name, which then runs once per row and reads the columns with QFETCH.
    void headerAndTitle_data();
    void headerAndTitle();
    void radioButtonsSwitchPages();
    void summaryPanelsShowAnswersAsText();
    void tooltipsShowMarkupAsText();
    void tableShowsEveryResponse();
    void manyDistinctAnswersCostNoWidgets();
    void filterKeepsMatchingRows_data();
    void filterKeepsMatchingRows();
    void refreshKeepsPageFilterAndScroll_data();
    void refreshKeepsPageFilterAndScroll();

    void sharesAndAnsweredInPanels();
    void summaryFollowsFilter();
    void timelineChart();
    void tableShowsLocalTime();
    void longTitlesWrapAndElide();
    void responseViewSteps_data();
    void responseViewSteps();
    void responseViewOpensOnSelectedRow();
    void tabLeavesTableCtrlFFocusesFilter();
    void responsesFetchedReportsTheCount();

    void barsAreAsLongAsTheirShares();
    void emptyFormShowsHowToGetResponses_data();
    void emptyFormShowsHowToGetResponses();
    void opensWithinTheScreen_data();
    void opensWithinTheScreen();
    void fitsASmallScreen_data();
    void fitsASmallScreen();
    void firstFocusShowsAndEnterPressesNothing();
    void everyTabStopShowsTheKeys_data();
    void everyTabStopShowsTheKeys();
    void closingLeavesTheOpenersFocus();
    void clickingAnAnswerFilters();
    void enterOnAnAnswerFilters();
    void moreAnswersOpenTheTable();
    void headerClickSorts_data();
    void headerClickSorts();
    void keysSortByTheCurrentColumn();
    void datesReadInTheLocale();
    void textsReadInTheirOwnDirection_data();
    void textsReadInTheirOwnDirection();
    void reportNumbersPagesAndLeavesOutEmails_data();
    void reportNumbersPagesAndLeavesOutEmails();
    void reportKeepsHeadingsWithTheirRows();
    void reportIsPrintedDarkOnWhite_data();
    void reportIsPrintedDarkOnWhite();

    void exportWritesTheTable();
    void exportSaysWhatItWrote();
    void exportFolderIsKeptWhileItExists();
    void reportHoldsTheSummaryAsText();
    void rightToLeftReportMirrorsItsBars();
    void reportFontJoinsArabicWithoutLatinLigatures();
    void unwritableReportIsReported();
    void cancelledExportWritesNothing();
    void secondExportReplacesTheFirst();
    void unopenableFileIsReported();
    void failedWriteKeepsTheEarlierFile();

private:
    // Captured through this by the hook set in init(), so a test can change chooser.path at any
    // time before it exports.
    Chooser chooser;
    // Made anew for each row and deleted with its files in cleanup(), so a test can also check
    // that nothing else was left in the folder.
    std::unique_ptr<QTemporaryDir> dir;
};

void TestResponsesDialog::initTestCase() {
    // Times show in local time: a zone half an hour off UTC shows that they are converted.
    qputenv("TZ", "Asia/Kolkata");
    // The C library reads TZ again only when told to, and this has to happen before the first time
    // is converted.
    tzset();
    // A fresh home has no Documents folder: the first export dialog starts at home, not in the
    // working folder; once there is one, there.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Demands a home in which the documents folder does not exist yet: the run needs a home
    // directory of its own and fails at once in a used one.
    QVERIFY(!QFileInfo::exists(documents));
    QCOMPARE(ResponsesDialog::exportFolder(), QDir::homePath());
    QVERIFY(QDir().mkpath(documents));
    // The folder made here stays for the whole run, and exportFolderIsKeptWhileItExists falls back
    // to it later.
    QCOMPARE(ResponsesDialog::exportFolder(), documents);
}

void TestResponsesDialog::init() {
    // The folder comes first because the default target, out.csv, lies in it. A path left from the
    // previous row would point into a deleted folder.
    dir = std::make_unique<QTemporaryDir>();
    chooser = Chooser();
    chooser.path = dir->filePath(QStringLiteral("out.csv"));
    // Replaces the native save dialog, which a test could not answer. It records what the window
    // asked for and reads chooser.path when called, not when installed.
    ResponsesDialog::pathChooser = [this](QWidget* parent, const QString& caption,
                                          const QString& suggested, const QString& filter) {
        ++chooser.calls;
        chooser.parent = parent;
        chooser.caption = caption;
        chooser.suggested = suggested;
        chooser.filter = filter;
        return chooser.path;
    };
}

// Runs after a failed test too, where the lines at the end of the test were never reached. The
// hooks may hold references to locals of the test that has just ended, so they are dropped before
// the next window can call them.
void TestResponsesDialog::cleanup() {
    ResponsesDialog::pathChooser = nullptr;
    ResponsesDialog::emailChoice = nullptr;
    // Closing a window stores its size. Without this, the 500 by 400 left by opensWithinTheScreen
    // would break the default size that headerAndTitle expects.
    QSettings(kSettingsOrg, kSettingsApp).remove(QStringLiteral("responsesWindowSize"));
    dir.reset();
}

void TestResponsesDialog::headerAndTitle_data() {
    QTest::addColumn<QByteArray>("responses");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("windowTitle");

    QTest::newRow("none") << QByteArray("[]") << "Team survey"
                          << "<b>0 responses</b>"
                          << "Responses — Team survey";
    // A response without any answer still counts, and one response takes the singular. An empty
    // title leaves the dash in the window title.
    QTest::newRow("one") << QByteArray(R"([{"answers":{}}])") << ""
                         << "<b>1 response</b>"
                         << "Responses — ";
    // Records without even an "answers" member count too, and a title with markup goes into the
    // window title unchanged.
    QTest::newRow("two") << QByteArray(R"([{},{}])") << "<b>Bold</b>"
                         << "<b>2 responses</b>"
                         << "Responses — <b>Bold</b>";
}

void TestResponsesDialog::headerAndTitle() {
    QFETCH(QByteArray, responses);
    QFETCH(QString, title);
    QFETCH(QString, header);
    QFETCH(QString, windowTitle);
    auto dialog = openDialog(jsonArray(kQuestions), jsonArray(responses.constData()), title);
    QCOMPARE(dialog->objectName(), QStringLiteral("responsesDialog"));
    QCOMPARE(dialog->windowTitle(), windowTitle);
    // Compared through fittedSize, because on a small test screen the window opens at less than
    // 820 by 560.
    QCOMPARE(dialog->size(),
             ResponsesDialog::fittedSize(QSize(820, 560), dialog->screen()->availableSize()));
    auto* count = child<QLabel>(dialog.get(), "countLabel");
    QCOMPARE(count->text(), header);
    QCOMPARE(count->textFormat(), Qt::RichText); // our own bold header
}

void TestResponsesDialog::radioButtonsSwitchPages() {
    auto dialog = openDialog(jsonArray(kQuestions), jsonArray(kResponses));
    auto* stack = child<QStackedWidget>(dialog.get(), "responsesStack");
    auto* summary = child<QRadioButton>(dialog.get(), "summaryRadio");
    auto* individual = child<QRadioButton>(dialog.get(), "individualRadio");
    QVERIFY(summary->isChecked());
    QCOMPARE(stack->currentIndex(), 0);
    QVERIFY(qobject_cast<QScrollArea*>(stack->widget(0)));
    // The filter field belongs to the page with the table, so the two are switched together, while
    // the header with the count stays outside the stack.
    QVERIFY(stack->widget(1)->isAncestorOf(child<QTableView>(dialog.get(), "responsesTable")));
    QVERIFY(stack->widget(1)->isAncestorOf(child<QLineEdit>(dialog.get(), "filterEdit")));

    QTest::mouseClick(individual, Qt::LeftButton);
    QVERIFY(!summary->isChecked());
    QCOMPARE(stack->currentIndex(), 1);
    QTest::mouseClick(summary, Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), 0);
}

// A tooltip that looks like markup is shown as the text it is, in the panels and in the table.
void TestResponsesDialog::tooltipsShowMarkupAsText() {
    auto dialog = openDialog(jsonArray(kQuestions), jsonArray(kResponses));
    // Sends the help event straight to the widget, which spares the hover delay. For views and
    // headers that widget is the viewport, since positions are given in its coordinates. An
    // earlier tip is dismissed first so that it is not read as the new one.
    const auto tipAt = [](QWidget* over, const QPoint& at) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, at, over->mapToGlobal(at));
        QApplication::sendEvent(over, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    auto* counts = dialog->findChild<QTableView*>(QStringLiteral("countsView"));
    QCOMPARE(counts->model()->index(2, 0).data().toString(), QStringLiteral("<u>Green</u>"));
    // QToolTip renders a text that looks like markup as rich text. The expected tip is therefore
    // the escaped form, which shows the angle brackets on screen.
    QCOMPARE(tipAt(counts->viewport(), counts->visualRect(counts->model()->index(2, 0)).center()),
             Qt::convertFromPlainText(QStringLiteral("<u>Green</u>")));

    QTest::mouseClick(child<QRadioButton>(dialog.get(), "individualRadio"), Qt::LeftButton);
    auto* table = child<QTableView>(dialog.get(), "responsesTable");
    QCOMPARE(tipAt(table->viewport(), table->visualRect(table->model()->index(0, 0)).center()),
             Qt::convertFromPlainText(QStringLiteral("<b>2025-01-02</b>")));
    QHeaderView* header = table->horizontalHeader();
    // A point a few pixels inside section 1, the first question's column, at half the header's
    // height.
    const QPoint section(header->sectionViewportPosition(1) + 5, header->height() / 2);
    QCOMPARE(tipAt(header->viewport(), section),
             Qt::convertFromPlainText(QStringLiteral("Colours & <i>shades</i>")));
}

void TestResponsesDialog::summaryPanelsShowAnswersAsText() {
    auto dialog = openDialog(jsonArray(kQuestions), jsonArray(kResponses));
    auto* page = qobject_cast<QScrollArea*>(
        child<QStackedWidget>(dialog.get(), "responsesStack")->widget(0));
    // With a resizable widget the page takes the width of the viewport, which is what lets long
    // titles wrap.
    QVERIFY(page->widgetResizable());
    const QList<QGroupBox*> boxes = questionBoxes(page);
    QCOMPARE(boxes.size(), 3);
    // "&" is no mnemonic, markup in a question text is no markup.
    QCOMPARE(boxTitle(boxes[0]), QStringLiteral("Colours & <i>shades</i>"));
    QCOMPARE(boxTitle(boxes[1]), QStringLiteral("Stars"));
    QCOMPARE(boxTitle(boxes[2]), QStringLiteral("Short answer"));

    // Both responses name Red, one names Blue and one names Green. Each row is out of 2, the
    // number who answered, and 22 pixels high. The answer that is no option comes after the
    // options.
    QCOMPARE(countRows(boxes[0]),
             QStringList({"Red 2/2 h22", "Blue 1/2 h22", "<u>Green</u> 1/2 h22"}));
    // The bars are painted by the view, so no widget is made for a row.
    QVERIFY(boxes[0]->findChildren<QProgressBar*>().isEmpty());

    QStringList texts;
    for (QGroupBox* box : boxes) {
        // The format is checked on every label in the panels, titles included, but only the
        // summary lines are collected for the comparison below.
        for (QLabel* label : box->findChildren<QLabel*>()) {
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->text()));
            if (label->objectName() == QLatin1String("summaryLine"))
                texts << label->text();
        }
    }
    // The average is (4 + 5) / 2 = 4.5. The image tag stays visible text, so nothing is loaded
    // from the path it names.
    QCOMPARE(texts,
             QStringList({"Average 4.5 · 2 responses", "• <img src='/etc/hostname'>", "• plain"}));
}

void TestResponsesDialog::tableShowsEveryResponse() {
    auto dialog = openDialog(jsonArray(kQuestions), jsonArray(kResponses));
    auto* table = child<QTableView>(dialog.get(), "responsesTable");
    QAbstractItemModel* model = table->model();
    QCOMPARE(model->rowCount(), 2);
    // One column for the time of submission and one for each of the three questions.
    QCOMPARE(model->columnCount(), 4);
    QStringList headers;
    for (int column = 0; column < model->columnCount(); ++column)
        headers << model->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers,
             QStringList({"Submitted", "Colours & <i>shades</i>", "Stars", "Short answer"}));
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("<b>2025-01-02</b>"));
    QCOMPARE(model->index(0, 3).data().toString(), QStringLiteral("<img src='/etc/hostname'>"));
    // The rating that arrived as text reads the same as one that arrived as a number would.
    QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("5"));

    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    // Interactive sections keep the width the user drags them to, which stretching or fitting to
    // the contents would undo.
    for (int section = 0; section < model->columnCount(); ++section)
        QCOMPARE(table->horizontalHeader()->sectionResizeMode(section), QHeaderView::Interactive);
    QVERIFY(table->isSortingEnabled());

    // Editing keys do nothing.
    QTest::mouseClick(child<QRadioButton>(dialog.get(), "individualRadio"), Qt::LeftButton);
    // The table is on the visible page by now, so it can take the focus and the keys go where a
    // user's would.
    table->setCurrentIndex(model->index(1, 3));
    table->setFocus();
    QTest::keyClick(table, Qt::Key_F2);
    QTest::keyClicks(table, "x");
    // An open editor would be the cell's index widget, so null means that neither F2 nor typing
    // started one.
    QVERIFY(!table->indexWidget(model->index(1, 3)));
    QCOMPARE(model->index(1, 3).data().toString(), QStringLiteral("plain"));
}

// A free-text answer to a choice question: one row per distinct piece, in key order, without a
// widget per row.
void TestResponsesDialog::manyDistinctAnswersCostNoWidgets() {
    const QJsonArray questions = jsonArray(R"([{"id":"c","type":"choice","options":["b"]}])");
    QJsonArray responses;
    // The number is padded to four digits, so order by text equals order by number. 3000 responses
    // run over 2000 values: a0000 to a0999 come twice, a1000 to a1999 once.
    for (int i = 0; i < 3000; ++i)
        responses.append(QJsonObject{
            {"answers",
             QJsonObject{{"c", QStringLiteral("a%1").arg(i % 2000, 4, 10, QChar('0'))}}}});
    auto dialog = openDialog(questions, responses);
    auto* box = child<QGroupBox>(dialog.get(), "questionBox");
    const QStringList rows = countRows(box);
    // 2000 distinct answers plus the option "b", which nobody chose and which is still listed
    // first with 0.
    QCOMPARE(rows.size(), 2001);
    QCOMPARE(rows.first(), QStringLiteral("b 0/3000 h22"));
    QCOMPARE(rows.at(1), QStringLiteral("a0000 2/3000 h22"));
    QCOMPARE(rows.last(), QStringLiteral("a1999 1/3000 h22"));
    // The bound is far below the 2001 rows, so a label or bar per row would break it at once.
    QVERIFY(dialog->findChildren<QWidget*>().size() < 100);
    // A dozen rows in view, the rest by scrolling.
    auto* view = box->findChild<QTableView*>(QStringLiteral("countsView"));
    // Twelve rows of 22 pixels make 264. A question with few answers is lower, and a longer list
    // scrolls within its panel.
    QCOMPARE(view->height(), 12 * 22);
    QTest::mouseClick(child<QRadioButton>(dialog.get(), "summaryRadio"), Qt::LeftButton);
    // One notch towards the user, sent to the viewport. The list itself has to take it and not
    // pass it on to the page.
    QWheelEvent wheel(QPointF(10, 10), view->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    QVERIFY(view->verticalScrollBar()->value() > 0);
}

void TestResponsesDialog::filterKeepsMatchingRows_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QByteArray>("shown"); // the file "Export shown" writes, after its header

    // The shown bytes stay empty here because without a filter "Export shown" is disabled and the
    // test returns before using them.
    QTest::newRow("none") << ""
                          << "<b>3 responses</b>" << QByteArray();
    // "RED" finds "Red, Blue" and "red". The second response has no text answer, which is written
    // as an empty quoted field.
    QTest::newRow("any column, any case")
        << "RED"
        << "<b>2 of 3 responses</b>"
        << QByteArray("\"2025-01-02\",\"Red, Blue\",\"4\",\"'=cmd\"\n"
                      "\"2025-01-03\",\"red\",\"5\",\"\"\n");
    QTest::newRow("submitted column")
        << "01-04"
        << "<b>1 of 3 responses</b>" << QByteArray("\"2025-01-04\",\"\",\"\",\"café\"\n");
    // Folding the case of É needs Unicode rules, so a comparison that folds ASCII letters alone
    // would miss this row.
    QTest::newRow("non-ASCII, any case")
        << "CAFÉ"
        << "<b>1 of 3 responses</b>" << QByteArray("\"2025-01-04\",\"\",\"\",\"café\"\n");
    // The guard belongs to the file, not to the text.
    QTest::newRow("formula text") << "=cmd"
                                  << "<b>1 of 3 responses</b>"
                                  << QByteArray("\"2025-01-02\",\"Red, Blue\",\"4\",\"'=cmd\"\n");
    // No match still gives a file, and it holds the header line alone.
    QTest::newRow("nothing matches") << "zebra"
                                     << "<b>0 of 3 responses</b>" << QByteArray("");
}

void TestResponsesDialog::filterKeepsMatchingRows() {
    QFETCH(QString, filter);
    QFETCH(QString, header);
    QFETCH(QByteArray, shown);
    auto dialog = openDialog(jsonArray(kQuestions), jsonArray(R"([
        {"at":"2025-01-02","answers":{"c":"Red, Blue","r":4,"s":"=cmd"}},
        {"at":"2025-01-03","answers":{"c":"red","r":5}},
        {"at":"2025-01-04","answers":{"s":"café"}}])"));
    QTest::mouseClick(child<QRadioButton>(dialog.get(), "individualRadio"), Qt::LeftButton);
    filterBy(*dialog, filter);
    QCOMPARE(child<QLabel>(dialog.get(), "countLabel")->text(), header);
    auto* exportShown = child<QPushButton>(dialog.get(), "exportShownButton");
    // Without a filter "Export shown" would write the same as "Export CSV", so it is off.
    QCOMPARE(exportShown->isEnabled(), !filter.isEmpty());
    const QByteArray head =
        "\"Submitted\",\"Colours & <i>shades</i>\",\"Stars\",\"Short answer\"\n";

    // "Export CSV" still writes every response.
    exportAndCollectWarning(*dialog);
    // One header line and three responses, whatever the filter shows. None of the answers holds a
    // line break, so counting them counts the rows.
    QCOMPARE(readFile(chooser.path).count('\n'), 4);
    if (filter.isEmpty())
        return;
    QTest::mouseClick(exportShown, Qt::LeftButton);
    QCOMPARE(chooser.caption, QStringLiteral("Export shown"));
    // Goes to the same path as the export above, so this also shows that the shorter file replaced
    // the longer one.
    QCOMPARE(readFile(chooser.path), head + shown);
}

void TestResponsesDialog::refreshKeepsPageFilterAndScroll_data() {
    QTest::addColumn<bool>("individual");
    QTest::newRow("summary") << false;
    QTest::newRow("individual") << true;
}

void TestResponsesDialog::refreshKeepsPageFilterAndScroll() {
    QFETCH(bool, individual);
    // Many questions and responses, so that both pages scroll.
    QJsonArray questions, responses;
    // The questions have no label or options. They are there to make thirty panels, which is more
    // than the window can show at once.
    for (int q = 0; q < 30; ++q)
        questions.append(QJsonObject{{"id", QString::number(q)}, {"type", "short_text"}});
    // Odd numbers give 150 responses "odd" and 150 "even", so the filter below shows half of them.
    for (int r = 0; r < 300; ++r)
        responses.append(QJsonObject{{"at", QStringLiteral("r%1").arg(r)},
                                     {"answers", QJsonObject{{"0", r % 2 ? "odd" : "even"}}}});
    auto dialog = openDialog(questions, responses);
    int refreshes = 0;
    // Captures the test's own array by reference and appends one "odd" response per call, so the
    // table grows with every refresh and the call count shows how often one was asked for.
    dialog->setRefresher(answeredAtOnce([&] {
        ++refreshes;
        responses.append(QJsonObject{{"at", "new"}, {"answers", QJsonObject{{"0", "odd"}}}});
        return std::optional<ResponseTable>(tableOf(questions, responses));
    }));
    auto* table = child<QTableView>(dialog.get(), "responsesTable");
    auto* summary = child<QScrollArea>(dialog.get(), "summaryPage");
    // Both pages go through the same steps, and only the scroll bar that is watched differs.
    QScrollBar* bar = individual ? table->verticalScrollBar() : summary->verticalScrollBar();
    if (individual) {
        QTest::mouseClick(child<QRadioButton>(dialog.get(), "individualRadio"), Qt::LeftButton);
        filterBy(*dialog, QStringLiteral("ODD"));
    }
    // The scroll range is known only after the layout has run. Setting 40 earlier would be cut
    // down to the old maximum.
    QTRY_VERIFY(bar->maximum() > 40);
    bar->setValue(40);

    QTest::keyClick(dialog.get(), Qt::Key_F5);
    // The refresher answers within the key event, so the new table is in place here without
    // waiting.
    QCOMPARE(refreshes, 1);
    QCOMPARE(child<QStackedWidget>(dialog.get(), "responsesStack")->currentIndex(),
             individual ? 1 : 0);
    QCOMPARE(bar->value(), 40);
    if (individual) {
        QCOMPARE(child<QLineEdit>(dialog.get(), "filterEdit")->text(), QStringLiteral("ODD"));
        // 150 odd responses and the new one make 151 shown, out of 300 + 1. The filter was applied
        // again to the fetched table.
        QCOMPARE(child<QLabel>(dialog.get(), "countLabel")->text(),
                 QStringLiteral("<b>151 of 301 responses</b>"));
        // Index 150 is the last of the 151 shown rows: the new response comes at the end, in the
        // order of the service.
        QCOMPARE(table->model()->index(150, 0).data().toString(), QStringLiteral("new"));
    } else {
        QCOMPARE(child<QLabel>(dialog.get(), "countLabel")->text(),
                 QStringLiteral("<b>301 responses</b>"));
    }
    // The button does the same as F5, and the position survives a second refresh as well.
    QTest::mouseClick(child<QPushButton>(dialog.get(), "refreshButton"), Qt::LeftButton);
    QCOMPARE(refreshes, 2);
    QCOMPARE(bar->value(), 40);
}

void TestResponsesDialog::sharesAndAnsweredInPanels() {
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    const QList<QGroupBox*> boxes = questionBoxes(child<QScrollArea>(dialog.get(), "summaryPage"));
    QCOMPARE(boxes.size(), 3);
    QCOMPARE(labelText(boxes[0], "answeredLine"), QStringLiteral("3 of 4 answered"));
    QVERIFY(labelText(boxes[0], "sharesNote").contains(QStringLiteral("more than 100%")));
    // Shares are out of the 3 who answered, not out of all 4: Red 2/3 is 67%, Blue and Green 1/3
    // each 33%. Together they pass 100%, which is why a question with several choices carries the
    // note.
    QCOMPARE(shareRows(boxes[0]->findChild<QTableView*>()),
             QStringList({"Red 2 · 67%", "Blue 1 · 33%", "Green 1 · 33%"}));
    // A rating: its distribution above its average; no note about several choices.
    QCOMPARE(labelText(boxes[1], "answeredLine"), QStringLiteral("3 of 4 answered"));
    QVERIFY(!boxes[1]->findChild<QLabel*>(QStringLiteral("sharesNote")));
    auto* ratings = boxes[1]->findChild<QTableView*>();
    // The ratings are 5, 4 and 2. All steps from 1 to 5 are listed, so the gaps at 1 and 3 stay
    // visible as zeros.
    QCOMPARE(shareRows(ratings),
             QStringList({"1 0 · 0%", "2 1 · 33%", "3 0 · 0%", "4 1 · 33%", "5 1 · 33%"}));
    // The view and the line are placed in the same panel, so their positions can be compared
    // directly.
    QVERIFY(ratings->geometry().bottom() < boxes[1]->findChild<QLabel*>("summaryLine")->y());
    QCOMPARE(labelText(boxes[2], "answeredLine"), QStringLiteral("3 of 4 answered"));

    // Every bar starts at the same x, clear of the longest text.
    const QList<QTableView*> views =
        dialog->findChildren<QTableView*>(QStringLiteral("countsView"));
    // Colours and Stars have counts, while the text question has none.
    QCOMPARE(views.size(), 2);
    QCOMPARE(views[0]->columnWidth(0), views[1]->columnWidth(0));
    // Both positions are mapped to the window, because the views live in different panels and
    // their own x would say nothing about being in line.
    QVERIFY(views[0]->mapTo(dialog.get(), QPoint()).x() ==
            views[1]->mapTo(dialog.get(), QPoint()).x());
    QVERIFY(views[0]->columnWidth(0) >= views[0]->fontMetrics().horizontalAdvance("Green") + 12);
}

void TestResponsesDialog::summaryFollowsFilter() {
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    auto* page = child<QScrollArea>(dialog.get(), "summaryPage");
    QCOMPARE(labelText(page, "summaryHeader"), QStringLiteral("Summary of 4 responses"));
    QTest::mouseClick(child<QRadioButton>(dialog.get(), "individualRadio"), Qt::LeftButton);
    filterBy(*dialog, QStringLiteral("red"));
    QCOMPARE(labelText(page, "summaryHeader"), QStringLiteral("Summary of 2 of 4 responses"));
    QList<QGroupBox*> boxes = questionBoxes(page);
    QCOMPARE(labelText(boxes[0], "answeredLine"), QStringLiteral("2 of 2 answered"));
    // The first two responses name Red. Blue is in one of them, and Green stays listed with 0, for
    // options are shown whether chosen or not.
    QCOMPARE(shareRows(boxes[0]->findChild<QTableView*>()),
             QStringList({"Red 2 · 100%", "Blue 1 · 50%", "Green 0 · 0%"}));
    QCOMPARE(labelText(boxes[1], "summaryLine"), QStringLiteral("Average 4.5 · 2 responses"));
    // The two shown responses fall on different days with one each. On such a tie the earlier day
    // is named.
    QCOMPARE(labelText(page, "timelineLine"),
             QStringLiteral("Busiest day: Thu 10 Dec 2026 · 1 response"));

    // The one response that matches has no readable time, so the timeline has a line of text and
    // no chart.
    filterBy(*dialog, QStringLiteral("fourth"));
    QCOMPARE(labelText(page, "summaryHeader"), QStringLiteral("Summary of 1 of 4 responses"));
    QCOMPARE(labelText(page, "timelineLine"),
             QStringLiteral("No dated responses. · 1 without a date"));
    QVERIFY(!page->findChild<QWidget*>(QStringLiteral("timelineChart")));

    // The empty text takes the filter away, and the summary counts all four responses again.
    filterBy(*dialog, QString());
    QCOMPARE(labelText(page, "summaryHeader"), QStringLiteral("Summary of 4 responses"));
    // The panels are looked up again because the summary is rebuilt when the filter changes, which
    // leaves the old pointers stale.
    boxes = questionBoxes(page);
    QCOMPARE(labelText(boxes[0], "answeredLine"), QStringLiteral("3 of 4 answered"));
}

void TestResponsesDialog::timelineChart() {
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    auto* chart = child<QWidget>(dialog.get(), "timelineChart");
    QVERIFY(chart->isVisible());
    QCOMPARE(chart->accessibleName(), QStringLiteral("Responses over time"));
    // 18:40 UTC on the 12th is past midnight in Kolkata: one response each on the 10th, 12th
    // and 13th.
    const QString line = QStringLiteral("Busiest day: Thu 10 Dec 2026 · 1 response · "
                                        "1 without a date");
    QCOMPARE(chart->toolTip(), line);
    QCOMPARE(labelText(dialog.get(), "timelineLine"), line);
    // It sits above the first question.
    auto* page = child<QScrollArea>(dialog.get(), "summaryPage");
    // Both positions are mapped to the page, since chart and panel may have different parents.
    QVERIFY(chart->mapTo(page, QPoint()).y() <
            questionBoxes(page).first()->mapTo(page, QPoint()).y());
}

void TestResponsesDialog::tableShowsLocalTime() {
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    auto* table = child<QTableView>(dialog.get(), "responsesTable");
    QAbstractItemModel* model = table->model();
    // 08:00 UTC plus 5:30 is 13:30 on the same day, and 18:40 plus 5:30 is 00:10 on the next one.
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("10 Dec 2026, 13:30"));
    QCOMPARE(model->index(2, 0).data().toString(), QStringLiteral("13 Dec 2026, 00:10"));
    // The tooltip keeps the text the service sent, so the exact time with its zone can still be
    // read.
    QCOMPARE(model->index(0, 0).data(Qt::ToolTipRole).toString(),
             QStringLiteral("2026-12-10T08:00:00Z"));
    // A text that cannot be read as a time is shown unchanged instead of as an empty cell.
    QCOMPARE(model->index(3, 0).data().toString(), QStringLiteral("not a time"));
    // The whole question as the header's tooltip; the CSV keeps the service's text.
    QCOMPARE(model->headerData(3, Qt::Horizontal, Qt::ToolTipRole).toString(),
             QStringLiteral("Notes"));
    exportAndCollectWarning(*dialog);
    QVERIFY(readFile(chooser.path).contains("\"2026-12-10T08:00:00Z\""));
}

void TestResponsesDialog::longTitlesWrapAndElide() {
    const QString longTitle =
        QStringLiteral("How likely are you to recommend our restaurant to a friend or a colleague "
                       "who is visiting the city for the first time next summer?");
    // One question with a label far wider than a column, used as the window's title too.
    const QJsonArray questions = QJsonArray{QJsonObject{
        {"id", "q"}, {"type", "choice"}, {"label", longTitle}, {"options", QJsonArray{"Yes"}}}};
    auto dialog = openDialog(
        questions, QJsonArray{QJsonObject{{"answers", QJsonObject{{"q", "Yes"}}}}}, longTitle);
    // The summary wraps the title inside the page, which does not scroll sideways.
    auto* page = child<QScrollArea>(dialog.get(), "summaryPage");
    auto* title = questionBoxes(page).first()->findChild<QLabel*>(QStringLiteral("questionTitle"));
    QCOMPARE(title->text(), longTitle);
    QVERIFY(title->wordWrap());
    // More than one and a half line heights means that the title really takes at least two lines
    // and is not merely allowed to wrap.
    QVERIFY(title->height() > title->fontMetrics().height() * 3 / 2);
    QVERIFY(!page->horizontalScrollBar()->isVisible());
    // The table's header shows its start and "…"; the tooltip holds all of it.
    auto* header = qobject_cast<ElidingHeader*>(
        child<QTableView>(dialog.get(), "responsesTable")->horizontalHeader());
    QVERIFY(header);
    const QString shown = header->shownText(1);
    // Without its last character, the "…", the shown text has to be the beginning of the title, so
    // nothing was cut from its middle or start.
    QVERIFY2(shown.endsWith(QChar(0x2026)) && longTitle.startsWith(shown.chopped(1)),
             qPrintable(shown));
    QCOMPARE(header->model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), longTitle);
    // A title that fits is shown whole, with no "…" added.
    QCOMPARE(header->shownText(0), QStringLiteral("Submitted"));
}

void TestResponsesDialog::responseViewSteps_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("steps"); // n: Next, p: Previous, r: Alt+Right, l: Alt+Left,
                                        // d: Page Down, u: Page Up
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("answer"); // a text the response shows
    QTest::addColumn<bool>("previousEnabled");
    QTest::addColumn<bool>("nextEnabled");

    QTest::newRow("first") << ""
                           << ""
                           << "Response 1 of 4"
                           << "first" << false << true;
    QTest::newRow("next") << ""
                          << "n"
                          << "Response 2 of 4"
                          << "second <b>bold</b>" << true << true;
    // Five steps on four responses: the fifth finds the button disabled, and the view stays on the
    // last one.
    QTest::newRow("last, past the end") << ""
                                        << "nnnnn"
                                        << "Response 4 of 4"
                                        << "fourth" << true << false;
    // One step forward and two back: the second of these finds the button disabled at response 1.
    QTest::newRow("back before the start") << ""
                                           << "npp"
                                           << "Response 1 of 4"
                                           << "first" << false << true;
    // Right twice leads to 3, left back to 2, Page Down to 3. That response has no notes, so its
    // local time is looked for instead.
    QTest::newRow("keys") << ""
                          << "rrld"
                          << "Response 3 of 4"
                          << "13 Dec 2026, 00:10" << true << true;
    QTest::newRow("page up") << ""
                             << "ddu"
                             << "Response 2 of 4"
                             << "second" << true << true;
    // Two responses match, so the view steps through these two and counts them, not all four.
    QTest::newRow("filtered") << "red"
                              << "n"
                              << "Response 2 of 2"
                              << "second" << true << false;
    // With nothing to show both buttons are off from the start, and the step has no effect.
    QTest::newRow("filtered, nothing") << "zebra"
                                       << "n"
                                       << "No responses to show"
                                       << "" << false << false;
}

void TestResponsesDialog::responseViewSteps() {
    QFETCH(QString, filter);
    QFETCH(QString, steps);
    QFETCH(QString, position);
    QFETCH(QString, answer);
    QFETCH(bool, previousEnabled);
    QFETCH(bool, nextEnabled);
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    QTest::mouseClick(child<QRadioButton>(dialog.get(), "individualRadio"), Qt::LeftButton);
    // The filter is set while the table is in front, so the response view opens on rows that are
    // already filtered.
    filterBy(*dialog, filter);
    auto* toggle = child<QPushButton>(dialog.get(), "responseViewButton");
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(toggle->isChecked());
    auto* view = child<QWidget>(dialog.get(), "responseView");
    QVERIFY(view->isVisible());
    QVERIFY(!child<QTableView>(dialog.get(), "responsesTable")->isVisible());
    auto* previous = child<QPushButton>(dialog.get(), "previousResponse");
    auto* next = child<QPushButton>(dialog.get(), "nextResponse");
    auto* text = child<QTextBrowser>(dialog.get(), "responseText");
    // Opening the view puts the reader in the text, where the keys step at once.
    QCOMPARE(dialog->focusWidget(), text);
    for (const QChar step : steps) {
        switch (step.toLatin1()) {
        case 'n':
            // The buttons are clicked only while enabled, which lets a row ask for more steps than
            // there are responses.
            if (next->isEnabled())
                QTest::mouseClick(next, Qt::LeftButton);
            break;
        case 'p':
            if (previous->isEnabled())
                QTest::mouseClick(previous, Qt::LeftButton);
            break;
        case 'r':
            // These keys go to the text, which a text browser could use for its own history, and
            // they must step through the responses instead.
            QTest::keyClick(text, Qt::Key_Right, Qt::AltModifier);
            break;
        case 'l':
            QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);
            break;
        case 'd':
            // Page Down and Page Up are sent to the Next button, so they have to work when the
            // focus is not in the text.
            QTest::keyClick(next, Qt::Key_PageDown);
            break;
        case 'u':
            QTest::keyClick(next, Qt::Key_PageUp);
            break;
        }
    }
    QCOMPARE(labelText(dialog.get(), "responsePosition"), position);
    const QString shown = text->toPlainText();
    QVERIFY2(shown.contains(answer), qPrintable(shown));
    QCOMPARE(previous->isEnabled(), previousEnabled);
    QCOMPARE(next->isEnabled(), nextEnabled);
    // The row without an answer shows no response, so there are no question headings to look for.
    if (!answer.isEmpty()) {
        // Question, then answer as plain text: markup stays text.
        QVERIFY(shown.startsWith(QStringLiteral("Submitted\n")));
        QVERIFY(shown.contains(QStringLiteral("Notes\n")));
        // Selectable text lets a reader copy an answer out of the view.
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    }
}

void TestResponsesDialog::responseViewOpensOnSelectedRow() {
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    QTest::mouseClick(child<QRadioButton>(dialog.get(), "individualRadio"), Qt::LeftButton);
    auto* table = child<QTableView>(dialog.get(), "responsesTable");
    // A real click selects the third row, and the view has to open there and not at the first
    // response.
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualRect(table->model()->index(2, 1)).center());
    auto* toggle = child<QPushButton>(dialog.get(), "responseViewButton");
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(labelText(dialog.get(), "responsePosition"), QStringLiteral("Response 3 of 4"));
    QTest::mouseClick(child<QPushButton>(dialog.get(), "nextResponse"), Qt::LeftButton);
    // Back in the table at the response that was read.
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(table->isVisible());
    // Opened at row 2 and stepped once, the view hands row 3 back to the table.
    QCOMPARE(table->currentIndex().row(), 3);
    QCOMPARE(dialog->focusWidget(), table);
}

void TestResponsesDialog::tabLeavesTableCtrlFFocusesFilter() {
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    // Keyboard focus is given within the active window only, so hasFocus() means nothing before
    // this.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QTest::mouseClick(child<QRadioButton>(dialog.get(), "individualRadio"), Qt::LeftButton);
    auto* table = child<QTableView>(dialog.get(), "responsesTable");
    table->setFocus();
    // Starts in column 0, so the arrow key has a column to its right to move to.
    table->setCurrentIndex(table->model()->index(0, 0));
    // Arrows move between cells; Tab leaves the table, Shift+Tab comes back.
    QTest::keyClick(table, Qt::Key_Right);
    QCOMPARE(table->currentIndex().column(), 1);
    // Qt's item views move between cells on Tab unless tab navigation is turned off, and the
    // keyboard would then be held in a long table.
    QTest::keyClick(table, Qt::Key_Tab);
    QVERIFY(!table->hasFocus());
    QVERIFY(QApplication::focusWidget());
    // Sent to whichever widget got the focus, so the test does not depend on what comes after the
    // table.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTRY_VERIFY(table->hasFocus());
    QTest::keyClick(table, Qt::Key_Backtab);
    QTRY_VERIFY(!table->hasFocus());

    // Ctrl+F from the summary page: the filter, on the individual page.
    QTest::mouseClick(child<QRadioButton>(dialog.get(), "summaryRadio"), Qt::LeftButton);
    QTest::keyClick(dialog.get(), Qt::Key_F, Qt::ControlModifier);
    auto* filter = child<QLineEdit>(dialog.get(), "filterEdit");
    QTRY_VERIFY(filter->hasFocus());
    QCOMPARE(child<QStackedWidget>(dialog.get(), "responsesStack")->currentIndex(), 1);
    // Typing filters the table and the summary behind it; the keys stay in the field.
    QTest::keyClicks(filter, QStringLiteral("sec"));
    // Waits until the filter has been applied in the middle of the word. If rebuilding the summary
    // took the focus away, the rest of the word would be lost.
    QTRY_COMPARE(dialog->tableModel()->rowCount(), 1);
    QVERIFY(filter->hasFocus());
    QTest::keyClicks(filter, QStringLiteral("ond"));
    QCOMPARE(filter->text(), QStringLiteral("second"));
}

void TestResponsesDialog::responsesFetchedReportsTheCount() {
    const QJsonArray questions = jsonArray(kTimedQuestions);
    QJsonArray responses = jsonArray(kTimedResponses);
    ResponsesDialog dialog(questions, tableOf(questions, responses), QStringLiteral("T"));
    // Attached before show(), because the signal for the table the window was built with comes
    // around the time it is shown.
    QSignalSpy fetched(&dialog, &ResponsesDialog::responsesFetched);
    dialog.show();
    QTRY_COMPARE(fetched.size(), 1);
    QCOMPARE(fetched.at(0).at(0).toInt(), 4);
    // A response without answers counts as well, which takes the number from 4 to 5.
    responses.append(QJsonObject{{"at", "2026-12-14T10:00:00Z"}});
    dialog.setRefresher(answeredAtOnce(
        [&] { return std::optional<ResponseTable>(tableOf(questions, responses)); }));
    dialog.refresh();
    QCOMPARE(fetched.size(), 2);
    // The argument is the total after the refresh, not the number of new responses.
    QCOMPARE(fetched.at(1).at(0).toInt(), 5);
    // A refresh that fetched nothing says nothing.
    dialog.setRefresher(answeredAtOnce([] { return std::optional<ResponseTable>(); }));
    dialog.refresh();
    QCOMPARE(fetched.size(), 2);
}

// A bar is as long as the share its text gives, not as the largest count: two answers of four are
// half as long as an answer everyone gave.
void TestResponsesDialog::barsAreAsLongAsTheirShares() {
    const QJsonArray questions = jsonArray(R"([
        {"id":"a","type":"checkbox","label":"Agreed","options":["Yes"]},
        {"id":"c","type":"choice","label":"Colour","options":["Red","Blue","Green"]}])");
    // All four agree, which gives one bar of full length to measure the others against. Red has 2
    // of 4, Blue and Green 1 of 4 each.
    const QJsonArray responses = jsonArray(R"([
        {"answers":{"a":"Yes","c":"Red"}},{"answers":{"a":"Yes","c":"Red"}},
        {"answers":{"a":"Yes","c":"Blue"}},{"answers":{"a":"Yes","c":"Green"}}])");
    // The bars are filled with the chosen accent; a red one is easy to count.
    Style::Theme::instance()->setAccent(Qt::red);
    // The theme is shared by the whole run. The guard resets the accent even when a failing check
    // returns from the test early.
    const auto restore = qScopeGuard([] { Style::Theme::instance()->setAccent(QColor()); });
    auto dialog = std::make_unique<ResponsesDialog>(questions, tableOf(questions, responses),
                                                    QStringLiteral("T"));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QList<QTableView*> views = countViews(dialog.get());
    QCOMPARE(views.size(), 2);
    QCOMPARE(shareRows(views[1]), QStringList({"Red 2 · 50%", "Blue 1 · 25%", "Green 1 · 25%"}));
    // The 100% bar gives the full length in pixels, so the test needs no knowledge of the column's
    // width.
    const int full = filledPixels(views[0], 0);
    // A very short bar, or none painted at all, would let the comparisons below pass without
    // meaning.
    QVERIFY2(full > 50, qPrintable(QString::number(full)));
    // Three pixels leave room for rounding and for the blended ends of a bar.
    const auto near = [](int measured, double expected) {
        return std::abs(measured - expected) <= 3;
    };
    // With 200 pixels for 100%, Red's 50% has to measure between 97 and 103. Scaled to the largest
    // count of its own question, it would fill the whole 200.
    QVERIFY2(near(filledPixels(views[1], 0), full * 0.5),
             qPrintable(QStringLiteral("%1 of %2").arg(filledPixels(views[1], 0)).arg(full)));
    QVERIFY(near(filledPixels(views[1], 1), full * 0.25));
    // The text stands beside the bar, clear of it.
    const QRect cell = views[0]->visualRect(views[0]->model()->index(0, 1));
    // What the longest bar leaves free in its cell has to hold the longest text.
    QVERIFY(cell.width() - full >= views[0]->fontMetrics().horizontalAdvance("4 · 100%"));
}

void TestResponsesDialog::emptyFormShowsHowToGetResponses_data() {
    QTest::addColumn<int>("told"); // 0 not told, 1 draft, 2 published
    QTest::addColumn<QString>("hint");
    QTest::newRow("not told") << 0 << QString();
    QTest::newRow("draft") << 1 << "Publish to start collecting responses.";
    QTest::newRow("published") << 2 << "Share the form's public link to collect responses:";
}

// No responses: one panel instead of empty cards and bars, exports off; a refresh that brings
// responses shows the pages.
void TestResponsesDialog::emptyFormShowsHowToGetResponses() {
    QFETCH(int, told);
    QFETCH(QString, hint);
    const QJsonArray questions = jsonArray(kTimedQuestions);
    ResponsesDialog dialog(questions, tableOf(questions, QJsonArray()), QStringLiteral("T"));
    const QString link = QStringLiteral("http://127.0.0.1:1/forms/fill.html?t=abc");
    // When nothing was told, setPublication is not called at all, and the window shows no hint
    // rather than a wrong one.
    if (told > 0)
        dialog.setPublication(told == 2, told == 2 ? link : QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(child<QWidget>(&dialog, "emptyPanel")->isVisible());
    QVERIFY(!child<QWidget>(&dialog, "responsesStack")->isVisible());
    QCOMPARE(labelText(&dialog, "emptyTitle"), QStringLiteral("No responses yet."));
    // An empty state of the visual system: a heading, a quieter hint, the link in the accent.
    QCOMPARE(child<QLabel>(&dialog, "emptyTitle")->property("textRole").toString(), "section");
    auto* hintLabel = child<QLabel>(&dialog, "emptyHint");
    QCOMPARE(hintLabel->property("textRole").toString(), "secondary");
    QCOMPARE(child<QLineEdit>(&dialog, "publicLinkEdit")->property("textRole").toString(), "link");
    // A hidden label counts as an empty text, so the case without a hint fits in the same
    // comparison.
    QCOMPARE(hintLabel->isVisible() ? hintLabel->text() : QString(), hint);
    // There is nothing to write yet, so both exports are off, and so is the page with the table.
    for (const char* name : {"exportButton", "exportReportButton"})
        QVERIFY2(!child<QPushButton>(&dialog, name)->isEnabled(), name);
    QVERIFY(!child<QRadioButton>(&dialog, "individualRadio")->isEnabled());
    auto* copy = child<QPushButton>(&dialog, "copyLinkButton");
    QCOMPARE(copy->isVisible(), told == 2);
    if (told == 2) {
        // The link stands in a line edit, where it can be selected by hand as well as copied with
        // the button.
        QCOMPARE(child<QLineEdit>(&dialog, "publicLinkEdit")->text(), link);
        QTest::mouseClick(copy, Qt::LeftButton);
        QCOMPARE(QGuiApplication::clipboard()->text(), link);
        QVERIFY(child<QLabel>(&dialog, "linkCopiedLabel")->isVisible());
    }

    // The same window then gets four responses, so it has to change from the empty panel to the
    // pages without being opened again.
    dialog.setRefresher(answeredAtOnce([&] {
        return std::optional<ResponseTable>(tableOf(questions, jsonArray(kTimedResponses)));
    }));
    dialog.refresh();
    QVERIFY(!child<QWidget>(&dialog, "emptyPanel")->isVisible());
    QVERIFY(child<QWidget>(&dialog, "responsesStack")->isVisible());
    QVERIFY(child<QPushButton>(&dialog, "exportReportButton")->isEnabled());
    QVERIFY(child<QRadioButton>(&dialog, "individualRadio")->isEnabled());
}

void TestResponsesDialog::opensWithinTheScreen_data() {
    QTest::addColumn<QSize>("wanted");
    QTest::addColumn<QSize>("available");
    QTest::addColumn<QSize>("opened");
    QTest::newRow("roomy screen") << QSize(820, 560) << QSize(1920, 1040) << QSize(820, 560);
    // 90% of 640 is 576 and 90% of 480 is 432. Both are below the wanted size, so both are used.
    QTest::newRow("640x480") << QSize(820, 560) << QSize(640, 480) << QSize(576, 432);
    // Scale 2 on 1280×800 under a panel.
    QTest::newRow("scale 2") << QSize(820, 560) << QSize(640, 376) << QSize(576, 338);
    // The two directions are limited on their own: 800 wide allows 720, while 1000 high allows
    // 900, so the height of 560 stays.
    QTest::newRow("narrow only") << QSize(820, 560) << QSize(800, 1000) << QSize(720, 560);
}

// At most 90% of the screen; a size the user chose is kept for the next opening.
void TestResponsesDialog::opensWithinTheScreen() {
    QFETCH(QSize, wanted);
    QFETCH(QSize, available);
    QFETCH(QSize, opened);
    QCOMPARE(ResponsesDialog::fittedSize(wanted, available), opened);

    const QSize screen = QGuiApplication::primaryScreen()->availableSize();
    {
        // The inner block destroys the first window before the second opens. The size is
        // remembered across windows and not within one.
        auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
        QCOMPARE(dialog->size(), ResponsesDialog::fittedSize(QSize(820, 560), screen));
        dialog->resize(500, 400);
        dialog->close();
    }
    auto again = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    // Holds as long as 500 by 400 is itself within 90% of the test's screen. cleanup() removes the
    // stored size again.
    QCOMPARE(again->size(), QSize(500, 400));
}

void TestResponsesDialog::fitsASmallScreen_data() {
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("en") << QString();
    QTest::newRow("de") << ":/i18n/vellora_de.qm";
    QTest::newRow("ar") << ":/i18n/vellora_ar.qm";
}

// On 90% of a 640×480 screen every control of the window keeps its room: the window needs no
// more than that, and its actions are inside it.
void TestResponsesDialog::fitsASmallScreen() {
    QFETCH(QString, catalogue);
    QTranslator translator;
    if (!catalogue.isEmpty()) {
        // A catalogue that is missing from the resources fails here. Otherwise the row would
        // quietly test the English texts once more.
        QVERIFY(translator.load(catalogue));
        QCoreApplication::installTranslator(&translator);
    }
    // Declared after the translator and before the window, so the window goes first, then the
    // translator is removed, and only then destroyed.
    const auto uninstall = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
    const QSize small = ResponsesDialog::fittedSize(QSize(820, 560), QSize(640, 480));
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses),
                             QStringLiteral("Customer feedback"));
    // Puts a chip on the screen, since the row of chips takes height from the pages and has to fit
    // as well.
    dialog->addAnswerFilter({1, QStringLiteral("Red")});
    for (bool individual : {false, true}) {
        child<QRadioButton>(dialog.get(), individual ? "individualRadio" : "summaryRadio")
            ->setChecked(true);
        // small is 576 by 432. A larger minimum in any language would keep the window from
        // shrinking to it, so the measured size is printed.
        QVERIFY2(dialog->minimumSizeHint().width() <= small.width() &&
                     dialog->minimumSizeHint().height() <= small.height(),
                 qPrintable(QStringLiteral("%1x%2")
                                .arg(dialog->minimumSizeHint().width())
                                .arg(dialog->minimumSizeHint().height())));
        dialog->resize(small);
        // Lets the layout place the widgets in the new size before their positions are read.
        QCoreApplication::processEvents();
        QCOMPARE(dialog->size(), small);
        for (const char* name : {"exportButton", "exportReportButton", "individualRadio",
                                 "summaryRadio", "filterChip"}) {
            auto* widget = child<QWidget>(dialog.get(), name);
            const QRect inside(widget->mapTo(dialog.get(), QPoint()), widget->size());
            // Mapped to the window first, because each widget's own position is relative to its
            // parent.
            QVERIFY2(dialog->rect().contains(inside), name);
            // A button squeezed below its minimum hint would cut its text, although it still lies
            // inside the window.
            QVERIFY2(widget->width() >= widget->minimumSizeHint().width(), name);
        }
    }
}

// The first focus shows where it is, and no button wears the default frame: Enter presses none.
void TestResponsesDialog::firstFocusShowsAndEnterPressesNothing() {
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    // With a refresher set, a stray Enter on the refresh button would have something to do, which
    // the spy on its clicks would show.
    dialog->setRefresher(answeredAtOnce([] { return std::optional<ResponseTable>(); }));
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    auto* summary = child<QRadioButton>(dialog.get(), "summaryRadio");
    QTRY_COMPARE(QApplication::focusWidget(), summary);
    // The radio button draws its focus frame: it looks different without the focus.
    const QImage focused = summary->grab().toImage();
    summary->clearFocus();
    const QImage unfocused = summary->grab().toImage();
    QVERIFY(focused != unfocused);
    summary->setFocus();
    // In a dialog Qt makes push buttons auto-default, and Enter then presses one of them even when
    // the focus is elsewhere. Both properties have to be off on every button.
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(button->objectName()));
    QSignalSpy refreshed(child<QPushButton>(dialog.get(), "refreshButton"), &QPushButton::clicked);
    QTest::keyClick(summary, Qt::Key_Return);
    QCOMPARE(refreshed.size(), 0);
    QVERIFY(dialog->isVisible());
}

void TestResponsesDialog::everyTabStopShowsTheKeys_data() {
    QTest::addColumn<bool>("individual");
    QTest::newRow("summary") << false;
    QTest::newRow("individual") << true;
}

// Round the whole Tab chain of a page: each stop looks different once it has the keys (a frame,
// a caret, a current cell), so the keys never rest where nothing shows them. The summary page
// itself is a stop, for its arrow keys scroll it.
void TestResponsesDialog::everyTabStopShowsTheKeys() {
    QFETCH(bool, individual);
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    if (individual)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right); // to "Individual"
    QTRY_VERIFY(QApplication::focusWidget());
    QWidget* first = QApplication::focusWidget();
    QStringList stops;
    // Forty steps are a limit for a chain that never comes back to its start. The check after the
    // loop then fails.
    for (int step = 0; step < 40; ++step) {
        QWidget* from = QApplication::focusWidget();
        // Taken before the Tab key, so the two pictures differ by the move of the focus.
        const QImage before = dialog->grab().toImage();
        QTest::keyClick(from, Qt::Key_Tab);
        QWidget* to = QApplication::focusWidget();
        QVERIFY(to && to != from);
        stops << to->objectName();
        const QImage after = dialog->grab().toImage();
        // Only the area of the new stop is compared, since the stop that lost the focus changes as
        // well and would hide a missing frame.
        const QRect area(to->mapTo(dialog.get(), QPoint(0, 0)), to->size());
        bool changed = false;
        for (int y = area.top(); y <= area.bottom() && !changed; ++y) {
            for (int x = area.left(); x <= area.right() && !changed; ++x)
                changed = before.pixel(x, y) != after.pixel(x, y);
        }
        QVERIFY2(changed, qPrintable(to->objectName() + " has the keys and shows nothing"));
        if (to->objectName() == "summaryPage") {
            // The frame in the brand colour, as the forms list's, only while it has the keys.
            const QPoint edge = area.topLeft() + QPoint(0, area.height() / 2);
            const QColor ring = Style::Theme::color(Style::Role::Link);
            QCOMPARE(QColor(after.pixel(edge)), ring);
            QVERIFY(QColor(before.pixel(edge)) != ring);
        }
        if (to == first)
            break;
    }
    // The chain has to end where it began. The last stop is another widget when the loop ran out
    // of steps.
    QCOMPARE(stops.last(), first->objectName());
    QVERIFY2(stops.contains(individual ? "responsesTable" : "summaryPage"),
             qPrintable(stops.join(", ")));
}

// Closing the window moves no focus of the window that opened it: that stays its own business.
void TestResponsesDialog::closingLeavesTheOpenersFocus() {
    QWidget opener;
    auto* layout = new QVBoxLayout(&opener);
    auto* first = new QPushButton(QStringLiteral("First"), &opener);
    auto* second = new QPushButton(QStringLiteral("Second"), &opener);
    layout->addWidget(first);
    layout->addWidget(second);
    opener.show();
    opener.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&opener));
    // The second button has the focus, so a jump to the first in the tab order would be seen.
    second->setFocus();
    QSignalSpy focusChanges(qApp, &QApplication::focusChanged);
    {
        const QJsonArray questions = jsonArray(kTimedQuestions);
        ResponsesDialog dialog(questions, tableOf(questions, jsonArray(kTimedResponses)),
                               QStringLiteral("T"), &opener);
        // exec() blocks until the window closes, so the callback that closes it is armed
        // beforehand and runs inside exec().
        const ModalAnswer<ResponsesDialog> close([](ResponsesDialog* shown) {
            QTest::mouseClick(shown->findChild<QRadioButton*>("individualRadio"), Qt::LeftButton);
            // Moves the focus away from where the window opened it, so it is closed from the table
            // as a user would.
            shown->findChild<QTableView*>("responsesTable")->setFocus();
            QTest::keyClick(shown, Qt::Key_Escape);
        });
        dialog.exec();
        QVERIFY(close.answered());
    }
    // focusWidget() gives the widget the opener remembers, whether or not its window is active
    // again yet.
    QCOMPARE(opener.focusWidget(), second);
    // focusChanged passes the old widget and then the new one, so argument 1 is where the focus
    // went. Even a brief stop on the first button counts.
    for (const QList<QVariant>& change : std::as_const(focusChanges))
        QVERIFY(change.at(1).value<QWidget*>() != first);
}

// "What did the people who came through Red rate us?": a click on the answer, and the summary,
// the chart, the table, the count and the chips follow; the chip takes the filter away again.
void TestResponsesDialog::clickingAnAnswerFilters() {
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    auto* page = child<QScrollArea>(dialog.get(), "summaryPage");
    QTableView* colours = countViews(dialog.get()).first();
    const QModelIndex red = colours->model()->index(0, 0);
    QTest::mouseClick(colours->viewport(), Qt::LeftButton, {}, colours->visualRect(red).center());
    // Waits because the filter is applied after the click has returned. The chip names the
    // question and the answer.
    QTRY_COMPARE(chipTexts(dialog.get()), QStringList({"Colours: Red ×"}));
    QCOMPARE(labelText(page, "summaryHeader"), QStringLiteral("Summary of 2 of 4 responses"));
    QCOMPARE(child<QLabel>(dialog.get(), "countLabel")->text(),
             QStringLiteral("<b>2 of 4 responses</b>"));
    // Red was named by the responses rated 5 and 4, which gives (5 + 4) / 2 = 4.5.
    QCOMPARE(labelText(questionBoxes(page)[1], "summaryLine"),
             QStringLiteral("Average 4.5 · 2 responses"));
    QCOMPARE(dialog->tableModel()->rowCount(), 2);
    QVERIFY(child<QPushButton>(dialog.get(), "exportShownButton")->isEnabled());
    // The chips are on the individual page too, with the text filter's.
    QTest::mouseClick(child<QRadioButton>(dialog.get(), "individualRadio"), Qt::LeftButton);
    filterBy(*dialog, QStringLiteral("second"));
    // Filters add up: a response has to fit both the answer and the text. Of the two with Red,
    // only one has "second" in it.
    QCOMPARE(chipTexts(dialog.get()), QStringList({"Colours: Red ×", "text: ‘second’ ×"}));
    QCOMPARE(dialog->tableModel()->rowCount(), 1);
    QVERIFY(child<QWidget>(dialog.get(), "filterChips")->isVisible());

    // Removing the answer's chip keeps the text filter.
    QList<QPushButton*> chips = dialog->findChildren<QPushButton*>(QStringLiteral("filterChip"));
    QTest::mouseClick(chips.first(), Qt::LeftButton);
    QTRY_COMPARE(chipTexts(dialog.get()), QStringList({"text: ‘second’ ×"}));
    // Still one row, now because of the text filter alone, which matches one response in all four.
    QCOMPARE(dialog->tableModel()->rowCount(), 1);
    QCOMPARE(child<QLineEdit>(dialog.get(), "filterEdit")->text(), QStringLiteral("second"));
    // Looked up again because the chips were made anew, and the earlier pointers may be gone.
    chips = dialog->findChildren<QPushButton*>(QStringLiteral("filterChip"));
    QTest::mouseClick(chips.first(), Qt::LeftButton);
    QTRY_VERIFY(chipTexts(dialog.get()).isEmpty());
    // Removing the text's chip has to empty the field as well, or the field would show a filter
    // that no longer applies.
    QCOMPARE(child<QLineEdit>(dialog.get(), "filterEdit")->text(), QString());
    QCOMPARE(dialog->tableModel()->rowCount(), 4);
    QCOMPARE(labelText(page, "summaryHeader"), QStringLiteral("Summary of 4 responses"));
}

// By keyboard: Tab reaches the counts, arrows pick a row, Enter filters, the keyboard lands on the
// chip, and Space on it removes the filter.
void TestResponsesDialog::enterOnAnAnswerFilters() {
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QTableView* stars = countViews(dialog.get()).last();
    QWidget* at = QApplication::focusWidget();
    // Follows the Tab chain without fixing how many stops there are, and gives up after 20.
    for (int i = 0; i < 20 && at != stars; ++i) {
        QTest::keyClick(at, Qt::Key_Tab);
        at = QApplication::focusWidget();
    }
    QCOMPARE(at, stars);
    QCOMPARE(stars->currentIndex().row(), 0);
    // From row 0, rating 1, four steps down lead to row 4, rating 5.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(stars, Qt::Key_Down);
    // Starts after the walk through the Tab chain, so only the focus moves caused by Enter are
    // recorded.
    QSignalSpy focusMoves(qApp, &QApplication::focusChanged);
    QTest::keyClick(stars, Qt::Key_Return);
    QTRY_COMPARE(chipTexts(dialog.get()), QStringList({"Stars: 5 ×"}));
    // The summary is built anew under the keys; they never rest nowhere meanwhile.
    for (const QList<QVariant>& move : std::as_const(focusMoves))
        QVERIFY(move.at(1).value<QWidget*>());
    QCOMPARE(dialog->tableModel()->rowCount(), 1);
    // Column 3 holds the notes, and the one response with five stars says "first".
    QCOMPARE(dialog->tableModel()->cellText(0, 3), QStringLiteral("first"));
    auto* chip = qobject_cast<QPushButton*>(QApplication::focusWidget());
    QVERIFY(chip);
    QCOMPARE(chip->objectName(), QStringLiteral("filterChip"));
    // The cross in the chip's text means little to a screen reader, so the accessible name says
    // what pressing it does.
    QCOMPARE(chip->accessibleName(), QStringLiteral("Remove filter Stars: 5"));
    QTest::keyClick(chip, Qt::Key_Space);
    QTRY_VERIFY(chipTexts(dialog.get()).isEmpty());
    QCOMPARE(dialog->tableModel()->rowCount(), 4);
    // With the last chip gone the keys go on from the page's choice, not into the page.
    QCOMPARE(QApplication::focusWidget(), child<QWidget>(dialog.get(), "summaryRadio"));
}

// "and 2 more" under a text question's first answers: the table of its non-empty answers.
void TestResponsesDialog::moreAnswersOpenTheTable() {
    const QJsonArray questions = jsonArray(R"([{"id":"t","type":"short_text","label":"Dish"}])");
    QJsonArray responses;
    // i % 6 is 5 for 5 and 11, so these two have no answer and ten of twelve remain.
    for (int i = 0; i < 12; ++i)
        responses.append(QJsonObject{
            {"answers", i % 6 == 5 ? QJsonObject{} : QJsonObject{{"t", QString::number(i)}}}});
    auto dialog = openDialog(questions, responses);
    QCOMPARE(labelText(dialog.get(), "answeredLine"), QStringLiteral("10 of 12 answered"));
    auto* more = child<QPushButton>(dialog.get(), "moreAnswersButton");
    // Ten answers less the eight listed in the panel leave 2.
    QCOMPARE(more->text(), QStringLiteral("and 2 more"));
    QTest::mouseClick(more, Qt::LeftButton);
    QTRY_COMPARE(child<QStackedWidget>(dialog.get(), "responsesStack")->currentIndex(), 1);
    // The two responses without an answer are left out, and the chip says that any answer will do.
    QCOMPARE(dialog->tableModel()->rowCount(), 10);
    QCOMPARE(chipTexts(dialog.get()), QStringList({"Dish: any answer ×"}));
    QTRY_COMPARE(QApplication::focusWidget(), child<QWidget>(dialog.get(), "responsesTable"));
}

void TestResponsesDialog::headerClickSorts_data() {
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QStringList>("notes");
    // Up, down (the empty answer last both times), then the service's order again.
    QTest::newRow("once") << 1 << QStringList({"first", "fourth", "second <b>bold</b>", ""});
    QTest::newRow("twice") << 2 << QStringList({"second <b>bold</b>", "fourth", "first", ""});
    QTest::newRow("three times") << 3 << QStringList({"first", "second <b>bold</b>", "", "fourth"});
}

void TestResponsesDialog::headerClickSorts() {
    QFETCH(int, clicks);
    QFETCH(QStringList, notes);
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    QTest::mouseClick(child<QRadioButton>(dialog.get(), "individualRadio"), Qt::LeftButton);
    auto* table = child<QTableView>(dialog.get(), "responsesTable");
    QHeaderView* header = table->horizontalHeader();
    // The clicks go to the header's viewport, ten pixels inside section 3, which keeps clear of
    // the edge where a drag would resize the section.
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(3) + 10, header->height() / 2));
    QStringList shown;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        shown << table->model()->index(row, 3).data().toString();
    QCOMPARE(shown, notes);
    // A header click sorts; it selects nothing.
    QVERIFY(!table->selectionModel()->hasSelection());
    // The sorted section still shows its title (the style's own drawing loses it).
    const QImage image = header->viewport()->grab().toImage();
    // Three pixels are left off on each side, so the lines around the section are not counted as
    // text.
    const QRect section(header->sectionViewportPosition(3) + 3, 3, header->sectionSize(3) - 6,
                        header->height() - 6);
    int ink = 0;
    for (int x = section.left(); x <= section.right(); ++x)
        for (int y = section.top(); y <= section.bottom(); ++y)
            ink += image.pixelColor(x, y).lightness() < 90 ? 1 : 0;
    QVERIFY2(ink > 20, qPrintable(QString::number(ink)));
}

// Without a mouse: Ctrl+Up on a cell sorts by its column, Ctrl+Down the other way; the keyboard
// stays on the same response.
void TestResponsesDialog::keysSortByTheCurrentColumn() {
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    // Shortcuts work in the active window.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QTest::mouseClick(child<QRadioButton>(dialog.get(), "individualRadio"), Qt::LeftButton);
    auto* table = child<QTableView>(dialog.get(), "responsesTable");
    table->setFocus();
    table->setCurrentIndex(table->model()->index(1, 3)); // "second <b>bold</b>"
    const auto notes = [table] {
        QStringList shown;
        for (int row = 0; row < table->model()->rowCount(); ++row)
            shown << table->model()->index(row, 3).data().toString();
        return shown;
    };
    QTest::keyClick(table, Qt::Key_Up, Qt::ControlModifier);
    QCOMPARE(notes(), QStringList({"first", "fourth", "second <b>bold</b>", ""}));
    QCOMPARE(table->horizontalHeader()->sortIndicatorSection(), 3);
    // Ascending order puts "second" behind "first" and "fourth", so the current cell moves from
    // row 1 to row 2 with its response.
    QCOMPARE(table->currentIndex().row(), 2);
    QTest::keyClick(table, Qt::Key_Down, Qt::ControlModifier);
    QCOMPARE(notes(), QStringList({"second <b>bold</b>", "fourth", "first", ""}));
    QCOMPARE(table->horizontalHeader()->sortIndicatorOrder(), Qt::DescendingOrder);
    // In descending order the same response comes first, and the current cell follows it to row 0.
    QCOMPARE(table->currentIndex().row(), 0);
}

// A date answer reads in the locale's short format in the summary, the table and the response
// view; the CSV keeps the service's text.
void TestResponsesDialog::datesReadInTheLocale() {
    const QJsonArray questions = jsonArray(R"([{"id":"d","type":"date","label":"Visit"}])");
    auto dialog = openDialog(questions, jsonArray(R"([{"answers":{"d":"2026-11-23"}}])"));
    const QString local = QLocale().toString(QDate(2026, 11, 23), QLocale::ShortFormat);
    // Makes sure that the test's locale writes the date differently, or the checks below would
    // pass without any conversion.
    QVERIFY(local != QStringLiteral("2026-11-23"));
    QCOMPARE(labelText(dialog.get(), "summaryLine"), QStringLiteral("• ") + local);
    QCOMPARE(dialog->tableModel()->index(0, 1).data().toString(), local);
    QTest::mouseClick(child<QRadioButton>(dialog.get(), "individualRadio"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(dialog.get(), "responseViewButton"), Qt::LeftButton);
    const QString shown = child<QTextBrowser>(dialog.get(), "responseText")->toPlainText();
    QVERIFY2(shown.contains(local) && !shown.contains(QStringLiteral("2026-11-23")),
             qPrintable(shown));
    exportAndCollectWarning(*dialog);
    // The file is read by programs, so it keeps the form that does not depend on the user's
    // locale.
    QVERIFY(readFile(chooser.path).contains("\"2026-11-23\""));
}

void TestResponsesDialog::textsReadInTheirOwnDirection_data() {
    QTest::addColumn<Qt::LayoutDirection>("view");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<int>("alignment"); // on screen
    QTest::newRow("English, left to right")
        << Qt::LeftToRight << "Newspaper" << Qt::LeftToRight << int(Qt::AlignLeft);
    // Cut short, it ends in "…" at its right end, yet stands at the view's right edge.
    QTest::newRow("English, right to left")
        << Qt::RightToLeft << "Newspaper" << Qt::LeftToRight << int(Qt::AlignRight);
    QTest::newRow("Arabic, right to left") << Qt::RightToLeft << "\u0635\u062d\u064a\u0641\u0629"
                                           << Qt::RightToLeft << int(Qt::AlignRight);
    QTest::newRow("Arabic, left to right") << Qt::LeftToRight << "\u0635\u062d\u064a\u0641\u0629"
                                           << Qt::RightToLeft << int(Qt::AlignLeft);
}

// An answer is laid out in its own direction at the view's leading edge: elided, it loses its end.
void TestResponsesDialog::textsReadInTheirOwnDirection() {
    QFETCH(Qt::LayoutDirection, view);
    QFETCH(QString, text);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(int, alignment);
    // Makes the protected initStyleOption callable, so the text, direction and alignment the
    // delegate chooses can be read without painting.
    struct Probe : PlainToolTipDelegate {
        using PlainToolTipDelegate::initStyleOption;
        using PlainToolTipDelegate::PlainToolTipDelegate;
    };
    const QJsonArray questions = QJsonArray{QJsonObject{
        {"id", "q"}, {"type", "choice"}, {"label", "Q"}, {"options", QJsonArray{text}}}};
    auto dialog =
        openDialog(questions, QJsonArray{QJsonObject{{"answers", QJsonObject{{"q", text}}}}});
    // Set on the window and passed on to its children, the counts view among them.
    dialog->setLayoutDirection(view);
    QTableView* counts = countViews(dialog.get()).first();
    Probe probe;
    QStyleOptionViewItem option;
    // Takes over the view's layout direction, which the delegate compares with that of the text.
    option.initFrom(counts);
    probe.initStyleOption(&option, counts->model()->index(0, 0));
    QCOMPARE(option.text, text);
    QCOMPARE(option.direction, direction);
    // visualAlignment swaps left and right when the option's direction is right to left, so the
    // result is the side on screen. Arabic in a left-to-right view therefore needs a logical right
    // to stand at the left. The mask drops the vertical part.
    QCOMPARE(int(QStyle::visualAlignment(option.direction, option.displayAlignment) &
                 (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter)),
             alignment);
}

void TestResponsesDialog::reportNumbersPagesAndLeavesOutEmails_data() {
    QTest::addColumn<int>("choice"); // 0 no answer to give, 1 leave out, 2 include
    QTest::addColumn<bool>("printed");
    QTest::newRow("left out by default") << 1 << false;
    QTest::newRow("included when chosen") << 2 << true;
}

// Every page says "Page n of N"; email answers identify people and stay out unless chosen.
void TestResponsesDialog::reportNumbersPagesAndLeavesOutEmails() {
    // pdfText gives an empty string without the tool, which would look like a report without any
    // text.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QFETCH(int, choice);
    QFETCH(bool, printed);
    const QJsonArray questions = jsonArray(R"([
        {"id":"e","type":"email","label":"Your email"},
        {"id":"c","type":"choice","label":"Colour","options":["Red","Blue"]}])");
    QJsonArray responses;
    // The 50 distinct answers and the two options make 52 count rows, enough to run past the first
    // page.
    for (int i = 0; i < 60; ++i)
        responses.append(QJsonObject{
            {"answers", QJsonObject{{"e", QStringLiteral("person%1@example.org").arg(i)},
                                    {"c", QStringLiteral("answer %1").arg(i % 50)}}}});
    auto dialog = openDialog(questions, responses);
    int asked = 0;
    // Stands in for the question whether to include email answers: true includes them. It checks
    // as well that the question belongs to this window.
    ResponsesDialog::emailChoice = [&](QWidget* parent) {
        ++asked;
        return parent == dialog.get() && choice == 2;
    };
    chooser.path = dir->filePath(QStringLiteral("report.pdf"));
    QTest::mouseClick(child<QPushButton>(dialog.get(), "exportReportButton"), Qt::LeftButton);
    QCOMPARE(asked, 1);
    const QString text = pdfText(chooser.path);
    QCOMPARE(text.contains(QStringLiteral("person0@example.org")), printed);
    // When the answers stay out, the report says so, and a reader does not take the question for
    // unanswered.
    QCOMPARE(text.contains(QStringLiteral("Answers left out: email addresses identify people.")),
             !printed);
    int pages = 0;
    // Counts the pages until one comes back empty. Ten is the limit if that never happens.
    while (pages < 10 && !pdfPage(chooser.path, pages + 1).trimmed().isEmpty())
        ++pages;
    QVERIFY(pages >= 2);
    // The total has to be right from page 1 on, so the report must know its number of pages before
    // the first footer is written.
    for (int page = 1; page <= pages; ++page)
        QVERIFY2(pdfPage(chooser.path, page)
                     .contains(QStringLiteral("Page %1 of %2").arg(page).arg(pages)),
                 qPrintable(pdfPage(chooser.path, page)));

    // Without an answered email question nothing is asked.
    auto plain = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    QTest::mouseClick(child<QPushButton>(plain.get(), "exportReportButton"), Qt::LeftButton);
    // The count stays at 1 from the first report: this form has no email question, so there was
    // nothing to ask.
    QCOMPARE(asked, 1);
}

void TestResponsesDialog::reportIsPrintedDarkOnWhite_data() {
    QTest::addColumn<bool>("dark");
    QTest::newRow("light windows") << false;
    QTest::newRow("dark windows") << true;
}

// The report is paper: its text is dark on white in either appearance of the windows.
void TestResponsesDialog::reportIsPrintedDarkOnWhite() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        QSKIP("pdftoppm (poppler-utils) is not installed");
    QFETCH(bool, dark);
    Style::Theme::instance()->setChoice(dark ? Style::AppearanceChoice::Dark
                                             : Style::AppearanceChoice::Light);
    // The appearance is shared by all windows of the run, so it goes back to the system's choice
    // however the test ends.
    const auto restore =
        qScopeGuard([] { Style::Theme::instance()->setChoice(Style::AppearanceChoice::System); });
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    chooser.path = dir->filePath(QStringLiteral("paper.pdf"));
    QTest::mouseClick(child<QPushButton>(dialog.get(), "exportReportButton"), Qt::LeftButton);
    QVERIFY(QFile::exists(chooser.path));
    QProcess tool;
    // Has no extension: with -singlefile pdftoppm adds ".png" and no page number, which is the
    // name read below.
    const QString picture = dir->filePath(QStringLiteral("paper"));
    tool.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("40"),
                QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                QStringLiteral("1"), QStringLiteral("-singlefile"), chooser.path, picture});
    QVERIFY(tool.waitForFinished(30000) && tool.exitCode() == 0);
    const QImage page(picture + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    // The title and the text: enough nearly black pixels, and nothing light but the paper.
    int darkPixels = 0;
    // Each comparison adds 1 or 0. Forty dots per inch keep the picture small and still leave well
    // over 200 dark pixels for the text.
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            darkPixels += QColor(page.pixel(x, y)).lightness() < 60;
    QVERIFY2(darkPixels > 200, qPrintable(QString::number(darkPixels)));
    // A pixel near the corner lies in the margin, where a dark window's background would show if
    // it had been painted.
    QCOMPARE(QColor(page.pixel(2, 2)), QColor(Qt::white));
}

// A question's heading never ends a page alone, and a count row is never cut: every page ends
// with a count row or a line, never with a heading or its answered line.
void TestResponsesDialog::reportKeepsHeadingsWithTheirRows() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    QJsonArray questions;
    QJsonObject answers;
    // Fourteen questions, each with a title, an answered line and four rows, so page breaks have
    // to fall somewhere between them.
    for (int q = 0; q < 14; ++q) {
        const QString id = QStringLiteral("q%1").arg(q);
        questions.append(QJsonObject{{"id", id},
                                     {"type", "choice"},
                                     {"label", QStringLiteral("Question %1").arg(q)},
                                     {"options", QJsonArray{"One", "Two", "Three", "Four"}}});
        answers.insert(id, "Two");
    }
    auto dialog = openDialog(questions, QJsonArray{QJsonObject{{"answers", answers}}});
    chooser.path = dir->filePath(QStringLiteral("report.pdf"));
    QTest::mouseClick(child<QPushButton>(dialog.get(), "exportReportButton"), Qt::LeftButton);
    int pages = 0;
    QStringList titlesSeen;
    for (int page = 1; page <= 10; ++page) {
        const QString text = pdfPage(chooser.path, page);
        if (text.trimmed().isEmpty())
            break;
        ++pages;
        QStringList lines;
        // Blank lines are dropped and runs of spaces reduced to one, so the last entries are the
        // last printed lines, whatever the layout.
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (!line.trimmed().isEmpty())
                lines << line.simplified();
        QVERIFY(lines.size() >= 2);
        QVERIFY2(lines.last().startsWith(QStringLiteral("Page %1 of").arg(page)),
                 qPrintable(lines.last()));
        // The last line is the page number, so the one before it is where the contents of the page
        // end.
        const QString last = lines.at(lines.size() - 2);
        QVERIFY2(!last.startsWith(QStringLiteral("Question")) && !last.contains("answered"),
                 qPrintable(QStringLiteral("page %1 ends with “%2”").arg(page).arg(last)));
        for (const QString& line : lines)
            if (line.startsWith(QStringLiteral("Question ")))
                titlesSeen << line;
    }
    QVERIFY2(pages >= 2, "the fixture should fill more than a page");
    // All fourteen titles, each once: none was lost at a page break or printed again on the next
    // page.
    QCOMPARE(titlesSeen.size(), 14);
}

void TestResponsesDialog::exportWritesTheTable() {
    auto dialog = openDialog(jsonArray(kQuestions), jsonArray(kResponses));
    // Also while the summary is in front.
    QCOMPARE(exportAndCollectWarning(*dialog), QString());
    QCOMPARE(chooser.calls, 1);
    QCOMPARE(chooser.parent, dialog.get());
    QCOMPARE(chooser.caption, QStringLiteral("Export CSV"));
    QCOMPARE(chooser.suggested, QStringLiteral("Team survey-responses.csv"));
    QCOMPARE(chooser.filter, QStringLiteral("CSV (*.csv)"));
    QCOMPARE(readFile(chooser.path),
             QByteArray("\"Submitted\",\"Colours & <i>shades</i>\",\"Stars\",\"Short answer\"\n"
                        "\"<b>2025-01-02</b>\",\"Red, Blue\",\"4\",\"<img src='/etc/hostname'>\"\n"
                        "\"2025-01-03\",\"Red, <u>Green</u>\",\"5\",\"plain\"\n"));
    // Nothing left beside it.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"out.csv"}));

    // The name follows the title source, unchanged.
    dialog->setTitleSource([] { return QStringLiteral("a/b:c"); });
    exportAndCollectWarning(*dialog);
    QCOMPARE(chooser.suggested, QStringLiteral("a/b:c-responses.csv"));
}

void TestResponsesDialog::exportSaysWhatItWrote() {
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    auto* status = child<QLabel>(dialog.get(), "exportStatus");
    QVERIFY(!status->isVisible());
    exportAndCollectWarning(*dialog);
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(),
             QStringLiteral("Exported 4 responses to ") + QDir::toNativeSeparators(chooser.path));
    // The next save dialog starts where this one wrote.
    QCOMPARE(ResponsesDialog::exportFolder(), QFileInfo(chooser.path).absolutePath());

    QTest::mouseClick(child<QRadioButton>(dialog.get(), "individualRadio"), Qt::LeftButton);
    filterBy(*dialog, QStringLiteral("red"));
    chooser.path = dir->filePath(QStringLiteral("shown.csv"));
    QTest::mouseClick(child<QPushButton>(dialog.get(), "exportShownButton"), Qt::LeftButton);
    // The suffix keeps the part from being suggested under the name of the full export.
    QCOMPARE(chooser.suggested, QStringLiteral("Team survey-responses-filtered.csv"));
    QCOMPARE(status->text(),
             QStringLiteral("Exported 2 responses to ") + QDir::toNativeSeparators(chooser.path));
    // "Export CSV" writes every response while the filter still shows two, and counts them all.
    chooser.path = dir->filePath(QStringLiteral("all.csv"));
    QCOMPARE(exportAndCollectWarning(*dialog), QString());
    QCOMPARE(status->text(),
             QStringLiteral("Exported 4 responses to ") + QDir::toNativeSeparators(chooser.path));
    // A cancelled export leaves the last message.
    const QString before = status->text();
    // An empty path is a cancelled save dialog. Nothing was written, so the earlier message still
    // holds.
    chooser.path.clear();
    exportAndCollectWarning(*dialog);
    QCOMPARE(status->text(), before);
}

// The folder goes into the per-user settings, so the next run starts there too; one that has been
// removed since is not offered.
void TestResponsesDialog::exportFolderIsKeptWhileItExists() {
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    // A folder of its own, so it can be deleted in the middle of the test while the shared one
    // stays.
    auto later = std::make_unique<QTemporaryDir>();
    chooser.path = later->filePath(QStringLiteral("out.csv"));
    exportAndCollectWarning(*dialog);
    QCOMPARE(QSettings(kSettingsOrg, kSettingsApp).value("exportFolder").toString(),
             QFileInfo(chooser.path).absolutePath());
    QCOMPARE(ResponsesDialog::exportFolder(), QFileInfo(chooser.path).absolutePath());
    // Deletes the folder from the disk while the setting still names it. The next call has to
    // notice and fall back to the documents folder made in initTestCase().
    later.reset();
    QCOMPARE(ResponsesDialog::exportFolder(),
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void TestResponsesDialog::reportHoldsTheSummaryAsText() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses),
                             QStringLiteral("Visitor survey <2026>"));
    chooser.path = dir->filePath(QStringLiteral("report.pdf"));
    QTest::mouseClick(child<QPushButton>(dialog.get(), "exportReportButton"), Qt::LeftButton);
    QCOMPARE(chooser.caption, QStringLiteral("Export report"));
    QCOMPARE(chooser.suggested, QStringLiteral("Visitor survey <2026>-report.pdf"));
    QCOMPARE(chooser.filter, QStringLiteral("PDF (*.pdf)"));
    // A PDF file starts with this signature, so the check holds without any tool to read the rest.
    QVERIFY(readFile(chooser.path).startsWith("%PDF-"));
    QCOMPARE(labelText(dialog.get(), "exportStatus"),
             QStringLiteral("Exported the report to ") + QDir::toNativeSeparators(chooser.path));
    // pdftotext -layout keeps a row's text, bar and count on one line.
    const QString text = pdfText(chooser.path).simplified();
    for (const char* expected :
         {"Visitor survey <2026>", "4 responses", "Responses over time",
          "Busiest day: Thu 10 Dec 2026 · 1 response · 1 without a date", "Colours",
          "3 of 4 answered", "Red 2 · 67%", "Blue 1 · 33%", "Green 1 · 33%", "more than 100%",
          "Stars", "Average 3.7 · 3 responses", "5 1 · 33%", "Notes", "• first",
          "• second <b>bold</b>", "• fourth"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)),
                 qPrintable(
                     QStringLiteral("missing “%1” in: %2").arg(QString::fromUtf8(expected), text)));

    // Over a filter, the report says so and counts the shown responses.
    QTest::mouseClick(child<QRadioButton>(dialog.get(), "individualRadio"), Qt::LeftButton);
    // Only the third response names Green, which makes it 1 of 1 and so 100%.
    filterBy(*dialog, QStringLiteral("green"));
    QTest::mouseClick(child<QPushButton>(dialog.get(), "exportReportButton"), Qt::LeftButton);
    const QString filtered = pdfText(chooser.path).simplified();
    QVERIFY2(filtered.contains(QStringLiteral("1 of 4 responses Filtered by text: ‘green’")),
             qPrintable(filtered));
    QVERIFY(filtered.contains(QStringLiteral("Green 1 · 100%")));
}

// In a right-to-left window the report reads from the right: a count row's label sits at the right
// end of its line, its count at the left; the form's own English text keeps reading left to right.
void TestResponsesDialog::rightToLeftReportMirrorsItsBars() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    // Set on the window alone. The report takes its direction from there and not from the language
    // of the texts.
    dialog->setLayoutDirection(Qt::RightToLeft);
    chooser.path = dir->filePath(QStringLiteral("report.pdf"));
    QTest::mouseClick(child<QPushButton>(dialog.get(), "exportReportButton"), Qt::LeftButton);
    const QStringList lines = pdfText(chooser.path).split(QLatin1Char('\n'));
    const auto lineWith = [&lines](const QString& text) {
        for (const QString& line : lines)
            if (line.contains(text))
                return line.simplified();
        return QString();
    };
    // Read from the right, as the window shows it: "Red", its bar, then 2 and its share.
    QCOMPARE(lineWith(QStringLiteral("Red")), QStringLiteral("67% · 2 Red"));
    QCOMPARE(lineWith(QStringLiteral("• second")), QStringLiteral("• second <b>bold</b>"));
}

// Arabic letters take their joining forms in the report's face, and "fi" stays two letters.
void TestResponsesDialog::reportFontJoinsArabicWithoutLatinLigatures() {
    // Lays the text out as a painter would and returns the glyphs chosen. Their number shows a
    // ligature, and their indexes show which form of a letter was used.
    const auto glyphs = [](const QFont& font, const QString& text) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        layout.createLine();
        layout.endLayout();
        QList<quint32> indexes;
        for (const QGlyphRun& run : layout.glyphRuns())
            indexes += run.glyphIndexes();
        return indexes;
    };
    const QFont plain(QStringLiteral("DejaVu Sans"));
    // The plain face has to draw "fi" as one glyph and change beh when it is joined. Without both,
    // the checks below would pass for any font, so the test is skipped.
    if (glyphs(plain, QStringLiteral("fi")).size() != 1 ||
        glyphs(plain, QStringLiteral("\u0628")) ==
            glyphs(plain, QStringLiteral("\u0628\u0628")).mid(0, 1))
        QSKIP("the face here has no fi ligature or no Arabic joining to leave out");
    const QFont report = reportFont(plain);
    // Two glyphs mean that the ligature is off, so text copied or searched in the report has both
    // letters.
    QCOMPARE(glyphs(report, QStringLiteral("fi")).size(), 2);
    // Beh alone and beh joined to a second one are different glyphs.
    const QList<quint32> alone = glyphs(report, QStringLiteral("\u0628"));
    const QList<quint32> joined = glyphs(report, QStringLiteral("\u0628\u0628"));
    QCOMPARE(alone.size(), 1);
    QCOMPARE(joined.size(), 2);
    // Neither glyph of the pair may be the one for beh alone, which would mean that letters stand
    // side by side unjoined.
    QVERIFY(!joined.contains(alone.first()));
}

void TestResponsesDialog::unwritableReportIsReported() {
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    // The folder "missing" does not exist, so the file cannot be created there, whatever rights
    // the user has.
    chooser.path = dir->filePath(QStringLiteral("missing/report.pdf"));
    QString seen;
    // The helper for warnings clicks "Export CSV", so the box is answered here for the report's
    // button.
    const ModalAnswer<QMessageBox> warning([&seen](QMessageBox* box) {
        seen = box->windowTitle() + QLatin1Char('|') + box->text();
        box->accept();
    });
    QTest::mouseClick(child<QPushButton>(dialog.get(), "exportReportButton"), Qt::LeftButton);
    QVERIFY2(seen.startsWith(QStringLiteral("Export report|Couldn't export the responses to “") +
                             QDir::toNativeSeparators(chooser.path)),
             qPrintable(seen));
    QVERIFY(!QFile::exists(chooser.path));
    QVERIFY(!child<QLabel>(dialog.get(), "exportStatus")->isVisible());
}

void TestResponsesDialog::cancelledExportWritesNothing() {
    auto dialog = openDialog(jsonArray(kQuestions), jsonArray(kResponses), QString());
    chooser.path.clear();
    QCOMPARE(exportAndCollectWarning(*dialog), QString());
    // The chooser was asked, since the cancel comes from its answer. An empty title leaves just
    // the suffix as the suggested name.
    QCOMPARE(chooser.suggested, QStringLiteral("-responses.csv"));
    QVERIFY(QDir(dir->path()).isEmpty());
}

void TestResponsesDialog::secondExportReplacesTheFirst() {
    auto bigger = openDialog(jsonArray(kQuestions), jsonArray(kResponses));
    exportAndCollectWarning(*bigger);
    // Without questions the table has the submitted column only. The file is shorter than the
    // first, so old text left at its end would show.
    auto smaller = openDialog(QJsonArray(), jsonArray(R"([{"at":"x"}])"));
    QCOMPARE(exportAndCollectWarning(*smaller), QString());
    QCOMPARE(readFile(chooser.path), QByteArray("\"Submitted\"\n\"x\"\n"));
}

void TestResponsesDialog::unopenableFileIsReported() {
    auto dialog = openDialog(jsonArray(kQuestions), jsonArray(kResponses));
    // A successful export first, which puts a message on the screen that the failed one has to
    // take away.
    QCOMPARE(exportAndCollectWarning(*dialog), QString());
    QVERIFY(child<QLabel>(dialog.get(), "exportStatus")->isVisible());
    chooser.path = dir->filePath(QStringLiteral("missing/out.csv"));
    const QString warning = exportAndCollectWarning(*dialog);
    QVERIFY2(warning.startsWith(QStringLiteral("Export CSV|Couldn't export the responses to “") +
                                QDir::toNativeSeparators(chooser.path) + QStringLiteral("”.\n")),
             qPrintable(warning));
    // The text goes on after the line break, where the reason for the failure stands.
    QVERIFY2(warning.size() > warning.indexOf(QLatin1Char('\n')) + 1, "no reason given");
    // The helper adds this marker when the box is not set to plain text.
    QVERIFY(!warning.contains(QStringLiteral("not plain text")));
    QVERIFY(!QFile::exists(chooser.path));
    // The earlier export's message does not stay to read as this one's.
    QVERIFY(!child<QLabel>(dialog.get(), "exportStatus")->isVisible());
}

void TestResponsesDialog::failedWriteKeepsTheEarlierFile() {
#ifndef Q_OS_UNIX
    QSKIP("needs a file size limit to make writes fail");
#else
    // An earlier export, then one that the system stops part way (file size limit).
    auto small = openDialog(QJsonArray(), jsonArray(R"([{"at":"first"}])"));
    QCOMPARE(exportAndCollectWarning(*small), QString());
    const QByteArray earlier = readFile(chooser.path);
    QCOMPARE(earlier, QByteArray("\"Submitted\"\n\"first\"\n"));

    QJsonArray many;
    // With about 24 bytes a row this makes well over 400 KB, several times the limit set below.
    for (int i = 0; i < 20000; ++i)
        many.append(QJsonObject{{"at", QStringLiteral("response number %1").arg(i)}});
    auto large = openDialog(QJsonArray(), many);

    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limited = previous;
    // Lowers the soft limit to 64 KB and keeps the hard one, because a process without privileges
    // may raise the soft limit again only up to the hard limit.
    limited.rlim_cur = 64 * 1024;
    // Crossing the limit sends SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that the export can report.
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    // The result is kept and checked after the limit and the handler are back, since a failing
    // check returns at once and would leave later tests with the limit.
    const QString warning = exportAndCollectWarning(*large);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY2(warning.startsWith(QStringLiteral("Export CSV|Couldn't export the responses to")),
             qPrintable(warning));
    // The earlier export is intact although the new one had started writing, so the target is
    // replaced only once the new contents are complete.
    QCOMPARE(readFile(chooser.path), earlier);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"out.csv"}));
#endif
}

QTEST_MAIN(TestResponsesDialog)
#include "tst_responsesdialog.moc"
