// Changes made elsewhere while the form is open: merged into the editor at once where they don't
// meet the user's edits, offered without a box where they do, and the save-time question asked
// the same way by the keys and the button.
#include "workspacefixture.h"

#include "modalanswers.h"

#include "service/session.h"
#include "session/formsession.h"
#include "workspace/formeditor.h"

#include <QApplication>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <chrono>

namespace {

const QJsonArray kFields = QJsonDocument::fromJson(R"([
    {"id":"q1","type":"short_text","label":"Your name","required":false,"options":[]},
    {"id":"q2","type":"number","label":"Age","required":false,"options":[]}])")
                               .array();

QJsonArray withLabel(int question, const QString& label) {
    QJsonArray fields = kFields;
    QJsonObject record = fields[question].toObject();
    record.insert("label", label);
    fields[question] = record;
    return fields;
}

// The window in front, form f1 open, the service looked at every few milliseconds.
std::unique_ptr<MainWindow> openInFront(std::chrono::milliseconds every) {
    auto window = showWindow();
    window->findChild<FormSession*>()->setWatchInterval(every);
    window->activateWindow();
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("window not active");
    window->refresh("f1");
    settle(*window);
    return window;
}

} // namespace

class LiveChangesTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Session::token = QStringLiteral("stored-token"); }
    void cleanup() { QVERIFY(!modalAnswersPending()); }

    void changeElsewhereArrivesWithTheCaretKept() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, kFields);
        auto window = openInFront(std::chrono::milliseconds(40));
        QLineEdit* label = rowAt(*window, 0).labelEdit;
        label->setFocus();
        label->setCursorPosition(4);
        QTest::keyClicks(label, "full ");
        QCOMPARE(label->text(), QString("Yourfull  name"));
        const int caret = label->cursorPosition();

        peer.changeForm("f1", {{"description", "Tell us"}, {"fields", withLabel(1, "Your age")}});
        auto* description = child<QLineEdit>(window.get(), "descriptionEdit");
        QTRY_COMPARE(description->text(), QString("Tell us"));
        QTRY_COMPARE(rowAt(*window, 1).labelEdit->text(), QString("Your age"));
        // The edit here stays, unsaved, and the keys go on where they were.
        label = rowAt(*window, 0).labelEdit;
        QCOMPARE(label->text(), QString("Yourfull  name"));
        QVERIFY(label->hasFocus());
        QCOMPARE(label->cursorPosition(), caret);
        QVERIFY(window->isWindowModified());
        QCOMPARE(child<QLabel>(window.get(), "feedbackLabel")->text(),
                 QString("Updated with 2 changes made elsewhere: the description, question 2's "
                         "text"));
        QVERIFY(!child<QWidget>(window.get(), "changedThereBar")->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
    }

    void conflictIsMarkedNotBoxed_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("stored");
        QTest::newRow("use theirs") << "useTheirsButton"
                                    << "Their name"
                                    << "Their name";
        QTest::newRow("keep mine") << "keepMineButton"
                                   << "Your name, please"
                                   << "Your name, please";
    }
    void conflictIsMarkedNotBoxed() {
        QFETCH(QString, button);
        QFETCH(QString, shown);
        QFETCH(QString, stored);
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, kFields);
        auto window = openInFront(std::chrono::milliseconds(40));
        QLineEdit* label = rowAt(*window, 0).labelEdit;
        label->setFocus();
        label->end(false);
        QTest::keyClicks(label, ", please");
        peer.changeForm("f1", {{"fields", withLabel(0, "Their name")}});

        auto* bar = child<QWidget>(window.get(), "changedThereBar");
        QTRY_VERIFY(bar->isVisible());
        QVERIFY(!QApplication::activeModalWidget());
        QCOMPARE(child<QLabel>(bar, "changedThereLabel")->text(),
                 QString("Changed on the service while you changed it here: Question 1's text."));
        // The card of the question says so too; the other card doesn't.
        const auto markOf = [&](int row) {
            auto* mark = rowAt(*window, row).box->findChild<QLabel*>("changedThereMark");
            return mark && mark->isVisible() ? mark : nullptr;
        };
        QVERIFY(markOf(0));
        QCOMPARE(markOf(0)->accessibleName(),
                 QString("Changed on the service while you changed it here: Question 1's text"));
        QVERIFY(!markOf(1));
        // Typing goes on meanwhile.
        QTest::keyClicks(label, "!");
        QCOMPARE(label->text(), QString("Your name, please!"));
        QTest::keyClick(label, Qt::Key_Backspace);

        auto* answer = child<QPushButton>(bar, qPrintable(button));
        answer->setFocus();
        QTest::keyClick(answer, Qt::Key_Space);
        QTRY_VERIFY(!bar->isVisible());
        QVERIFY(!markOf(0));
        QCOMPARE(rowAt(*window, 0).labelEdit->text(), shown);
        // Back where the user came from.
        QVERIFY(rowAt(*window, 0).labelEdit->hasFocus());
        window->save(-1);
        settle(*window);
        QCOMPARE(peer.form("f1").value("fields")[0].toObject().value("label").toString(), stored);
        QCOMPARE(countRequests(peer.server, "PUT", "/api/forms/f1"), 1);
    }

    // Questions removed elsewhere while the keys are in one of them: the editor shows the form
    // without them and the keys go on in what is left.
    void questionsRemovedUnderTheFocus() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, numberedQuestions(80, [](int) { return "short_text"; }));
        auto window = openInFront(std::chrono::milliseconds(40));
        FormEditor* editor = window->findChild<FormEditor*>();
        // In the middle: what follows it in the Tab order is far below.
        editor->keepInView(editor->row(40).box);
        editor->row(40).labelEdit->setFocus();
        peer.changeForm("f1", {{"fields", QJsonArray()}});
        QTRY_COMPARE(documentOf(*window).questionCount(), 0);
        QCOMPARE(rowCount(*window), 0);
        // Still in the form, not thrown out of it.
        QVERIFY(
            child<QWidget>(window.get(), "editorPane")->isAncestorOf(QApplication::focusWidget()));
        QVERIFY(!window->isWindowModified());
    }

    // After "Cancel" in "Form changed on the service", Ctrl+S asks again as the button does, and
    // the keys are back where they were each time.
    void cancelledMergeIsAskedAgainByKeysAndButton() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, kFields);
        // Not looked at in the meantime: the change below is met by the save.
        auto window = openInFront(std::chrono::hours(1));
        auto* title = child<QLineEdit>(window.get(), "titleEdit");
        title->setFocus();
        title->selectAll();
        QTest::keyClicks(title, "Mine");
        peer.changeForm("f1", {{"title", "Theirs"}});

        int asked = 0;
        const auto cancelMerge = [&asked] {
            whenModal([&asked](QWidget* dialog) {
                ++asked;
                QVERIFY(dialog->objectName() == "mergeDialog");
                QTest::mouseClick(child<QPushButton>(dialog, "cancelButton"), Qt::LeftButton);
            });
        };
        cancelMerge();
        QTest::keySequence(window.get(), QKeySequence::Save);
        QVERIFY(settle(*window));
        QTRY_COMPARE(asked, 1);
        QVERIFY(title->hasFocus());

        cancelMerge();
        QTest::keySequence(window.get(), QKeySequence::Save);
        QVERIFY(settle(*window));
        QTRY_COMPARE(asked, 2);
        QVERIFY(title->hasFocus());

        cancelMerge();
        click(*window, "saveButton");
        QTRY_COMPARE(asked, 3);
        QCOMPARE(title->text(), QString("Mine"));
        QCOMPARE(peer.form("f1").value("title").toString(), QString("Theirs"));
    }
};

WORKSPACE_TEST(LiveChangesTest)
#include "tst_livechanges.moc"
