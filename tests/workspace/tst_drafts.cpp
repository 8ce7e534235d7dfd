// Drafts: unsaved edits kept on disk, offered again when their form opens, and cleaned up.
#include "workspacefixture.h"

#include "service/draftstore.h"
#include "service/serviceconnection.h"
#include "service/session.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

const QString kAnn = QStringLiteral("ann@example.com");
const QString kBob = QStringLiteral("bob@example.com");

// Records as the editor reads them back, so a draft of the same content equals the service's.
const QJsonArray kFields{QJsonObject{{"id", "q1"},
                                     {"type", "short_text"},
                                     {"label", "Name"},
                                     {"required", false},
                                     {"options", QJsonArray{}}},
                         QJsonObject{{"id", "q2"},
                                     {"type", "choice"},
                                     {"label", "Colour"},
                                     {"required", true},
                                     {"options", QJsonArray{"Red", "Blue"}}}};

// A peer with forms f1 and f2, telling that email is signed in.
void setUp(FormsPeer& peer, const QString& email) {
    // f1 is row 0 of the list and f2 row 1, so the tests leave f1 with clickRow(window, 1) and
    // come back with row 0.
    peer.addForm("f1", "Survey", 0, kFields, false, "About you");
    peer.addForm("f2", "Other");
    peer.server.on("GET", "/api/me",
                   FakeServer::Reply::json(
                       QJsonObject{{"user", QJsonObject{{"name", "N"}, {"email", email}}}}));
}

// Builds a store of its own for the same address and account, so the tests check what reached the
// disk and not an object the window holds.
DraftStore storeOf(const QString& email) {
    return DraftStore(Session::apiBase(), email);
}

// A draft of f1 with edited content, taken on the service's record or on another one.
Draft editedDraft(bool serviceChangedSince) {
    // The result differs from f1 in each part: q1 is relabelled, q2 stays, q3 is appended as row
    // 2, the title changes and the description is emptied. A restore that skips one part therefore
    // shows up in a comparison.
    QJsonArray fields = kFields;
    QJsonObject first = fields.at(0).toObject();
    first.insert("label", "Full name");
    fields.replace(0, first);
    fields.append(QJsonObject{{"id", "q3"},
                              {"type", "number"},
                              {"label", "Age"},
                              {"required", true},
                              {"options", QJsonArray{}}});
    // The base is the digest of the record the draft was taken on. The digest of another record
    // makes the service look changed since then, without touching the peer; the other branch must
    // match what setUp() gives f1, description included.
    const QByteArray base = serviceChangedSince
                                ? DraftStore::recordDigest("Old survey", "", {})
                                : DraftStore::recordDigest("Survey", "About you", kFields);
    return Draft{"f1",
                 QDateTime::fromString("2026-03-09T14:05:00Z", Qt::ISODate),
                 "Survey, edited",
                 "",
                 fields,
                 base};
}

// What the editor shows of the form, as a save would send it.
struct EditorState {
    QString title;
    QString description;
    QJsonArray fields;
    // Needed by QCOMPARE. Arrays compare element by element, so questions in another order count
    // as a difference.
    bool operator==(const EditorState& other) const {
        return title == other.title && description == other.description && fields == other.fields;
    }
};

// Title and description come from the line edits, so a value that never reached the screen fails
// the comparison.
EditorState shown(MainWindow& window) {
    return EditorState{child<QLineEdit>(&window, "titleEdit")->text(),
                       child<QLineEdit>(&window, "descriptionEdit")->text(), fieldsOf(window)};
}

struct SeenPrompt {
    // Stays false when no message box was answered, which lets a test tell a missing prompt from
    // one with the wrong text.
    bool shown = false;
    QString text;
    QString informative;
};

// Answers the next message box with its button of that object name, or with Escape.
void answerPrompt(const QString& buttonName, SeenPrompt* seen) {
    // Call this before the action that opens the box. The handler runs after this function has
    // returned, so [=] matters: it copies the string that buttonName refers to, which may be a
    // temporary, while seen is copied as a pointer and must outlive the handler.
    whenModal([=](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // A failed QVERIFY leaves only this lambda; the test goes on, with seen->shown still
        // false.
        QVERIFY(box);
        seen->shown = true;
        seen->text = box->text();
        seen->informative = box->informativeText();
        if (buttonName == "escape") {
            QTest::keyClick(box, Qt::Key_Escape);
            return;
        }
        auto* button = box->findChild<QPushButton*>(buttonName);
        QVERIFY(button);
        button->click();
    });
}

// Types text at the end of edit, as a user who clicked into it.
void typeAtEnd(QLineEdit* edit, const QString& text) {
    // end(false) moves the cursor behind the last character and drops any selection, so typing
    // adds to the text instead of replacing it. With an empty text the call just places the
    // cursor.
    edit->setFocus();
    edit->end(false);
    QTest::keyClicks(edit, text);
}

} // namespace

class DraftsTest : public QObject {
    Q_OBJECT
private slots:
    void init() {
        Session::token = QStringLiteral("stored-token");
        // Each test's peer tells its own account: none is known from the test before.
        ServiceConnection::reset();
        // Clears the drafts of all accounts. Doing it before a test rather than after also removes
        // what an aborted run left behind.
        QDir(DraftStore::rootFolder()).removeRecursively();
    }
    void cleanup() { QVERIFY(!modalAnswersPending()); }

    // The first three endings settle the edits, so the draft has to go; a failed save settles
    // nothing, so it has to stay.
    void draftFollowsTheEdits_data() {
        QTest::addColumn<QString>("ending");
        QTest::addColumn<bool>("kept");
        QTest::newRow("saved") << "save" << false;
        QTest::newRow("discarded") << "discard" << false;
        QTest::newRow("typed back") << "type back" << false;
        QTest::newRow("save failed") << "failed save" << true;
    }
    void draftFollowsTheEdits() {
        QFETCH(QString, ending);
        QFETCH(bool, kept);
        FormsPeer peer;
        setUp(peer, kAnn);
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        const QString path = storeOf(kAnn).pathFor("f1");
        // Opening a form must not write a draft; this also makes the later wait for the file
        // meaningful.
        QVERIFY(!QFile::exists(path));

        auto* title = child<QLineEdit>(window.get(), "titleEdit");
        typeAtEnd(title, "!");
        QTest::keyClicks(rowAt(*window, 1).labelEdit, "s");
        // The draft is written some time after the edit, hence the wait. Both edits are made
        // before it begins, so the draft read next is expected to hold the new title and the new
        // label together.
        QTRY_VERIFY(QFile::exists(path));
        const Draft written = storeOf(kAnn).read("f1").draft;
        QCOMPARE(written.title, QString("Survey!"));
        QCOMPARE(written.fields, documentOf(*window).draftFields());

        if (ending == "save") {
            click(*window, "saveButton");
        } else if (ending == "discard") {
            SeenBox seen;
            // Arranged before the click, because the box opens inside clickRow() and would
            // otherwise wait there for an answer.
            answerBox(QMessageBox::Discard, &seen);
            clickRow(*window, 1);
            QVERIFY(seen.shown);
        } else if (ending == "type back") {
            // One backspace in each edited field brings back the saved content. The modified mark
            // goes by content, not by whether something was typed, so it clears, and the draft has
            // nothing left to keep.
            QTest::keyClick(title, Qt::Key_Backspace);
            QTest::keyClick(rowAt(*window, 1).labelEdit, Qt::Key_Backspace);
            QVERIFY(!window->isWindowModified());
        } else {
            // Replaced only now, so that the form opened and its draft was written while the
            // service still worked.
            peer.server.on("PUT", "/api/forms/f1", failing("500"));
            click(*window, "saveButton");
            QVERIFY(window->isWindowModified());
        }
        if (kept) {
            QVERIFY(QFile::exists(path));
            QCOMPARE(storeOf(kAnn).read("f1").draft.title, QString("Survey!"));
        } else {
            // The removal may come a little after the action that caused it, so this waits; a
            // draft that must stay is checked at once, and for its content too.
            QTRY_VERIFY(!QFile::exists(path));
        }
    }

    void steadyTypingIsKeptWhileItGoesOn() {
        // A keystroke every 300 ms for 2.4 s: never a pause of a second, so a draft written
        // only after a pause would come after the typing stops.
        FormsPeer peer;
        setUp(peer, kAnn);
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        const QString path = storeOf(kAnn).pathFor("f1");
        auto* title = child<QLineEdit>(window.get(), "titleEdit");
        // Types nothing: it sets the focus and puts the cursor at the end for the timer's
        // keystrokes.
        typeAtEnd(title, "");

        int typed = 0;
        QTimer typist;
        typist.setInterval(300);
        // The keys come from a timer because the wait below runs the event loop: typing and the
        // draft's own writing then go on side by side, as they would for a user.
        connect(&typist, &QTimer::timeout, this, [&] {
            QTest::keyClick(title, Qt::Key_A);
            if (++typed == 8)
                typist.stop();
        });
        typist.start();
        // Ends at whichever comes first, the draft or the eighth key. If the typing has stopped by
        // then, the next check fails; the ten seconds are just a limit for a wait that never ends.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(path) || !typist.isActive(), 10000);
        QVERIFY2(typist.isActive(), "no draft was written while the typing went on");

        QTRY_VERIFY(!typist.isActive());
        // The first draft was written midway, so the last keys need a further write: the title
        // must grow to "Survey" followed by eight letters.
        QTRY_COMPARE(storeOf(kAnn).read("f1").draft.title, QString("Survey") + QString(8, 'a'));
    }

    void offersTheDraft_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("changedSince");
        QTest::newRow("restore") << "restoreButton" << false;
        QTest::newRow("restore, service changed") << "restoreButton" << true;
        QTest::newRow("discard") << "discardButton" << false;
        // Closing the box must not lose the edits.
        QTest::newRow("escape restores") << "escape" << false;
    }
    void offersTheDraft() {
        QFETCH(QString, answer);
        QFETCH(bool, changedSince);
        FormsPeer peer;
        setUp(peer, kAnn);
        DraftStore store = storeOf(kAnn);
        const Draft draft = editedDraft(changedSince);
        // Written before the window exists, as if left by an earlier run.
        QVERIFY(store.write(draft));
        auto window = showWindow();

        SeenPrompt seen;
        answerPrompt(answer, &seen);
        window->refresh("f1");
        settle(*window);
        QVERIFY(seen.shown);
        const QLocale locale;
        // The draft's time is fixed at 14:05 UTC but the prompt speaks local time, 15:05 at UTC+1,
        // so the expected text is converted too and holds in any time zone.
        const QDateTime local = draft.takenAt.toLocalTime();
        QCOMPARE(seen.text, QString("Restore unsaved changes from %1 %2?")
                                .arg(locale.toString(local.date(), QLocale::LongFormat),
                                     locale.toString(local.time(), QLocale::ShortFormat)));
        // Comparing the two booleans checks both directions: the warning appears when the base
        // digest differs, and stays away when it matches.
        QCOMPARE(seen.informative.contains("changed on the service"), changedSince);

        if (answer != "discardButton") {
            // The parentheses keep the macro from taking the commas inside the braces as
            // separators of its own arguments.
            QCOMPARE(shown(*window), (EditorState{draft.title, draft.description, draft.fields}));
            QVERIFY(window->isWindowModified());
            QCOMPARE(child<QLabel>(window.get(), "feedbackLabel")->text(),
                     QString("Unsaved changes restored. Save to keep them."));
            // The service's record stays the saved state: putting it back clears the mark.
            child<QLineEdit>(window.get(), "titleEdit")->setText("Survey");
            child<QLineEdit>(window.get(), "descriptionEdit")->setText("About you");
            rowAt(*window, 0).labelEdit->setText("Name");
            // Row 2 is q3, which editedDraft() appended. With it gone and the other three values
            // put back, the content equals the service's record again.
            QTest::mouseClick(rowAt(*window, 2).removeButton, Qt::LeftButton);
            QVERIFY(!window->isWindowModified());
        } else {
            QCOMPARE(shown(*window), (EditorState{"Survey", "About you", kFields}));
            QVERIFY(!window->isWindowModified());
            QVERIFY(!QFile::exists(store.pathFor("f1")));
        }
    }

    void dropsADraftEqualToTheService() {
        FormsPeer peer;
        setUp(peer, kAnn);
        DraftStore store = storeOf(kAnn);
        // Passing true gives a base that does not match the service, while the content set below
        // does. So it is the equal content that makes the draft needless, whatever its base. No
        // answer is arranged, as no prompt may come.
        Draft same = editedDraft(true);
        same.title = "Survey";
        same.description = "About you";
        same.fields = kFields;
        QVERIFY(store.write(same));
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        QVERIFY(!window->isWindowModified());
        QVERIFY(!QFile::exists(store.pathFor("f1")));
    }

    void setsAsideADamagedDraft() {
        FormsPeer peer;
        setUp(peer, kAnn);
        DraftStore store = storeOf(kAnn);
        // A valid draft is written first, so that the file and its folder exist where the window
        // will look; the block below then replaces the content with JSON that breaks off.
        QVERIFY(store.write(editedDraft(false)));
        const QString path = store.pathFor("f1");
        {
            // The inner block closes the file, and so flushes it, before the window reads it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("{\"format\":1, cut off");
        }
        auto window = showWindow();
        SeenBox seen;
        answerBox(QMessageBox::Ok, &seen);
        window->refresh("f1");
        settle(*window);
        QVERIFY(seen.shown);
        // The message has to end with the file's new name, so the user can find what was set
        // aside.
        QVERIFY2(seen.text.endsWith(path + ".damaged"), qPrintable(seen.text));
        QVERIFY(QFile::exists(path + ".damaged"));
        QVERIFY(!QFile::exists(path));
        QCOMPARE(shown(*window), (EditorState{"Survey", "About you", kFields}));
        QVERIFY(!window->isWindowModified());
    }

    // Who is signed in was not known when the form opened, so its draft was not offered then.
    void neverReplacesADraftNobodyWasShown() {
        FormsPeer peer;
        setUp(peer, kAnn);
        bool known = false;
        // known is captured by reference, so the test can turn the same route from failing to
        // answering without registering it again.
        peer.server.on("GET", "/api/me", [&known](const FakeServer::Request&) {
            return known ? FakeServer::Reply::json(
                               QJsonObject{{"user", QJsonObject{{"email", kAnn}}}})
                         : failing("500");
        });
        DraftStore store = storeOf(kAnn);
        const Draft draft = editedDraft(false);
        QVERIFY(store.write(draft));
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        QVERIFY(!window->isWindowModified());
        known = true;
        window->refresh(QString()); // the list learns the account; f1 stays open
        settle(*window);

        auto* title = child<QLineEdit>(window.get(), "titleEdit");
        // Typing and erasing returns to the saved content, which in draftFollowsTheEdits() removes
        // the draft. Here the file holds edits the user has not been shown, so it must survive
        // that, and leaving the form as well.
        QTest::keyClicks(title, "!");
        QTest::keyClick(title, Qt::Key_Backspace);
        clickRow(*window, 1); // nothing unsaved: no question
        QCOMPARE(store.read("f1").draft.title, draft.title);

        SeenPrompt seen;
        answerPrompt("restoreButton", &seen);
        // Opening f1 again, now with a known account, is what finally offers the draft. The same
        // line edit is reused for the form, so title is still valid.
        clickRow(*window, 0);
        QVERIFY(seen.shown);
        QCOMPARE(title->text(), draft.title);
    }

    // Signed in again as the same account while editing: later edits still reach the draft, and
    // a save removes it, so no stale draft is offered when the form opens again.
    void keepsTheDraftAfterSigningInAgain_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("edited on") << false;
        QTest::newRow("then saved") << true;
    }
    void keepsTheDraftAfterSigningInAgain() {
        QFETCH(bool, save);
        FormsPeer peer;
        setUp(peer, kAnn);
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        const QString path = storeOf(kAnn).pathFor("f1");
        auto* title = child<QLineEdit>(window.get(), "titleEdit");
        typeAtEnd(title, "!");
        QTRY_VERIFY(QFile::exists(path));

        int refused = 0;
        // The counter refuses just the first list request and serves those after it, so the
        // sign-in expires once. Registered after the window has loaded its list, so the refresh
        // below is the one that meets the 401.
        peer.server.on("GET", "/api/forms", [&](const FakeServer::Request& request) {
            return refused++ == 0
                       ? FakeServer::Reply::json(QJsonObject{{"detail", "Not signed in."}}, 401)
                       : peer.serve(request);
        });
        answerSignIn(kAnn);
        window->refresh(QString()); // the list's call meets the expired sign-in
        settle(*window);
        // Signing in again must leave the open form alone, or the next edit would go elsewhere.
        QCOMPARE(documentOf(*window).id(), QString("f1"));

        typeAtEnd(title, "?");
        if (!save) {
            QTRY_COMPARE(storeOf(kAnn).read("f1").draft.title, QString("Survey!?"));
            return;
        }
        // Answered only if a prompt comes, which it must not: the edits were just saved.
        SeenPrompt seen;
        // With an answer in place, a prompt that wrongly came would be closed and recorded in
        // seen, instead of blocking the test.
        answerPrompt("restoreButton", &seen);
        click(*window, "saveButton"); // saves "Survey!?"; the reply is the form's new base
        QVERIFY2(!seen.shown, qPrintable(seen.text));
        QCOMPARE(title->text(), QString("Survey!?"));
        QVERIFY(!QFile::exists(path));
        // Without this wait, cleanup() would find the answer still pending and fail the row.
        QTRY_VERIFY_WITH_TIMEOUT(!modalAnswersPending(), 12000); // the unused answer gives up
    }

    // Who is signed in was not known when the form opened (no draft of it was kept): once it is
    // known, the form's edits are kept like any others.
    void keepsEditsOnceTheAccountIsKnown() {
        FormsPeer peer;
        setUp(peer, kAnn);
        bool known = false;
        peer.server.on("GET", "/api/me", [&known](const FakeServer::Request&) {
            return known ? FakeServer::Reply::json(
                               QJsonObject{{"user", QJsonObject{{"email", kAnn}}}})
                         : failing("500");
        });
        // Unlike in neverReplacesADraftNobodyWasShown(), no draft is on disk, so nothing stands in
        // the way of writing one once the account is known.
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        known = true;
        window->refresh(QString()); // the list learns the account; f1 stays open
        settle(*window);
        auto* title = child<QLineEdit>(window.get(), "titleEdit");
        typeAtEnd(title, "!");
        QTRY_VERIFY(QFile::exists(storeOf(kAnn).pathFor("f1")));
    }

    void keepsDraftsPerAccount() {
        FormsPeer peer;
        setUp(peer, kBob);
        // Ann's draft has the same form id as the form bob opens, so only the account keeps the
        // two apart.
        const Draft annsDraft = editedDraft(false);
        QVERIFY(storeOf(kAnn).write(annsDraft));
        auto window = showWindow();
        window->refresh("f1"); // no prompt for bob
        settle(*window);
        QVERIFY(!window->isWindowModified());
        QTest::keyClicks(child<QLineEdit>(window.get(), "titleEdit"), "?");
        // Bob's edit must land under his own path, and the next check makes sure that it did not
        // overwrite ann's file.
        QTRY_VERIFY(QFile::exists(storeOf(kBob).pathFor("f1")));
        QCOMPARE(storeOf(kAnn).read("f1").draft.title, annsDraft.title);
    }

    void listRemovesDraftsOfGoneForms_data() {
        QTest::addColumn<bool>("listLoads");
        QTest::newRow("list loaded") << true;
        QTest::newRow("garbage list") << false;
    }
    void listRemovesDraftsOfGoneForms() {
        QFETCH(bool, listLoads);
        FormsPeer peer;
        setUp(peer, kAnn);
        if (!listLoads)
            peer.server.on("GET", "/api/forms", failing("garbage body"));
        DraftStore ann = storeOf(kAnn);
        DraftStore bob = storeOf(kBob);
        Draft draft = editedDraft(false);
        QVERIFY(ann.write(draft));
        // The same draft is stored again under an id the peer does not have, once for each
        // account.
        draft.formId = "gone";
        QVERIFY(ann.write(draft));
        QVERIFY(bob.write(draft));

        auto window = showWindow();
        // No form has been opened: loading the list is enough to start the cleaning.
        QVERIFY(QFile::exists(ann.pathFor("f1")));
        // The draft of the missing form remains exactly when the list failed to load, since an
        // unreadable list does not tell which forms are gone.
        QCOMPARE(QFile::exists(ann.pathFor("gone")), !listLoads);
        // The list belongs to ann's account and says nothing about bob's forms.
        QVERIFY(QFile::exists(bob.pathFor("gone")));
    }

    void signOutKeepsOnlyUnsettledDrafts_data() {
        QTest::addColumn<bool>("saveFails");
        QTest::newRow("discarded") << false;
        QTest::newRow("save failed") << true;
    }
    void signOutKeepsOnlyUnsettledDrafts() {
        QFETCH(bool, saveFails);
        FormsPeer peer;
        setUp(peer, kAnn);
        DraftStore store = storeOf(kAnn);
        // Left by an earlier run and not looked at since: neither saved nor discarded.
        Draft left = editedDraft(false);
        left.formId = "f2";
        QVERIFY(store.write(left));

        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        QTest::keyClicks(child<QLineEdit>(window.get(), "titleEdit"), "!");
        if (saveFails)
            peer.server.on("PUT", "/api/forms/f1", failing("500"));
        answerBox(saveFails ? QMessageBox::Save : QMessageBox::Discard);
        // A discard settles the edits and lets the sign-out go on. A save that fails holds it
        // back, and the draft of f1 stays; the untouched draft of f2 stays in both rows.
        QCOMPARE(readyToSignOut(*window), !saveFails);
        QCOMPARE(QFile::exists(store.pathFor("f1")), saveFails);
        QVERIFY(QFile::exists(store.pathFor("f2")));
        if (!saveFails)
            return;

        // Offered at the account's next sign-in.
        window.reset();
        // The first window is gone, so the prompt can come only from the file on disk. The peer
        // still refuses the save, but opening the form does not need it.
        auto next = showWindow();
        SeenPrompt seen;
        answerPrompt("restoreButton", &seen);
        next->refresh("f1");
        settle(*next);
        QVERIFY(seen.shown);
        QCOMPARE(child<QLineEdit>(next.get(), "titleEdit")->text(), QString("Survey!"));
    }
};

WORKSPACE_TEST(DraftsTest)
#include "tst_drafts.moc"
