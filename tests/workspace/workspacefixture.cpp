#include "workspacefixture.h"

#include "service/session.h"
#include "service/tokenstore.h"
#include "signin/logindialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QWheelEvent>

#include <vector>

namespace {

const QString kFormsPath = QStringLiteral("/api/forms");
const QString kFormPrefix = QStringLiteral("/api/forms/");

std::vector<std::function<QObject*()>>& registry() {
    static std::vector<std::function<QObject*()>> tests;
    return tests;
}

} // namespace

FormsPeer::FormsPeer() {
    server.becomeService();
    server.otherwise([this](const FakeServer::Request& request) { return serve(request); });
    server.on("POST", QStringLiteral("/api/auth/native-login"), [this](const FakeServer::Request&) {
        return FakeServer::Reply::json(QJsonObject{{"token", signInToken}});
    });
}

void FormsPeer::addForm(const QString& id, const QString& title, int responseCount,
                        const QJsonArray& fields, bool published, const QString& description) {
    order.append(id);
    counts.insert(id, responseCount);
    forms.insert(id, QJsonObject{{"id", id},
                                 {"title", title},
                                 {"description", description},
                                 {"published", published},
                                 {"token", QStringLiteral("tok-") + id},
                                 {"fields", fields}});
}

void FormsPeer::changeForm(const QString& id, const QJsonObject& members) {
    for (auto it = members.begin(); it != members.end(); ++it)
        forms[id].insert(it.key(), it.value());
    ++revisions[id];
}

QJsonObject FormsPeer::withRevision(const QString& id) const {
    QJsonObject record = forms.value(id);
    if (keepsRevisions)
        record.insert("revision", QString::number(revisions.value(id)));
    return record;
}

QJsonObject FormsPeer::form(const QString& id) const {
    return forms.value(id);
}

bool FormsPeer::hasForm(const QString& id) const {
    return forms.contains(id);
}

FakeServer::Reply FormsPeer::serve(const FakeServer::Request& request) {
    using Reply = FakeServer::Reply;
    const Reply notFound = Reply::json(QJsonObject{{"detail", "Form not found."}}, 404);
    if (request.path == kFormsPath) {
        if (request.method == "GET") {
            QJsonArray list;
            for (const QString& id : std::as_const(order)) {
                list.append(QJsonObject{{"id", id},
                                        {"title", forms.value(id).value("title")},
                                        {"response_count", counts.value(id)}});
            }
            return Reply::json(QJsonObject{{"forms", list}});
        }
        if (request.method == "POST") {
            const QString id = QStringLiteral("new%1").arg(++created);
            addForm(id, request.json().value("title").toString());
            return Reply::json(withRevision(id), 201);
        }
    }
    if (!request.path.startsWith(kFormPrefix))
        return notFound;
    const QString id = request.path.mid(kFormPrefix.size());
    if (!forms.contains(id))
        return notFound;
    QJsonObject& record = forms[id];
    if (request.method == "GET")
        return Reply::json(withRevision(id));
    if (request.method == "PUT") {
        const QByteArray ifMatch = request.header("If-Match");
        if (keepsRevisions && !ifMatch.isEmpty() &&
            ifMatch != QByteArray::number(revisions.value(id))) {
            return Reply::json(
                QJsonObject{{"detail", "The form changed meanwhile."}, {"form", withRevision(id)}},
                412);
        }
        const QJsonObject body = request.json();
        for (const char* key : {"title", "description", "fields", "published"}) {
            if (body.contains(QLatin1String(key)))
                record.insert(QLatin1String(key), body.value(QLatin1String(key)));
        }
        ++revisions[id];
        return Reply::json(withRevision(id));
    }
    if (request.method == "DELETE") {
        forms.remove(id);
        order.removeAll(id);
        return Reply::raw(QByteArray(), 204, QByteArray());
    }
    return notFound;
}

FakeServer::Reply failing(const QString& kind) {
    if (kind == QLatin1String("no connection"))
        return FakeServer::Reply::close();
    if (kind == QLatin1String("500 with detail"))
        return FakeServer::Reply::json(QJsonObject{{"detail", "Something broke."}}, 500);
    if (kind == QLatin1String("500"))
        return FakeServer::Reply::raw(QByteArray(), 500, QByteArray());
    if (kind == QLatin1String("garbage body"))
        return FakeServer::Reply::raw("<html>not json</html>", 200, "text/html");
    if (kind == QLatin1String("timeout"))
        return FakeServer::Reply::never();
    qFatal("unknown failure kind");
}

QStringList failureKinds() {
    return {QStringLiteral("no connection"), QStringLiteral("500 with detail"),
            QStringLiteral("garbage body"), QStringLiteral("timeout")};
}

int editorStackIndex(MainWindow& window) {
    auto* stack = window.findChild<QStackedWidget*>(QStringLiteral("editorStack"));
    return stack ? stack->currentIndex() : -1;
}

QJsonArray numberedQuestions(int count, const std::function<QString(int)>& typeOf,
                             const QString& label) {
    QJsonArray fields;
    for (int n = 1; n <= count; ++n)
        fields.append(QJsonObject{{"id", QStringLiteral("q%1").arg(n)},
                                  {"type", typeOf(n)},
                                  {"label", label.arg(n)},
                                  {"required", false},
                                  {"options", QJsonArray{"Yes", "No"}}});
    return fields;
}

int countRequests(const FakeServer& server, const QByteArray& method, const QString& path) {
    return int(server.requestsTo(method, path).size());
}

void turnWheel(QWidget* widget, int notches) {
    const QPoint local = widget->rect().center();
    QWheelEvent event(local, widget->mapToGlobal(local), QPoint(), QPoint(0, -120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

std::unique_ptr<MainWindow> showWindow() {
    auto window = std::make_unique<MainWindow>(nullptr);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("window not exposed");
    return window;
}

void click(MainWindow& window, const char* name) {
    QTest::mouseClick(child<QPushButton>(&window, name), Qt::LeftButton);
}

void clickRow(MainWindow& window, int row) {
    QListWidget* list = window.findChild<QListWidget*>("formList");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

QString listText(MainWindow& window, int row) {
    QListWidgetItem* item = window.findChild<QListWidget*>("formList")->item(row);
    return item ? item->text() : QString();
}

void answerBox(QMessageBox::StandardButton button, SeenBox* seen) {
    whenModal([button, seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            qWarning("expected a message box, got %s", modal->metaObject()->className());
            modal->close();
            return;
        }
        if (seen) {
            seen->shown = true;
            seen->title = box->windowTitle();
            seen->text = box->text();
        }
        QAbstractButton* pressed = box->button(button);
        if (pressed)
            pressed->click();
        else
            box->close();
    });
}

void answerSignIn(const QString& email, QString* message) {
    whenModal([email, message](QWidget* modal) {
        auto* dialog = qobject_cast<LoginDialog*>(modal);
        if (!dialog) {
            qWarning("expected the sign-in dialog, got %s", modal->metaObject()->className());
            modal->close();
            return;
        }
        if (message) {
            if (auto* label = dialog->findChild<QLabel*>(QStringLiteral("errorLabel")))
                *message = label->text();
        }
        if (email.isEmpty()) {
            dialog->reject();
            return;
        }
        // Without a secret store the dialog says the sign-in won't be remembered: acknowledged.
        QPointer<QWidget> watched(dialog);
        auto* poll = new QTimer(qApp);
        poll->setInterval(5);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, watched] {
            if (!watched || !watched->isVisible()) {
                poll->stop();
                poll->deleteLater();
                return;
            }
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->accept();
        });
        poll->start();
        dialog->findChild<QLineEdit*>(QStringLiteral("emailEdit"))->setText(email);
        dialog->findChild<QLineEdit*>(QStringLiteral("passwordEdit"))->setText("secret");
        dialog->findChild<QPushButton*>(QStringLiteral("signInButton"))->click();
    });
}

void registerWorkspaceTest(std::function<QObject*()> make) {
    registry().push_back(make);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Vellora"));
    // Re-sign-in stores its token; never under the name a real install uses.
    TokenStore::serviceName = QStringLiteral("Vellora-workspace-test");
    // Short, for the "timeout" failures; the peer itself answers at once.
    Session::transferTimeoutMs = 1000;
    // "tst_workspace ClassName [QTest arguments]" runs one test class only.
    QByteArray only;
    if (argc > 1 && argv[1][0] != '-' && !QByteArray(argv[1]).contains("(") &&
        QByteArray(argv[1]).endsWith("Test")) {
        only = argv[1];
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    int failed = 0;
    for (const auto& make : registry()) {
        std::unique_ptr<QObject> test(make());
        if (only.isEmpty() || only == test->metaObject()->className())
            failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed;
}
