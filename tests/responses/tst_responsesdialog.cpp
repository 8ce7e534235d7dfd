// The responses window: header, pages, summary panels, the table, and "Export CSV" to files.
#include "modalanswer.h"
#include "responsestesting.h"

#include "responses/responsesdialog.h"
#include "responses/responsestablemodel.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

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

} // namespace

class TestResponsesDialog : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void headerAndTitle_data();
    void headerAndTitle();
    void radioButtonsSwitchPages();
    void summaryPanelsShowAnswersAsText();
    void tableShowsEveryResponse();

    void exportWritesTheTable();
    void cancelledExportWritesNothing();
    void secondExportReplacesTheFirst();
    void unopenableFileIsReported();
    void failedWriteKeepsTheEarlierFile();

private:
    Chooser chooser;
    std::unique_ptr<QTemporaryDir> dir;
};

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
    QCOMPARE(stack->widget(1), child<QTableView>(dialog.get(), "responsesTable"));

    QTest::mouseClick(individual, Qt::LeftButton);
    QVERIFY(!summary->isChecked());
    QCOMPARE(stack->currentIndex(), 1);
    QTest::mouseClick(summary, Qt::LeftButton);
    QCOMPARE(stack->currentIndex(), 0);
}

void TestResponsesDialog::summaryPanelsShowAnswersAsText() {
    auto dialog = openDialog(jsonArray(kQuestions), jsonArray(kResponses));
    auto* page = qobject_cast<QScrollArea*>(
        child<QStackedWidget>(dialog.get(), "responsesStack")->widget(0));
    QVERIFY(page->widgetResizable());
    const QList<QGroupBox*> boxes = page->widget()->findChildren<QGroupBox*>();
    QCOMPARE(boxes.size(), 3);
    // "&" is no mnemonic, markup in a question text is no markup.
    QCOMPARE(boxes[0]->title(), QStringLiteral("Colours && <i>shades</i>"));
    QCOMPARE(boxes[1]->title(), QStringLiteral("Stars"));
    QCOMPARE(boxes[2]->title(), QStringLiteral("Short answer"));

    QStringList rows;
    for (QProgressBar* bar : boxes[0]->findChildren<QProgressBar*>())
        rows << QStringLiteral("%1/%2 '%3' h%4")
                    .arg(bar->value())
                    .arg(bar->maximum())
                    .arg(bar->text())
                    .arg(bar->height());
    QCOMPARE(rows, QStringList({"1/2 '1' h18", "1/2 '1' h18", "2/2 '2' h18"}));

    QStringList texts;
    for (QGroupBox* box : boxes) {
        for (QLabel* label : box->findChildren<QLabel*>()) {
            texts << label->text();
            QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->text()));
        }
    }
    QCOMPARE(texts, QStringList({"<u>Green</u>", "Blue", "Red", "Average 4.5 · 2 responses",
                                 "• <img src='/etc/hostname'>", "• plain"}));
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
    chooser.path = dir->filePath(QStringLiteral("missing/out.csv"));
    const QString warning = exportAndCollectWarning(*dialog);
    QVERIFY2(warning.startsWith(QStringLiteral("Export CSV|Couldn't export the responses to “") +
                                QDir::toNativeSeparators(chooser.path) + QStringLiteral("”.\n")),
             qPrintable(warning));
    QVERIFY2(warning.size() > warning.indexOf(QLatin1Char('\n')) + 1, "no reason given");
    QVERIFY(!warning.contains(QStringLiteral("not plain text")));
    QVERIFY(!QFile::exists(chooser.path));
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
