// The keyboard after each action: where the focus lands, the question menu from the keys, and
// the move buttons a question can't use.
#include "workspacefixture.h"

#include "modalanswers.h"

#include "service/session.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>

namespace {

// Builds the questions with the first one of type "choice" and the rest "short_text". The first
// row therefore has an options box, which the menu tests need as a place for the focus.
QJsonArray questions(int count) {
    return numberedQuestions(
        count, [](int n) { return n == 1 ? "choice" : "short_text"; }, "Question %1");
}

// The window's focus widget: where the keys go once the window is active again after a box.
QString focusedName(MainWindow& window) {
    // A window remembers its focus widget even while it is inactive, whereas
    // QApplication::focusWidget() would be null then. Without one the name is empty.
    QWidget* focused = window.focusWidget();
    return focused ? focused->objectName() : QString();
}

// Activation is up to the window system and comes later, so this waits for it. It returns void
// because a failing QVERIFY leaves with a plain return.
void activate(MainWindow& window) {
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

// Whether each row's move buttons are enabled: "↑↓" for both, "-↓" without ↑, and so on.
QStringList moveButtons(MainWindow& window) {
    QStringList states;
    for (const FieldRow& row : rowsOf(window)) {
        // An arrow is one QChar once QString has decoded it, so each entry is two characters long:
        // first the up button, then the down button. moveButtonsAtTheEnds relies on this.
        states << QString(row.upButton->isEnabled() ? "↑" : "-") +
                      (row.downButton->isEnabled() ? "↓" : "-");
    }
    return states;
}

// A window on a three-question form, active, with the focus in control of the first question.
std::unique_ptr<MainWindow> focusInFirstQuestion(FormsPeer& peer, const QString& control) {
    peer.addForm("f1", "Survey", 0, questions(3));
    auto window = showWindow();
    window->refresh("f1");
    settle(*window);
    activate(*window);
    rowChild<QWidget>(*window, 0, qPrintable(control))->setFocus();
    return window;
}

} // namespace

class KeyboardFocusTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Session::token = QStringLiteral("stored-token"); }
    // Runs after each test and data row. An answer still pending fails the test, so a box that was
    // expected has to have come up.
    void cleanup() { QVERIFY(!modalAnswersPending()); }

    void focusAfterAction_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("focused");
        QTest::newRow("signed in") << "start"
                                   << "formList";
        QTest::newRow("responses closed") << "responses"
                                          << "responsesButton";
        QTest::newRow("deleted") << "delete"
                                 << "formList";
        QTest::newRow("new form") << "new"
                                  << "titleEdit";
        QTest::newRow("unpublished") << "unpublish"
                                     << "publishButton";
        QTest::newRow("published") << "publish"
                                   << "publishButton";
    }
    void focusAfterAction() {
        QFETCH(QString, action);
        QFETCH(QString, focused);
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, questions(2));
        peer.addForm("f2", "Poll");
        peer.server.on("GET", "/api/forms/f1/responses",
                       FakeServer::Reply::raw(R"({"responses":[]})", 200, "application/json"));
        auto window = showWindow();
        activate(*window);
        if (action != "start") {
            window->refresh("f1");
            settle(*window);
            rowAt(*window, 0).labelEdit->setFocus();
        }
        if (action == "responses") {
            whenModal([](QWidget* modal) {
                QVERIFY(qobject_cast<QDialog*>(modal));
                QTest::keyClick(modal, Qt::Key_Escape);
            });
            QTest::mouseClick(child<QPushButton>(window.get(), "responsesButton"), Qt::LeftButton);
        } else if (action == "delete") {
            answerBox(QMessageBox::Yes);
            click(*window, "deleteButton");
        } else if (action == "new") {
            QTest::keySequence(window.get(), QKeySequence::New);
        } else if (action == "publish" || action == "unpublish") {
            if (action == "unpublish") {
                window->doPublishToggle();
                settle(*window);
                answerBox(QMessageBox::Yes);
            }
            QTest::mouseClick(child<QPushButton>(window.get(), "publishButton"), Qt::LeftButton);
        }
        // Where the focus lands once the action has ended: its call answered, its window or
        // question answered and gone.
        settle(*window);
        QTRY_VERIFY(!modalAnswersPending());
        QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
        settle(*window);
        QTRY_COMPARE(focusedName(*window), focused);
        if (action == "new") {
            QCOMPARE(documentOf(*window).id(), QString("new1"));
            auto* title = child<QLineEdit>(window.get(), "titleEdit");
            QCOMPARE(title->selectedText(), QString("Untitled form"));
            // Where the title starts shows, however narrow its field.
            QCOMPARE(title->cursorPosition(), 0);
        }
    }

    // Closed with Escape, the responses window leaves the keys on "Responses", and the button
    // wears its focus frame also when a mouse click opened the window: nothing else looks
    // focused then but the list's selected row.
    void buttonShowsTheFocusItGetsBack_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("byMouse");
        QTest::newRow("Responses opened by a click") << "responsesButton" << true;
        QTest::newRow("Responses opened with Tab and Space") << "responsesButton" << false;
        QTest::newRow("Unpublish answered by a click") << "publishButton" << true;
    }
    void buttonShowsTheFocusItGetsBack() {
        QFETCH(QString, name);
        QFETCH(bool, byMouse);
        const bool publish = name == "publishButton";
        FormsPeer peer;
        peer.addForm("f1", "Survey", 2, questions(2), publish);
        peer.server.on("GET", "/api/forms/f1/responses",
                       FakeServer::Reply::raw(R"({"responses":[]})", 200, "application/json"));
        auto window = showWindow();
        activate(*window);
        clickRow(*window, 0);
        QTRY_COMPARE(documentOf(*window).id(), QString("f1"));
        auto* button = child<QPushButton>(window.get(), qPrintable(name));
        auto* list = child<QListView>(window.get(), "formList");
        // The pointer rests elsewhere, so no hover look hides or fakes the frame.
        QTest::mouseMove(list->viewport(), list->viewport()->rect().center());
        QCOMPARE(QApplication::focusWidget(), list);

        if (publish)
            answerBox(QMessageBox::Yes);
        else
            whenModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
        if (byMouse) {
            QTest::mouseClick(button, Qt::LeftButton);
        } else {
            for (int tabs = 0; tabs < 10 && QApplication::focusWidget() != button; ++tabs)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), button);
            QTest::keyClick(button, Qt::Key_Space);
        }
        QTRY_VERIFY(!modalAnswersPending());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        // The window manager gives the window back its activation.
        activate(*window);
        QTest::mouseMove(list->viewport(), list->viewport()->rect().center());
        QVERIFY(settle(*window));
        QTRY_COMPARE(QApplication::focusWidget(), button);
        if (publish)
            QCOMPARE(button->text(), QString("Publish"));
        // Compared with itself without the keys, as it now stands.
        const QImage focused = button->grab().toImage();
        list->setFocus();
        QVERIFY2(button->grab().toImage() != focused, "the button has the keys but no frame");
    }

    // The Menu key and Shift+F10 open the question's menu from any control of its row.
    void rowMenuFromTheKeyboard_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Menu in the text") << "labelEdit" << QKeySequence(Qt::Key_Menu);
        QTest::newRow("Shift+F10 in the text")
            << "labelEdit" << QKeySequence(Qt::SHIFT | Qt::Key_F10);
        QTest::newRow("Menu in an option") << "optionEdit" << QKeySequence(Qt::Key_Menu);
        QTest::newRow("Shift+F10 on the type")
            << "typeCombo" << QKeySequence(Qt::SHIFT | Qt::Key_F10);
        QTest::newRow("Menu on Remove") << "removeButton" << QKeySequence(Qt::Key_Menu);
    }
    void rowMenuFromTheKeyboard() {
        QFETCH(QString, control);
        QFETCH(QKeySequence, keys);
        FormsPeer peer;
        auto window = focusInFirstQuestion(peer, control);
        QWidget* widget = window->focusWidget();
        QTest::keySequence(widget, keys);
        QMenu* menu = nullptr;
        QTRY_VERIFY((menu = window->findChild<QMenu*>("rowMenu")) && menu->isVisible());
        QCOMPARE(menu->accessibleName(), QString("Question 1 actions"));
        // The first question: Move up is greyed out, like its ↑ button.
        QStringList enabled;
        for (QAction* item : menu->actions()) {
            if (!item->isSeparator() && item->isEnabled())
                enabled << item->text();
        }
        QCOMPARE(enabled, QStringList({"Duplicate question", "Move down", "Remove question"}));
        menu->close();
    }

    // The window system follows the Menu key with a context menu event to the focused control;
    // the question's menu opens once, and no text menu with it.
    void menuKeyOpensOneMenu_data() {
        QTest::addColumn<QString>("control");
        QTest::newRow("text") << "labelEdit";
        QTest::newRow("option") << "optionEdit";
        QTest::newRow("Remove") << "removeButton";
    }
    void menuKeyOpensOneMenu() {
        QFETCH(QString, control);
        FormsPeer peer;
        auto window = focusInFirstQuestion(peer, control);
        QWidget* widget = window->focusWidget();
        // As the X11 window system sends them: the context menu event, then the key.
        const QPoint at = widget->rect().center();
        QContextMenuEvent fromKeys(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &fromKeys);
        QTest::keyClick(widget, Qt::Key_Menu);
        QTRY_VERIFY(QApplication::activePopupWidget());
        QStringList open;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            if (qobject_cast<QMenu*>(top) && top->isVisible())
                open << top->objectName();
        }
        QCOMPARE(open, QStringList{"rowMenu"});
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        // A right click in a text field still gets the field's own menu.
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
            widget = area->viewport();
        if (control != "removeButton") {
            QContextMenuEvent byMouse(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
            QApplication::sendEvent(widget, &byMouse);
            QTRY_VERIFY(QApplication::activePopupWidget());
            QCOMPARE_NE(QApplication::activePopupWidget()->objectName(), QString("rowMenu"));
            QApplication::activePopupWidget()->close();
        }
    }

    // Opening another form: the move buttons follow its number of questions.
    void moveButtonsFollowTheOpenForm_data() {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::newRow("5 then 9") << 5 << 9;
        QTest::newRow("9 then 5") << 9 << 5;
        QTest::newRow("1 then 2") << 1 << 2;
    }
    void moveButtonsFollowTheOpenForm() {
        QFETCH(int, before);
        QFETCH(int, after);
        FormsPeer peer;
        peer.addForm("f1", "Team offsite planning", 0, questions(before));
        peer.addForm("f2", "Customer feedback", 0, questions(after));
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        QCOMPARE(rowCount(*window), before);
        window->refresh("f2");
        settle(*window);
        QCOMPARE(rowCount(*window), after);
        QStringList expected;
        for (int i = 0; i < after; ++i)
            expected << QString(i > 0 ? "↑" : "-") + (i < after - 1 ? "↓" : "-");
        QCOMPARE(moveButtons(*window), expected);
    }

    // ↑ of the first question and ↓ of the last are off, and stay right after each change.
    void moveButtonsAtTheEnds() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, questions(3));
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        activate(*window);
        QCOMPARE(moveButtons(*window), QStringList({"-↓", "↑↓", "↑-"}));
        click(*window, "addQuestionButton");
        QCOMPARE(moveButtons(*window), QStringList({"-↓", "↑↓", "↑↓", "↑-"}));
        QTest::mouseClick(rowAt(*window, 3).removeButton, Qt::LeftButton);
        QCOMPARE(moveButtons(*window), QStringList({"-↓", "↑↓", "↑-"}));
        QTest::mouseClick(rowAt(*window, 0).downButton, Qt::LeftButton);
        QCOMPARE(moveButtons(*window), QStringList({"-↓", "↑↓", "↑-"}));
        QTest::mouseClick(rowAt(*window, 1).downButton, Qt::LeftButton);
        QCOMPARE(fieldsOf(*window)[2].toObject().value("id").toString(), QString("q1"));
        QCOMPARE(moveButtons(*window), QStringList({"-↓", "↑↓", "↑-"}));
        QTest::mouseClick(rowAt(*window, 0).removeButton, Qt::LeftButton);
        QCOMPARE(moveButtons(*window), QStringList({"-↓", "↑-"}));
        for (int step = 0; step < 5; ++step) {
            QTest::keySequence(window.get(), QKeySequence::Undo);
            QCOMPARE(moveButtons(*window).first().front(), QChar('-'));
            QCOMPARE(moveButtons(*window).last().back(), QChar('-'));
            QCOMPARE(moveButtons(*window).size(), rowCount(*window));
        }
        QStringList ids;
        for (const FieldRow& row : rowsOf(*window))
            ids << row.id;
        QCOMPARE(ids, QStringList({"q1", "q2", "q3"}));
    }

    // The keys never rest where nothing shows it: the scroll area is no Tab stop, Shift+Tab from
    // the account button brings "Save changes" into view, and the focused list wears a frame.
    void focusIsAlwaysVisible() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, questions(40));
        auto window = showWindow();
        window->resize(900, 600);
        window->refresh("f1");
        settle(*window);
        activate(*window);
        auto* scroll = child<QScrollArea>(window.get(), "editorScroll");
        QCOMPARE(scroll->focusPolicy(), Qt::NoFocus);

        QWidget* account = window->findChild<QWidget*>("accountButton");
        QVERIFY(account);
        account->setFocus();
        QTest::keyClick(account, Qt::Key_Backtab);
        auto* save = child<QPushButton>(window.get(), "saveButton");
        QTRY_COMPARE(focusedName(*window), QString("saveButton"));
        const QRect shown(save->mapTo(scroll->viewport(), QPoint(0, 0)), save->size());
        QVERIFY2(scroll->viewport()->rect().contains(shown), "Save changes is out of view");

        auto* list = child<QListView>(window.get(), "formList");
        const QImage unfocused = list->grab().toImage();
        list->setFocus();
        QTRY_VERIFY(list->hasFocus());
        QVERIFY(list->grab().toImage() != unfocused);
    }

    void publishButtonIsNamedAsItReads() {
        FormsPeer peer;
        peer.addForm("f1", "Survey", 0, questions(1));
        auto window = showWindow();
        window->refresh("f1");
        settle(*window);
        auto* publish = child<QPushButton>(window.get(), "publishButton");
        QCOMPARE(publish->accessibleName(), QString("Publish"));
        click(*window, "publishButton");
        QCOMPARE(publish->text(), QString("Unpublish"));
        QCOMPARE(QAccessible::queryAccessibleInterface(publish)->text(QAccessible::Name),
                 QString("Unpublish"));
    }
};

WORKSPACE_TEST(KeyboardFocusTest)
#include "tst_keyboardfocus.moc"
