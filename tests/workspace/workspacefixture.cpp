/*
 * Drives the main window the way a user would and runs the registered test classes in one process.
 * Tests register factories during static initialisation, and main later builds and executes them
 * one after another under a single QApplication. The window helpers send real mouse events and let
 * the window settle before they return, so a test can check the outcome straight away. Modal
 * answers have to be armed before the action that opens the dialog. The scope guards change
 * application-wide state that the test classes share, and put it back in their destructors.
 */
#include "workspacefixture.h"

#include "app/translations.h"
#include "service/apicall.h"
#include "service/session.h"
#include "service/tokenstore.h"
#include "session/formsession.h"
#include "session/servicecalls.h"
#include "signin/logindialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QWheelEvent>

#include <vector>

namespace {

// A function-local static is built on first use, so registrations from other source files work
// whatever order their static initialisers run in.
std::vector<std::function<QObject*()>>& registry() {
    static std::vector<std::function<QObject*()>> tests;
    return tests;
}

} // namespace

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

bool turnWheel(QWidget* widget, int notches) {
    const QPoint local = widget->rect().center();
    // One notch is 120 units of angle delta, and negative y scrolls down: notches = 2 sends -240,
    // notches = -1 sends 120.
    QWheelEvent event(local, widget->mapToGlobal(local), QPoint(), QPoint(0, -120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
    return event.isAccepted();
}

bool readyToSignOut(MainWindow& window) {
    // Stays false when the window refuses and also when the callback has not run by the time
    // settle returns.
    bool ready = false;
    window.whenReadyToSignOut([&ready] { ready = true; });
    settle(window);
    return ready;
}

std::unique_ptr<MainWindow> showWindow() {
    auto window = std::make_unique<MainWindow>(nullptr);
    window->show();
    // A failed wait here or below only warns; the window is returned all the same, and the test's
    // own checks decide.
    if (!QTest::qWaitForWindowExposed(window.get()))
        qWarning("window not exposed");
    if (!settle(*window))
        qWarning("the window's first calls did not end");
    return window;
}

void click(MainWindow& window, const char* name) {
    QTest::mouseClick(child<QPushButton>(&window, name), Qt::LeftButton);
    settle(window);
}

void clickRow(MainWindow& window, int row) {
    QListView* list = window.findChild<QListView*>("formList");
    // The viewport receives the click because visualRect is in viewport coordinates. The row has
    // to be scrolled into view for its centre to lie inside.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualRect(list->model()->index(row, 0)).center());
    settle(window);
}

QString listText(MainWindow& window, int row) {
    return window.findChild<QListView*>("formList")->model()->index(row, 0).data().toString();
}

// Only the pointer is captured, so seen has to stay alive until the box has been answered.
void answerBox(QMessageBox::StandardButton button, SeenBox* seen) {
    whenModal([button, seen](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (!box) {
            qWarning("expected a message box, got %s", modal->metaObject()->className());
            // An unexpected modal is closed, since leaving it open would keep the test waiting in
            // its event loop.
            modal->close();
            return;
        }
        if (seen) {
            seen->shown = true;
            seen->title = box->windowTitle();
            seen->text = box->text();
        }
        // Null when the box has no such standard button; the box is then closed instead, so that
        // it can't block.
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
        // Read before the cancel branch, so an empty email can be used just to look at the
        // message.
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
        // Started before the click below, which may not return while a message box runs its own
        // event loop; the timer still fires inside that loop. It belongs to the application, and
        // the guarded pointer lets it notice a dialog already destroyed. It ends itself once the
        // dialog is gone or hidden.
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

LanguageFor::LanguageFor(const QString& language) {
    if (!language.isEmpty())
        installTranslations({language});
}

LanguageFor::~LanguageFor() {
    installTranslations({});
}

// The initialiser list saves the old direction before the body replaces it. Nested guards restore
// correctly because they are destroyed in reverse order.
DirectionFor::DirectionFor(bool rightToLeft) : before(QApplication::layoutDirection()) {
    QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
}

DirectionFor::~DirectionFor() {
    QApplication::setLayoutDirection(before);
}

AppearanceFor::AppearanceFor(bool dark) : before(Style::Theme::instance()->choice()) {
    Style::Theme::instance()->setChoice(dark ? Style::AppearanceChoice::Dark
                                             : Style::AppearanceChoice::Light);
}

AppearanceFor::~AppearanceFor() {
    Style::Theme::instance()->setChoice(before);
}

FontFor::FontFor(const QFont& font) : before(QApplication::font()) {
    QApplication::setFont(font);
}

FontFor::~FontFor() {
    QApplication::setFont(before);
}

// Takes a factory, not an object: registration runs before main, when there is no QApplication yet
// for a test's constructor to use.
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
    // The class name is taken out so QTest doesn't read it as a test function: "tst_workspace
    // ListTest -v2" becomes "tst_workspace -v2", with argc going from 3 to 2. An argument with a
    // parenthesis, or one not ending in "Test", is left for QTest.
    if (argc > 1 && argv[1][0] != '-' && !QByteArray(argv[1]).contains("(") &&
        QByteArray(argv[1]).endsWith("Test")) {
        only = argv[1];
        argv[1] = argv[0];
        ++argv;
        --argc;
    }
    int failed = 0;
    for (const auto& make : registry()) {
        // Every test object is constructed, even one that is then skipped, because its class name
        // comes from the instance. Each is destroyed before the next is made.
        std::unique_ptr<QObject> test(make());
        if (only.isEmpty() || only == test->metaObject()->className())
            failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed;
}
