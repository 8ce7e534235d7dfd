// "Responses" in the main window: the fetch, its failures, signing in again, the busy guard.
#include "modalanswer.h"
#include "responsestesting.h"
#include "support/fakeserver.h"

#include "document/formdocument.h"
#include "responses/responsesdialog.h"
#include "responses/responsesfetch.h"
#include "service/apiclient.h"
#include "service/session.h"
#include "service/tokenstore.h"
#include "signin/logindialog.h"
#include "workspace/formeditor.h"
#include "workspace/mainwindow.h"

#include <QAbstractItemModel>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

// The id f1 in this path also stands in formRecord() and in the stubs of init(); they have to
// agree, or the fetch goes to a path that has no stub.
const QString kResponsesPath = QStringLiteral("/api/forms/f1/responses");

// The form that init() opens. Its two fields are what init() waits for in the editor, and the
// token "tok" is what the link test builds its expected address from.
QJsonObject formRecord() {
    return QJsonObject{{"id", "f1"},
                       {"title", "Team survey"},
                       {"description", ""},
                       {"published", true},
                       {"token", "tok"},
                       {"fields", jsonArray(R"([
            {"id":"q1","type":"short_text","label":"Name","required":false,"options":[]},
            {"id":"q2","type":"rating","label":"Stars","required":false,"options":[]}])")}};
}

// The first response also answers "gone", an id the form has no question for.
// opensWithTheEditorsQuestions() expects three columns from it, so such an answer must not add
// one.
const char* const kTwoResponses = R"({"responses":[
    {"at":"2025-01-02","answers":{"q1":"Ann","q2":4,"gone":"x"}},
    {"at":"2025-01-03","answers":{"q1":"Bo","q2":5}}]})";

// What the responses window showed when it opened.
struct SeenWindow {
    QString title;
    QString header;
    QStringList groups;
    QStringList columns;
    // Row 0, column 1: the first response's answer to the first question, since column 0 holds the
    // submission date.
    QString firstCell;
    QString suggestedFile;
};

// Runs while the dialog is still open and copies everything out as strings, because the caller
// compares them after the dialog is gone. The widgets are found by object name, so renaming one in
// the dialog means renaming it here.
SeenWindow inspect(ResponsesDialog* dialog) {
    SeenWindow seen;
    seen.title = dialog->windowTitle();
    seen.header = dialog->findChild<QLabel*>(QStringLiteral("countLabel"))->text();
    // The question panels, by the title each shows.
    for (QGroupBox* box : dialog->findChildren<QGroupBox*>(QStringLiteral("questionBox")))
        seen.groups << box->findChild<QLabel*>(QStringLiteral("questionTitle"))->text();
    QAbstractItemModel* model =
        dialog->findChild<QTableView*>(QStringLiteral("responsesTable"))->model();
    for (int column = 0; column < model->columnCount(); ++column)
        seen.columns << model->headerData(column, Qt::Horizontal).toString();
    seen.firstCell = model->index(0, 1).data().toString();
    // The click on the export button below calls this chooser, which notes the suggested name and
    // returns no path. It is a static member, so what is set here would hold for later dialogs
    // too.
    ResponsesDialog::pathChooser = [&seen](QWidget*, const QString&, const QString& suggested,
                                           const QString&) {
        seen.suggestedFile = suggested;
        return QString();
    };
    dialog->findChild<QPushButton*>(QStringLiteral("exportButton"))->click();
    // The lambda refers to the local seen, so it has to be removed before this function returns.
    ResponsesDialog::pathChooser = nullptr;
    return seen;
}

// Answers the sign-in dialog.
void signInAsAnn(LoginDialog* dialog) {
    // The values don't matter: the login stub in init() answers each POST with "fresh-token"
    // without looking at the body. Both fields are filled before the click that submits them.
    dialog->findChild<QLineEdit*>(QStringLiteral("emailEdit"))->setText("ann@example.com");
    dialog->findChild<QLineEdit*>(QStringLiteral("passwordEdit"))->setText("secret");
    dialog->findChild<QPushButton*>(QStringLiteral("signInButton"))->click();
}

} // namespace

// Qt Test runs each private slot as a test, apart from the special ones: initTestCase() runs once
// at the start, init() and cleanup() run around each test and data row, and
// failedFetchIsReported_data() feeds the slot it is named after. So every test gets a new server
// and a new window with form f1 already open.
class TestShowResponses : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensWithTheEditorsQuestions();
    void noOpenFormDoesNothing();
    void failedFetchIsReported_data();
    void failedFetchIsReported();
    void expiredSessionSignsInAndFetchesAgain();
    void cancelledSignInShowsNothing();
    void secondCallWhileWaitingDoesNothing();
    void slowReplyShowsProgressAndCancels();
    void refreshFetchesAgain();
    void listCountFollowsTheFetch();
    void noResponsesOffersTheFormsLink();

private:
    // Kept out of the slots section, otherwise Qt Test would run this helper as a test of its own.
    void pressResponses();

    // Declared before the window, so that even without cleanup() the window would be destroyed
    // first and the server after it.
    std::unique_ptr<FakeServer> server;
    std::unique_ptr<MainWindow> window;
};

void TestShowResponses::initTestCase() {
    // One second lets a fetch that is never answered fail well within the five seconds that
    // QTRY_VERIFY waits by default.
    Session::transferTimeoutMs = 1000;
    TokenStore::serviceName = QStringLiteral("Vellora-responses-test");
}

// Ends with the form open and loaded. The token and the stubs have to be in place before the
// window exists, because the window loads its list from them; the waits then follow the loading
// step by step, from the list to the document to the editor's rows.
void TestShowResponses::init() {
    Session::token = QStringLiteral("old-token");
    server = std::make_unique<FakeServer>();
    server->becomeService();
    server->on("GET", "/api/forms",
               FakeServer::Reply::json(R"({"forms":[{"id":"f1","title":"Team survey",
                                                      "response_count":2}]})"));
    server->on("GET", "/api/forms/f1", FakeServer::Reply::json(formRecord()));
    // Differs from "old-token", so the Authorization header of a later fetch tells whether it was
    // sent before or after signing in.
    server->on("POST", "/api/auth/native-login",
               FakeServer::Reply::json(QJsonObject{{"token", "fresh-token"}}));

    window = std::make_unique<MainWindow>(nullptr);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The list arrives asynchronously. Without this wait index(0, 0) below would be invalid and no
    // form would be selected.
    QTRY_COMPARE(window->findChild<QListView*>("formList")->model()->rowCount(), 1);
    window->findChild<QListView*>("formList")
        ->setCurrentIndex(window->findChild<QListView*>("formList")->model()->index(0, 0));
    QTRY_COMPARE(window->findChild<FormDocument*>()->id(), QStringLiteral("f1"));
    QTRY_COMPARE(window->findChild<FormEditor*>()->rowCount(), 2);
    // Forgets the requests made while loading, so that the tests can count from zero.
    server->clearRequests();
}

// The window goes first, so that it never runs against a server that is already gone.
void TestShowResponses::cleanup() {
    window.reset();
    server.reset();
}

void TestShowResponses::pressResponses() {
    auto* button = window->findChild<QPushButton*>(QStringLiteral("responsesButton"));
    // click() on a disabled button does nothing, and the caller would only see its wait run out. A
    // failed check returns from this helper alone; the calling test carries on.
    QVERIFY(button && button->isEnabled());
    button->click();
}

void TestShowResponses::opensWithTheEditorsQuestions() {
    server->on("GET", kResponsesPath, FakeServer::Reply::json(kTwoResponses));
    // Unsaved edits count: the relabelled question shows its new label.
    window->findChild<FormEditor*>()
        ->row(0)
        .box->findChild<QLineEdit*>(QStringLiteral("labelEdit"))
        ->setText("Your name");

    SeenWindow seen;
    // Has to exist before the button is pressed: the lambda inspects and closes the dialog that
    // the press leads to, and answered() turns true once it has run.
    ModalAnswer<ResponsesDialog> answer([&seen](ResponsesDialog* dialog) {
        seen = inspect(dialog);
        dialog->reject();
    });
    pressResponses();
    QTRY_VERIFY(answer.answered());
    QCOMPARE(seen.title, QStringLiteral("Responses — Team survey"));
    QCOMPARE(seen.header, QStringLiteral("<b>2 responses</b>"));
    QCOMPARE(seen.groups, QStringList({"Your name", "Stars"}));
    QCOMPARE(seen.columns, QStringList({"Submitted", "Your name", "Stars"}));
    QCOMPARE(seen.firstCell, QStringLiteral("Ann"));
    QCOMPARE(seen.suggestedFile, QStringLiteral("Team survey-responses.csv"));
    // Opening the window, reading its table and pressing export together cost one fetch.
    QCOMPARE(server->requestsTo("GET", kResponsesPath).size(), 1);
    QCOMPARE(server->requestsTo("GET", kResponsesPath).first().header("Authorization"),
             QByteArray("Bearer old-token"));
    // Nothing of it outlives its closing.
    QVERIFY(!window->findChild<ResponsesDialog*>());
}

// Calls showResponses() directly, since pressResponses() insists on an enabled button. The check
// for no requests at all relies on init() having cleared the list.
void TestShowResponses::noOpenFormDoesNothing() {
    window->findChild<FormDocument*>()->forget();
    window->showResponses();
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(server->requests().isEmpty());
}

// The rows fall into three groups: no reply at all (status 0), an error status, and a 200 whose
// body can't be used. The last group must be reported like the others and not be taken for a form
// without responses.
void TestShowResponses::failedFetchIsReported_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("reason"); // empty: any reason

    const int answer = int(FakeServer::Reply::Mode::Answer);
    QTest::newRow("no connection")
        << int(FakeServer::Reply::Mode::Close) << QByteArray() << 0 << QString();
    QTest::newRow("no answer in time")
        << int(FakeServer::Reply::Mode::NeverAnswer) << QByteArray() << 0 << QString();
    // The tags must reach the user as typed, which is why the test also asks for the plain text
    // format.
    QTest::newRow("500 with detail, shown as text")
        << answer << QByteArray(R"({"detail":"Something <b>broke</b>."})") << 500
        << "Something <b>broke</b>.";
    QTest::newRow("garbage body") << answer << QByteArray("<html>oops</html>") << 200 << QString();
    QTest::newRow("no responses array") << answer << QByteArray("{}") << 200 << QString();
    // The JSON breaks off inside the string "A", yet the status is 200, so only parsing can tell
    // that something is missing.
    QTest::newRow("reply cut off")
        << answer << QByteArray(R"({"responses":[{"at":"2025-01-02","answers":{"q1":"A)") << 200
        << QString();
    QTest::newRow("responses not an array")
        << answer << QByteArray(R"({"responses":{"a":1}})") << 200 << QString();
}

void TestShowResponses::failedFetchIsReported() {
    QFETCH(int, mode);
    QFETCH(QByteArray, body);
    QFETCH(int, status);
    QFETCH(QString, reason);
    // The reply is built as an ordinary answer and then switched to the row's mode. The mode
    // travels through the table as an int, so the enum needs no metatype of its own.
    FakeServer::Reply reply = FakeServer::Reply::raw(body, status, "application/json");
    reply.mode = FakeServer::Reply::Mode(mode);
    server->on("GET", kResponsesPath, reply);

    QString title, text;
    bool plain = false;
    ModalAnswer<QMessageBox> box([&](QMessageBox* message) {
        title = message->windowTitle();
        text = message->text();
        plain = message->textFormat() == Qt::PlainText;
        message->accept();
    });
    // Catches a window that should not open. It also closes it, so that a wrong result ends in a
    // failed check and not in a dialog waiting for a user.
    ModalAnswer<ResponsesDialog> opened([](ResponsesDialog* dialog) { dialog->reject(); });
    pressResponses();

    QTRY_VERIFY(box.answered());
    QVERIFY2(!opened.answered(), "a responses window opened after a failed fetch");
    QCOMPARE(title, QStringLiteral("Vellora"));
    QVERIFY(plain);
    // The message is a fixed first line and the reason on the second. A reason that itself held a
    // line break would fail the count.
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines[0], QStringLiteral("Couldn't load the responses."));
    if (reason.isEmpty())
        QVERIFY(!lines[1].isEmpty());
    else
        QCOMPARE(lines[1], reason);
}

// The expected run: the fetch with "old-token" gets a 401, the sign-in dialog is answered, the
// login stub hands out "fresh-token", and the same fetch is sent again with it.
void TestShowResponses::expiredSessionSignsInAndFetchesAgain() {
    int calls = 0;
    server->on("GET", kResponsesPath, [&calls](const FakeServer::Request&) {
        // The counter is raised before it is compared, so call 1 gets the 401 and any later call
        // gets the two responses.
        return ++calls == 1 ? FakeServer::Reply::json(R"({"detail":"Sign in again."})", 401)
                            : FakeServer::Reply::json(kTwoResponses);
    });
    ModalAnswer<LoginDialog> signIn(signInAsAnn);
    // Without a secret store the sign-in says it won't be remembered.
    ModalAnswer<QMessageBox> notRemembered([](QMessageBox* box) { box->accept(); });
    QString header;
    ModalAnswer<ResponsesDialog> opened([&header](ResponsesDialog* dialog) {
        header = dialog->findChild<QLabel*>(QStringLiteral("countLabel"))->text();
        dialog->reject();
    });
    pressResponses();

    QTRY_VERIFY(signIn.answered());
    QTRY_VERIFY(opened.answered());
    QCOMPARE(header, QStringLiteral("<b>2 responses</b>"));
    const auto fetches = server->requestsTo("GET", kResponsesPath);
    QCOMPARE(fetches.size(), 2);
    QCOMPARE(fetches.last().header("Authorization"), QByteArray("Bearer fresh-token"));
}

void TestShowResponses::cancelledSignInShowsNothing() {
    server->on("GET", kResponsesPath,
               FakeServer::Reply::json(R"({"detail":"Sign in again."})", 401));
    ModalAnswer<LoginDialog> signIn([](LoginDialog* dialog) { dialog->reject(); });
    ModalAnswer<QMessageBox> box([](QMessageBox* message) { message->accept(); });
    ModalAnswer<ResponsesDialog> opened([](ResponsesDialog* dialog) { dialog->reject(); });
    pressResponses();

    // Both waits come before the negative checks below, which would otherwise pass simply because
    // nothing had happened yet.
    QTRY_VERIFY(signIn.answered());
    // The cancelled sign-in ends the fetch: nothing more comes.
    QTRY_VERIFY(window->findChildren<ResponsesFetch*>().isEmpty());
    QVERIFY(!box.answered());
    QVERIFY(!opened.answered());
    QCOMPARE(server->requestsTo("GET", kResponsesPath).size(), 1);
}

void TestShowResponses::secondCallWhileWaitingDoesNothing() {
    server->on("GET", kResponsesPath, FakeServer::Reply::never());
    bool secondReturned = false;
    // Starts at -1, a value no request count can have, so an untouched variable can't pass for a
    // result.
    int requestsDuringSecond = -1;
    // The signal comes when the first request has reached the server and is still unanswered,
    // which is the moment the guard has to hold. The window as context ends the connection when
    // cleanup() destroys it.
    QObject::connect(server.get(), &FakeServer::requestReceived, window.get(), [&] {
        window->showResponses(); // while the first one waits
        secondReturned = true;
        requestsDuringSecond = int(server->requests().size());
    });
    ModalAnswer<QMessageBox> timedOut([](QMessageBox* box) { box->accept(); });
    pressResponses();

    QTRY_VERIFY(secondReturned);
    QCOMPARE(requestsDuringSecond, 1);
    // The first fetch ends in its timeout message. Counting again after that shows the second call
    // was dropped and not queued until the first was over.
    QTRY_VERIFY(timedOut.answered());
    QCOMPARE(server->requestsTo("GET", kResponsesPath).size(), 1);
}

// A large reply that stalls part way: the progress dialog tells how much came of how much, and
// Cancel aborts the request and opens nothing.
void TestShowResponses::slowReplyShowsProgressAndCancels() {
    // Valid JSON padded with spaces: 14 + 2,000,000 + 2 = 2,000,016 bytes, of which the server
    // sends the first 1,000,000 and then stalls.
    const QByteArray body = R"({"responses":[)" + QByteArray(2000000, ' ') + "]}";
    server->on("GET", kResponsesPath, FakeServer::Reply::partial(body, 1000000));
    // Silent for longer than the progress takes to show.
    Session::transferTimeoutMs = 10000;
    {
        QString label;
        // These two answers last to the end of the block, so they are gone before "second" below
        // waits for a dialog of the same type.
        ModalAnswer<QMessageBox> box([](QMessageBox* message) { message->accept(); });
        ModalAnswer<ResponsesDialog> opened([](ResponsesDialog* dialog) { dialog->reject(); });
        pressResponses();
        // Not modal: the main window stays usable while it loads.
        QProgressDialog* progress = nullptr;
        // The lookup is repeated on every poll, as the dialog doesn't exist at first. A
        // QProgressDialog can also exist before it shows itself, hence the check for visibility.
        QTRY_VERIFY((progress = window->findChild<QProgressDialog*>()) && progress->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        // Wait for the bytes that were sent to be counted.
        QTRY_VERIFY(progress->value() >= 490);
        // Copied before the click, since cancelling removes the dialog and leaves the progress
        // pointer unusable.
        label = progress->labelText();
        QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
        QTRY_VERIFY(!window->findChild<QProgressDialog*>());
        QVERIFY2(
            label.startsWith(QStringLiteral("Received ")) &&
                label.endsWith(QStringLiteral(" of ") + QLocale().formattedDataSize(body.size())),
            qPrintable(label));
        // Cancelling is the user's own choice, so it must not be reported as a failed fetch.
        QVERIFY(!box.answered());
        QVERIFY(!opened.answered());
    }
    // The window takes the next call at once.
    server->on("GET", kResponsesPath, FakeServer::Reply::json(kTwoResponses));
    ModalAnswer<ResponsesDialog> second([](ResponsesDialog* dialog) { dialog->reject(); });
    pressResponses();
    QTRY_VERIFY(second.answered());
}

// "Refresh" in the window fetches the responses again, signing in again on a 401.
void TestShowResponses::refreshFetchesAgain() {
    int calls = 0;
    server->on("GET", kResponsesPath, [&calls](const FakeServer::Request&) {
        // Call 1 opens the window with no responses, call 2 is the refresh and gets a 401, and
        // call 3 repeats it after the sign-in and brings two responses.
        ++calls;
        if (calls == 2)
            return FakeServer::Reply::json(R"({"detail":"Sign in again."})", 401);
        return FakeServer::Reply::json(calls == 1 ? R"({"responses":[]})" : kTwoResponses);
    });
    ModalAnswer<LoginDialog> signIn(signInAsAnn);
    ModalAnswer<QMessageBox> notRemembered([](QMessageBox* box) { box->accept(); });
    QStringList headers;
    ModalAnswer<ResponsesDialog> opened([&headers](ResponsesDialog* dialog) {
        auto* count = dialog->findChild<QLabel*>(QStringLiteral("countLabel"));
        headers << count->text();
        dialog->findChild<QPushButton*>(QStringLiteral("refreshButton"))->click();
        // The wait keeps the event loop running while the responses window is open, which is what
        // lets the sign-in dialog come up and be answered in the meantime.
        QTRY_COMPARE(count->text(), QStringLiteral("<b>2 responses</b>"));
        headers << count->text();
        dialog->reject();
    });
    pressResponses();

    QTRY_VERIFY(opened.answered());
    QTRY_VERIFY(signIn.answered());
    QCOMPARE(headers, QStringList({"<b>0 responses</b>", "<b>2 responses</b>"}));
    QCOMPARE(calls, 3);
}

// Responses that arrived since the list loaded: its count line follows what the window fetched.
void TestShowResponses::listCountFollowsTheFetch() {
    server->on("GET", kResponsesPath, FakeServer::Reply::json(R"({"responses":[
        {"at":"2025-01-02","answers":{"q1":"Ann"}},
        {"at":"2025-01-03","answers":{"q1":"Bo"}},
        {"at":"2025-01-04","answers":{"q1":"Cy"}}]})"));
    auto* list = window->findChild<QListView*>("formList");
    // The starting point is the response_count of 2 from the list stub in init(); the fetch then
    // brings three.
    QCOMPARE(list->model()->index(0, 0).data().toString(),
             QStringLiteral("Team survey\n2 responses"));
    ModalAnswer<ResponsesDialog> answer([](ResponsesDialog* dialog) { dialog->reject(); });
    pressResponses();
    QTRY_VERIFY(answer.answered());
    QCOMPARE(list->model()->index(0, 0).data().toString(),
             QStringLiteral("Team survey\n3 responses"));
    // Delete goes by the same count.
    QString asked;
    ModalAnswer<QMessageBox> deleteAnswer([&asked](QMessageBox* box) {
        asked = box->text();
        // Declines the deletion; the test needs nothing but the question's wording.
        box->reject();
    });
    window->doDelete();
    QTRY_VERIFY(deleteAnswer.answered());
    QCOMPARE(asked, QStringLiteral("Delete “Team survey” and its 3 responses?"));
}

// A published form without responses: the window offers its public link to share.
void TestShowResponses::noResponsesOffersTheFormsLink() {
    server->on("GET", kResponsesPath, FakeServer::Reply::json(R"({"responses":[]})"));
    QString link;
    ModalAnswer<ResponsesDialog> answer([&link](ResponsesDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("publicLinkEdit"));
        // A missing or hidden field leaves the link empty, which can't equal the expected address.
        // isVisibleTo() asks about visibility within the dialog, whatever the state of the dialog
        // itself.
        link = edit && edit->isVisibleTo(dialog) ? edit->text() : QString();
        dialog->reject();
    });
    pressResponses();
    QTRY_VERIFY(answer.answered());
    QCOMPARE(link, ApiClient().shareUrl(QStringLiteral("tok")));
}

QTEST_MAIN(TestShowResponses)
#include "tst_showresponses.moc"
