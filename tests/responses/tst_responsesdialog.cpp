// The responses window: header, pages, summary panels, the table, and "Export CSV" to files.
#include "modalanswer.h"
#include "responsestesting.h"

#include "responses/elidingheader.h"
#include "responses/responsesdialog.h"
#include "responses/responsesreport.h"
#include "responses/responsestablemodel.h"
#include "service/settingsstore.h"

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
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>
#include <QWheelEvent>

#include <memory>

#include <time.h>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#endif

namespace {

const char* const kQuestions = R"([
    {"id":"c","type":"checkbox","label":"Colours & <i>shades</i>","options":["Red","Blue"]},
    {"id":"r","type":"rating","label":"Stars"},
    {"id":"s","type":"short_text","label":""}])";
const char* const kResponses = R"([
    {"at":"<b>2025-01-02</b>","answers":{"c":"Red, Blue","r":4,"s":"<img src='/etc/hostname'>"}},
    {"at":"2025-01-03","answers":{"c":"Red, <u>Green</u>","r":"5","s":"plain"}}])";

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

template <typename T> T* child(QWidget* parent, const char* name) {
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

// What the chooser was asked, and the path it answers.
struct Chooser {
    QString path;
    int calls = 0;
    QWidget* parent = nullptr;
    QString caption, suggested, filter;
};

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Clicks "Export CSV" and, when a warning comes up, records it and closes it.
QString exportAndCollectWarning(ResponsesDialog& dialog) {
    QString seen;
    const ModalAnswer<QMessageBox> warning([&seen](QMessageBox* box) {
        seen = box->windowTitle() + QLatin1Char('|') + box->text();
        if (box->textFormat() != Qt::PlainText)
            seen += QStringLiteral("|not plain text");
        box->accept();
    });
    child<QPushButton>(&dialog, "exportButton")->click();
    return seen;
}

// The rows of a choice question's counts as "text count/maximum hRowHeight", in view order.
QStringList countRows(QWidget* box) {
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
const char* const kTimedResponses = R"([
    {"at":"2026-12-10T08:00:00Z","answers":{"c":"Red, Blue","r":5,"s":"first"}},
    {"at":"2026-12-12T09:00:00Z","answers":{"c":"Red","r":4,"s":"second <b>bold</b>"}},
    {"at":"2026-12-12T18:40:00Z","answers":{"c":"Green","r":2}},
    {"at":"not a time","answers":{"s":"fourth"}}])";

// The rows of a counts view as "text share-text".
QStringList shareRows(QTableView* view) {
    QStringList rows;
    const QAbstractItemModel* model = view->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data().toString() + QLatin1Char(' ') +
                    model->index(row, 1).data(Qt::UserRole + 2).toString();
    return rows;
}

QString labelText(QWidget* parent, const char* name) {
    auto* label = parent->findChild<QLabel*>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QLatin1String(name));
}

// Runs pdftotext on a PDF file: its text, or empty when the tool is missing.
QString pdfText(const QString& path) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return QString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The question panels of the summary page, in order.
QList<QGroupBox*> questionBoxes(QWidget* page) {
    QList<QGroupBox*> boxes;
    for (QGroupBox* box : page->findChildren<QGroupBox*>())
        if (box->objectName() == QLatin1String("questionBox"))
            boxes << box;
    return boxes;
}

// The title a question panel shows.
QString boxTitle(QGroupBox* box) {
    auto* title = box->findChild<QLabel*>(QStringLiteral("questionTitle"));
    return title ? title->text() : QStringLiteral("<no title>");
}

// Types text into the filter field and waits until the table applies it.
void filterBy(ResponsesDialog& dialog, const QString& text) {
    auto* edit = child<QLineEdit>(&dialog, "filterEdit");
    edit->clear();
    QTest::keyClicks(edit, text);
    QTRY_COMPARE(dialog.tableModel()->filter(), text);
}

} // namespace

class TestResponsesDialog : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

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
    Chooser chooser;
    std::unique_ptr<QTemporaryDir> dir;
};

void TestResponsesDialog::initTestCase() {
    // Times show in local time: a zone half an hour off UTC shows that they are converted.
    qputenv("TZ", "Asia/Kolkata");
    tzset();
    // The first export dialog starts in the Documents folder.
    QCOMPARE(ResponsesDialog::exportFolder(),
             QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

void TestResponsesDialog::init() {
    dir = std::make_unique<QTemporaryDir>();
    chooser = Chooser();
    chooser.path = dir->filePath(QStringLiteral("out.csv"));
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

void TestResponsesDialog::cleanup() {
    ResponsesDialog::pathChooser = nullptr;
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
    QTest::newRow("one") << QByteArray(R"([{"answers":{}}])") << ""
                         << "<b>1 response</b>"
                         << "Responses — ";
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
    QCOMPARE(dialog->size(), QSize(820, 560));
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
    const auto tipAt = [](QWidget* over, const QPoint& at) {
        QToolTip::hideText();
        QHelpEvent help(QEvent::ToolTip, at, over->mapToGlobal(at));
        QApplication::sendEvent(over, &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    auto* counts = dialog->findChild<QTableView*>(QStringLiteral("countsView"));
    QCOMPARE(counts->model()->index(2, 0).data().toString(), QStringLiteral("<u>Green</u>"));
    QCOMPARE(tipAt(counts->viewport(), counts->visualRect(counts->model()->index(2, 0)).center()),
             Qt::convertFromPlainText(QStringLiteral("<u>Green</u>")));

    QTest::mouseClick(child<QRadioButton>(dialog.get(), "individualRadio"), Qt::LeftButton);
    auto* table = child<QTableView>(dialog.get(), "responsesTable");
    QCOMPARE(tipAt(table->viewport(), table->visualRect(table->model()->index(0, 0)).center()),
             Qt::convertFromPlainText(QStringLiteral("<b>2025-01-02</b>")));
    QHeaderView* header = table->horizontalHeader();
    const QPoint section(header->sectionViewportPosition(1) + 5, header->height() / 2);
    QCOMPARE(tipAt(header->viewport(), section),
             Qt::convertFromPlainText(QStringLiteral("Colours & <i>shades</i>")));
}

void TestResponsesDialog::summaryPanelsShowAnswersAsText() {
    auto dialog = openDialog(jsonArray(kQuestions), jsonArray(kResponses));
    auto* page = qobject_cast<QScrollArea*>(
        child<QStackedWidget>(dialog.get(), "responsesStack")->widget(0));
    QVERIFY(page->widgetResizable());
    const QList<QGroupBox*> boxes = questionBoxes(page);
    QCOMPARE(boxes.size(), 3);
    // "&" is no mnemonic, markup in a question text is no markup.
    QCOMPARE(boxTitle(boxes[0]), QStringLiteral("Colours & <i>shades</i>"));
    QCOMPARE(boxTitle(boxes[1]), QStringLiteral("Stars"));
    QCOMPARE(boxTitle(boxes[2]), QStringLiteral("Short answer"));

    QCOMPARE(countRows(boxes[0]),
             QStringList({"Red 2/2 h22", "Blue 1/2 h22", "<u>Green</u> 1/2 h22"}));
    QVERIFY(boxes[0]->findChildren<QProgressBar*>().isEmpty());

    QStringList texts;
    for (QGroupBox* box : boxes) {
        for (QLabel* label : box->findChildren<QLabel*>()) {
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->text()));
            if (label->objectName() == QLatin1String("summaryLine"))
                texts << label->text();
        }
    }
    QCOMPARE(texts,
             QStringList({"Average 4.5 · 2 responses", "• <img src='/etc/hostname'>", "• plain"}));
}

void TestResponsesDialog::tableShowsEveryResponse() {
    auto dialog = openDialog(jsonArray(kQuestions), jsonArray(kResponses));
    auto* table = child<QTableView>(dialog.get(), "responsesTable");
    QAbstractItemModel* model = table->model();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->columnCount(), 4);
    QStringList headers;
    for (int column = 0; column < model->columnCount(); ++column)
        headers << model->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers,
             QStringList({"Submitted", "Colours & <i>shades</i>", "Stars", "Short answer"}));
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("<b>2025-01-02</b>"));
    QCOMPARE(model->index(0, 3).data().toString(), QStringLiteral("<img src='/etc/hostname'>"));
    QCOMPARE(model->index(1, 2).data().toString(), QStringLiteral("5"));

    QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
    for (int section = 0; section < model->columnCount(); ++section)
        QCOMPARE(table->horizontalHeader()->sectionResizeMode(section), QHeaderView::Interactive);
    QVERIFY(!table->isSortingEnabled());

    // Editing keys do nothing.
    QTest::mouseClick(child<QRadioButton>(dialog.get(), "individualRadio"), Qt::LeftButton);
    table->setCurrentIndex(model->index(1, 3));
    table->setFocus();
    QTest::keyClick(table, Qt::Key_F2);
    QTest::keyClicks(table, "x");
    QVERIFY(!table->indexWidget(model->index(1, 3)));
    QCOMPARE(model->index(1, 3).data().toString(), QStringLiteral("plain"));
}

// A free-text answer to a choice question: one row per distinct piece, in key order, without a
// widget per row.
void TestResponsesDialog::manyDistinctAnswersCostNoWidgets() {
    const QJsonArray questions = jsonArray(R"([{"id":"c","type":"choice","options":["b"]}])");
    QJsonArray responses;
    for (int i = 0; i < 3000; ++i)
        responses.append(QJsonObject{
            {"answers",
             QJsonObject{{"c", QStringLiteral("a%1").arg(i % 2000, 4, 10, QChar('0'))}}}});
    auto dialog = openDialog(questions, responses);
    auto* box = child<QGroupBox>(dialog.get(), "questionBox");
    const QStringList rows = countRows(box);
    QCOMPARE(rows.size(), 2001);
    QCOMPARE(rows.first(), QStringLiteral("b 0/2 h22"));
    QCOMPARE(rows.at(1), QStringLiteral("a0000 2/2 h22"));
    QCOMPARE(rows.last(), QStringLiteral("a1999 1/2 h22"));
    QVERIFY(dialog->findChildren<QWidget*>().size() < 100);
    // A dozen rows in view, the rest by scrolling.
    auto* view = box->findChild<QTableView*>(QStringLiteral("countsView"));
    QCOMPARE(view->height(), 12 * 22);
    QTest::mouseClick(child<QRadioButton>(dialog.get(), "summaryRadio"), Qt::LeftButton);
    QWheelEvent wheel(QPointF(10, 10), view->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &wheel);
    QVERIFY(view->verticalScrollBar()->value() > 0);
}

void TestResponsesDialog::filterKeepsMatchingRows_data() {
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QByteArray>("shown"); // the file "Export shown" writes, after its header

    QTest::newRow("none") << ""
                          << "<b>3 responses</b>" << QByteArray();
    QTest::newRow("any column, any case")
        << "RED"
        << "<b>2 of 3 responses</b>"
        << QByteArray("\"2025-01-02\",\"Red, Blue\",\"4\",\"'=cmd\"\n"
                      "\"2025-01-03\",\"red\",\"5\",\"\"\n");
    QTest::newRow("submitted column")
        << "01-04"
        << "<b>1 of 3 responses</b>" << QByteArray("\"2025-01-04\",\"\",\"\",\"café\"\n");
    QTest::newRow("non-ASCII, any case")
        << "CAFÉ"
        << "<b>1 of 3 responses</b>" << QByteArray("\"2025-01-04\",\"\",\"\",\"café\"\n");
    // The guard belongs to the file, not to the text.
    QTest::newRow("formula text") << "=cmd"
                                  << "<b>1 of 3 responses</b>"
                                  << QByteArray("\"2025-01-02\",\"Red, Blue\",\"4\",\"'=cmd\"\n");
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
    QCOMPARE(exportShown->isEnabled(), !filter.isEmpty());
    const QByteArray head =
        "\"Submitted\",\"Colours & <i>shades</i>\",\"Stars\",\"Short answer\"\n";

    // "Export CSV" still writes every response.
    exportAndCollectWarning(*dialog);
    QCOMPARE(readFile(chooser.path).count('\n'), 4);
    if (filter.isEmpty())
        return;
    QTest::mouseClick(exportShown, Qt::LeftButton);
    QCOMPARE(chooser.caption, QStringLiteral("Export shown"));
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
    for (int q = 0; q < 30; ++q)
        questions.append(QJsonObject{{"id", QString::number(q)}, {"type", "short_text"}});
    for (int r = 0; r < 300; ++r)
        responses.append(QJsonObject{{"at", QStringLiteral("r%1").arg(r)},
                                     {"answers", QJsonObject{{"0", r % 2 ? "odd" : "even"}}}});
    auto dialog = openDialog(questions, responses);
    int refreshes = 0;
    dialog->setRefresher([&] {
        ++refreshes;
        responses.append(QJsonObject{{"at", "new"}, {"answers", QJsonObject{{"0", "odd"}}}});
        return std::optional<ResponseTable>(tableOf(questions, responses));
    });
    auto* table = child<QTableView>(dialog.get(), "responsesTable");
    auto* summary = child<QScrollArea>(dialog.get(), "summaryPage");
    QScrollBar* bar = individual ? table->verticalScrollBar() : summary->verticalScrollBar();
    if (individual) {
        QTest::mouseClick(child<QRadioButton>(dialog.get(), "individualRadio"), Qt::LeftButton);
        filterBy(*dialog, QStringLiteral("ODD"));
    }
    QTRY_VERIFY(bar->maximum() > 40);
    bar->setValue(40);

    QTest::keyClick(dialog.get(), Qt::Key_F5);
    QCOMPARE(refreshes, 1);
    QCOMPARE(child<QStackedWidget>(dialog.get(), "responsesStack")->currentIndex(),
             individual ? 1 : 0);
    QCOMPARE(bar->value(), 40);
    if (individual) {
        QCOMPARE(child<QLineEdit>(dialog.get(), "filterEdit")->text(), QStringLiteral("ODD"));
        QCOMPARE(child<QLabel>(dialog.get(), "countLabel")->text(),
                 QStringLiteral("<b>151 of 301 responses</b>"));
        QCOMPARE(table->model()->index(150, 0).data().toString(), QStringLiteral("new"));
    } else {
        QCOMPARE(child<QLabel>(dialog.get(), "countLabel")->text(),
                 QStringLiteral("<b>301 responses</b>"));
    }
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
    QCOMPARE(shareRows(boxes[0]->findChild<QTableView*>()),
             QStringList({"Red 2 · 67%", "Blue 1 · 33%", "Green 1 · 33%"}));
    // A rating: its distribution above its average; no note about several choices.
    QCOMPARE(labelText(boxes[1], "answeredLine"), QStringLiteral("3 of 4 answered"));
    QVERIFY(!boxes[1]->findChild<QLabel*>(QStringLiteral("sharesNote")));
    auto* ratings = boxes[1]->findChild<QTableView*>();
    QCOMPARE(shareRows(ratings),
             QStringList({"1 0 · 0%", "2 1 · 33%", "3 0 · 0%", "4 1 · 33%", "5 1 · 33%"}));
    QVERIFY(ratings->geometry().bottom() < boxes[1]->findChild<QLabel*>("summaryLine")->y());
    QCOMPARE(labelText(boxes[2], "answeredLine"), QStringLiteral("3 of 4 answered"));

    // Every bar starts at the same x, clear of the longest text.
    const QList<QTableView*> views =
        dialog->findChildren<QTableView*>(QStringLiteral("countsView"));
    QCOMPARE(views.size(), 2);
    QCOMPARE(views[0]->columnWidth(0), views[1]->columnWidth(0));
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
    QCOMPARE(shareRows(boxes[0]->findChild<QTableView*>()),
             QStringList({"Red 2 · 100%", "Blue 1 · 50%", "Green 0 · 0%"}));
    QCOMPARE(labelText(boxes[1], "summaryLine"), QStringLiteral("Average 4.5 · 2 responses"));
    QCOMPARE(labelText(page, "timelineLine"),
             QStringLiteral("Busiest day: Thu 10 Dec 2026 · 1 response"));

    filterBy(*dialog, QStringLiteral("fourth"));
    QCOMPARE(labelText(page, "summaryHeader"), QStringLiteral("Summary of 1 of 4 responses"));
    QCOMPARE(labelText(page, "timelineLine"),
             QStringLiteral("No dated responses. · 1 without a date"));
    QVERIFY(!page->findChild<QWidget*>(QStringLiteral("timelineChart")));

    filterBy(*dialog, QString());
    QCOMPARE(labelText(page, "summaryHeader"), QStringLiteral("Summary of 4 responses"));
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
    QVERIFY(chart->mapTo(page, QPoint()).y() <
            questionBoxes(page).first()->mapTo(page, QPoint()).y());
}

void TestResponsesDialog::tableShowsLocalTime() {
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    auto* table = child<QTableView>(dialog.get(), "responsesTable");
    QAbstractItemModel* model = table->model();
    QCOMPARE(model->index(0, 0).data().toString(), QStringLiteral("10 Dec 2026, 13:30"));
    QCOMPARE(model->index(2, 0).data().toString(), QStringLiteral("13 Dec 2026, 00:10"));
    QCOMPARE(model->index(0, 0).data(Qt::ToolTipRole).toString(),
             QStringLiteral("2026-12-10T08:00:00Z"));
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
    const QJsonArray questions = QJsonArray{QJsonObject{
        {"id", "q"}, {"type", "choice"}, {"label", longTitle}, {"options", QJsonArray{"Yes"}}}};
    auto dialog = openDialog(
        questions, QJsonArray{QJsonObject{{"answers", QJsonObject{{"q", "Yes"}}}}}, longTitle);
    // The summary wraps the title inside the page, which does not scroll sideways.
    auto* page = child<QScrollArea>(dialog.get(), "summaryPage");
    auto* title = questionBoxes(page).first()->findChild<QLabel*>(QStringLiteral("questionTitle"));
    QCOMPARE(title->text(), longTitle);
    QVERIFY(title->wordWrap());
    QVERIFY(title->height() > title->fontMetrics().height() * 3 / 2);
    QVERIFY(!page->horizontalScrollBar()->isVisible());
    // The table's header shows its start and "…"; the tooltip holds all of it.
    auto* header = qobject_cast<ElidingHeader*>(
        child<QTableView>(dialog.get(), "responsesTable")->horizontalHeader());
    QVERIFY(header);
    const QString shown = header->shownText(1);
    QVERIFY2(shown.endsWith(QChar(0x2026)) && longTitle.startsWith(shown.chopped(1)),
             qPrintable(shown));
    QCOMPARE(header->model()->headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), longTitle);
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
    QTest::newRow("last, past the end") << ""
                                        << "nnnnn"
                                        << "Response 4 of 4"
                                        << "fourth" << true << false;
    QTest::newRow("back before the start") << ""
                                           << "npp"
                                           << "Response 1 of 4"
                                           << "first" << false << true;
    QTest::newRow("keys") << ""
                          << "rrld"
                          << "Response 3 of 4"
                          << "13 Dec 2026, 00:10" << true << true;
    QTest::newRow("page up") << ""
                             << "ddu"
                             << "Response 2 of 4"
                             << "second" << true << true;
    QTest::newRow("filtered") << "red"
                              << "n"
                              << "Response 2 of 2"
                              << "second" << true << false;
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
            if (next->isEnabled())
                QTest::mouseClick(next, Qt::LeftButton);
            break;
        case 'p':
            if (previous->isEnabled())
                QTest::mouseClick(previous, Qt::LeftButton);
            break;
        case 'r':
            QTest::keyClick(text, Qt::Key_Right, Qt::AltModifier);
            break;
        case 'l':
            QTest::keyClick(text, Qt::Key_Left, Qt::AltModifier);
            break;
        case 'd':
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
    if (!answer.isEmpty()) {
        // Question, then answer as plain text: markup stays text.
        QVERIFY(shown.startsWith(QStringLiteral("Submitted\n")));
        QVERIFY(shown.contains(QStringLiteral("Notes\n")));
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    }
}

void TestResponsesDialog::responseViewOpensOnSelectedRow() {
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    QTest::mouseClick(child<QRadioButton>(dialog.get(), "individualRadio"), Qt::LeftButton);
    auto* table = child<QTableView>(dialog.get(), "responsesTable");
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier,
                      table->visualRect(table->model()->index(2, 1)).center());
    auto* toggle = child<QPushButton>(dialog.get(), "responseViewButton");
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(labelText(dialog.get(), "responsePosition"), QStringLiteral("Response 3 of 4"));
    QTest::mouseClick(child<QPushButton>(dialog.get(), "nextResponse"), Qt::LeftButton);
    // Back in the table at the response that was read.
    QTest::mouseClick(toggle, Qt::LeftButton);
    QVERIFY(table->isVisible());
    QCOMPARE(table->currentIndex().row(), 3);
    QCOMPARE(dialog->focusWidget(), table);
}

void TestResponsesDialog::tabLeavesTableCtrlFFocusesFilter() {
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
    QTest::mouseClick(child<QRadioButton>(dialog.get(), "individualRadio"), Qt::LeftButton);
    auto* table = child<QTableView>(dialog.get(), "responsesTable");
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    // Arrows move between cells; Tab leaves the table, Shift+Tab comes back.
    QTest::keyClick(table, Qt::Key_Right);
    QCOMPARE(table->currentIndex().column(), 1);
    QTest::keyClick(table, Qt::Key_Tab);
    QVERIFY(!table->hasFocus());
    QVERIFY(QApplication::focusWidget());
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
}

void TestResponsesDialog::responsesFetchedReportsTheCount() {
    const QJsonArray questions = jsonArray(kTimedQuestions);
    QJsonArray responses = jsonArray(kTimedResponses);
    ResponsesDialog dialog(questions, tableOf(questions, responses), QStringLiteral("T"));
    QSignalSpy fetched(&dialog, &ResponsesDialog::responsesFetched);
    dialog.show();
    QTRY_COMPARE(fetched.size(), 1);
    QCOMPARE(fetched.at(0).at(0).toInt(), 4);
    responses.append(QJsonObject{{"at", "2026-12-14T10:00:00Z"}});
    dialog.setRefresher(
        [&] { return std::optional<ResponseTable>(tableOf(questions, responses)); });
    dialog.refresh();
    QCOMPARE(fetched.size(), 2);
    QCOMPARE(fetched.at(1).at(0).toInt(), 5);
    // A refresh that fetched nothing says nothing.
    dialog.setRefresher([] { return std::optional<ResponseTable>(); });
    dialog.refresh();
    QCOMPARE(fetched.size(), 2);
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
    chooser.path.clear();
    exportAndCollectWarning(*dialog);
    QCOMPARE(status->text(), before);
}

// The folder goes into the per-user settings, so the next run starts there too; one that has been
// removed since is not offered.
void TestResponsesDialog::exportFolderIsKeptWhileItExists() {
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    auto later = std::make_unique<QTemporaryDir>();
    chooser.path = later->filePath(QStringLiteral("out.csv"));
    exportAndCollectWarning(*dialog);
    QCOMPARE(QSettings(kSettingsOrg, kSettingsApp).value("exportFolder").toString(),
             QFileInfo(chooser.path).absolutePath());
    QCOMPARE(ResponsesDialog::exportFolder(), QFileInfo(chooser.path).absolutePath());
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
    filterBy(*dialog, QStringLiteral("green"));
    QTest::mouseClick(child<QPushButton>(dialog.get(), "exportReportButton"), Qt::LeftButton);
    const QString filtered = pdfText(chooser.path).simplified();
    QVERIFY2(filtered.contains(QStringLiteral("1 of 4 responses, those matching “green”")),
             qPrintable(filtered));
    QVERIFY(filtered.contains(QStringLiteral("Green 1 · 100%")));
}

// In a right-to-left window the report reads from the right: a count row's label sits at the right
// end of its line, its count at the left; the form's own English text keeps reading left to right.
void TestResponsesDialog::rightToLeftReportMirrorsItsBars() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        QSKIP("pdftotext (poppler-utils) is not installed");
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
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
    if (glyphs(plain, QStringLiteral("fi")).size() != 1 ||
        glyphs(plain, QStringLiteral("\u0628")) ==
            glyphs(plain, QStringLiteral("\u0628\u0628")).mid(0, 1))
        QSKIP("the face here has no fi ligature or no Arabic joining to leave out");
    const QFont report = reportFont(plain);
    QCOMPARE(glyphs(report, QStringLiteral("fi")).size(), 2);
    // Beh alone and beh joined to a second one are different glyphs.
    const QList<quint32> alone = glyphs(report, QStringLiteral("\u0628"));
    const QList<quint32> joined = glyphs(report, QStringLiteral("\u0628\u0628"));
    QCOMPARE(alone.size(), 1);
    QCOMPARE(joined.size(), 2);
    QVERIFY(!joined.contains(alone.first()));
}

void TestResponsesDialog::unwritableReportIsReported() {
    auto dialog = openDialog(jsonArray(kTimedQuestions), jsonArray(kTimedResponses));
    chooser.path = dir->filePath(QStringLiteral("missing/report.pdf"));
    QString seen;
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
    QCOMPARE(chooser.suggested, QStringLiteral("-responses.csv"));
    QVERIFY(QDir(dir->path()).isEmpty());
}

void TestResponsesDialog::secondExportReplacesTheFirst() {
    auto bigger = openDialog(jsonArray(kQuestions), jsonArray(kResponses));
    exportAndCollectWarning(*bigger);
    auto smaller = openDialog(QJsonArray(), QJsonArray());
    QCOMPARE(exportAndCollectWarning(*smaller), QString());
    QCOMPARE(readFile(chooser.path), QByteArray("\"Submitted\"\n"));
}

void TestResponsesDialog::unopenableFileIsReported() {
    auto dialog = openDialog(jsonArray(kQuestions), jsonArray(kResponses));
    QCOMPARE(exportAndCollectWarning(*dialog), QString());
    QVERIFY(child<QLabel>(dialog.get(), "exportStatus")->isVisible());
    chooser.path = dir->filePath(QStringLiteral("missing/out.csv"));
    const QString warning = exportAndCollectWarning(*dialog);
    QVERIFY2(warning.startsWith(QStringLiteral("Export CSV|Couldn't export the responses to “") +
                                QDir::toNativeSeparators(chooser.path) + QStringLiteral("”.\n")),
             qPrintable(warning));
    QVERIFY2(warning.size() > warning.indexOf(QLatin1Char('\n')) + 1, "no reason given");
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
    for (int i = 0; i < 20000; ++i)
        many.append(QJsonObject{{"at", QStringLiteral("response number %1").arg(i)}});
    auto large = openDialog(QJsonArray(), many);

    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit limited = previous;
    limited.rlim_cur = 64 * 1024;
    auto* previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    const QString warning = exportAndCollectWarning(*large);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY2(warning.startsWith(QStringLiteral("Export CSV|Couldn't export the responses to")),
             qPrintable(warning));
    QCOMPARE(readFile(chooser.path), earlier);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList({"out.csv"}));
#endif
}

QTEST_MAIN(TestResponsesDialog)
#include "tst_responsesdialog.moc"
