// The editor on long forms: opening a form and each edit, at 5, 50, 500 and 2,000 questions.
//
//   QT_QPA_PLATFORM=offscreen vellora-bench-editor [--runs R] [N ...]
//
// For each N (default 5 50 500 2000) a form of N questions is served on a loopback peer and opened
// in the main window; each figure is the median of R runs (default 9) after one warm-up run, from
// the action to a painted window (posted events processed, the window repainted):
//   open     the form's reply fetched, read and shown to the first paint (coming from a form
//            without questions);
//   fetch    the same reply fetched and read alone (the loopback peer's and the network's part);
//   paint    first paint from the reply: open less fetch;
//   idle     from the reply until the editor builds no more rows and no event waits;
//   move     "↓" on the middle question, then "↑" on it again (each counted alone);
//   remove   "Remove" on the middle question;
//   add      "+ Add question";
//   type     one character typed into the middle question (the unsaved mark updated);
//   draft    the unsaved edits read from the editor and written to their draft file;
//   save     "Save changes": the save, the list and the form re-opened.
//   find     the text of the last question but one typed into the find bar (Ctrl+F): every
//            question searched, the match's row built and scrolled into view;
//   goto     Ctrl+G, the number of the question a quarter of the way down, Enter: its row and
//            the rows around it built, its text focused.
// The edits act on the middle question, scrolled into view first (not timed). Each run goes
// through every N in turn, so that a busy moment of a shared machine weighs on all of them alike.
// Peak memory is the whole process's after each N's first (warm-up) pass. The last line gives each
// figure at the largest N over the smallest. Exits with 1 when an edit at the largest N costs more
// than 2x the smallest (the draft, the save, the open and the fetch carry the whole form, so they
// are not held to that), or when the first paint or the time until idle at any N from 500 on is
// above 2x the smallest N's.
#include "callresult.h"
#include "document/formdocument.h"
#include "document/formsearch.h"
#include "service/apicall.h"
#include "service/session.h"
#include "session/formdrafts.h"
#include "session/formsession.h"
#include "support/fakeserver.h"
#include "workspace/findbar.h"
#include "workspace/formeditor.h"
#include "workspace/mainwindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStringList>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QStringList kEdits = {"open", "fetch", "paint", "idle", "move", "remove",
                            "add",  "type",  "draft", "save", "find", "goto"};

QJsonArray makeQuestions(int count) {
    const char* const types[] = {"short_text", "choice", "number", "checkbox", "long_text"};
    QJsonArray questions;
    for (int q = 0; q < count; ++q) {
        const QString type = QString::fromLatin1(types[q % 5]);
        questions.append(
            QJsonObject{{"id", QStringLiteral("q%1").arg(q)},
                        {"type", type},
                        {"label", QStringLiteral("Question %1 (%2)").arg(q + 1).arg(type)},
                        {"required", q % 2 == 0},
                        {"options", QJsonArray{"Red", "Green", "Blue"}}});
    }
    return questions;
}

// A forms service keeping the forms in memory.
class Peer {
public:
    Peer() {
        server.becomeService();
        server.otherwise([this](const FakeServer::Request& request) { return serve(request); });
        server.on("GET", QStringLiteral("/api/me"),
                  FakeServer::Reply::json(
                      QJsonObject{{"user", QJsonObject{{"email", "bench@example.com"}}}}));
    }
    void add(const QString& id, int questions) {
        forms.insert(id, QJsonObject{{"id", id},
                                     {"title", QStringLiteral("Form of %1").arg(questions)},
                                     {"description", QString()},
                                     {"published", false},
                                     {"token", "tok-" + id},
                                     {"fields", makeQuestions(questions)}});
    }

    FakeServer server;

private:
    FakeServer::Reply serve(const FakeServer::Request& request) {
        const QString prefix = QStringLiteral("/api/forms/");
        if (request.path == QLatin1String("/api/forms")) {
            QJsonArray list;
            for (const QJsonObject& form : std::as_const(forms))
                list.append(QJsonObject{
                    {"id", form["id"]}, {"title", form["title"]}, {"response_count", 0}});
            return FakeServer::Reply::json(QJsonObject{{"forms", list}});
        }
        const auto found = forms.find(request.path.mid(prefix.size()));
        if (!request.path.startsWith(prefix) || found == forms.end())
            return FakeServer::Reply::json(QJsonObject{{"detail", "Not found."}}, 404);
        QJsonObject& form = *found;
        if (request.method == "PUT") {
            const QJsonObject body = request.json();
            for (const char* key : {"title", "description", "fields"})
                form.insert(QLatin1String(key), body.value(QLatin1String(key)));
        }
        return FakeServer::Reply::json(form);
    }

    QMap<QString, QJsonObject> forms;
};

// The middle question's button, its row scrolled into view.
QAbstractButton* middleRowButton(MainWindow& window, const char* name) {
    auto* editor = window.findChild<FormEditor*>();
    QWidget* box = editor->row(editor->rowCount() / 2).box;
    editor->keepInView(box);
    QCoreApplication::processEvents();
    return box->findChild<QAbstractButton*>(QLatin1String(name));
}

// Peak memory of the process so far, in MiB.
double peakMemoryMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Until no call is under way and no save.
void waitForCalls(MainWindow& window) {
    const auto* session = window.findChild<FormSession*>();
    while (ApiCall::running() > 0 || session->isSaving())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
}

// Milliseconds from the action to the painted window, its calls answered.
double timed(MainWindow& window, const std::function<void()>& action) {
    QElapsedTimer clock;
    clock.start();
    action();
    waitForCalls(window);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    window.repaint();
    return clock.nsecsElapsed() / 1e6;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Draft files go to a throwaway folder, not the user's own.
    QStandardPaths::setTestModeEnabled(true);
    int runs = 9;
    QList<int> sizes;
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--runs") && i + 1 < args.size())
            runs = std::max(1, args[++i].toInt());
        else
            sizes.append(args[i].toInt());
    }
    if (sizes.isEmpty())
        sizes = {5, 50, 500, 2000};

    Peer peer;
    peer.add(QStringLiteral("empty"), 0);
    for (int n : sizes)
        peer.add(QStringLiteral("f%1").arg(n), n);
    Session::token = QStringLiteral("bench-token");
    MainWindow window;
    window.resize(1080, 720);
    window.show();
    QCoreApplication::processEvents();
    waitForCalls(window);

    std::printf("%8s %8s %8s %8s %8s %8s %8s %8s %8s %8s %8s %8s %8s %8s   (ms, median of %d)\n",
                "questions", "open", "fetch", "paint", "idle", "move", "remove", "add", "type",
                "draft", "save", "find", "goto", "peak MiB", runs);
    QMap<int, QMap<QString, double>> figures;
    QMap<int, QMap<QString, std::vector<double>>> samples;
    QMap<int, double> peakMiB;
    for (int run = 0; run <= runs; ++run) {
        for (int n : sizes) {
            const QString id = QStringLiteral("f%1").arg(n);
            // Each run edits the same form: the run before saved its edits into it.
            peer.add(id, n);
            QMap<QString, double> one;
            // From an empty form, so that each open builds the rows anew.
            window.openForm(QStringLiteral("empty"));
            timed(window, [] {});
            auto* editor = window.findChild<FormEditor*>();
            QElapsedTimer sinceOpen;
            sinceOpen.start();
            // Posted events (layout) are sent; timers, which build rows after the first paint,
            // wait.
            QElapsedTimer clock;
            clock.start();
            window.openForm(id);
            waitForCalls(window);
            QCoreApplication::sendPostedEvents();
            window.repaint();
            one["paint"] = clock.nsecsElapsed() / 1e6;
            while (editor->isBuilding())
                QCoreApplication::processEvents();
            QCoreApplication::processEvents();
            one["idle"] = sinceOpen.nsecsElapsed() / 1e6;
            // The same reply fetched and read alone: the service's part of the open.
            QElapsedTimer fetchClock;
            fetchClock.start();
            const ApiResult fetched = resultOf(ApiClient().getForm(id));
            one["fetch"] = fetchClock.nsecsElapsed() / 1e6;
            if (!fetched.ok())
                std::fprintf(stderr, "the form could not be fetched\n");
            // Paint and idle count from the reply: the fetch is the loopback peer's and the
            // network's, the same however the editor shows the form.
            one["open"] = one["paint"];
            one["paint"] -= one["fetch"];
            one["idle"] -= one["fetch"];
            QAbstractButton* down = middleRowButton(window, "moveDownButton");
            const double down_ms = timed(window, [&] { down->click(); });
            QAbstractButton* up = editor->row(n / 2 + 1).box->findChild<QAbstractButton*>(
                QStringLiteral("moveUpButton"));
            one["move"] = (down_ms + timed(window, [&] { up->click(); })) / 2;
            QAbstractButton* remove = middleRowButton(window, "removeButton");
            one["remove"] = timed(window, [&] { remove->click(); });
            auto* add = window.findChild<QAbstractButton*>(QStringLiteral("addQuestionButton"));
            one["add"] = timed(window, [&] { add->click(); });
            auto* label = editor->row(n / 2).labelEdit;
            label->setFocus();
            // At the end: the text still starts as find will look for it (on a small form this is
            // the question find goes to).
            label->end(false);
            one["type"] = timed(window, [&] { label->insert(QStringLiteral("x")); });
            if (!window.isWindowModified())
                std::fprintf(stderr, "the unsaved mark did not show\n");
            auto* drafts = window.findChild<FormDrafts*>();
            one["draft"] = timed(window, [&] { drafts->sync(); });
            if (!QFile::exists(drafts->pathForOpenForm()))
                std::fprintf(stderr, "the draft was not written\n");
            auto* save = window.findChild<QAbstractButton*>(QStringLiteral("saveButton"));
            one["save"] = timed(window, [&] { save->click(); });
            if (window.isWindowModified())
                std::fprintf(stderr, "the save did not clear the unsaved mark\n");
            // From the middle question's text, where the edits left the keyboard.
            editor->row(n / 2).labelEdit->setFocus();
            window.findChild<QAction*>(QStringLiteral("findAction"))->trigger();
            auto* findBar = window.findChild<FindBar*>();
            const QString needle = QStringLiteral("Question %1 (").arg(n - 1);
            one["find"] = timed(window, [&] { findBar->field()->setText(needle); });
            // Where that question is now, after the edits above.
            const QList<FormMatch> hits =
                findInForm(window.findChild<FormDocument*>()->content(), needle);
            if (findBar->matchCount() != 1 || QApplication::focusWidget() != findBar->field() ||
                hits.size() != 1 ||
                !editor->row(hits.first().question).labelEdit->hasSelectedText())
                std::fprintf(stderr, "find did not show the one match\n");
            findBar->close();
            window.findChild<QAction*>(QStringLiteral("goToQuestionAction"))->trigger();
            auto* number = window.findChild<QSpinBox*>(QStringLiteral("goToNumber"));
            const int target = n / 4;
            number->setValue(target + 1);
            one["goto"] = timed(window, [&] {
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(number, &enter);
            });
            if (QApplication::focusWidget() != editor->row(target).labelEdit)
                std::fprintf(stderr, "go to question did not reach the question\n");
            if (run > 0) { // the first run warms up
                for (auto it = one.cbegin(); it != one.cend(); ++it)
                    samples[n][it.key()].push_back(it.value());
            } else { // the sizes come in the order given: the peak so far is this N's
                peakMiB[n] = peakMemoryMiB();
            }
        }
    }
    for (int n : sizes) {
        std::printf("%8d", n);
        for (const QString& edit : kEdits) {
            figures[n][edit] = median(samples[n][edit]);
            std::printf(" %8.2f", figures[n][edit]);
        }
        std::printf(" %8.1f\n", peakMiB[n]);
    }

    bool withinBudget = true;
    const int smallest = sizes.first();
    const int largest = sizes.last();
    std::printf("%3d/%-4d", largest, smallest);
    for (const QString& edit : kEdits) {
        const double ratio = figures[largest][edit] / figures[smallest][edit];
        std::printf(" %7.2fx", ratio);
        // The draft and the save hold the whole form; the open and the fetch carry the whole
        // reply.
        const bool whole = edit == QLatin1String("draft") || edit == QLatin1String("save") ||
                           edit == QLatin1String("open") || edit == QLatin1String("fetch");
        if (!whole && ratio > 2.0)
            withinBudget = false;
    }
    std::printf("\n");
    // Opening is held to the smallest form's cost from 500 questions on, not only at the largest.
    for (int n : sizes) {
        for (const char* figure : {"paint", "idle"}) {
            const double ratio = figures[n][figure] / figures[smallest][figure];
            if (n >= 500 && ratio > 2.0) {
                std::printf("%s at %d: %.2fx the %d-question figure\n", figure, n, ratio, smallest);
                withinBudget = false;
            }
        }
    }
    std::printf("%s\n", withinBudget ? "within budget" : "OVER BUDGET");
    return withinBudget ? 0 : 1;
}
