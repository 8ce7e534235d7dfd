// The first hour by keyboard alone, against the development service with its demo data: sign in,
// open a form, edit, save, publish, read its responses, filter them, export the shown ones and
// sign out. Every key goes to the focused widget; after each one the focus is checked: there,
// visible, enabled, in the window that takes the keys, and within what its window shows.
#include "devservice.h"
#include "modalanswers.h"

#include "profile/profilemenu.h"
#include "service/apicall.h"
#include "service/session.h"
#include "service/tokenstore.h"
#include "signin/logindialog.h"
#include "workspace/editortesting.h"
#include "workspace/mainwindow.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>

namespace {

// Long enough for a call under the sanitizer build, far below the program's time limit.
constexpr int kWaitMs = 15000;

QString describe(const QWidget* widget) {
    if (!widget)
        return QStringLiteral("nothing");
    return QStringLiteral("%1 “%2” in %3")
        .arg(QLatin1String(widget->metaObject()->className()), widget->objectName(),
             QLatin1String(widget->window()->metaObject()->className()));
}

// Why a person could not tell where the keys go now; empty when nothing is wrong. With a menu
// open the keys go to the menu, which must have an item picked or be ready to pick one.
QString focusFault() {
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget()))
        return menu->isVisible() ? QString() : QStringLiteral("a menu takes the keys unseen");
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return QStringLiteral("no widget has the focus");
    QWidget* active = QApplication::activeWindow();
    if (focused->window() != active)
        return describe(focused) + QStringLiteral(" is not in the active window ") +
               describe(active);
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && focused->window() != modal)
        return describe(focused) + QStringLiteral(" is behind the modal ") + describe(modal);
    if (!focused->isVisible())
        return describe(focused) + QStringLiteral(" is hidden");
    if (!focused->isEnabled())
        return describe(focused) + QStringLiteral(" is disabled");
    // Clipped by each parent in turn: a scroll area's viewport, a splitter, the window.
    QRect shown = focused->rect();
    for (const QWidget* widget = focused; !widget->isWindow(); widget = widget->parentWidget()) {
        shown = shown.translated(widget->pos()) & widget->parentWidget()->rect();
        if (shown.isEmpty())
            return describe(focused) + QStringLiteral(" is out of view in ") +
                   describe(widget->parentWidget());
    }
    return QString();
}

// The pixels of widget's area in a picture of its window.
QImage lookOf(const QImage& windowShot, const QWidget* widget) {
    const qreal ratio = windowShot.devicePixelRatio();
    const QRect area = QRectF(QPointF(widget->mapTo(widget->window(), QPoint())) * ratio,
                              QSizeF(widget->size()) * ratio)
                           .toAlignedRect();
    return windowShot.copy(area);
}

QImage lookNow(const QWidget* widget) {
    return lookOf(widget->window()->grab().toImage(), widget);
}

QString focusedName() {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

// The widget the keys go to: the focused one, or the open menu.
QWidget* keyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    return QApplication::focusWidget();
}

// Activation as the window manager gives it back: offscreen, a window under a closed dialog
// stays inactive, and a desktop would activate the window now on top.
void windowManagerActivates(QWidget* mainWindow) {
    if (QApplication::activeWindow() || QApplication::activePopupWidget())
        return;
    QWidget* top = QApplication::activeModalWidget();
    if (!top)
        top = mainWindow;
    if (!top || !top->isVisible())
        return;
    top->activateWindow();
    if (!QTest::qWaitForWindowActive(top))
        qWarning("%s did not become active", qPrintable(describe(top)));
}

// Runs steps on the next modal window of that object name; one that shows first (the fetch's
// progress) is passed over.
void whenModalNamed(const QString& name, const std::function<void(QWidget*)>& steps) {
    whenModal([name, steps](QWidget* modal) {
        if (modal->objectName() == name)
            steps(modal);
        else
            whenModalNamed(name, steps);
    });
}

// What the service holds, asked past the client.
QJsonObject storedForm(const QString& url) {
    QNetworkAccessManager manager;
    QNetworkRequest request((QUrl(url)));
    request.setRawHeader("Authorization", "Bearer " + Session::token.toUtf8());
    request.setTransferTimeout(10000);
    QNetworkReply* reply = manager.get(request);
    QSignalSpy finished(reply, &QNetworkReply::finished);
    if (!reply->isFinished() && !finished.wait(10000))
        qWarning("no answer from %s within 10 s", qPrintable(url));
    const QJsonObject form = QJsonDocument::fromJson(reply->readAll()).object();
    delete reply;
    return form;
}

} // namespace

// Checks the focus after a step: where the keys go, nothing slipped since, and the focused widget
// looks focused. Fails the step in place.
#define VERIFY_FOCUS(step)                                                                         \
    do {                                                                                           \
        const QString fault = focusFault();                                                        \
        QVERIFY2(fault.isEmpty(),                                                                  \
                 qPrintable(QStringLiteral(step) + QStringLiteral(": ") + fault));                 \
        QVERIFY2(slips.isEmpty(),                                                                  \
                 qPrintable(QStringLiteral(step) + QStringLiteral(": the focus slipped: ") +       \
                            slips.join(QStringLiteral("; "))));                                    \
        QVERIFY2(!looksUnfocused(QApplication::focusWidget()),                                     \
                 qPrintable(QStringLiteral(step) + QStringLiteral(": ") +                          \
                            describe(QApplication::focusWidget()) +                                \
                            QStringLiteral(" has the keys and looks as without them")));           \
    } while (false)

// A key to the focused widget (or the open menu); then the window manager's part.
#define PRESS(key, modifiers, step)                                                                \
    do {                                                                                           \
        QWidget* target = keyTarget();                                                             \
        QVERIFY2(target,                                                                           \
                 qPrintable(QStringLiteral(step) + QStringLiteral(": no widget for keys")));       \
        QTest::keyClick(target, key, modifiers);                                                   \
        if (QTest::currentTestFailed())                                                            \
            return;                                                                                \
        windowManagerActivates(window.get());                                                      \
    } while (false)

class KeyboardJourney : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { slips.clear(); }
    void cleanupTestCase();
    void signInByKeys();
    void openAFormFromTheList();
    void editAndSave();
    void publish();
    void responsesFilteredAndExported();
    void signOutFromTheAccountMenu();
    void keysStayPutWhileTheServiceAnswers();

private:
    // The steps inside the responses window, and inside its save dialog.
    void inResponses(QWidget* dialog);
    void inSaveDialog(QWidget* modal, const QString& path);
    void inAccountMenu(QMenu* menu);
    // Runs steps once a menu pops up (the menu holds the keys until it closes).
    void whenMenuShows(const std::function<void(QMenu*)>& steps);
    // Tab (or Shift+Tab) until the focused widget is named name, checking the focus at each
    // stop; fails after a whole round.
    bool tabTo(const char* name, bool backwards = false);
    // Any moment the focus landed where no one sees it, between the checks.
    void watchFocus();
    // Whether widget looks now as it did before Tab first brought the keys to it.
    bool looksUnfocused(QWidget* widget) const;

    DevService service;
    std::unique_ptr<MainWindow> window;
    QStringList slips;
    // How each widget Tab reached looked just before: the keys elsewhere.
    QHash<const QWidget*, std::pair<QPointer<QWidget>, QImage>> unfocusedLooks;
    // Where the focus went while a service call held the window.
    QStringList movesDuringCalls;
    QTemporaryDir exportDir;
    int restarts = 0;
};

void KeyboardJourney::initTestCase() {
    TokenStore::serviceName = QStringLiteral("Vellora-keyboard-e2e");
    TokenStore::remove();
    service.setSeedDemo(true);
    QVERIFY2(service.start(), qPrintable(service.errorString()));
    qputenv("TOVRANE_API", service.baseUrl().toUtf8());
    Session::token.clear();
    // Signing out restarts the program; here the restart is counted instead.
    ProfileMenu::restart = [this] { ++restarts; };
    watchFocus();
}

void KeyboardJourney::cleanupTestCase() {
    ProfileMenu::restart = nullptr;
    window.reset();
    TokenStore::remove();
    QVERIFY2(service.stop(), qPrintable(service.errorString()));
}

void KeyboardJourney::watchFocus() {
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        // While a call of the window's is under way, nothing the user did moves the keys. The
        // keys arriving from nowhere are a window taking the first focus as it comes to the front
        // (a loss of the keys is a slip, below).
        if (window && ApiCall::running() > 0 && old) {
            movesDuringCalls << QStringLiteral("%1 -> %2 (%3)")
                                    .arg(describe(old), describe(now),
                                         QLatin1String(QTest::currentTestFunction()));
            return;
        }
        if (now && (!now->isVisible() || !now->isEnabled()))
            slips << QStringLiteral("on %1 (%2)")
                         .arg(describe(now), now->isVisible() ? "disabled" : "hidden");
        // Between windows there is a moment without focus; within one there is none.
        if (!now && QApplication::activeWindow())
            slips << QStringLiteral("to nothing in %1").arg(describe(QApplication::activeWindow()));
    });
}

bool KeyboardJourney::looksUnfocused(QWidget* widget) const {
    if (!widget || QApplication::activePopupWidget())
        return false;
    const auto seen = unfocusedLooks.constFind(widget);
    if (seen == unfocusedLooks.cend() || seen->first != widget)
        return false;
    return lookNow(widget) == seen->second;
}

bool KeyboardJourney::tabTo(const char* name, bool backwards) {
    QStringList passed;
    for (int step = 0; step < 60; ++step) {
        QWidget* focused = QApplication::focusWidget();
        if (focused && focused->objectName() == QLatin1String(name))
            return true;
        const QString fault = focusFault();
        if (!fault.isEmpty() || !slips.isEmpty()) {
            qWarning("Tab towards %s: %s %s", name, qPrintable(fault),
                     qPrintable(slips.join(QStringLiteral("; "))));
            return false;
        }
        passed << describe(focused);
        QWidget* top = focused->window();
        const QImage before = top->grab().toImage();
        QTest::keyClick(focused, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        // The widget the keys moved to looks different for it: a frame, a caret, a highlight.
        QWidget* reached = QApplication::focusWidget();
        if (reached && reached != focused && reached->window() == top) {
            const QImage unfocused = lookOf(before, reached);
            if (lookNow(reached) == unfocused)
                slips << describe(reached) + QStringLiteral(" takes the keys but shows no sign");
            unfocusedLooks.insert(reached, {reached, unfocused});
        }
    }
    qWarning("Tab never reached %s; it passed %s", name,
             qPrintable(passed.join(QStringLiteral(", "))));
    return false;
}

void KeyboardJourney::signInByKeys() {
    LoginDialog dialog(nullptr);
    // As at start: the sign-in comes first and alone.
    dialog.open();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    VERIFY_FOCUS("sign-in opened");
    QCOMPARE(focusedName(), QString("emailEdit"));
    QTest::keyClicks(QApplication::focusWidget(), DevService::demoEmail());
    PRESS(Qt::Key_Tab, Qt::NoModifier, "to the password");
    VERIFY_FOCUS("password");
    QCOMPARE(focusedName(), QString("passwordEdit"));
    QTest::keyClicks(QApplication::focusWidget(), DevService::demoPassword());
    PRESS(Qt::Key_Return, Qt::NoModifier, "sign in");
    // Without a secret store a box says the sign-in lasts this run only: Enter takes it.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible() ||
                                 qobject_cast<QMessageBox*>(QApplication::activeModalWidget()),
                             kWaitMs);
    if (dialog.isVisible()) {
        VERIFY_FOCUS("sign-in not kept");
        PRESS(Qt::Key_Return, Qt::NoModifier, "sign-in not kept");
    }
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), kWaitMs);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!Session::token.isEmpty());
}

void KeyboardJourney::openAFormFromTheList() {
    window = std::make_unique<MainWindow>(nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    auto* list = window->findChild<QListView*>("formList");
    QTRY_VERIFY_WITH_TIMEOUT(list->model()->rowCount() >= 3, kWaitMs);
    VERIFY_FOCUS("signed in");
    QCOMPARE(QApplication::focusWidget(), list);
    // No form is open, so no row is current: away and back, the list alone shows it has the keys.
    QVERIFY(!list->currentIndex().isValid());
    PRESS(Qt::Key_Tab, Qt::NoModifier, "away from the list");
    VERIFY_FOCUS("away from the list");
    QVERIFY(tabTo("formList", true));
    VERIFY_FOCUS("back in the list");
    QVERIFY(!list->currentIndex().isValid());

    // Down to the draft with responses, then Enter opens it.
    const auto currentTitle = [list] {
        return list->currentIndex().data().toString().section(QLatin1Char('\n'), 0, 0);
    };
    for (int row = 0; row < list->model()->rowCount() && currentTitle() != "Team offsite planning";
         ++row) {
        PRESS(Qt::Key_Down, Qt::NoModifier, "down the list");
        VERIFY_FOCUS("down the list");
    }
    QCOMPARE(currentTitle(), QString("Team offsite planning"));
    PRESS(Qt::Key_Return, Qt::NoModifier, "open");
    auto* title = window->findChild<QLineEdit*>("titleEdit");
    QTRY_VERIFY_WITH_TIMEOUT(title->isVisible() && title->text() == "Team offsite planning",
                             kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(window->findChild<QLabel*>("statusBadge")->text(), QString("Draft"),
                              kWaitMs);
    // The keys stay in the list: the next form is one arrow away.
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::focusWidget(), list, kWaitMs);
    VERIFY_FOCUS("opened");
}

void KeyboardJourney::editAndSave() {
    QVERIFY(tabTo("descriptionEdit"));
    VERIFY_FOCUS("at the description");
    PRESS(Qt::Key_End, Qt::NoModifier, "end of the description");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" Bring good shoes."));
    QTRY_VERIFY_WITH_TIMEOUT(window->isWindowModified(), kWaitMs);
    VERIFY_FOCUS("edited");

    // An option for the first question, by keys: "Add option", its text, then up one place.
    const QStringList datesBefore = documentOf(*window).question(0).optionsText.split('\n');
    QVERIFY(tabTo("addOptionButton"));
    VERIFY_FOCUS("at Add option");
    PRESS(Qt::Key_Space, Qt::NoModifier, "add an option");
    QTRY_COMPARE_WITH_TIMEOUT(focusedName(), QString("optionEdit"), kWaitMs);
    VERIFY_FOCUS("in the new option");
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Any weekend in June"));
    PRESS(Qt::Key_Up, Qt::AltModifier, "the option up one place");
    QCOMPARE(focusedName(), QString("optionEdit"));
    VERIFY_FOCUS("option moved");

    PRESS(Qt::Key_S, Qt::ControlModifier, "save");
    QTRY_COMPARE_WITH_TIMEOUT(window->findChild<QLabel*>("feedbackLabel")->text(), QString("Saved"),
                              kWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(!window->isWindowModified(), kWaitMs);
    // Saving leaves the keys where the user typed.
    QTRY_COMPARE_WITH_TIMEOUT(focusedName(), QString("optionEdit"), kWaitMs);
    VERIFY_FOCUS("saved");

    const QJsonObject stored =
        storedForm(service.baseUrl() + "/api/forms/" + documentOf(*window).id());
    QCOMPARE(stored.value("description").toString(),
             QString("Help us pick a weekend and plan the activities. Bring good shoes."));
    QStringList dates = datesBefore;
    dates.insert(dates.size() - 1, QStringLiteral("Any weekend in June"));
    QCOMPARE(stored.value("fields")[0]["options"].toVariant().toStringList(), dates);
}

void KeyboardJourney::publish() {
    QVERIFY(tabTo("publishButton", true));
    VERIFY_FOCUS("at Publish");
    PRESS(Qt::Key_Space, Qt::NoModifier, "publish");
    QTRY_COMPARE_WITH_TIMEOUT(window->findChild<QLabel*>("statusBadge")->text(), QString("Live"),
                              kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(window->findChild<QLabel*>("feedbackLabel")->text(),
                              QString("Published"), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(focusedName(), QString("publishButton"), kWaitMs);
    VERIFY_FOCUS("published");
    QVERIFY(storedForm(service.baseUrl() + "/api/forms/" + documentOf(*window).id())
                .value("published")
                .toBool());
}

void KeyboardJourney::responsesFilteredAndExported() {
    // On from Publish, along the header.
    QVERIFY(tabTo("responsesButton"));
    VERIFY_FOCUS("at Responses");
    bool done = false;
    // The window is modal: its steps run once it shows, whether Space returns before or after.
    whenModalNamed("responsesDialog", [this, &done](QWidget* dialog) {
        inResponses(dialog);
        done = true;
        if (QTest::currentTestFailed() && dialog->isVisible())
            dialog->close();
    });
    PRESS(Qt::Key_Space, Qt::NoModifier, "open the responses");
    QTRY_VERIFY_WITH_TIMEOUT(done, 2 * kWaitMs);
    if (QTest::currentTestFailed())
        return;
    QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), kWaitMs);
    windowManagerActivates(window.get());
    // Escape closed it; the keys are back on "Responses".
    QTRY_COMPARE_WITH_TIMEOUT(focusedName(), QString("responsesButton"), kWaitMs);
    VERIFY_FOCUS("responses closed");
}

void KeyboardJourney::inResponses(QWidget* dialog) {
    windowManagerActivates(window.get());
    QTRY_VERIFY_WITH_TIMEOUT(
        QApplication::focusWidget() && QApplication::focusWidget()->window() == dialog, kWaitMs);
    VERIFY_FOCUS("responses opened");
    auto* count = dialog->findChild<QLabel*>("countLabel");
    QCOMPARE(count->text(), QString("<b>12 responses</b>"));

    // The first answer of the first question: Tab reaches its counts, Enter filters by it.
    QVERIFY(tabTo("countsView"));
    VERIFY_FOCUS("at the counts");
    auto* counts = qobject_cast<QAbstractItemView*>(QApplication::focusWidget());
    QVERIFY(counts);
    QTRY_VERIFY_WITH_TIMEOUT(counts->currentIndex().isValid(), kWaitMs);
    const QString answer = counts->currentIndex().siblingAtColumn(0).data().toString();
    PRESS(Qt::Key_Return, Qt::NoModifier, "filter by an answer");
    QTRY_VERIFY_WITH_TIMEOUT(count->text().contains(" of 12"), kWaitMs);
    // The keys land on the new chip, which says what the filter keeps.
    QTRY_COMPARE_WITH_TIMEOUT(focusedName(), QString("filterChip"), kWaitMs);
    VERIFY_FOCUS("filtered");
    const QString chip = QApplication::focusWidget()->accessibleName();
    QVERIFY2(chip.contains(answer.section(QLatin1Char(' '), 0, 0)), qPrintable(chip));
    int shown = count->text().section(QLatin1String(" of "), 0, 0).remove("<b>").toInt();
    QVERIFY2(shown > 0 && shown < 12, qPrintable(count->text()));

    // Ctrl+F: the text filter above the table. Typed, it narrows the table and the summary
    // behind it while the keys stay in the field.
    PRESS(Qt::Key_F, Qt::ControlModifier, "find");
    QTRY_COMPARE_WITH_TIMEOUT(focusedName(), QString("filterEdit"), kWaitMs);
    VERIFY_FOCUS("in the text filter");
    auto* table = dialog->findChild<QAbstractItemView*>("responsesTable");
    QTRY_COMPARE_WITH_TIMEOUT(table->model()->rowCount(), shown, kWaitMs);
    // The first shown response's dietary need: the filter keeps that response at least.
    const QAbstractItemModel* rows = table->model();
    int diet = -1;
    for (int column = 0; column < rows->columnCount(); ++column) {
        if (rows->headerData(column, Qt::Horizontal).toString() == "Dietary needs")
            diet = column;
    }
    QVERIFY(diet > 0);
    const QString typed = rows->index(0, diet).data().toString();
    QVERIFY(!typed.isEmpty());
    QTest::keyClicks(QApplication::focusWidget(), typed);
    // Applied once typing pauses: its chip joins the answer's.
    QTRY_COMPARE_WITH_TIMEOUT(dialog->findChildren<QWidget*>("filterChip").size(), 2, kWaitMs);
    QCOMPARE(focusedName(), QString("filterEdit"));
    VERIFY_FOCUS("filtered by text");
    shown = table->model()->rowCount();
    QVERIFY(shown > 0);
    QCOMPARE(count->text(), QString("<b>%1 of 12 responses</b>").arg(shown));

    // "Export shown" writes the rows the filters keep, to a file named in the save dialog.
    QVERIFY(tabTo("exportShownButton"));
    VERIFY_FOCUS("at Export shown");
    const QString path = exportDir.filePath("offsite-shown.csv");
    bool named = false;
    whenModal([this, &named, path](QWidget* modal) {
        inSaveDialog(modal, path);
        named = true;
        if (QTest::currentTestFailed() && modal->isVisible())
            modal->close();
    });
    PRESS(Qt::Key_Space, Qt::NoModifier, "export shown");
    QTRY_VERIFY_WITH_TIMEOUT(named, kWaitMs);
    QVERIFY(!QTest::currentTestFailed());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path), kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeModalWidget(), dialog, kWaitMs);
    // The responses window is in hand again: the unanswered-modal watchdog leaves it be.
    whenModal([](QWidget*) {});
    QTRY_VERIFY_WITH_TIMEOUT(!modalAnswersPending(), kWaitMs);
    windowManagerActivates(window.get());
    QTRY_COMPARE_WITH_TIMEOUT(focusedName(), QString("exportShownButton"), kWaitMs);
    VERIFY_FOCUS("exported");
    QTRY_VERIFY_WITH_TIMEOUT(dialog->findChild<QLabel*>("exportStatus")
                                 ->text()
                                 .startsWith(QString("Exported %1 response").arg(shown)),
                             kWaitMs);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().count('\n'), shown + 1);

    PRESS(Qt::Key_Escape, Qt::NoModifier, "close the responses");
}

void KeyboardJourney::inSaveDialog(QWidget* modal, const QString& path) {
    QVERIFY2(qobject_cast<QFileDialog*>(modal), qPrintable(describe(modal)));
    windowManagerActivates(window.get());
    QTRY_VERIFY_WITH_TIMEOUT(
        QApplication::focusWidget() && QApplication::focusWidget()->window() == modal, kWaitMs);
    VERIFY_FOCUS("save dialog");
    // The name field has the keys: its text is replaced by the path typed.
    QVERIFY2(qobject_cast<QLineEdit*>(QApplication::focusWidget()),
             qPrintable(describe(QApplication::focusWidget())));
    PRESS(Qt::Key_A, Qt::ControlModifier, "select the name");
    QTest::keyClicks(QApplication::focusWidget(), path);
    VERIFY_FOCUS("named");
    PRESS(Qt::Key_Return, Qt::NoModifier, "save the file");
}

void KeyboardJourney::signOutFromTheAccountMenu() {
    QVERIFY(tabTo("accountButton", true));
    VERIFY_FOCUS("at the account button");
    bool done = false;
    whenMenuShows([this, &done](QMenu* menu) {
        inAccountMenu(menu);
        done = true;
        if (QTest::currentTestFailed())
            menu->close();
    });
    PRESS(Qt::Key_Space, Qt::NoModifier, "open the account menu");
    QTRY_VERIFY_WITH_TIMEOUT(done, kWaitMs);
    if (QTest::currentTestFailed())
        return;
    QTRY_COMPARE_WITH_TIMEOUT(restarts, 1, kWaitMs);
    QVERIFY(Session::token.isEmpty());
    QVERIFY(TokenStore::load().isEmpty());
}

void KeyboardJourney::inAccountMenu(QMenu* menu) {
    QCOMPARE(menu->objectName(), QString("profileMenu"));
    VERIFY_FOCUS("account menu");
    // Up from the top wraps round to the last item.
    PRESS(Qt::Key_Up, Qt::NoModifier, "to Sign out");
    QTRY_VERIFY_WITH_TIMEOUT(
        menu->activeAction() && menu->activeAction()->objectName() == "signOutAction", kWaitMs);
    VERIFY_FOCUS("at Sign out");
    PRESS(Qt::Key_Return, Qt::NoModifier, "sign out");
}

void KeyboardJourney::whenMenuShows(const std::function<void(QMenu*)>& steps) {
    auto* poll = new QTimer(this);
    auto* since = new QElapsedTimer;
    since->start();
    connect(poll, &QTimer::timeout, this, [poll, since, steps] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const bool late = since->elapsed() > kWaitMs;
        if (!menu && !late)
            return;
        poll->stop();
        poll->deleteLater();
        delete since;
        if (menu)
            steps(menu);
        else
            qWarning("no menu showed up");
    });
    poll->start(5);
}

// Calls run in the background and hold nothing: the focus waits where the user acted for as
// long as they take, never handed along the Tab chain or dropped.
void KeyboardJourney::keysStayPutWhileTheServiceAnswers() {
    QVERIFY2(movesDuringCalls.isEmpty(),
             qPrintable(QStringLiteral("during calls the focus went to ") +
                        movesDuringCalls.join(QStringLiteral(", "))));
}

QTEST_MAIN(KeyboardJourney)
#include "tst_keyboard_journey.moc"
