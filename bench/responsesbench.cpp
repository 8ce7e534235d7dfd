// Responses window on large forms: parsing floor, window, export and peak memory, side by side.
//
//   QT_QPA_PLATFORM=offscreen vellora-bench-responses [--questions Q] [--runs R] [N ...]
//
// For each N (default 1000 10000 100000 1000000) it generates a reply of N responses to Q
// questions (default 12; strings, numbers, booleans, arrays, nulls and missing answers) and, at
// N = 100000, also the same reply with one distinct answer per response to the first choice
// question (marked "d": a free-text answer to a choice question, a count row each). It reports the
// median of R runs (default 5) after one warm-up run; each ratio is the median of the ratios
// within one run, whose two sides are measured back to back, so that load from other processes
// shifts both alike:
//   floor    QJsonDocument::fromJson of the reply bytes;
//   window   reply bytes → read into the table → ResponsesDialog built (summary with its chart),
//            shown, painted;
//   table    clicking "Individual" until the table has been painted;
//   text     the CSV text alone, written to a device that drops it;
//   export   "Export CSV" of the open window (through QSaveFile), against bare: the same bytes
//            written with a bare QSaveFile, the two taking turns at going first; xtput is export
//            throughput over bare throughput;
//   chart    the responses over time alone, in a pass of its own: reading and bucketing every
//            "at" and building the chart view (the window reads the times in the summary's pass);
//   tfilter  the table's filter alone: the model keeping the rows that contain a word;
//   filter   the same filter change through the window: the table, then the summary and the
//            chart of the shown responses rebuilt; sfilter is filter - tfilter, xtf is
//            sfilter / tfilter;
//   click    clicking an answer of the first choice question: the table, the summary, the chart
//            and the chips following the new filter; xclick is click / tfilter;
//   report   "Export report…" of the open window: the PDF of the summary, through QSaveFile
//            (email answers left out, as by default);
//   peak     peak resident memory of a fresh process that reads the reply and opens the window
//            (both pages painted, one export done), against the body size.
// From N = 1000000 on, at most 2 runs are measured (each parses 300 MB several times).
// Budgets at N = 100000: window <= 0.5x floor, export >= 0.9x bare, the distinct-answers window
// <= 2x the ordinary one, sfilter <= 2x tfilter, click <= 2x tfilter, report < window; peak <= 3x
// body from then on.
// Exits with 1 when a budget is not met, 2 when N = 100000 was not run.
#include "responses/csvexport.h"
#include "responses/responsesdialog.h"
#include "responses/responsesreply.h"
#include "responses/responsestablemodel.h"
#include "responses/submissiontimes.h"
#include "responses/timelineview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSaveFile>
#include <QStringList>
#include <QTableView>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

const char* const kTypeCycle[] = {"short_text", "choice", "number",     "checkbox",
                                  "email",      "rating", "long_text",  "dropdown",
                                  "date",       "number", "short_text", "choice"};
const char* const kWords[] = {"alpha",         "bravo",   "charlie", "delta",   "echo",
                              "foxtrot",       "golf",    "hotel",   "india",   "juliet",
                              "kilo",          "lima",    "mike",    "ünïcode", "\\\"quoted\\\"",
                              "comma, inside", "=SUM(A1)"};
const char* const kOptions[] = {"Red", "Green", "Blue", "Yes, please", "No"};

QJsonArray makeQuestions(int count) {
    QJsonArray questions;
    for (int q = 0; q < count; ++q) {
        const QString type = QString::fromLatin1(kTypeCycle[q % 12]);
        QJsonObject question{{"id", QStringLiteral("q%1").arg(q, 6, 16, QLatin1Char('0'))},
                             {"type", type},
                             {"label", QStringLiteral("Question %1 (%2)").arg(q + 1).arg(type)},
                             {"required", false}};
        QJsonArray options;
        if (type == QLatin1String("choice") || type == QLatin1String("checkbox") ||
            type == QLatin1String("dropdown"))
            for (const char* option : kOptions)
                options.append(QString::fromUtf8(option));
        question.insert("options", options);
        questions.append(question);
    }
    return questions;
}

// The reply body the service would send, written directly (as compact JSON) so that generating
// it does not distort the memory figures.
QByteArray makeReply(const QJsonArray& questions, int responses, unsigned seed, bool distinct) {
    std::mt19937 random(seed);
    auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    auto words = [&](int count) {
        QByteArray text;
        for (int i = 0; i < count; ++i) {
            if (i)
                text += ' ';
            text += kWords[pick(int(std::size(kWords)))];
        }
        return text;
    };
    QList<QByteArray> ids, types;
    qsizetype distinctQuestion = -1;
    for (const QJsonValue& question : questions) {
        if (distinct && distinctQuestion < 0 && question[QLatin1String("type")] == "choice")
            distinctQuestion = ids.size();
        ids.append(question[QLatin1String("id")].toString().toUtf8());
        types.append(question[QLatin1String("type")].toString().toUtf8());
    }

    QByteArray body;
    body.reserve(qsizetype(responses) * (40 + 28 * questions.size()) + 32);
    body += "{\"responses\":[";
    for (int r = 0; r < responses; ++r) {
        if (r)
            body += ',';
        body += "{\"at\":\"2025-";
        body += QByteArray::number(1 + pick(12)).rightJustified(2, '0') + '-' +
                QByteArray::number(1 + pick(28)).rightJustified(2, '0') + 'T' +
                QByteArray::number(pick(24)).rightJustified(2, '0') + ':' +
                QByteArray::number(pick(60)).rightJustified(2, '0') + ":00Z\",\"answers\":{";
        bool first = true;
        for (qsizetype q = 0; q < ids.size(); ++q) {
            const int roll = pick(100);
            if (roll < 8) // not answered
                continue;
            if (!first)
                body += ',';
            first = false;
            body += '"' + ids[q] + "\":";
            const QByteArray& type = types[q];
            if (q == distinctQuestion) {
                body += "\"answer " + QByteArray::number(r) + '"';
            } else if (roll < 10) {
                body += "null";
            } else if (type == "number") {
                body += roll < 60   ? QByteArray::number(pick(1000) - 100)
                        : roll < 90 ? QByteArray::number(pick(100000) / 100.0)
                                    : '"' + QByteArray::number(pick(50)) + '"';
            } else if (type == "rating") {
                body += QByteArray::number(1 + pick(5));
            } else if (type == "choice" || type == "dropdown") {
                body += QByteArray("\"") + kOptions[pick(5)] + '"';
            } else if (type == "checkbox") {
                const QByteArray a = kOptions[pick(5)], b = kOptions[pick(5)];
                body += roll < 85 ? '"' + a + ", " + b + '"' : "[\"" + a + "\",\"" + b + "\"]";
            } else if (type == "email") {
                body += "\"user" + QByteArray::number(pick(100000)) + "@example.com\"";
            } else if (type == "date") {
                body += "\"2025-0" + QByteArray::number(1 + pick(9)) + "-1" +
                        QByteArray::number(pick(10)) + '"';
            } else if (type == "long_text") {
                body += '"' + words(3 + pick(4)) + '"';
            } else {
                body += roll < 95 ? '"' + words(1 + pick(2)) + '"' : QByteArray("true");
            }
        }
        body += "}}";
    }
    body += "]}";
    return body;
}

// Peak resident set of the whole process, in bytes; resettable on Linux.
qint64 peakResident() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong() * 1024;
    return -1;
}

void resetPeak() {
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

double ms(qint64 ns) {
    return ns / 1e6;
}

// Accepts and drops every byte: the CSV text without the file system.
class NullDevice : public QIODevice {
protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 length) override { return length; }
};

// Hands memory that the allocator keeps after earlier stages back to the system, so that the
// peak of the measured stage is not the leftover of another.
void releaseFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// Shows window (or runs action) and returns once target has been painted on an exposed window.
void showAndPaint(QWidget* window, QWidget* target, const std::function<void()>& action = {}) {
    PaintWatch watch;
    target->installEventFilter(&watch);
    if (action)
        action();
    else
        window->show();
    while (!watch.painted || !window->windowHandle() || !window->windowHandle()->isExposed())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    target->removeEventFilter(&watch);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n == 0 ? 0 : n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The window as showResponses opens it from the reply's bytes, which it releases.
std::unique_ptr<ResponsesDialog> openWindow(const QJsonArray& questions, QByteArray body) {
    std::optional<ResponseTable> table = takeResponsesReply(std::exchange(body, {}), questions);
    if (!table)
        qFatal("generated reply does not read");
    return std::make_unique<ResponsesDialog>(questions, std::move(*table),
                                             QStringLiteral("Benchmark"));
}

struct Result {
    int n = 0;
    bool distinct = false;
    qint64 bodyBytes = 0;
    qint64 csvBytes = 0;
    qint64 peak = 0;
    // Per run, in milliseconds.
    std::vector<double> floor, window, individual, text, exported, bare;
    std::vector<double> chart, tableFilter, filter, report;
    std::vector<double> click;
    std::vector<double> windowRatio, exportRatio, filterRatio, reportRatio, clickRatio;
};

// Peak resident memory of this process, which does nothing else: the reply body until it is
// parsed, then the parsed responses and the open window (both pages painted, one export done).
qint64 measurePeak(int n, int questionCount, bool distinct, const QString& directory) {
    const QJsonArray questions = makeQuestions(questionCount);
    QByteArray body = makeReply(questions, n, 20250101u + unsigned(n), distinct);
    const QString exportPath = directory + QStringLiteral("/export.csv");
    ResponsesDialog::pathChooser = [&exportPath](QWidget*, const QString&, const QString&,
                                                 const QString&) { return exportPath; };
    releaseFreeMemory();
    resetPeak();
    std::unique_ptr<ResponsesDialog> dialog = openWindow(questions, std::exchange(body, {}));
    showAndPaint(dialog.get(), dialog.get());
    auto* table = dialog->findChild<QTableView*>(QStringLiteral("responsesTable"));
    auto* individual = dialog->findChild<QAbstractButton*>(QStringLiteral("individualRadio"));
    showAndPaint(dialog.get(), table->viewport(), [individual] { individual->click(); });
    dialog->exportCsv();
    ResponsesDialog::pathChooser = nullptr;
    return peakResident();
}

// The same, in a fresh copy of this program, so that no earlier stage's memory is counted.
qint64 measurePeakApart(int n, int questionCount, bool distinct) {
    QProcess child;
    QStringList arguments{QStringLiteral("--peak-only"), QString::number(n),
                          QStringLiteral("--questions"), QString::number(questionCount)};
    if (distinct)
        arguments << QStringLiteral("--distinct");
    child.start(QCoreApplication::applicationFilePath(), arguments);
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        qFatal("memory run failed: %s", child.readAllStandardError().constData());
    return child.readAllStandardOutput().trimmed().toLongLong();
}

Result measure(int n, int questionCount, bool distinct, int runs, const QString& directory) {
    Result result;
    result.n = n;
    result.distinct = distinct;
    const QJsonArray questions = makeQuestions(questionCount);
    const unsigned seed = 20250101u + unsigned(n);
    QElapsedTimer timer;

    const QString exportPath = directory + QStringLiteral("/export.csv");
    const QString barePath = directory + QStringLiteral("/bare.csv");
    ResponsesDialog::pathChooser = [&exportPath](QWidget*, const QString&, const QString&,
                                                 const QString&) { return exportPath; };
    // Run 0 warms the process (heap, page cache, file system) and is not counted: on a virtual
    // machine whichever side first touches fresh memory pays for it.
    for (int run = 0; run <= runs; ++run) {
        QByteArray body = makeReply(questions, n, seed, distinct);
        result.bodyBytes = body.size();
        // A parse before each measured one, so that the floor and the window start from the
        // same state of the heap (memory just freed by a document of the same size).
        double floor = 0;
        for (int warm = 0; warm < 2; ++warm) {
            timer.start();
            const QJsonDocument document = QJsonDocument::fromJson(body);
            floor = ms(timer.nsecsElapsed());
            if (document.object().value(QLatin1String("responses")).toArray().size() != n)
                qFatal("generated reply does not parse");
        }

        timer.start();
        std::unique_ptr<ResponsesDialog> dialog = openWindow(questions, std::exchange(body, {}));
        showAndPaint(dialog.get(), dialog.get());
        const double window = ms(timer.nsecsElapsed());

        // Switching to the table paints only the rows in view.
        timer.start();
        auto* table = dialog->findChild<QTableView*>(QStringLiteral("responsesTable"));
        auto* individual = dialog->findChild<QAbstractButton*>(QStringLiteral("individualRadio"));
        showAndPaint(dialog.get(), table->viewport(), [individual] { individual->click(); });
        const double shown = ms(timer.nsecsElapsed());

        double text = 0;
        QByteArray csv;
        {
            NullDevice null;
            null.open(QIODevice::WriteOnly | QIODevice::Text);
            timer.start();
            writeCsv(null, *dialog->tableModel());
            text = ms(timer.nsecsElapsed());
            QBuffer buffer(&csv);
            buffer.open(QIODevice::WriteOnly | QIODevice::Text);
            writeCsv(buffer, *dialog->tableModel());
        }
        result.csvBytes = csv.size();

        // The chart on its own: every "at" read and bucketed, the view built.
        timer.start();
        {
            const SubmissionTimeline timeline = submissionTimeline(dialog->tableModel()->table());
            std::unique_ptr<QWidget> view(createTimelineView(timeline, nullptr));
        }
        const double chart = ms(timer.nsecsElapsed());

        // A filter change: the table's part alone, then all of it through the window.
        const QString word = QStringLiteral("alpha");
        timer.start();
        dialog->tableModel()->setFilter(word);
        const double tableFilter = ms(timer.nsecsElapsed());
        dialog->tableModel()->setFilter(QString());
        timer.start();
        dialog->setFilter(word);
        const double filter = ms(timer.nsecsElapsed());
        dialog->setFilter(QString());
        // A click on an answer: the first choice question's first option.
        const AnswerFilter answer{2, QString::fromLatin1(kOptions[0])};
        timer.start();
        dialog->addAnswerFilter(answer);
        const double click = ms(timer.nsecsElapsed());
        if (dialog->tableModel()->rowCount() == dialog->tableModel()->table().rowCount())
            qFatal("the answer filter kept every response");
        dialog->removeAnswerFilter(answer);

        // The report of the whole summary.
        const QString reportPath = directory + QStringLiteral("/report.pdf");
        ResponsesDialog::pathChooser = [&reportPath](QWidget*, const QString&, const QString&,
                                                     const QString&) { return reportPath; };
        timer.start();
        dialog->exportReport();
        const double report = ms(timer.nsecsElapsed());
        ResponsesDialog::pathChooser = [&exportPath](QWidget*, const QString&, const QString&,
                                                     const QString&) { return exportPath; };
        if (QFileInfo(reportPath).size() < 1000)
            qFatal("the report was not written");

        // The two writes take turns at going first.
        double exported = 0, bare = 0;
        for (int turn = 0; turn < 2; ++turn) {
            timer.start();
            if ((turn + run) % 2 == 0) {
                dialog->exportCsv();
                exported = ms(timer.nsecsElapsed());
            } else {
                QSaveFile file(barePath);
                if (!file.open(QIODevice::WriteOnly | QIODevice::Text) ||
                    file.write(csv) != csv.size() || !file.commit())
                    qFatal("bare write failed");
                bare = ms(timer.nsecsElapsed());
            }
        }
        dialog.reset();
        QFile written(exportPath);
        if (!written.open(QIODevice::ReadOnly) || written.readAll() != csv)
            qFatal("the export did not write the table");

        if (run == 0)
            continue;
        result.chart.push_back(chart);
        result.tableFilter.push_back(tableFilter);
        result.filter.push_back(filter);
        result.filterRatio.push_back((filter - tableFilter) / tableFilter);
        result.click.push_back(click);
        result.clickRatio.push_back(click / tableFilter);
        result.report.push_back(report);
        result.reportRatio.push_back(report / window);
        result.floor.push_back(floor);
        result.window.push_back(window);
        result.windowRatio.push_back(window / floor);
        result.individual.push_back(shown);
        result.text.push_back(text);
        result.exported.push_back(exported);
        result.bare.push_back(bare);
        // Same bytes: the throughput ratio is the inverse ratio of the times.
        result.exportRatio.push_back(bare / exported);
    }

    ResponsesDialog::pathChooser = nullptr;
    result.peak = measurePeakApart(n, questionCount, distinct);
    return result;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The report leaves email answers out without asking, as a person's first answer does.
    ResponsesDialog::emailChoice = [](QWidget*) { return false; };
    QStringList args = app.arguments().mid(1);
    int questionCount = 12;
    int runs = 5;
    bool peakOnly = false, distinct = false;
    QList<int> sizes;
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--peak-only"))
            peakOnly = true;
        else if (args[i] == QLatin1String("--distinct"))
            distinct = true;
        else if (args[i] == QLatin1String("--questions") && i + 1 < args.size())
            questionCount = args[++i].toInt();
        else if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else
            sizes.append(args[i].toInt());
    }
    if (sizes.isEmpty())
        sizes = {1000, 10000, 100000, 1000000};

    QTemporaryDir directory;
    if (peakOnly) {
        std::printf("%lld\n",
                    measurePeak(sizes.first(), questionCount, distinct, directory.path()));
        return 0;
    }
    std::printf("responses window benchmark: Q = %d questions, median of %d runs, platform %s\n",
                questionCount, runs, qPrintable(QGuiApplication::platformName()));
    std::printf("%8s %8s %9s %9s %7s %8s %8s %7s %9s %8s %6s %8s %6s %8s %8s %8s %5s %8s %6s %9s\n",
                "N", "body MB", "floor ms", "window ms", "xfloor", "table ms", "text ms", "csv MB",
                "export ms", "bare ms", "xtput", "peak MB", "xbody", "chart ms", "tfilter",
                "sfilter", "xtf", "click", "xclick", "report ms");
    constexpr int kBudgetN = 100000;
    constexpr int kLargeN = 1000000;
    bool windowOk = true, exportOk = true, peakOk = true, distinctOk = true, measured = false;
    bool filterOk = true, reportOk = true, clickOk = true;
    double ordinaryWindow = 0;
    QList<QPair<int, bool>> cases;
    for (const int n : std::as_const(sizes)) {
        cases.append({n, false});
        if (n == kBudgetN)
            cases.append({n, true});
    }
    for (const auto& [n, distinctCase] : std::as_const(cases)) {
        const Result r = measure(n, questionCount, distinctCase,
                                 n >= kLargeN ? std::min(runs, 2) : runs, directory.path());
        const double windowRatio = median(r.windowRatio);
        const double exportRatio = median(r.exportRatio);
        const double peakRatio = double(r.peak) / double(r.bodyBytes);
        const QByteArray label = QByteArray::number(r.n) + (distinctCase ? "d" : "");
        const double filterRatio = median(r.filterRatio);
        std::printf("%8s %8.1f %9.1f %9.1f %7.2f %8.1f %8.1f %7.1f %9.1f %8.1f %6.2f %8.1f %6.2f "
                    "%8.1f %8.1f %8.1f %5.2f %8.1f %6.2f %9.1f\n",
                    label.constData(), r.bodyBytes / 1e6, median(r.floor), median(r.window),
                    windowRatio, median(r.individual), median(r.text), r.csvBytes / 1e6,
                    median(r.exported), median(r.bare), exportRatio, r.peak / 1e6, peakRatio,
                    median(r.chart), median(r.tableFilter),
                    median(r.filter) - median(r.tableFilter), filterRatio, median(r.click),
                    median(r.clickRatio), median(r.report));
        std::fflush(stdout);
        if (n == kBudgetN && !distinctCase) {
            measured = true;
            ordinaryWindow = median(r.window);
            windowOk = windowOk && windowRatio <= 0.5;
            exportOk = exportOk && exportRatio >= 0.9;
            filterOk = filterOk && filterRatio <= 2.0;
            clickOk = clickOk && median(r.clickRatio) <= 2.0;
            reportOk = reportOk && median(r.reportRatio) < 1.0;
        }
        if (distinctCase)
            distinctOk = median(r.window) <= 2 * ordinaryWindow;
        if (n >= kBudgetN && !distinctCase)
            peakOk = peakOk && peakRatio <= 3.0;
    }
    if (!measured) {
        std::printf("budgets: not measured (they apply from N = 100000)\n");
        return 2;
    }
    const auto verdict = [](bool ok) { return ok ? "met" : "NOT met"; };
    std::printf(
        "budgets: at N = 100000 window <= 0.5x floor %s, export >= 0.9x bare throughput %s, "
        "distinct answers window <= 2x ordinary %s, filtered summary <= 2x table filter %s, "
        "click <= 2x table filter %s, report < window %s; from N = 100000 peak <= 3x body %s\n",
        verdict(windowOk), verdict(exportOk), verdict(distinctOk), verdict(filterOk),
        verdict(clickOk), verdict(reportOk), verdict(peakOk));
    return windowOk && exportOk && peakOk && distinctOk && filterOk && clickOk && reportOk ? 0 : 1;
}
