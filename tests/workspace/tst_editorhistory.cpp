// Undo and redo of the editor's edits, and duplicating a question.
#include "workspacefixture.h"

#include "service/session.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

namespace {

// Drives the form editor with key presses, clicks and context menus and checks what undo, redo and
// duplicating leave behind. Before a test or data row runs, init() opens form f1, built from
// kFields, in a new window against a new fake server. act() turns a worded action into input,
// shown() reads the form back as one line, and focusName() tells where the keyboard focus ended
// up. The undoAndRedo table combines the three; the later tests take their own steps for
// scrolling, saving, menus and the list filter.
const QJsonArray kFields = QJsonDocument::fromJson(R"([
    {"id":"q1","type":"short_text","label":"Name"},
    {"id":"q2","type":"choice","label":"Colour","required":true,"options":["Red","Blue"]},
    {"id":"q3","type":"number","label":"Age"}])")
                               .array();

// What shown() gives for the untouched form, so it must change together with kFields and the title
// set in init(). The two spaces between the first bars are the empty description.
const QString kOpened = "Survey |  | q1 Name short_text | q2 Colour choice ! [Red,Blue] | "
                        "q3 Age number";

// The editor as it would be saved, in one line: title | description | one part per question
// (id, with "new" for ids the form did not have; text; type; "!" when required; options).
QString shown(MainWindow& window) {
    // Title and description come from their line edits, the questions from fieldsOf(), so the line
    // reflects unsaved edits too.
    QStringList parts{child<QLineEdit>(&window, "titleEdit")->text(),
                      child<QLineEdit>(&window, "descriptionEdit")->text()};
    for (const QJsonValue& value : fieldsOf(window)) {
        const QJsonObject question = value.toObject();
        QString id = question.value("id").toString();
        // A duplicated question gets an id that can't be known beforehand, so ids other than the
        // three opened ones are written as "new" to keep the expected line fixed. An added
        // question without text then reads "new  short_text", with two spaces around the empty
        // label.
        if (!QStringList{"q1", "q2", "q3"}.contains(id))
            id = "new";
        QString part =
            id + " " + question.value("label").toString() + " " + question.value("type").toString();
        if (question.value("required").toBool())
            part += " !";
        QStringList options;
        for (const QJsonValue& option : question.value("options").toArray())
            options << option.toString();
        // Questions without options get no brackets at all; q2 as opened ends in " ! [Red,Blue]".
        if (!options.isEmpty())
            part += " [" + options.join(",") + "]";
        parts << part;
    }
    return parts.join(" | ");
}

// The row matters only for "label" and the options; title and description ignore it, so act()
// passes -1 for them. Names other than the first three fall through to the options, and that row
// needs at least one option or the index becomes -1.
QWidget* textField(MainWindow& window, const QString& name, int row) {
    if (name == "title")
        return child<QLineEdit>(&window, "titleEdit");
    if (name == "description")
        return child<QLineEdit>(&window, "descriptionEdit");
    if (name == "label")
        return rowAt(window, row).labelEdit;
    // The last option.
    const OptionList* options = rowAt(window, row).optionsEdit;
    return options->optionEdit(options->count() - 1);
}

// The focused widget's object name, and its row when it is in one.
QString focusName(MainWindow& window) {
    QWidget* focused = QApplication::focusWidget();
    if (!focused)
        return QString();
    // The rows' widgets share their object names, so the row number tells them apart: "labelEdit
    // 1" is the second question's text. For an option the number is still the question's row, not
    // the option's place in its list.
    for (int i = 0; i < rowCount(window); ++i) {
        if (rowAt(window, i).box->isAncestorOf(focused))
            return focused->objectName() + " " + QString::number(i);
    }
    return focused->objectName();
}

// Presses keys where the keyboard focus is, as a user does.
void press(MainWindow& window, const QKeySequence& keys) {
    // Sent to the focused widget, the keys reach a field that handles them itself before the
    // window's shortcuts do, which listFilterKeepsItsKeys relies on. The window stands in when
    // nothing has the focus.
    QWidget* focused = QApplication::focusWidget();
    QTest::keySequence(focused ? focused : &window, keys);
}

// end(false) moves the caret without selecting, so typed text is appended and Backspace takes off
// only the last character.
void focusEnd(QWidget* field) {
    field->setFocus();
    if (auto* line = qobject_cast<QLineEdit*>(field))
        line->end(false);
}

// One user action, in words: "type label 0 abc", "erase title", "focus label 1",
// "kind 0 Dropdown", "required 0", "remove 1", "up 1", "down 0", "add", "duplicate 1", "undo",
// "redo" (Ctrl+Shift+Z), "redo-y" (Ctrl+Y), "save". Texts are typed at the field's end; "\n" is
// Return.
void act(MainWindow& window, const QString& action) {
    // Splitting keeps empty parts, so joining the words again restores a text's spaces exactly,
    // including one at its end: "type options 1 \n Green " still types " Green " with both spaces.
    const QStringList words = action.split(' ');
    const QString verb = words[0];
    // value() gives an empty string for a word that isn't there, so an action without its number
    // addresses row 0.
    const auto number = [&](int word) { return words.value(word).toInt(); };
    if (verb == "type" || verb == "erase" || verb == "focus") {
        // Only these two fields carry a row number, which moves the start of the text from word 2
        // to word 3.
        const bool inRow = words[1] == "label" || words[1] == "options";
        QWidget* field = textField(window, words[1], inRow ? number(2) : -1);
        focusEnd(field);
        if (verb == "type") {
            // The separator is a backslash and an n as two characters, not a line break. "\nGreen"
            // splits into "" and "Green": nothing is typed into the last option, then Return opens
            // a new one that takes "Green".
            const QStringList lines = words.mid(inRow ? 3 : 2).join(' ').split("\\n");
            for (int i = 0; i < lines.size(); ++i) {
                // Enter goes on to a new option.
                if (i > 0) {
                    // Return moves the focus to another option's edit, so the field is looked up
                    // again; otherwise the next text would go into the old option.
                    QTest::keyClick(field, Qt::Key_Return);
                    field = QApplication::focusWidget();
                }
                QTest::keyClicks(field, lines[i]);
            }
        } else if (verb == "erase")
            QTest::keyClick(field, Qt::Key_Backspace);
    } else if (verb == "kind") {
        // setCurrentIndex() doesn't move the focus, so the box takes it first, as it would under a
        // user's hand; the "type change" row expects it there. Joining the remaining words allows
        // type names with spaces in them.
        QComboBox* type = rowAt(window, number(1)).typeCombo;
        type->setFocus();
        type->setCurrentIndex(type->findText(words.mid(2).join(' ')));
    } else if (verb == "required") {
        QTest::mouseClick(rowAt(window, number(1)).requiredCheck, Qt::LeftButton);
    } else if (verb == "remove" || verb == "up" || verb == "down") {
        const char* name = verb == "remove" ? "removeButton"
                           : verb == "up"   ? "moveUpButton"
                                            : "moveDownButton";
        QTest::mouseClick(rowChild<QPushButton>(window, number(1), name), Qt::LeftButton);
    } else if (verb == "add") {
        click(window, "addQuestionButton");
    } else if (verb == "duplicate") {
        // Ctrl+D acts on the question that has the focus, so focusing its text is what picks the
        // row to copy.
        rowAt(window, number(1)).labelEdit->setFocus();
        press(window, QKeySequence(Qt::CTRL | Qt::Key_D));
    } else if (verb == "undo") {
        press(window, QKeySequence::Undo);
    } else if (verb == "redo") {
        press(window, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    } else if (verb == "redo-y") {
        press(window, QKeySequence(Qt::CTRL | Qt::Key_Y));
    } else if (verb == "save") {
        click(window, "saveButton");
    } else {
        // Stops the whole run, so a misspelt action can't pass as one that changed nothing.
        qFatal("unknown action %s", qPrintable(action));
    }
}

// True only when the whole widget lies inside the viewport; one cut by its edge counts as out of
// view. The widget must be inside the scroll area for mapTo() to work.
bool inView(MainWindow& window, QWidget* widget) {
    QWidget* view = child<QScrollArea>(&window, "editorScroll")->viewport();
    const QRect shown(widget->mapTo(view, QPoint(0, 0)), widget->size());
    return view->rect().contains(shown);
}

// Opens the context menu as a right click on widget does; returns the menu that popped up.
QMenu* rightClick(QWidget* widget) {
    // A text box's clicks land on its viewport.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        widget = area->viewport();
    const QPoint at = widget->rect().center();
    // sendEvent() returns once the event is handled, so a menu opened by it is already the active
    // popup on the next line. If none opened, the result is null, which callers check before using
    // it.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Compares the whole text and gives null when there is no such entry; textFieldsKeepTheirMenus
// uses that null to show that an entry is absent.
QAction* menuEntry(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

QStringList rowIds(MainWindow& window) {
    QStringList ids;
    for (const FieldRow& row : rowsOf(window))
        ids << row.id;
    return ids;
}

} // namespace

// Holds a server and a window that are made anew for each test function and data row, so no
// history, saved form or focus carries over from one to the next.
class EditorHistoryTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FormsPeer> peer;
    // Declared after the peer so that it is also destroyed before the server it talks to.
    std::unique_ptr<MainWindow> window;

private slots:
    void init() {
        Session::token = QStringLiteral("stored-token");
        peer = std::make_unique<FormsPeer>();
        peer->addForm("f1", "Survey", 0, kFields);
        peer->addForm("f2", "Poll");
        window = showWindow();
        window->activateWindow();
        // Focus and keyboard shortcuts work only in an active window, so the tests' key presses
        // depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        window->refresh("f1");
        settle(*window);
        // Checks the starting point here, so that a wrongly loaded form shows up as a failed
        // init() and not as a failed undo.
        QCOMPARE(shown(*window), kOpened);
    }
    void cleanup() {
        // A test that stopped halfway may leave its menu open; it is closed before its window
        // goes.
        if (QWidget* popup = QApplication::activePopupWidget())
            popup->close();
        // The window goes first, while the server it uses still exists.
        window.reset();
        peer.reset();
        // A reply queued with answerBox() that no dialog asked for fails the test.
        QVERIFY(!modalAnswersPending());
    }

    void undoAndRedo_data() {
        QTest::addColumn<QStringList>("actions");
        QTest::addColumn<QString>("after");
        // Compares with the saved form, not with the history: undoing back to the opened text must
        // clear the mark, while undoing only part of the edits must leave it.
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QString>("focus"); // empty: not checked

        const QString nameAb = "Survey |  | q1 Nameab short_text | q2 Colour choice ! [Red,Blue] | "
                               "q3 Age number";
        QTest::newRow("a run of typing is one step")
            << QStringList{"type label 0 abc", "undo"} << kOpened << false << "labelEdit 0";
        QTest::newRow("typing in another field is another step")
            << QStringList{"type label 0 ab", "type label 1 cd", "undo"} << nameAb << true
            << "labelEdit 1";
        // Undo takes back the "x", and the "c" typed next must not join the earlier "ab" although
        // both are in the title. The second undo therefore removes only "c" and leaves "Surveyab".
        QTest::newRow("typing after an undo is a new step")
            << QStringList{"type title ab", "type label 0 x", "undo", "type title c", "undo"}
            << "Surveyab |  | q1 Name short_text | q2 Colour choice ! [Red,Blue] | q3 Age number"
            << true << "titleEdit";
        // The undo is pressed in question 2, yet it changes question 1 and takes the focus there.
        QTest::newRow("undo in one field takes back another's typing")
            << QStringList{"type label 0 ab", "focus label 1", "undo"} << kOpened << false
            << "labelEdit 0";
        QTest::newRow("typing again after leaving the field is a new step")
            << QStringList{"type label 0 ab", "focus label 1", "type label 0 c", "undo"} << nameAb
            << true << "labelEdit 0";
        // Typing "a" and erasing it leaves the title as it was, so the single undo reaches past it
        // to the Required click.
        QTest::newRow("typed and erased again is no step")
            << QStringList{"required 0", "type title a", "erase title", "undo"} << kOpened << false
            << "requiredCheck 0";
        // Return and the text after it form one step: one undo removes the new option together
        // with "Green". The 1 in the expected focus is the question's row.
        QTest::newRow("options") << QStringList{"type options 1 \\nGreen", "undo"} << kOpened
                                 << false << "optionEdit 1";
        QTest::newRow("description") << QStringList{"type description Hi there", "undo"} << kOpened
                                     << false << "descriptionEdit";
        QTest::newRow("redo with Ctrl+Shift+Z")
            << QStringList{"type label 0 ab", "undo", "redo"} << nameAb << true << "labelEdit 0";
        // After the redo q2 has moved up to row 0, and the focus is on its Remove button.
        QTest::newRow("redo with Ctrl+Y")
            << QStringList{"remove 0", "undo", "redo-y"}
            << "Survey |  | q2 Colour choice ! [Red,Blue] | q3 Age number" << true
            << "removeButton 0";
        // Typing "b" after the undo discards the undone "a", so the redo changes nothing and
        // "Colourb" stays.
        QTest::newRow("a new edit drops what could be redone")
            << QStringList{"type label 0 a", "undo", "type label 1 b", "redo"}
            << "Survey |  | q1 Name short_text | q2 Colourb choice ! [Red,Blue] | q3 Age number"
            << true << "labelEdit 1";
        QTest::newRow("nothing to undo") << QStringList{"undo", "redo"} << kOpened << false << "";

        // Changing a text question to a type with options fills in "Option 1"; the next row checks
        // that undo removes it again.
        QTest::newRow("type change")
            << QStringList{"kind 0 Dropdown"}
            << "Survey |  | q1 Name dropdown [Option 1] | q2 Colour choice ! [Red,Blue] | "
               "q3 Age number"
            << true << "typeCombo 0";
        QTest::newRow("type change undone with the options it filled in")
            << QStringList{"kind 0 Dropdown", "undo"} << kOpened << false << "typeCombo 0";
        QTest::newRow("type change redone")
            << QStringList{"kind 0 Dropdown", "undo", "redo"}
            << "Survey |  | q1 Name dropdown [Option 1] | q2 Colour choice ! [Red,Blue] | "
               "q3 Age number"
            << true << "typeCombo 0";
        // Three changes of the same box merge, so one undo goes from Checkboxes straight back to
        // short text.
        QTest::newRow("type changes in a row are one step")
            << QStringList{"kind 0 Dropdown", "kind 0 Email", "kind 0 Checkboxes", "undo"}
            << kOpened << false << "typeCombo 0";
        QTest::newRow("Required") << QStringList{"required 0", "undo"} << kOpened << false
                                  << "requiredCheck 0";

        QTest::newRow("remove, undone, comes back in its place")
            << QStringList{"remove 1", "undo"} << kOpened << false << "labelEdit 1";
        QTest::newRow("remove of an edited question comes back edited")
            << QStringList{"type label 1 x", "remove 1", "undo"}
            << "Survey |  | q1 Name short_text | q2 Colourx choice ! [Red,Blue] | q3 Age number"
            << true << "labelEdit 1";
        QTest::newRow("remove of an edited question, both undone")
            << QStringList{"type label 1 x", "remove 1", "undo", "undo"} << kOpened << false
            << "labelEdit 1";
        // After "down 0" the order is q2, q1, q3, so "remove 1" takes out q1. The first undo puts
        // it back at row 1, the second moves it to row 0, where the focus follows.
        QTest::newRow("remove of a moved question, both undone")
            << QStringList{"down 0", "remove 1", "undo", "undo"} << kOpened << false
            << "labelEdit 0";
        // Undoing the removal brings back the empty question at the end; the form stays modified
        // because adding it is still an unsaved step.
        QTest::newRow("remove of an added question, undone")
            << QStringList{"add", "remove 3", "undo"} << kOpened + " | new  short_text" << true
            << "labelEdit 3";
        QTest::newRow("move") << QStringList{"down 0", "undo"} << kOpened << false << "labelEdit 0";
        QTest::newRow("move redone")
            << QStringList{"down 0", "undo", "redo"}
            << "Survey |  | q2 Colour choice ! [Red,Blue] | q1 Name short_text | q3 Age number"
            << true << "labelEdit 1";
        // With the added row gone, the focus goes to the Remove button of the last question left.
        QTest::newRow("add") << QStringList{"add", "undo"} << kOpened << false << "removeButton 2";
        QTest::newRow("add and type, typing undone")
            << QStringList{"add", "type label 3 Email", "undo"} << kOpened + " | new  short_text"
            << true << "labelEdit 3";
        QTest::newRow("add and type, both undone")
            << QStringList{"add", "type label 3 Email", "undo", "undo"} << kOpened << false
            << "removeButton 2";
        QTest::newRow("duplicate")
            << QStringList{"duplicate 1"}
            << "Survey |  | q1 Name short_text | q2 Colour choice ! [Red,Blue] | "
               "new Colour choice ! [Red,Blue] | q3 Age number"
            << true << "labelEdit 2";
        QTest::newRow("duplicate undone")
            << QStringList{"duplicate 1", "undo"} << kOpened << false << "";
        // Four kinds of edit, four undos. The question removed first returns last, at row 2, and
        // rows must be back in their places for the earlier steps to find them.
        QTest::newRow("steps undone in reverse order")
            << QStringList{"remove 2", "down 0", "kind 1 Email", "type title !",
                           "undo",     "undo",   "undo",         "undo"}
            << kOpened << false << "labelEdit 2";

        // After the save there is no step left, so undo keeps "Nameab" and the form stays
        // unmodified.
        QTest::newRow("a save starts a new history")
            << QStringList{"type label 0 ab", "save", "undo"} << nameAb << false << "";
        // The field's own undo, which still knows the typing, is not run either.
        QTest::newRow("a save starts a new history, also in the field typed in")
            << QStringList{"type label 0 ab", "save", "focus label 0", "undo"} << nameAb << false
            << "labelEdit 0";
    }
    void undoAndRedo() {
        QFETCH(QStringList, actions);
        QFETCH(QString, after);
        QFETCH(bool, modified);
        QFETCH(QString, focus);
        for (const QString& action : std::as_const(actions))
            act(*window, action);
        QCOMPARE(shown(*window), after);
        QCOMPARE(window->isWindowModified(), modified);
        if (!focus.isEmpty())
            QCOMPARE(focusName(*window), focus);
    }

    // Undo puts the cursor where the text changed and brings the field into view.
    void undoShowsTheChange() {
        // Enough questions to make the page taller than its view, so that row 25 can be scrolled
        // out of sight.
        QJsonArray many;
        for (int i = 1; i <= 30; ++i)
            many.append(QJsonObject{{"id", QString("m%1").arg(i)}, {"label", "Question text"}});
        peer->addForm("long", "Long", 0, many);
        window->refresh("long");
        settle(*window);
        QLineEdit* label = rowAt(*window, 25).labelEdit;
        label->setFocus();
        label->setCursorPosition(9); // "Question |text"
        QTest::keyClicks(label, "big ");
        // Takes the focus elsewhere, so that the later check shows undo moving it back to the
        // question.
        child<QLineEdit>(window.get(), "titleEdit")->setFocus();
        // Laid out, the page shows its top: the row is far below.
        auto* scroll = child<QScrollArea>(window.get(), "editorScroll");
        // The scroll range exists only once the page is laid out; before that, setting the
        // position would prove nothing.
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        scroll->verticalScrollBar()->setValue(0);
        // Makes sure the row really is out of view, otherwise the check after the undo would pass
        // without any scrolling.
        QVERIFY(!inView(*window, label));

        act(*window, "undo");
        QCOMPARE(label->text(), QString("Question text"));
        QCOMPARE(QApplication::focusWidget(), label);
        QCOMPARE(label->cursorPosition(), 9);
        QVERIFY(inView(*window, label));
        act(*window, "redo");
        QCOMPARE(label->text(), QString("Question big text"));
        // The caret goes behind the text put back: 9 plus the four characters of "big " is 13.
        QCOMPARE(label->cursorPosition(), 13);
    }

    // A question brought back by undo must be saved under its old id, q2, and not as a new
    // question. It also keeps the "!" typed before it was removed, since only the removal is
    // undone.
    void removedQuestionSavedWithItsId() {
        act(*window, "type label 1 !");
        act(*window, "remove 1");
        act(*window, "undo");
        act(*window, "save");
        const QJsonArray saved = peer->form("f1").value("fields").toArray();
        QJsonArray expected = kFields;
        QJsonObject edited = expected[1].toObject();
        edited["label"] = "Colour!";
        expected[1] = edited;
        // Comes before the loop because the loop indexes the saved questions by position.
        QCOMPARE(saved.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(saved[i].toObject().value("id"), expected[i].toObject().value("id"));
            QCOMPARE(saved[i].toObject().value("label"), expected[i].toObject().value("label"));
        }
        QCOMPARE(saved[1].toObject().value("options").toArray(), QJsonArray({"Red", "Blue"}));
        QVERIFY(!window->isWindowModified());
    }

    void openingAnotherFormStartsANewHistory() {
        act(*window, "type title !");
        // The reply is queued before the click, because the message box opens during clickRow()
        // and waits for an answer there.
        answerBox(QMessageBox::Discard);
        clickRow(*window, 1);
        QCOMPARE(documentOf(*window).id(), QString("f2"));
        auto* undo = child<QToolButton>(window.get(), "undoButton");
        // The discarded title edit belongs to the form left behind; no step of it may reach the
        // newly opened one.
        QVERIFY(!undo->isEnabled());
        act(*window, "focus title");
        act(*window, "undo");
        QCOMPARE(child<QLineEdit>(window.get(), "titleEdit")->text(), QString("Poll"));
        QVERIFY(!window->isWindowModified());
    }

    void buttonsFollowTheHistory() {
        auto* undo = child<QToolButton>(window.get(), "undoButton");
        auto* redo = child<QToolButton>(window.get(), "redoButton");
        QCOMPARE(undo->accessibleName(), QString("Undo"));
        QCOMPARE(redo->accessibleName(), QString("Redo"));
        QVERIFY(!undo->isEnabled());
        QVERIFY(!redo->isEnabled());

        act(*window, "remove 2");
        QVERIFY(undo->isEnabled());
        QCOMPARE(undo->text(), QString("Undo"));
        // The tooltip names the step to be undone, while the button's text stays plain "Undo".
        QCOMPARE(undo->toolTip(), QString("Undo removing a question (Ctrl+Z)"));
        QTest::mouseClick(undo, Qt::LeftButton);
        QCOMPARE(shown(*window), kOpened);
        QVERIFY(!undo->isEnabled());
        QCOMPARE(redo->toolTip(), QString("Redo removing a question (Ctrl+Shift+Z or Ctrl+Y)"));
        QTest::mouseClick(redo, Qt::LeftButton);
        QCOMPARE(rowCount(*window), 2);
    }

    // The list filter's undo and redo keys are its own: the editor's history never moves from
    // there.
    void listFilterKeepsItsKeys_data() {
        QTest::addColumn<QKeySequence>("keys");
        QTest::newRow("Ctrl+Z") << QKeySequence(QKeySequence::Undo);
        QTest::newRow("Ctrl+Shift+Z") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
        QTest::newRow("Ctrl+Y") << QKeySequence(Qt::CTRL | Qt::Key_Y);
    }
    void listFilterKeepsItsKeys() {
        QFETCH(QKeySequence, keys);
        act(*window, "type label 0 ab");
        // Two steps followed by one undo leave something both to undo and to redo, so whichever
        // keys leaked through to the editor would change shown().
        act(*window, "type label 1 cd");
        act(*window, "undo"); // something to redo too
        const QString before = shown(*window);
        auto* filter = child<QLineEdit>(window.get(), "listFilter");
        filter->setFocus();
        press(*window, keys);
        QCOMPARE(shown(*window), before);
        // The focus is checked as well, because an undo in the editor would move it to the changed
        // field.
        QCOMPARE(QApplication::focusWidget(), filter);
    }

    // Undo while a save is under way reaches the fields; the save sends what the form held
    // when it started. Gone through, that is the new base and the undone edit is unsaved, redo
    // still brings it back; failed, the edit and its history stay.
    void undoDuringASave_data() {
        QTest::addColumn<bool>("goesThrough");
        QTest::newRow("save goes through") << true;
        QTest::newRow("save fails") << false;
    }
    void undoDuringASave() {
        QFETCH(bool, goesThrough);
        act(*window, "type label 0 ab");
        // Replaces the server's answer to the save, so the form it holds stays at "Name".
        if (!goesThrough)
            peer->server.on("PUT", "/api/forms/f1", failing("500"));
        bool tried = false;
        auto connection = connect(&peer->server, &FakeServer::requestReceived, this, [&] {
            // exchange() returns the old value, so only the first request received triggers the
            // undo; later ones leave the form alone.
            if (std::exchange(tried, true))
                return;
            // Runs while the save's request is being received: the undo must change the field at
            // once, without waiting for the save to end.
            QTest::keySequence(window.get(), QKeySequence::Undo);
            QCOMPARE(rowAt(*window, 0).labelEdit->text(), QString("Name"));
        });
        window->save(-1);
        settle(*window);
        // The lambda refers to local variables, so it is disconnected before they go out of scope.
        disconnect(connection);
        QVERIFY(tried);
        QCOMPARE(peer->server.requestsTo("PUT", "/api/forms/f1").size(), 1);
        // The save sends the text from before the undo: the server gets "Nameab" although the
        // field already shows "Name".
        QCOMPARE(peer->form("f1")["fields"].toArray()[0].toObject()["label"].toString(),
                 QString(goesThrough ? "Nameab" : "Name"));
        QCOMPARE(shown(*window), kOpened);
        // Both cases show "Name", but the base differs: after a save that went through it is
        // "Nameab", so the form is modified; after a failed one it is still "Name", so it isn't.
        // The redo below turns both around.
        QCOMPARE(window->isWindowModified(), goesThrough);
        act(*window, "redo");
        QCOMPARE(rowAt(*window, 0).labelEdit->text(), QString("Nameab"));
        QCOMPARE(window->isWindowModified(), !goesThrough);
    }

    void duplicate_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("on");
        // Covers both the text field and controls without text, since Ctrl+D has to work from
        // anywhere in the row.
        for (const char* on : {"labelEdit", "typeCombo", "requiredCheck", "removeButton"})
            QTest::addRow("Ctrl+D on %s", on) << "keys" << on;
        for (const char* on : {"row", "typeCombo", "requiredCheck", "moveUpButton"})
            QTest::addRow("menu on %s", on) << "menu" << on;
    }
    void duplicate() {
        QFETCH(QString, how);
        QFETCH(QString, on);
        // The options come along as typed, spaces and all.
        act(*window, "type options 1 \\n Green ");
        const FieldRow source = rowAt(*window, 1);
        // "row" is no object name but stands for the question's box itself, as for a right click
        // beside its controls. The cast gives both branches the same type.
        QWidget* target =
            on == "row" ? static_cast<QWidget*>(source.box) : source.box->findChild<QWidget*>(on);
        if (how == "keys") {
            target->setFocus();
            press(*window, QKeySequence(Qt::CTRL | Qt::Key_D));
        } else {
            QMenu* menu = rightClick(target);
            QVERIFY(menu);
            QCOMPARE(menu->objectName(), QString("rowMenu"));
            QCOMPARE(menu->accessibleName(), QString("Question 2 actions"));
            menuEntry(menu, "Duplicate question")->trigger();
            menu->close();
        }
        QCOMPARE(rowCount(*window), 4);
        const FieldRow copy = rowAt(*window, 2);
        // The copy gets its own id of seven hex digits; sharing q2 would leave two questions with
        // one id.
        QVERIFY(QRegularExpression("^[0-9a-f]{7}$").match(copy.id).hasMatch());
        QVERIFY(!QStringList({"q1", "q2", "q3"}).contains(copy.id));
        QCOMPARE(rowAt(*window, 3).id, QString("q3"));
        QCOMPARE(copy.labelEdit->text(), QString("Colour"));
        QCOMPARE(copy.typeCombo->currentText(), QString("Multiple choice"));
        QVERIFY(copy.requiredCheck->isChecked());
        // The options are copied as the user typed them, untrimmed, with the spaces around "Green"
        // intact.
        QCOMPARE(copy.optionsEdit->text(), QString("Red\nBlue\n Green "));
        QCOMPARE(QApplication::focusWidget(), copy.labelEdit);
        QCOMPARE(copy.labelEdit->accessibleName(), QString("Question 3 text"));
        // q3 has moved from third to fourth place, and its accessible name must follow.
        QCOMPARE(rowAt(*window, 3).labelEdit->accessibleName(), QString("Question 4 text"));
        // The source is left as it was.
        QCOMPARE(source.labelEdit->text(), QString("Colour"));
        QVERIFY(window->isWindowModified());

        // Duplicating is one step: the first undo removes the whole copy, the second takes back
        // the option typed into the source.
        act(*window, "undo");
        QCOMPARE(rowIds(*window), QStringList({"q1", "q2", "q3"}));
        act(*window, "undo");
        QCOMPARE(shown(*window), kOpened);
        QVERIFY(!window->isWindowModified());
    }

    void rowMenuEntries_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("move up") << 1 << "Move up" << true << QStringList{"q2", "q1", "q3"};
        QTest::newRow("move down") << 1 << "Move down" << true << QStringList{"q1", "q3", "q2"};
        QTest::newRow("remove") << 1 << "Remove question" << true << QStringList{"q1", "q3"};
        QTest::newRow("first row can't move up")
            << 0 << "Move up" << false << QStringList{"q1", "q2", "q3"};
        QTest::newRow("last row can't move down")
            << 2 << "Move down" << false << QStringList{"q1", "q2", "q3"};
    }
    void rowMenuEntries() {
        QFETCH(int, row);
        QFETCH(QString, entry);
        QFETCH(bool, enabled);
        QFETCH(QStringList, ids);
        QMenu* menu = rightClick(rowAt(*window, row).box);
        QVERIFY(menu);
        QAction* action = menuEntry(menu, entry);
        QVERIFY(action);
        QCOMPARE(action->isEnabled(), enabled);
        QCOMPARE(menuEntry(menu, "Duplicate question")->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_D));
        // A greyed entry isn't triggered, so the ids expected for those rows are the opened ones.
        if (enabled)
            action->trigger();
        menu->close();
        QCOMPARE(rowIds(*window), ids);
        // Undoable like the row's buttons.
        act(*window, "undo");
        // Where the entry was disabled there is nothing to undo, and the same line checks that the
        // key press did no harm.
        QCOMPARE(shown(*window), kOpened);
    }

    // The text fields keep their own menus (cut, copy, paste).
    void textFieldsKeepTheirMenus_data() {
        QTest::addColumn<QString>("field");
        QTest::newRow("question text") << "labelEdit";
        QTest::newRow("option") << "optionEdit";
    }
    void textFieldsKeepTheirMenus() {
        QFETCH(QString, field);
        // Row 1 is the choice question, the only one opened with options; findChild() returns one
        // of its option edits.
        QWidget* edit = rowAt(*window, 1).box->findChild<QWidget*>(field);
        QMenu* menu = rightClick(edit);
        QVERIFY(menu);
        QVERIFY(menu->objectName() != "rowMenu");
        QVERIFY(!menuEntry(menu, "Duplicate question"));
    }
};

WORKSPACE_TEST(EditorHistoryTest)
#include "tst_editorhistory.moc"
