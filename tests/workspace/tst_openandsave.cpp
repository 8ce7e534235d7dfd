// Opening a form into the editor and saving it back, and how either fails.
#include "workspacefixture.h"

#include "modalanswers.h"

#include "service/session.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace {

// Each test starts a FormsPeer that holds forms and logs requests, shows a window against it and
// drives the window through its widgets. A test then compares three views of the same form: the
// document in the editor, the widgets showing it, and the requests or record on the peer's side.
// Successful opens and saves come first, then the refusals and failures, where the point is what
// must stay as it was. Tests that count requests clear the log once the form is open, so that only
// the traffic of the step being tested is counted.
const QJsonArray kFields = QJsonDocument::fromJson(R"([
    {"id":"q1","type":"choice","label":"Colour","required":true,"options":["Red","Blue"]},
    {"id":"q2","type":"email","label":"Mail","required":false,"options":[]}])")
                               .array();

// The index of the first request to method + path, or -1.
int indexOf(const FakeServer& server, const QByteArray& method, const QString& path) {
    const auto& all = server.requests();
    for (int i = 0; i < all.size(); ++i) {
        // The path must match exactly, so looking for "/api/forms" doesn't find a request to
        // "/api/forms/f1". This keeps a list reload apart from a re-open.
        if (all[i].method == method && all[i].path == path)
            return i;
    }
    return -1;
}

} // namespace

// Qt Test runs the private slots as tests, apart from init and those ending in _data, which fill
// the rows for the test of the same name. The tests declare the peer before the window; locals are
// destroyed in reverse order, so the peer outlives the window that talks to it.
class OpenAndSaveTest : public QObject {
    Q_OBJECT
private slots:
    // Runs before every test and every data row, so a token changed by one can't reach the next.
    void init() { Session::token = QStringLiteral("stored-token"); }

    void openShowsFormAndStatus() {
        FormsPeer peer;
        peer.addForm("live", "Live one", 3, kFields, true, "About it");
        peer.addForm("draft", "Draft one");
        // This reply has no id and no "published". The document is still expected to be "bare"
        // below, so its id has to come from what was asked for, not from the reply.
        peer.server.on("GET", "/api/forms/bare",
                       FakeServer::Reply::json(R"({"title":"Bare","token":"t"})"));
        auto window = showWindow();

        // The three opens share one window, so each also shows that nothing of the form before it
        // is left: the share row shown for "live" has to go again for "draft".
        window->refresh("live");
        settle(*window);
        QCOMPARE(documentOf(*window).id(), QString("live"));
        QCOMPARE(window->findChild<QLineEdit*>("titleEdit")->text(), QString("Live one"));
        QCOMPARE(window->findChild<QLineEdit*>("descriptionEdit")->text(), QString("About it"));
        QCOMPARE(rowCount(*window), 2);
        QCOMPARE(window->findChild<QLabel*>("statusBadge")->text(), QString("Live"));
        QCOMPARE(window->findChild<QPushButton*>("publishButton")->text(), QString("Unpublish"));
        QVERIFY(window->findChild<QWidget*>("shareRow")->isVisible());
        QCOMPARE(window->findChild<QLineEdit*>("shareLinkEdit")->text(),
                 peer.server.url() + "/forms/fill.html?t=tok-live");
        // Filling the editor from the service must not count as an edit, though it changes the
        // same widgets a user types in.
        QVERIFY(!window->isWindowModified());

        window->refresh("draft");
        settle(*window);
        QCOMPARE(window->findChild<QLabel*>("statusBadge")->text(), QString("Draft"));
        QCOMPARE(window->findChild<QPushButton*>("publishButton")->text(), QString("Publish"));
        QVERIFY(!window->findChild<QWidget*>("shareRow")->isVisible());
        // This form was added without fields, so the two rows of the form opened before must be
        // gone.
        QCOMPARE(rowCount(*window), 0);

        // A record without "published" is a draft.
        window->openForm("bare");
        settle(*window);
        QCOMPARE(documentOf(*window).id(), QString("bare"));
        QCOMPARE(window->findChild<QLabel*>("statusBadge")->text(), QString("Draft"));
        QVERIFY(!window->findChild<QWidget*>("shareRow")->isVisible());
    }

    void save_data() {
        QTest::addColumn<bool>("startPublished");
        QTest::addColumn<QString>("button");
        // An absent key and an Undefined value compare equal through QJsonObject::value, so one
        // column serves both the rows that send the key and those that must not.
        QTest::addColumn<QJsonValue>("sentPublished"); // Undefined: the key is absent
        QTest::addColumn<bool>("live");
        QTest::addColumn<QString>("said"); // the feedback line: what the button did
        const QJsonValue absent(QJsonValue::Undefined);
        QTest::newRow("save keeps a draft") << false << "saveButton" << absent << false << "Saved";
        QTest::newRow("save keeps a live form")
            << true << "saveButton" << absent << true << "Saved";
        QTest::newRow("publish") << false << "publishButton" << QJsonValue(true) << true
                                 << "Published";
        QTest::newRow("unpublish")
            << true << "publishButton" << QJsonValue(false) << false << "Unpublished";
    }
    void save() {
        QFETCH(bool, startPublished);
        QFETCH(QString, button);
        QFETCH(QJsonValue, sentPublished);
        QFETCH(bool, live);
        QFETCH(QString, said);
        FormsPeer peer;
        peer.addForm("f1", "Survey", 4, kFields, startPublished, "About");
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);

        // QLineEdit::setText emits textChanged but not textEdited, so the window has to notice the
        // change by something other than textEdited to become modified.
        window->findChild<QLineEdit*>("titleEdit")->setText("Survey, renamed");
        rowAt(*window, 1).labelEdit->setText("Your email");
        QVERIFY(window->isWindowModified());
        // Drops the requests made while opening; the exact counts below hold only for what the
        // button sends.
        peer.server.clearRequests();
        // Unpublishing asks first.
        SeenBox asked;
        // Only the "unpublish" row gets here. The answer is arranged before the click because the
        // box comes up while the click is being handled.
        if (startPublished && button == "publishButton")
            answerBox(QMessageBox::Yes, &asked);
        click(*window, qPrintable(button));
        if (asked.shown)
            QCOMPARE(asked.text, QString("Unpublish “Survey, renamed”? Its link stops taking "
                                         "responses."));

        const auto puts = peer.server.requestsTo("PUT", "/api/forms/f1");
        QCOMPARE(puts.size(), 1);
        const QJsonObject body = puts.first().json();
        // QJsonObject::keys() returns the keys sorted, so the expected list is in alphabetical
        // order, whatever order the body was built in.
        QStringList keys = {"description", "fields", "title"};
        // Index 2 keeps the list sorted: description, fields, published, title. For a plain save
        // the key must be missing altogether, not sent with the current state.
        if (!sentPublished.isUndefined())
            keys.insert(2, "published");
        QCOMPARE(body.keys(), keys);
        QCOMPARE(body.value("published"), sentPublished);
        QCOMPARE(body.value("title").toString(), QString("Survey, renamed"));
        QCOMPARE(body.value("description").toString(), QString("About"));
        // Field 1 carries the edited label while field 0, which wasn't touched, must still go out
        // with its options: the body holds the whole list of fields, not just the changed one.
        QCOMPARE(body.value("fields").toArray()[1].toObject().value("label").toString(),
                 QString("Your email"));
        QCOMPARE(body.value("fields").toArray()[0].toObject().value("options").toArray(),
                 QJsonArray({"Red", "Blue"}));
        QCOMPARE(puts.first().header("Content-Type"), QByteArray("application/json"));

        // One round trip: the reply is the form as stored; its list row, its revision and the
        // editor are taken from it, with no reload of the list and no re-open.
        QCOMPARE(peer.server.requests().size(), 1);
        QCOMPARE(indexOf(peer.server, "GET", "/api/forms"), -1);
        QCOMPARE(indexOf(peer.server, "GET", "/api/forms/f1"), -1);
        QCOMPARE(documentOf(*window).revision(), QString("1"));
        // The title in the list is the new one, and the 4 responses given to addForm are still
        // counted after the save.
        QCOMPARE(listText(*window, 0), QString("Survey, renamed\n4 responses"));
        QCOMPARE(window->findChild<QListView*>("formList")->currentIndex().row(), 0);
        QCOMPARE(window->findChild<QLabel*>("feedbackLabel")->text(), said);
        QVERIFY(!window->isWindowModified());

        // From here on, the document, badge, button and share row must all agree on the state the
        // row expects. The button names the opposite action, so a live form shows "Unpublish".
        QCOMPARE(documentOf(*window).isPublished(), live);
        QCOMPARE(window->findChild<QLabel*>("statusBadge")->text(),
                 live ? QString("Live") : QString("Draft"));
        QCOMPARE(window->findChild<QPushButton*>("publishButton")->text(),
                 live ? QString("Unpublish") : QString("Publish"));
        QCOMPARE(window->findChild<QWidget*>("shareRow")->isVisible(), live);
        if (live)
            QCOMPARE(window->findChild<QLineEdit*>("shareLinkEdit")->text(),
                     peer.server.url() + "/forms/fill.html?t=tok-f1");
    }

    // The public link stops working for respondents: asked first, No the default.
    void unpublishAnsweredNoKeepsTheLink() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 4, kFields, true);
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        peer.server.clearRequests();
        // NoButton stands until the box has been seen. If no box comes up, the comparison with No
        // below fails.
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // The lambda writes to a local by reference, which works because it runs during the click
        // below, while this function is still active. A failing QVERIFY inside it returns from the
        // lambda only, not from the test.
        whenModal([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            // defaultButton() gives a button object; standardButton() turns it into the enum value
            // that can be compared.
            defaultButton = box->standardButton(box->defaultButton());
            box->button(QMessageBox::No)->click();
        });
        click(*window, "publishButton");
        QCOMPARE(defaultButton, QMessageBox::No);
        QCOMPARE(countRequests(peer.server, "PUT", "/api/forms/f1"), 0);
        // Checks the peer's own record as well as the window, so a change that got there by some
        // other request would show up too.
        QVERIFY(peer.form("f1").value("published").toBool());
        QCOMPARE(window->findChild<QLabel*>("statusBadge")->text(), QString("Live"));
        QVERIFY(window->findChild<QWidget*>("shareRow")->isVisible());
    }

    void emptyTitleIsSavedAsUntitled() {
        FormsPeer peer;
        peer.addForm("f1", "Survey");
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        window->findChild<QLineEdit*>("titleEdit")->clear();
        window->save(-1);
        settle(*window);
        // The substitute title must be both stored and shown in the editor; otherwise the field
        // would stay blank while the service holds another title.
        QCOMPARE(peer.form("f1").value("title").toString(), QString("Untitled form"));
        QCOMPARE(window->findChild<QLineEdit*>("titleEdit")->text(), QString("Untitled form"));
        QVERIFY(!window->isWindowModified());
    }

    // The peer has a form, but refresh is never called, so none is open. Saving is tried directly,
    // through the publish toggle and with the keyboard shortcut, as each could reach the service
    // on its own.
    void nothingOpenSavesNothing() {
        FormsPeer peer;
        peer.addForm("f1", "Survey");
        auto window = showWindow();
        window->save(-1);
        settle(*window);
        window->doPublishToggle();
        settle(*window);
        window->activateWindow();
        // Shortcuts only work in the active window; without this wait the key press could do
        // nothing and the test would pass without trying it.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keySequence(window.get(), QKeySequence::Save);
        settle(*window);
        for (const auto& request : peer.server.requests())
            QVERIFY(request.method != "PUT");
        // A save that did nothing must not report anything either. A null QString equals an empty
        // one, so either passes.
        QCOMPARE(window->findChild<QLabel*>("feedbackLabel")->text(), QString());
    }

    void failedSaveKeepsEverything_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("feedback");
        const QString fallback = "Couldn't save. Check your connection and try again.";
        // A service that can't be reached is waited for instead.
        const QString offline =
            "Offline — your changes are kept and will be saved when the service is back.";
        for (const QString& kind : failureKinds()) {
            // These two kinds do get a reply from the service, so they are reported as failed
            // saves. The others in failureKinds() count as the service being out of reach.
            const bool answered = kind == "500 with detail" || kind == "garbage body";
            QTest::newRow(qPrintable(kind))
                << kind
                << (kind == "500 with detail" ? QString("Something broke.")
                    : answered                ? fallback
                                              : offline);
        }
    }
    void failedSaveKeepsEverything() {
        QFETCH(QString, kind);
        QFETCH(QString, feedback);
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, kFields, true);
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        // Set only after the form has opened, so the save is the first thing to fail.
        peer.server.on("PUT", "/api/forms/f1", failing(kind));

        // Both a title and an options list are edited, so the checks below cover the form's own
        // fields and those inside a question.
        window->findChild<QLineEdit*>("titleEdit")->setText("Edited");
        putOptions(rowAt(*window, 0).optionsEdit, "Red\nGreen");
        peer.server.clearRequests();
        answerBox(QMessageBox::Yes); // unpublishing
        click(*window, "publishButton");

        QCOMPARE(window->findChild<QLabel*>("feedbackLabel")->text(), feedback);
        // No refresh or re-open follows a failed save (a dropped PUT may be sent twice).
        for (const auto& request : peer.server.requests())
            QCOMPARE(request.method, QByteArray("PUT"));
        QCOMPARE(window->findChild<QLineEdit*>("titleEdit")->text(), QString("Edited"));
        QCOMPARE(rowAt(*window, 0).optionsEdit->text(), QString("Red\nGreen"));
        QCOMPARE(documentOf(*window).id(), QString("f1"));
        // The click asked for unpublishing, but without a confirmed reply the form must stay
        // published here, with its token, badge and share row.
        QVERIFY(documentOf(*window).isPublished());
        QCOMPARE(documentOf(*window).shareToken(), QString("tok-f1"));
        QCOMPARE(window->findChild<QLabel*>("statusBadge")->text(), QString("Live"));
        QVERIFY(window->findChild<QWidget*>("shareRow")->isVisible());
        QVERIFY(window->isWindowModified());
        // The edits are still unsaved, so the button has to be usable for another try.
        QVERIFY(child<QPushButton>(window.get(), "saveButton")->isEnabled());
    }

    void failedOpenShowsNoForm_data() {
        QTest::addColumn<QString>("kind");
        for (const QString& kind : failureKinds())
            QTest::newRow(qPrintable(kind)) << kind;
        QTest::newRow("500") << QString("500");
    }
    // f1 is opened first so there is a form to lose: after the failed open of f2 the editor must
    // not go on showing f1, or edits meant for one form could land in the other.
    void failedOpenShowsNoForm() {
        QFETCH(QString, kind);
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, kFields);
        peer.addForm("f2", "Poll");
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        peer.server.on("GET", "/api/forms/f2", failing(kind));

        QListView* list = window->findChild<QListView*>("formList");
        // Rows follow the order in which the forms were added, so row 1 is f2.
        clickRow(*window, 1);
        QCOMPARE(documentOf(*window).id(), QString());
        // Page 0 of the stack holds the placeholder and page 1 the form, as the successful retry
        // at the end shows.
        QCOMPARE(editorStackIndex(*window), 0);
        QCOMPARE(window->findChild<QLabel*>("placeholderLabel")->text(),
                 QString("Couldn't open this form. Check your connection and try again."));
        // No row stays current, so the list doesn't point at a form that isn't open.
        QCOMPARE(list->currentIndex().row(), -1);
        QVERIFY(!window->isWindowModified());

        // Nothing can be saved from here.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        QTest::keySequence(window.get(), QKeySequence::Save);
        window->save(-1);
        settle(*window);
        window->doPublishToggle();
        settle(*window);
        // Neither the form that was open nor the one that failed to open may be written to.
        QCOMPARE(countRequests(peer.server, "PUT", "/api/forms/f1"), 0);
        QCOMPARE(countRequests(peer.server, "PUT", "/api/forms/f2"), 0);

        // A click on the same row tries again.
        peer.server.on("GET", "/api/forms/f2",
                       [&peer](const FakeServer::Request& r) { return peer.serve(r); });
        // The handler set just above passes f2's requests back to the peer's normal serving, so
        // this click gets the stored form.
        clickRow(*window, 1);
        QCOMPARE(documentOf(*window).id(), QString("f2"));
        QCOMPARE(window->findChild<QLineEdit*>("titleEdit")->text(), QString("Poll"));
        QCOMPARE(editorStackIndex(*window), 1);
    }
};

// The class is declared in a .cpp file, so the moc output has to be included after it; without
// that the Q_OBJECT members have no definitions and the build fails at linking.
WORKSPACE_TEST(OpenAndSaveTest)
#include "tst_openandsave.moc"
