// Unsaved edits: the mark in the title, and the question before anything drops them.
#include "workspacefixture.h"

#include "service/session.h"

#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace {

// Records that the editor reads differently from how it writes them back: opening them must not
// count as an edit.
const QJsonArray kFields = QJsonDocument::fromJson(R"([
    {"id":"q1","type":"choice","label":"Colour","options":[" Red ","",3]},
    {"id":"q2","type":"mystery","label":"Odd","options":["x"]},
    {"label":"No id"}])")
                               .array();

} // namespace

// Seeds forms in a fake peer, opens one through refresh and settle, then edits it through the same
// widgets a user would touch. The tests read the outcome from the window's modified flag, the
// requests the peer counted and the forms it stored. QtTest runs init and cleanup around every
// test function and every data row, so the static session token is set afresh each time and a
// leftover modal answer fails the row that left it.
class UnsavedEditsTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Session::token = QStringLiteral("stored-token"); }
    void cleanup() { QVERIFY(!modalAnswersPending()); }

    void windowMarksUnsavedEdits() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, kFields);
        auto window = showWindow();
        // Qt puts the modified mark where "[*]" stands in the title; without that placeholder
        // isWindowModified could be true while the title showed nothing.
        QVERIFY(window->windowTitle().contains("[*]"));
        window->refresh("f1");
        settle(*window);
        QVERIFY(!window->isWindowModified());

        window->findChild<QLineEdit*>("titleEdit")->setText("Survey!");
        QVERIFY(window->isWindowModified());
        // Typing the stored title back must clear the mark, so it has to follow a comparison with
        // the stored form, not a flag set by the first edit.
        window->findChild<QLineEdit*>("titleEdit")->setText("Survey");
        QVERIFY(!window->isWindowModified());

        click(*window, "addQuestionButton");
        QVERIFY(window->isWindowModified());
        // kFields fills rows 0 to 2, so the question just added is row 3.
        QTest::mouseClick(rowChild<QPushButton>(*window, 3, "removeButton"), Qt::LeftButton);
        QVERIFY(!window->isWindowModified());

        // A move and its way back change nothing.
        QTest::mouseClick(rowChild<QPushButton>(*window, 0, "moveDownButton"), Qt::LeftButton);
        QVERIFY(window->isWindowModified());
        // The moved question now sits at index 1, so its way back starts from that row's button.
        QTest::mouseClick(rowChild<QPushButton>(*window, 1, "moveUpButton"), Qt::LeftButton);
        QVERIFY(!window->isWindowModified());

        // Row 2 is the record with neither id nor type. It counts as "Short answer", which is why
        // choosing that again returns to the unmodified state.
        QComboBox* type = rowAt(*window, 2).typeCombo;
        type->setCurrentIndex(type->findText("Dropdown"));
        QVERIFY(window->isWindowModified());
        type->setCurrentIndex(type->findText("Short answer"));
        QVERIFY(!window->isWindowModified()); // the hidden "Option 1" is not part of the form
        rowAt(*window, 0).requiredCheck->setChecked(true);
        QVERIFY(window->isWindowModified());

        window->save(-1);
        settle(*window);
        QCOMPARE(window->findChild<QLabel*>("feedbackLabel")->text(), QString("Saved"));
        // The required box is still checked here: a successful save makes the current content the
        // new point of comparison.
        QVERIFY(!window->isWindowModified());
    }

    // A row added after the last one was removed may take the removed row's memory: it must not
    // pass for it.
    void removedRowNeverPassesForAnAddedOne() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, kFields);
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        QTest::mouseClick(rowChild<QPushButton>(*window, 2, "removeButton"), Qt::LeftButton);
        // Widgets released with deleteLater are destroyed only when their deferred delete event is
        // handled. Forcing it here frees the removed row before the next one is allocated, which
        // gives the memory a chance to be reused.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        click(*window, "addQuestionButton");
        // Three rows less one plus one gives three again, so the row count alone can't reveal the
        // edit.
        QCOMPARE(rowCount(*window), 3);
        QVERIFY(window->isWindowModified());
    }

    // Crosses four triggers with four outcomes, 16 rows in all. A failing save is also answered
    // with Save, so saveFails is what tells it from a save that works.
    void askedBeforeEditsAreDropped_data() {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("saveFails");
        for (const char* trigger : {"select", "new", "close", "sign out"}) {
            QTest::addRow("%s, save", trigger) << trigger << int(QMessageBox::Save) << false;
            QTest::addRow("%s, discard", trigger) << trigger << int(QMessageBox::Discard) << false;
            QTest::addRow("%s, cancel", trigger) << trigger << int(QMessageBox::Cancel) << false;
            QTest::addRow("%s, save fails", trigger) << trigger << int(QMessageBox::Save) << true;
        }
    }
    // Makes two edits to f1, pulls the trigger, then checks the question, the requests, and where
    // the window ended up.
    void askedBeforeEditsAreDropped() {
        QFETCH(QString, trigger);
        QFETCH(int, answer);
        QFETCH(bool, saveFails);
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, kFields);
        peer.addForm("f2", "Poll");
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        window->findChild<QLineEdit*>("titleEdit")->setText("Survey, edited");
        rowAt(*window, 1).labelEdit->setText("Odd one");
        if (saveFails)
            peer.server.on("PUT", "/api/forms/f1", failing("500"));

        SeenBox seen;
        // The answer is queued before the trigger because a modal box holds up the call that opens
        // it.
        answerBox(QMessageBox::StandardButton(answer), &seen);
        // Only closing and signing out set this; selecting and creating are judged by which
        // document is open afterwards.
        bool wentOn = true;
        QListView* list = window->findChild<QListView*>("formList");
        if (trigger == "select")
            clickRow(*window, 1);
        else if (trigger == "new")
            click(*window, "newFormButton");
        else if (trigger == "close") {
            // Answered at once, unless a save goes on the way: the window then closes itself
            // once the save is done.
            window->close();
            settle(*window);
            wentOn = !window->isVisible();
        } else
            wentOn = readyToSignOut(*window);

        QCOMPARE(seen.title, QString("Vellora"));
        QCOMPARE(seen.text, QString("Save changes to “Survey, edited”?"));
        // A failed save must hold the user back just as Cancel does: with Save and saveFails,
        // saved and goesOn are both false, yet one PUT is still expected below.
        const bool saved = answer == QMessageBox::Save && !saveFails;
        const bool goesOn = saved || answer == QMessageBox::Discard;
        QCOMPARE(countRequests(peer.server, "PUT", "/api/forms/f1"),
                 answer == QMessageBox::Save ? 1 : 0);
        if (saved) {
            QCOMPARE(peer.form("f1").value("title").toString(), QString("Survey, edited"));
            // Index 1 is the record of type "mystery", so this also shows that a label edit on an
            // unknown type reaches the peer.
            QCOMPARE(peer.form("f1").value("fields")[1].toObject().value("label").toString(),
                     QString("Odd one"));
        }

        if (trigger == "select" || trigger == "new") {
            const QString next = trigger == "select" ? "f2" : "new1";
            QCOMPARE(documentOf(*window).id(), goesOn ? next : QString("f1"));
            // The list and the editor must agree: after Cancel on "select", the clicked row 1 has
            // to give way to f1's row again.
            QCOMPARE(list->currentIndex().data(Qt::UserRole).toString(), documentOf(*window).id());
            // The saved row takes the stored title; a new form is listed at the top.
            if (saved)
                QCOMPARE(listText(*window, trigger == "new" ? 1 : 0),
                         QString("Survey, edited\n0 responses"));
        } else {
            QCOMPARE(wentOn, goesOn);
            // Only an accepted close hides the window; being ready to sign out leaves it on
            // screen.
            QCOMPARE(window->isVisible(), !(trigger == "close" && goesOn));
            // Signing out ends in closing the window, which must not ask again.
            if (trigger == "sign out" && goesOn)
                QVERIFY(window->close());
        }
        // Reached by Cancel and by a failed save alike.
        if (!goesOn) {
            // The form stays open with every edit, and its row current.
            QCOMPARE(documentOf(*window).id(), QString("f1"));
            QCOMPARE(window->findChild<QLineEdit*>("titleEdit")->text(), QString("Survey, edited"));
            QCOMPARE(rowAt(*window, 1).labelEdit->text(), QString("Odd one"));
            QCOMPARE(list->currentIndex().row(), 0);
            QVERIFY(window->isWindowModified());
        }
        if (saveFails)
            QCOMPARE(window->findChild<QLabel*>("feedbackLabel")->text(),
                     QString("Couldn't save. Check your connection and try again."));
    }

    // No answer is queued here, since none of the three ways out may open a box while the form is
    // unedited.
    void cleanEditorIsNotAskedAbout() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, kFields);
        peer.addForm("f2", "Poll");
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        QVERIFY(readyToSignOut(*window));
        window->refresh("f2");
        settle(*window);
        QCOMPARE(documentOf(*window).id(), QString("f2"));
        QVERIFY(window->close());
    }

    void keyboardSavesAndCreates() {
        FormsPeer peer;
        peer.addForm("f1", "Survey");
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        window->activateWindow();
        // Activation is asynchronous and shortcuts fire only in the active window, so the key
        // sequences have to wait for it.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->findChild<QLineEdit*>("titleEdit")->setFocus();
        window->findChild<QLineEdit*>("titleEdit")->setText("Survey by keyboard");

        QTest::keySequence(window.get(), QKeySequence::Save);
        settle(*window);
        QCOMPARE(countRequests(peer.server, "PUT", "/api/forms/f1"), 1);
        QCOMPARE(peer.form("f1").value("title").toString(), QString("Survey by keyboard"));
        QCOMPARE(window->findChild<QLabel*>("feedbackLabel")->text(), QString("Saved"));

        // The save above left the form unmodified, so creating a new one goes ahead without a
        // question.
        QTest::keySequence(window.get(), QKeySequence::New);
        settle(*window);
        QCOMPARE(countRequests(peer.server, "POST", "/api/forms"), 1);
        QCOMPARE(documentOf(*window).id(), QString("new1"));
    }
};

WORKSPACE_TEST(UnsavedEditsTest)
#include "tst_unsavededits.moc"
