/*
 * Drives the menu's update check against a fake service and judges it from outside, by the message
 * boxes shown, the addresses handed to the browser and the requests received. A test registers its
 * replies first, then builds the menu and triggers the action, then waits for the boxes or browser
 * calls that follow. Declining the offer ends the exchange, while accepting it leads to a second
 * request for a download link. The sign-in token and the transfer timeout are static state in
 * Session, so they are set and put back around each test.
 */
#include "fakeserver.h"
#include "profiletesting.h"

#include "profile/expiredsignin.h"
#include "profile/profilemenu.h"
#include "service/session.h"

#include <QAction>
#include <QJsonObject>
#include <QMenu>
#include <QNetworkAccessManager>
#include <QTest>
#include <QToolButton>

namespace {

// The app in the query and at the end of the download path is the "forms" handed to makeButton.
// Change one and the others must follow, or the registered replies no longer match the requests.
const QString kUpdates = QStringLiteral("/api/updates?client=qt&app=forms");
const QString kDownload = QStringLiteral("/api/download/qt/forms");
const QString kCannotCheck = QStringLiteral("Couldn't check for updates right now.");
const QString kNoLink = QStringLiteral("Couldn't get the download link right now.");

// Builds the whole expected question. The v0.1.0 is fixed because check() passes that version to
// the menu: offer("0.2.0") starts "Update available: v0.2.0 (you have v0.1.0)."
QString offer(const QString& version) {
    return QStringLiteral("Update available: v%1 (you have v0.1.0).\n\nDownload now?").arg(version);
}

// A window that signs in again the way the main window does, as the test says.
class SigningInWindow : public QWidget, public ExpiredSignIn {
public:
    explicit SigningInWindow(bool signIn) : signIn(signIn) {}
    // The new token is stored before done runs, because done may send the request again at once
    // and that request has to carry "Bearer fresh". Cancelling still calls done, with false, and
    // leaves the old token in place.
    void signInAfterExpiry(const std::function<void(bool)>& done) override {
        ++asked;
        if (signIn)
            Session::token = QStringLiteral("fresh");
        done(signIn);
    }
    const bool signIn;
    int asked = 0;
};

} // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void outcome_data();
    void outcome();
    void noSendsNothingFurther();
    void yesOpensTheServiceLink();
    void unusableLink_data();
    void unusableLink();
    void expiredSignIn_data();
    void expiredSignIn();
    void comparesWithTheBuildsVersion_data();
    void comparesWithTheBuildsVersion();
    void downloadWithoutABrowserGivesTheLink();

private:
    // Builds the menu in window and chooses "Check for updates".
    void check(QWidget* window);
    FakeServer server;
};

void TestUpdateCheck::init() {
    server.becomeService();
    server.on("GET", "/api/me", FakeServer::Reply::json("{}"));
    server.clearRequests();
    Session::token = QStringLiteral("tok-123");
}

// The rows without an answer shorten the timeout to 300 ms. Left like that, it would also apply to
// the tests that run afterwards.
void TestUpdateCheck::cleanup() {
    Session::token.clear();
    Session::transferTimeoutMs = 30000;
}

// Returns once the action is triggered, without waiting for the answer, so callers wait for the
// resulting box or browser call themselves. Replies must be registered before this is called.
void TestUpdateCheck::check(QWidget* window) {
    auto* button = qobject_cast<QToolButton*>(
        ProfileMenu::makeButton(window, "ProfileUpdateTest", "forms", "0.1.0"));
    QAction* action = button->menu()->findChild<QAction*>("checkUpdatesAction");
    QVERIFY(action);
    QCOMPARE(action->text(), "Check for updates");
    action->trigger();
}

void TestUpdateCheck::outcome_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status"); // -1: the service never answers
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("text");

    QTest::newRow("same version") << QByteArray(R"({"version":"0.1.0"})") << 200
                                  << int(QMessageBox::Information)
                                  << "You're on the latest version (v0.1.0).";
    QTest::newRow("newer") << QByteArray(R"({"version":"0.2.0"})") << 200
                           << int(QMessageBox::Question) << offer("0.2.0");
    // The versions are compared for being different, not for order: 0.0.9 is lower than 0.1.0 and
    // is still offered.
    QTest::newRow("older is offered too") << QByteArray(R"({"version":"0.0.9"})") << 200
                                          << int(QMessageBox::Question) << offer("0.0.9");
    // The text is compared exactly, without trimming, so "0.1.0 " does not count as 0.1.0.
    QTest::newRow("trailing space differs") << QByteArray(R"({"version":"0.1.0 "})") << 200
                                            << int(QMessageBox::Question) << offer("0.1.0 ");
    // The message puts its own v before the version, so "v0.2.0" is shown as "vv0.2.0".
    QTest::newRow("leading v shows twice") << QByteArray(R"({"version":"v0.2.0"})") << 200
                                           << int(QMessageBox::Question) << offer("v0.2.0");
    // If the message were filled in by chained arg() calls, a later one would replace the %2 that
    // came from the service. The row expects it to be shown as received.
    QTest::newRow("placeholder in version stays literal")
        << QByteArray(R"({"version":"%2"})") << 200 << int(QMessageBox::Question) << offer("%2");
    QTest::newRow("number instead of string")
        << QByteArray(R"({"version":1})") << 200 << int(QMessageBox::Warning) << kCannotCheck;
    QTest::newRow("empty version")
        << QByteArray(R"({"version":""})") << 200 << int(QMessageBox::Warning) << kCannotCheck;
    // A usable version in the body decides the outcome even under status 500. The next row fails
    // because its body isn't JSON.
    QTest::newRow("error status") << QByteArray(R"({"version":"0.2.0"})") << 500
                                  << int(QMessageBox::Question) << offer("0.2.0");
    QTest::newRow("not JSON") << QByteArray("<html></html>") << 502 << int(QMessageBox::Warning)
                              << kCannotCheck;
    QTest::newRow("no answer") << QByteArray() << -1 << int(QMessageBox::Warning) << kCannotCheck;
}

void TestUpdateCheck::outcome() {
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(int, icon);
    QFETCH(QString, text);

    if (status < 0) {
        server.on("GET", kUpdates, FakeServer::Reply::never());
        // The request has to give up well within the five seconds that QTRY_COMPARE waits by
        // default, or the warning would come too late.
        Session::transferTimeoutMs = 300;
    } else {
        server.on("GET", kUpdates, FakeServer::Reply::raw(body, status, "application/json"));
    }
    BoxAnswerer boxes(QMessageBox::No);
    BrowserCatcher browser;
    QWidget window;
    check(&window);
    QTRY_COMPARE(boxes.seen.size(), 1);

    const BoxAnswerer::Seen& box = boxes.seen[0];
    QCOMPARE(box.title, "Tovrane");
    QCOMPARE(int(box.icon), icon);
    QCOMPARE(box.text, text);
    QCOMPARE(box.parent, &window);
    if (icon == QMessageBox::Question)
        QCOMPARE(box.buttons, QMessageBox::Yes | QMessageBox::No);
    else
        QCOMPARE(box.buttons, QMessageBox::Ok);

    // The check is a single GET with the current token and no body.
    const QList<FakeServer::Request> asked = server.requestsTo("GET", kUpdates);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].header("Authorization"), "Bearer tok-123");
    QVERIFY(asked[0].body.isEmpty());
    QVERIFY(browser.opened.isEmpty());
}

void TestUpdateCheck::noSendsNothingFurther() {
    server.on("GET", kUpdates, FakeServer::Reply::json(R"({"version":"0.2.0"})"));
    BoxAnswerer boxes(QMessageBox::No);
    QWidget window;
    check(&window);
    QTRY_COMPARE(boxes.seen.size(), 1);
    // Waits until a later request has been answered. Without this, the check for no POST could
    // pass simply because one had not arrived yet.
    QVERIFY(settle(server));
    QVERIFY(server.requestsTo("POST", kDownload).isEmpty());
    QCOMPARE(boxes.seen.size(), 1);
}

void TestUpdateCheck::yesOpensTheServiceLink() {
    server.on("GET", kUpdates, FakeServer::Reply::json(R"({"version":"0.2.0"})"));
    server.on("POST", kDownload,
              FakeServer::Reply::json(R"({"url":"/downloads/vellora-0.2.0.tar.gz?sig=a%2Fb"})"));
    BoxAnswerer boxes(QMessageBox::Yes);
    BrowserCatcher browser;
    QWidget window;
    check(&window);
    QTRY_COMPARE(browser.opened.size(), 1);
    // The service sends only a path, which is completed with the server's own address. The escaped
    // slash %2F in the query must stay escaped on its way to the browser.
    QCOMPARE(browser.opened[0], QUrl(server.url() + "/downloads/vellora-0.2.0.tar.gz?sig=a%2Fb"));
    QCOMPARE(boxes.seen.size(), 1); // only the question

    QVERIFY(settle(server));
    const QList<FakeServer::Request> posts = server.requestsTo("POST", kDownload);
    QCOMPARE(posts.size(), 1);
    QCOMPARE(posts[0].header("Authorization"), "Bearer tok-123");
    QVERIFY(posts[0].body.isEmpty());
    QVERIFY(!posts[0].hasHeader("Content-Type"));
    // Both managers went with their replies.
    QTRY_VERIFY(window.findChildren<QNetworkAccessManager*>().isEmpty());
}

void TestUpdateCheck::unusableLink_data() {
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status"); // -1: the service never answers

    QTest::newRow("missing") << QByteArray("{}") << 200;
    QTest::newRow("empty") << QByteArray(R"({"url":""})") << 200;
    QTest::newRow("not a string") << QByteArray(R"({"url":["/x"]})") << 200;
    QTest::newRow("another origin") << QByteArray(R"({"url":"https://evil.example/x"})") << 200;
    // This starts with a slash like a local path but resolves to another host, so looking at the
    // first character alone would not be enough to reject it.
    QTest::newRow("scheme-relative") << QByteArray(R"({"url":"//evil.example/x"})") << 200;
    // Without a leading slash the path is refused too, even though it could be resolved against
    // the server's address.
    QTest::newRow("relative path") << QByteArray(R"({"url":"downloads/x"})") << 200;
    QTest::newRow("error page") << QByteArray("Bad gateway") << 502;
    QTest::newRow("no answer") << QByteArray() << -1;
}

void TestUpdateCheck::unusableLink() {
    QFETCH(QByteArray, body);
    QFETCH(int, status);

    server.on("GET", kUpdates, FakeServer::Reply::json(R"({"version":"0.2.0"})"));
    if (status < 0) {
        server.on("POST", kDownload, FakeServer::Reply::never());
        Session::transferTimeoutMs = 300;
    } else {
        server.on("POST", kDownload, FakeServer::Reply::raw(body, status, "application/json"));
    }
    BoxAnswerer boxes(QMessageBox::Yes);
    BrowserCatcher browser;
    QWidget window;
    check(&window);
    // The first box is the question, answered with Yes. The second is the warning about the link,
    // hence index 1 below.
    QTRY_COMPARE(boxes.seen.size(), 2);

    const BoxAnswerer::Seen& box = boxes.seen[1];
    QCOMPARE(box.title, "Tovrane");
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.text, kNoLink);
    QCOMPARE(box.parent, &window);
    QVERIFY(browser.opened.isEmpty());
    // A link that can't be used is not asked for again.
    QCOMPARE(server.requestsTo("POST", kDownload).size(), 1);
}

void TestUpdateCheck::comparesWithTheBuildsVersion_data() {
    QTest::addColumn<QString>("latest");
    QTest::addColumn<QString>("text");
    const QString running = QStringLiteral(VELLORA_VERSION);
    QTest::newRow("same") << running
                          << QStringLiteral("You're on the latest version (v%1).").arg(running);
    // Any version other than the build's own would lead to the question.
    QTest::newRow("newer") << "99.0.0"
                           << QStringLiteral(
                                  "Update available: v99.0.0 (you have v%1).\n\nDownload now?")
                                  .arg(running);
}

// The window builds the menu without naming a version: the check uses the build's own.
void TestUpdateCheck::comparesWithTheBuildsVersion() {
    QFETCH(QString, latest);
    QFETCH(QString, text);
    server.on("GET", kUpdates, FakeServer::Reply::json(QJsonObject{{"version", latest}}));
    BoxAnswerer boxes(QMessageBox::No);
    QWidget window;
    auto* button =
        qobject_cast<QToolButton*>(ProfileMenu::makeButton(&window, "ProfileUpdateTest", "forms"));
    button->menu()->findChild<QAction*>("checkUpdatesAction")->trigger();
    QTRY_COMPARE(boxes.seen.size(), 1);
    QCOMPARE(boxes.seen[0].text, text);
}

void TestUpdateCheck::downloadWithoutABrowserGivesTheLink() {
    server.on("GET", kUpdates, FakeServer::Reply::json(R"({"version":"0.2.0"})"));
    server.on("POST", kDownload, FakeServer::Reply::json(R"({"url":"/downloads/v.tar.gz"})"));
    BoxAnswerer boxes(QMessageBox::Yes); // no browser registered: none can be started here
    QWidget window;
    check(&window);
    QTRY_COMPARE(boxes.seen.size(), 2);
    const BoxAnswerer::Seen& box = boxes.seen[1];
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.parent, &window);
    // Only the start and the end of the message are fixed, so the wording between them may change.
    QVERIFY(box.text.startsWith("Couldn't open a web browser."));
    // The link is given in full, with the server's address, so that it can be used outside the
    // program.
    QVERIFY(box.text.endsWith("\n\n" + server.url() + "/downloads/v.tar.gz"));
}

QTEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"

// A 401 goes to the window's sign-in, never shows as "couldn't check"; signed in again, the same
// request is sent once more with the new sign-in.
void TestUpdateCheck::expiredSignIn_data() {
    QTest::addColumn<bool>("signIn");
    QTest::addColumn<QString>("path");
    QTest::newRow("check, signed in") << true << kUpdates;
    QTest::newRow("check, cancelled") << false << kUpdates;
    QTest::newRow("download, signed in") << true << kDownload;
    QTest::newRow("download, cancelled") << false << kDownload;
}

void TestUpdateCheck::expiredSignIn() {
    QFETCH(bool, signIn);
    QFETCH(QString, path);
    // Each row expires one of the two requests. In the download rows the check itself succeeds,
    // and the 401 comes after Yes is chosen.
    const QByteArray method = path == kDownload ? "POST" : "GET";
    server.on("GET", kUpdates, FakeServer::Reply::json(R"({"version":"0.2.0"})"));
    server.on("POST", kDownload, FakeServer::Reply::json(R"({"url":"/downloads/v.tar.gz"})"));
    int sent = 0;
    // Takes the place of the plain reply registered above for the same path, so it has to come
    // after it. The first request gets a 401 and later ones get the normal answer.
    server.on(method, path, [&sent, method](const FakeServer::Request&) {
        if (sent++ == 0)
            return FakeServer::Reply::json(R"({"detail":"Not signed in."})", 401);
        return method == "POST" ? FakeServer::Reply::json(R"({"url":"/downloads/v.tar.gz"})")
                                : FakeServer::Reply::json(R"({"version":"0.2.0"})");
    });
    BoxAnswerer boxes(QMessageBox::Yes);
    BrowserCatcher browser;
    SigningInWindow window(signIn);
    check(&window);
    QTRY_COMPARE(window.asked, 1);
    QVERIFY(settle(server));
    const QList<FakeServer::Request> asked = server.requestsTo(method, path);
    // Signing in gives two requests, the refused one and its repeat. Cancelling leaves just the
    // refused one.
    QCOMPARE(asked.size(), signIn ? 2 : 1);
    if (signIn) {
        QCOMPARE(asked[1].header("Authorization"), "Bearer fresh");
        QTRY_COMPARE(browser.opened.size(), 1);
    }
    QVERIFY(browser.opened.size() == (signIn ? 1 : 0));
    // Both failure messages are warnings, so one appearing after the 401 would fail here. When the
    // check itself is cancelled, no question is expected either.
    for (const BoxAnswerer::Seen& box : boxes.seen)
        QCOMPARE(box.icon, QMessageBox::Question);
    // Looked at again after everything has settled, so a second sign-in prompt caused by the
    // repeated request would be noticed.
    QCOMPARE(window.asked, 1);
}
