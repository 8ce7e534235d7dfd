// Every text a person reads in Vellora's windows comes from the catalogue. A pseudo-translation
// (built from the sources: every text wrapped in [‼ … ‼]) is installed, and each window is walked
// for texts that were not wrapped; only data from the service may show as it is.
#include "callresult.h"
#include "devservice.h"
#include "modalanswers.h"
#include "untranslated.h"

#include "responses/submissiontimes.h"
#include "service/apiclient.h"
#include "service/questiontypes.h"
#include "service/session.h"
#include "signin/logindialog.h"
#include "workspace/editortesting.h"
#include "workspace/mainwindow.h"

#include <QApplication>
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
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

// Installs the pseudo catalogue before any window is built, so that texts which go through
// translation come out wrapped. initTestCase() also gives the service a user, a form with every
// question type and two responses, and collects their texts in data. The other slots each open
// windows of their own on that account, bring up one state after another and pass the window to
// escapedIn(), which must return nothing. They share the service and the stored form, so a slot
// has to leave both as it found them.
class TestUntranslated : public QObject {
    Q_OBJECT

    DevService service;
    // A member because installTranslator() takes no ownership: the translator must live as long as
    // the slots that rely on it.
    QTranslator pseudo;
    QString formId;
    // What the service sent: shown as it is in every language.
    QStringList data;

    // The texts of window that escaped the catalogue.
    QStringList escapedIn(QWidget* window) { return untranslatedTexts(window, data); }

    QListView* formList(MainWindow& window) { return window.findChild<QListView*>("formList"); }

    // A shown main window with the test form open.
    void openForm(MainWindow& window) {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The list fills only when the service has answered, hence the retrying checks from here
        // on.
        QTRY_VERIFY(formList(window)->model()->rowCount() > 0);
        // The test user owns a single form, so row 0 is the one made in initTestCase().
        formList(window)->setCurrentIndex(formList(window)->model()->index(0, 0));
        QTRY_COMPARE(documentOf(window).id(), formId);
        QTRY_COMPARE(rowCount(window), kTypes.size());
        // The account's details arrive separately; waiting for them means the walk sees the filled
        // label.
        QTRY_VERIFY(!window.findChild<QLabel*>("emailLabel")->text().isEmpty());
    }

// A macro and not a function, so that a failure returns from the calling slot and is reported at
// its line. The argument appears twice in it, so a window passed through VERIFY_TRANSLATED can be
// walked twice.
#define VERIFY_NONE_ESCAPED(escaped)                                                               \
    QVERIFY2((escaped).isEmpty(),                                                                  \
             qPrintable(QStringLiteral("texts that escaped translation:\n  ") +                    \
                        (escaped).join(QStringLiteral("\n  "))))
#define VERIFY_TRANSLATED(window) VERIFY_NONE_ESCAPED(escapedIn(window))

private slots:
    void initTestCase();
    void signInDialog();
    void mainWindow();
    void editorBars();
    void responsesWindow();
    void profileMenu();
    void unsavedChangesPrompt();
    void failureBox();
};

void TestUntranslated::initTestCase() {
    QVERIFY(pseudo.load(QStringLiteral(":/i18n-test/vellora_pseudo.qm")));
    QCoreApplication::installTranslator(&pseudo);
    // Proves early that the pseudo catalogue is the one answering; otherwise the walks below would
    // report nearly every text.
    QCOMPARE(QCoreApplication::translate("QuestionType", "Rating"), QStringLiteral("[‼Rating‼]"));

    service.addUser("zora@example.com", "Zora Quill", "zora-secret");
    QVERIFY2(service.start(), qPrintable(service.errorString()));
    qputenv("TOVRANE_API", service.baseUrl().toUtf8());
    // Signs in without the dialog; the windows and the ApiClient below work with this token.
    Session::token = service.signIn("zora@example.com", "zora-secret");
    QVERIFY(!Session::token.isEmpty());

    // A published form with one question of each type, and two responses.
    ApiClient api;
    const ApiResult created = resultOf(api.createForm("Zephyr quiz"));
    QVERIFY2(created.ok(), qPrintable(created.reason()));
    formId = created.body.value("id").toString();
    QJsonArray fields;
    QJsonObject answers;
    QJsonObject otherAnswers;
    for (qsizetype i = 0; i < kTypes.size(); ++i) {
        const QString key = kTypes[i].first;
        // Gives "q0abcde", "q1abcde" and so on. The answers are stored under the same ids, which
        // ties them to their questions.
        const QString id = QStringLiteral("q%1abcde").arg(i);
        fields.append(
            QJsonObject{{"id", id},
                        {"type", key},
                        {"label", QStringLiteral("Kumquat %1").arg(i)},
                        {"required", false},
                        {"options", choicey(key) ? QJsonArray{"Xylo", "Yarrow"} : QJsonArray()}});
        // Plain text is the default and remains for the short and long text types; the branches
        // below replace it where a type needs another kind of value.
        QJsonValue answer = QStringLiteral("Velvet reply");
        QJsonValue other = QStringLiteral("Umber reply");
        // Checkboxes take a list of options, while the other types with options take a single
        // string.
        if (key == "checkbox") {
            answer = QJsonArray{"Xylo", "Yarrow"};
            other = QJsonArray{"Yarrow"};
        } else if (choicey(key)) {
            answer = "Xylo";
            other = "Yarrow";
        } else if (key == "number" || key == "rating") {
            // Both values have to suit a number question as well as a rating.
            answer = 4;
            other = 5;
        } else if (key == "email") {
            answer = "kim@example.com";
            other = "lee@example.com";
        } else if (key == "date") {
            answer = "2026-01-02";
            other = "2026-03-04";
        }
        answers.insert(id, answer);
        otherAnswers.insert(id, other);
    }
    const ApiResult saved =
        resultOf(api.saveForm(formId, "Zephyr quiz", "Quokka notes", fields, 1));
    QVERIFY2(saved.ok(), qPrintable(saved.reason()));
    const QString shareToken = saved.body.value("token").toString();
    QNetworkAccessManager network;
    // Sent the way a person filling in the form would: the share token in the address, no
    // Authorization header and no ApiClient.
    for (const QJsonObject& submitted : {answers, otherAnswers}) {
        QNetworkRequest request(
            QUrl(service.baseUrl() + "/api/public/forms/" + shareToken + "/responses"));
        request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
        QNetworkReply* reply =
            network.post(request, QJsonDocument(QJsonObject{{"answers", submitted}}).toJson());
        // Attaching the spy after post() misses nothing, since the reply can't finish before the
        // event loop runs again.
        QSignalSpy finished(reply, &QNetworkReply::finished);
        QVERIFY(finished.wait(10000));
        // 201 means that the response was stored; a refused answer would stop the setup here.
        QCOMPARE(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(), 201);
        reply->deleteLater();
    }

    // Texts listed here may show unwrapped. The form's words are unusual ones, so an interface
    // text that escaped is unlikely to match an entry by chance. New test data that reaches a
    // window has to be added here too.
    data = {"Zephyr quiz", "Quokka notes", "Xylo", "Yarrow", "Velvet reply", "Umber reply",
            "kim@example.com", "lee@example.com", "Zora Quill", "zora@example.com", "ZQ", "Free",
            api.shareUrl(shareToken),
            // The service's own words when a sign-in is refused.
            "Incorrect email or password."};
    // When each response arrived, as the service wrote it.
    const ApiResult responses = resultOf(api.responses(formId));
    QVERIFY2(responses.ok(), qPrintable(responses.reason()));
    const QJsonArray records =
        QJsonDocument::fromJson(responses.raw).object().value("responses").toArray();
    QCOMPARE(records.size(), 2);
    // The table shows them in local time.
    for (const QJsonValue& record : records) {
        const QString at = record.toObject().value("at").toString();
        // Both spellings are allowed: the service's own string and the local time made from it.
        data << at << submittedText(at);
    }
    // Date answers show in the locale's short format.
    data << dateText("2026-01-02") << dateText("2026-03-04");
    for (qsizetype i = 0; i < kTypes.size(); ++i)
        data << QStringLiteral("Kumquat %1").arg(i);
}

void TestUntranslated::signInDialog() {
    LoginDialog dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    VERIFY_TRANSLATED(&dialog);

    // After a failed sign-in the dialog says why.
    dialog.findChild<QLineEdit*>("emailEdit")->setText("zora@example.com");
    dialog.findChild<QLineEdit*>("passwordEdit")->setText("wrong");
    dialog.findChild<QPushButton*>("signInButton")->click();
    // The refusal comes from the service, so the label fills only after a while.
    QTRY_VERIFY(!dialog.findChild<QLabel*>("errorLabel")->text().isEmpty());
    QVERIFY(dialog.isVisible());
    VERIFY_TRANSLATED(&dialog);
}

void TestUntranslated::mainWindow() {
    MainWindow window(nullptr);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Waits for the list first, so that the walk covers the form rows as well as the placeholder.
    QTRY_VERIFY(formList(window)->model()->rowCount() > 0);
    // Before a form is picked: the placeholder.
    VERIFY_TRANSLATED(&window);
    openForm(window);
    VERIFY_TRANSLATED(&window);
}

// The find bar with its count, and with nothing found; the go-to bar.
void TestUntranslated::editorBars() {
    MainWindow window(nullptr);
    openForm(window);
    auto* label = window.findChild<QLineEdit*>("labelEdit");
    label->setFocus();
    // Sends the platform's own shortcut for Find to the focused question label.
    QTest::keySequence(label, QKeySequence::Find);
    auto* find = window.findChild<QLineEdit*>("findEdit");
    QVERIFY(find->isVisible());
    // Matches a question label, so the bar has a count to show. The search text itself is in data
    // and isn't reported.
    find->setText("Kumquat 1");
    QVERIFY(!window.findChild<QLabel*>("findCount")->text().isEmpty());
    VERIFY_TRANSLATED(&window);
    // This text occurs only in a response and not in the form, which brings up the state with
    // nothing found.
    find->setText("Velvet reply");
    VERIFY_TRANSLATED(&window);
    // Ctrl+G is pressed inside the find field and must open the go-to bar from there.
    QTest::keyClick(find, Qt::Key_G, Qt::ControlModifier);
    QVERIFY(window.findChild<QWidget*>("goToBar")->isVisible());
    VERIFY_TRANSLATED(&window);
}

void TestUntranslated::responsesWindow() {
    MainWindow window(nullptr);
    openForm(window);
    // Modal windows are walked while they show, and checked once they are closed.
    bool walked = false;
    QStringList summary, individual;
    // Only collects texts: a failing check in here would return from the callback and leave the
    // modal window open.
    whenModal([&](QWidget* responses) {
        summary = escapedIn(responses);
        // Switches to the individual responses, so both views are walked in one visit.
        responses->findChild<QRadioButton*>("individualRadio")->click();
        individual = escapedIn(responses);
        walked = true;
        responses->close();
    });
    window.findChild<QPushButton*>("responsesButton")->click();
    QTRY_VERIFY(walked);
    VERIFY_NONE_ESCAPED(summary);
    VERIFY_NONE_ESCAPED(individual);
}

void TestUntranslated::profileMenu() {
    MainWindow window(nullptr);
    openForm(window);
    auto* button = window.findChild<QToolButton*>("accountButton");
    QMenu* menu = button->menu();
    // popup() returns at once, unlike exec(), so the menu can be walked while it is open.
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    QTRY_VERIFY(menu->isVisible());
    VERIFY_TRANSLATED(menu);
    menu->close();
}

void TestUntranslated::unsavedChangesPrompt() {
    MainWindow window(nullptr);
    openForm(window);
    rowAt(window, 0).labelEdit->setFocus();
    // Typed as key presses, so the form counts as changed and closing the window has to ask.
    QTest::keyClicks(rowAt(window, 0).labelEdit, " more");
    QTRY_VERIFY(window.isWindowModified());
    bool walked = false;
    QStringList escaped;
    whenModal([&](QWidget* prompt) {
        escaped = escapedIn(prompt);
        walked = true;
        // Discard closes the window without saving, so the stored label stays "Kumquat 0" for the
        // slots that follow.
        qobject_cast<QMessageBox*>(prompt)->button(QMessageBox::Discard)->click();
    });
    window.close();
    QTRY_VERIFY(walked);
    VERIFY_NONE_ESCAPED(escaped);
}

void TestUntranslated::failureBox() {
    MainWindow window(nullptr);
    openForm(window);
    // The service goes away; deleting asks first, then the editor's feedback line says it failed.
    QVERIFY(service.stop());
    // A counter this time, as two boxes are expected: 1 after the confirmation, 2 after the
    // failure box.
    int walked = 0;
    QStringList confirmation, failure;
    whenModal([&](QWidget* box) {
        confirmation = escapedIn(box);
        ++walked;
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
    });
    window.findChild<QPushButton*>("deleteButton")->click();
    QTRY_COMPARE(walked, 1);
    // Filled once the failed call has come back; walking earlier would miss the message.
    QTRY_VERIFY(!window.findChild<QLabel*>("feedbackLabel")->text().isEmpty());
    VERIFY_NONE_ESCAPED(confirmation);
    VERIFY_TRANSLATED(&window);

    // With no form open there is no feedback line: a box says it.
    MainWindow empty(nullptr);
    // With the service down this window can't load or open a form, so creating one has to fail in
    // a box.
    empty.show();
    QVERIFY(QTest::qWaitForWindowExposed(&empty));
    whenModal([&](QWidget* box) {
        failure = escapedIn(box);
        ++walked;
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    empty.findChild<QPushButton*>("newFormButton")->click();
    QTRY_COMPARE(walked, 2);
    VERIFY_NONE_ESCAPED(failure);
    // Started again, so the service ends up running as initTestCase() left it.
    QVERIFY2(service.start(), qPrintable(service.errorString()));
}

QTEST_MAIN(TestUntranslated)
#include "tst_untranslated.moc"
