// The editor on long forms: opening a form and each edit, at 5, 50 and 500 questions.
//
//   QT_QPA_PLATFORM=offscreen vellora-bench-editor [--runs R] [N ...]
//
// For each N (default 5 50 500) a form of N questions is served on a loopback peer and opened in
// the main window; each figure is the median of R runs (default 9) after one warm-up run, from
// the action to a painted window (posted events processed, the window repainted):
//   open     the form's reply fetched, read and shown (coming from a form without questions);
//   move     "↓" on the middle question, then "↑" on it again (each counted alone);
//   remove   "Remove" on the middle question;
//   add      "+ Add question";
//   type     one character typed into the middle question (the unsaved mark updated);
//   draft    the unsaved edits read from the editor and written to their draft file;
//   save     "Save changes": the save, the list and the form re-opened.
// The last line gives each figure at the largest N over the smallest. Exits with 1 when an edit
// at the largest N costs more than 2x the smallest (the draft holds the whole form, so it is not
// held to that), or when opening is not linear in N (the cost
// per question at the largest N above 1.5x that at the middle one).
#include "service/session.h"
#include "support/fakeserver.h"
#include "workspace/formdrafts.h"
#include "workspace/mainwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QStringList kEdits = {"open", "move", "remove", "add", "type", "draft", "save"};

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

QList<QGroupBox*> rowBoxes(MainWindow& window) {
    QList<QGroupBox*> boxes;
    QLayout* layout = window.findChild<QWidget*>(QStringLiteral("fieldsBox"))->layout();
    for (int i = 0; i < layout->count(); ++i) {
        if (auto* box = qobject_cast<QGroupBox*>(layout->itemAt(i)->widget()))
            boxes.append(box);
    }
    return boxes;
}

QAbstractButton* middleRowButton(MainWindow& window, const char* name) {
    const QList<QGroupBox*> boxes = rowBoxes(window);
    return boxes.at(boxes.size() / 2)->findChild<QAbstractButton*>(QLatin1String(name));
}

// Milliseconds from the action to the painted window.
double timed(MainWindow& window, const std::function<void()>& action) {
    QElapsedTimer clock;
    clock.start();
    action();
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
        sizes = {5, 50, 500};

    Peer peer;
    peer.add(QStringLiteral("empty"), 0);
    for (int n : sizes)
        peer.add(QStringLiteral("f%1").arg(n), n);
    Session::token = QStringLiteral("bench-token");
    MainWindow window;
    window.resize(1080, 720);
    window.show();
    QCoreApplication::processEvents();

    std::printf("%8s %10s %10s %10s %10s %10s %10s %10s   (ms, median of %d)\n", "questions",
                "open", "move", "remove", "add", "type", "draft", "save", runs);
    QMap<int, QMap<QString, double>> figures;
    for (int n : sizes) {
        const QString id = QStringLiteral("f%1").arg(n);
        QMap<QString, std::vector<double>> samples;
        for (int run = 0; run <= runs; ++run) {
            QMap<QString, double> one;
            // From an empty form, so that each open builds the rows anew.
            window.openForm(QStringLiteral("empty"));
            timed(window, [] {});
            one["open"] = timed(window, [&] { window.openForm(id); });
            QAbstractButton* down = middleRowButton(window, "moveDownButton");
            const double down_ms = timed(window, [&] { down->click(); });
            QAbstractButton* up = rowBoxes(window)
                                      .at(rowBoxes(window).size() / 2 + 1)
                                      ->findChild<QAbstractButton*>(QStringLiteral("moveUpButton"));
            one["move"] = (down_ms + timed(window, [&] { up->click(); })) / 2;
            QAbstractButton* remove = middleRowButton(window, "removeButton");
            one["remove"] = timed(window, [&] { remove->click(); });
            auto* add = window.findChild<QAbstractButton*>(QStringLiteral("addQuestionButton"));
            one["add"] = timed(window, [&] { add->click(); });
            auto* label =
                rowBoxes(window).at(n / 2)->findChild<QLineEdit*>(QStringLiteral("labelEdit"));
            label->setFocus();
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
            if (run > 0) { // the first run warms up
                for (auto it = one.cbegin(); it != one.cend(); ++it)
                    samples[it.key()].push_back(it.value());
            }
        }
        std::printf("%8d", n);
        for (const QString& edit : kEdits) {
            figures[n][edit] = median(samples[edit]);
            std::printf(" %10.3f", figures[n][edit]);
        }
        std::printf("\n");
    }

    bool withinBudget = true;
    const int smallest = sizes.first();
    const int largest = sizes.last();
    std::printf("%3d/%-4d", largest, smallest);
    for (const QString& edit : kEdits) {
        const double ratio = figures[largest][edit] / figures[smallest][edit];
        std::printf(" %9.2fx", ratio);
        if (edit != QLatin1String("open") && edit != QLatin1String("draft") && ratio > 2.0)
            withinBudget = false;
    }
    std::printf("\n");
    if (sizes.size() >= 3) {
        const int middle = sizes[sizes.size() - 2];
        const double perQuestion =
            (figures[largest]["open"] / largest) / (figures[middle]["open"] / middle);
        std::printf("open per question, %d against %d: %.2fx\n", largest, middle, perQuestion);
        if (perQuestion > 1.5)
            withinBudget = false;
    }
    std::printf("%s\n", withinBudget ? "within budget" : "OVER BUDGET");
    return withinBudget ? 0 : 1;
}
