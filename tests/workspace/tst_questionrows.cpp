// The question rows: built from records, their handlers, and read back as records.
#include "workspacefixture.h"

#include "service/session.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QJsonDocument>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

namespace {

// Text that isn't valid JSON gives an empty object and no error, so a slip in a literal shows up
// as a record with all its members missing.
QJsonObject record(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

// In row order, so that one comparison checks the number of rows as well as their hints.
QStringList placeholders(MainWindow& window) {
    QStringList texts;
    for (const FieldRow& row : rowsOf(window))
        texts << row.labelEdit->placeholderText();
    return texts;
}

} // namespace

// A new row shows with the next paint, so visibility is read as "not hidden".
class QuestionRowsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<FormsPeer> peer;
    // Shared by all the tests here, so each one first puts in its own questions. Being declared
    // after the peer, it would also be destroyed before it.
    std::unique_ptr<MainWindow> window;

    // Replaces the questions in the open document and keeps the rest of its content, with no
    // request to the peer. The records go through fromWire, so incomplete or odd ones are read by
    // the same rules as a form's wire data.
    void openWith(const QJsonArray& fields) {
        FormContent content = documentOf(*window).content();
        // fromWire takes a whole form, so the array is wrapped as its "fields" and just the
        // questions are taken from the result.
        content.questions = FormContent::fromWire(QJsonObject{{"fields", fields}}).questions;
        documentOf(*window).resetContent(content);
        QCOMPARE(rowCount(*window), fields.size());
    }

private slots:
    // Runs once, before the first test. The token and the peer have to be there before the window
    // asks for the form.
    void initTestCase() {
        Session::token = QStringLiteral("stored-token");
        peer = std::make_unique<FormsPeer>();
        peer->addForm("f1", "Survey");
        window = showWindow();
        window->refresh("f1");
        settle(*window);
        QCOMPARE(editorStackIndex(*window), 1);
    }
    void cleanupTestCase() {
        // The window goes first, while the peer it talks to still exists.
        window.reset();
        peer.reset();
    }

    // Takes the whole way from the peer through refresh(), unlike the tests that use openWith().
    // The records hold a number among the options, options on a type that has none, an unknown
    // type, a string for a bool, and missing members.
    void buildsRowsFromRecords() {
        peer->addForm("rows", "Rows", 0,
                      QJsonDocument::fromJson(R"([
            {"id":"q1","type":"choice","label":"Colour","required":true,"options":["Red",7,"Blue"]},
            {"id":"q2","type":"number","label":"Age","options":["x"]},
            {"type":"mystery","label":"?","required":"yes"},
            {"id":"q4"}])")
                          .array());
        window->refresh("rows");
        settle(*window);
        QCOMPARE(rowCount(*window), 4);

        QCOMPARE(rowAt(*window, 0).id, QString("q1"));
        QCOMPARE(rowAt(*window, 0).labelEdit->text(), QString("Colour"));
        QCOMPARE(rowAt(*window, 0).typeCombo->currentText(), QString("Multiple choice"));
        QVERIFY(rowAt(*window, 0).requiredCheck->isChecked());
        // The 7 is not a string and reads as an empty option that keeps its line. It is dropped
        // later, when the rows are collected into records.
        QCOMPARE(rowAt(*window, 0).optionsEdit->text(), QString("Red\n\nBlue"));
        QVERIFY(!rowAt(*window, 0).optionsEdit->isHidden());

        QCOMPARE(rowAt(*window, 1).typeCombo->currentText(), QString("Number"));
        // The type decides whether options are shown, not the record: this one came with an option
        // "x".
        QVERIFY(rowAt(*window, 1).optionsEdit->isHidden());

        // The third record has no id, so one of seven hex digits is made up for it.
        QVERIFY(QRegularExpression("^[0-9a-f]{7}$").match(rowAt(*window, 2).id).hasMatch());
        QCOMPARE(rowAt(*window, 2).typeCombo->currentText(), QString("Short answer"));
        // The record says "yes", a string and not a JSON bool, which reads as false.
        QVERIFY(!rowAt(*window, 2).requiredCheck->isChecked());
        QVERIFY(rowAt(*window, 2).optionsEdit->isHidden());

        QCOMPARE(rowAt(*window, 3).labelEdit->text(), QString());
        QCOMPARE(placeholders(*window),
                 QStringList({"Question 1", "Question 2", "Question 3", "Question 4"}));
        QCOMPARE(rowAt(*window, 0).typeCombo->count(), 9);
        // The box shows a readable name and keeps the wire name as the item's data. Rating is the
        // last of the nine, at index 8.
        QCOMPARE(rowAt(*window, 0).typeCombo->itemData(8).toString(), QString("rating"));
    }

    // Each row gives a record as it comes in and the complete record that must come out, with all
    // five members present even where the input left them out.
    void collectFields_data() {
        QTest::addColumn<QJsonObject>("in");
        QTest::addColumn<QJsonObject>("out");
        // Trimming applies to the options and not to the label: "  Red  " becomes "Red" and the
        // empty option goes, while " Colour " keeps its spaces.
        QTest::newRow("choice options trimmed, blank lines dropped")
            << record(R"({"id":"a","type":"choice","label":" Colour ","required":true,
                          "options":["  Red  ",""," Blue "]})")
            << record(R"({"id":"a","type":"choice","label":" Colour ","required":true,
                          "options":["Red","Blue"]})");
        QTest::newRow("non-choice type drops its options")
            << record(R"({"id":"b","type":"email","label":"Mail","options":["x","y"]})")
            << record(R"({"id":"b","type":"email","label":"Mail","required":false,"options":[]})");
        // Type names are matched by exact case, so "Rating" is unknown although "rating" is a
        // type.
        QTest::newRow("unknown type becomes short_text")
            << record(R"({"id":"c","type":"Rating","label":"Stars"})")
            << record(R"({"id":"c","type":"short_text","label":"Stars","required":false,
                          "options":[]})");
        QTest::newRow("missing members read as defaults")
            << record(R"({"id":"d"})")
            << record(R"({"id":"d","type":"short_text","label":"","required":false,
                          "options":[]})");
        // The 1 reads as a blank option and is dropped like other blank ones, which leaves "A".
        QTest::newRow("non-string option dropped")
            << record(R"({"id":"e","type":"dropdown","options":[1,"A"]})")
            << record(R"({"id":"e","type":"dropdown","label":"","required":false,
                          "options":["A"]})");
        // Left empty, the service still gets one.
        QTest::newRow("choice type without options")
            << record(R"({"id":"f","type":"checkbox","label":"Pick"})")
            << record(R"({"id":"f","type":"checkbox","label":"Pick","required":false,
                          "options":["Option 1"]})");
        QTest::newRow("each type kept")
            << record(R"({"id":"g","type":"rating","label":"Rate","required":true})")
            << record(R"({"id":"g","type":"rating","label":"Rate","required":true,
                          "options":[]})");
    }
    void collectFields() {
        QFETCH(QJsonObject, in);
        QFETCH(QJsonObject, out);
        // The second record shows that collecting goes on past the row under test and keeps the
        // order, whatever was dropped or filled in there.
        openWith({in, record(R"({"id":"next","type":"date"})")});
        const QJsonArray fields = fieldsOf(*window);
        QCOMPARE(fields.size(), 2);
        // Whole objects are compared, so an extra member fails as much as a missing one; the order
        // of members doesn't matter.
        QCOMPARE(fields[0].toObject(), out);
        QCOMPARE(fields[1].toObject().value("id").toString(), QString("next"));
    }

    void typeSwitchShowsOptions() {
        openWith({record(R"({"id":"a","type":"short_text"})"),
                  record(R"({"id":"b","type":"short_text","options":["   "]})")});
        // The copy holds pointers to the row's widgets, and they are used through several type
        // changes below. A type change must therefore keep the card's widgets and not build new
        // ones.
        const FieldRow a = rowAt(*window, 0);
        a.typeCombo->setCurrentIndex(a.typeCombo->findText("Checkboxes"));
        QVERIFY(!a.optionsEdit->isHidden());
        // Empty, with a hint, so that typing doesn't add to a made-up option; the service still
        // gets one.
        QCOMPARE(a.optionsEdit->text(), QString());
        // An empty editor still has one line to type in, and that line carries the hint.
        QCOMPARE(a.optionsEdit->count(), 1);
        QCOMPARE(a.optionsEdit->optionEdit(0)->placeholderText(), QString("Option 1"));
        QCOMPARE(fieldsOf(*window)[0].toObject().value("options").toArray(),
                 QJsonArray({"Option 1"}));

        // Blank counts as empty.
        const FieldRow b = rowAt(*window, 1);
        b.typeCombo->setCurrentIndex(b.typeCombo->findText("Dropdown"));
        // The spaces stay in the editor as they were. Trimming happens in the collected record,
        // where nothing is left of them and "Option 1" is put in.
        QCOMPARE(b.optionsEdit->text(), QString("   "));
        QCOMPARE(fieldsOf(*window)[1].toObject().value("options").toArray(),
                 QJsonArray({"Option 1"}));

        // Hidden, the text stays; shown again, it is not replaced.
        putOptions(a.optionsEdit, "Red\nBlue");
        a.typeCombo->setCurrentIndex(a.typeCombo->findText("Email"));
        QVERIFY(a.optionsEdit->isHidden());
        QCOMPARE(a.optionsEdit->text(), QString("Red\nBlue"));
        // While the type has no options the record's list is empty, although the hidden editor
        // still holds two lines.
        QCOMPARE(fieldsOf(*window)[0].toObject().value("options").toArray(), QJsonArray());
        // Going back to a different type with options, not the Checkboxes it had before, shows
        // that the text belongs to the row and not to one type.
        a.typeCombo->setCurrentIndex(a.typeCombo->findText("Multiple choice"));
        QCOMPARE(a.optionsEdit->text(), QString("Red\nBlue"));
    }

    void removeThenAddKeepsPlaceholderNumbers() {
        openWith({record(R"({"id":"a"})"), record(R"({"id":"b"})"), record(R"({"id":"c"})")});
        QTest::mouseClick(rowChild<QPushButton>(*window, 1, "removeButton"), Qt::LeftButton);
        QCOMPARE(rowCount(*window), 2);
        QCOMPARE(rowAt(*window, 1).id, QString("c"));

        click(*window, "addQuestionButton");
        QCOMPARE(rowCount(*window), 3);
        // Removing the second row leaves the hints "Question 1" and "Question 3" as they were. The
        // added row is the third, so it gets "Question 3" too.
        QCOMPARE(placeholders(*window), QStringList({"Question 1", "Question 3", "Question 3"}));
        const QJsonObject added = fieldsOf(*window)[2].toObject();
        // An added question gets the same kind of id as a record that came without one.
        QVERIFY(QRegularExpression("^[0-9a-f]{7}$").match(added.value("id").toString()).hasMatch());
        QCOMPARE(added.value("type").toString(), QString("short_text"));
        QCOMPARE(added.value("label").toString(), QString());
        QCOMPARE(added.value("required").toBool(), false);
        // Nothing is saved by adding or removing.
        QCOMPARE(countRequests(peer->server, "PUT", "/api/forms/f1"), 0);
    }

    // What a screen reader says of each question's text field follows the row's place, whatever
    // its placeholder kept.
    void descriptionsFollowPositions() {
        openWith({record(R"({"id":"a"})"), record(R"({"id":"b"})"), record(R"({"id":"c"})")});
        // Asks the accessibility interface afresh on each call, so the texts are those a screen
        // reader would be given at that moment.
        const auto descriptions = [this] {
            QStringList texts;
            for (const FieldRow& row : rowsOf(*window))
                texts << QAccessible::queryAccessibleInterface(row.labelEdit)
                             ->text(QAccessible::Description);
            return texts;
        };
        QCOMPARE(descriptions(), QStringList({"Question 1", "Question 2", "Question 3"}));
        // The rows left were second and third, and their descriptions must now say 1 and 2, where
        // the placeholders would keep their old numbers.
        QTest::mouseClick(rowChild<QPushButton>(*window, 0, "removeButton"), Qt::LeftButton);
        QCOMPARE(descriptions(), QStringList({"Question 1", "Question 2"}));
        click(*window, "addQuestionButton");
        // Moves the row just added from index 2 to index 1, so an insert and a move are both
        // behind the next check.
        QTest::mouseClick(rowChild<QPushButton>(*window, 2, "moveUpButton"), Qt::LeftButton);
        QCOMPARE(descriptions(), QStringList({"Question 1", "Question 2", "Question 3"}));
        // Undo is sent as a key sequence to the window, and shortcuts take effect in an active
        // window, so that is waited for.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        // Three undos take back the move, the insert and the removal in that order, and the number
        // of rows goes from 3 to 3, 2 and 3 again.
        QTest::keySequence(window.get(), QKeySequence::Undo);
        QTest::keySequence(window.get(), QKeySequence::Undo);
        QTest::keySequence(window.get(), QKeySequence::Undo);
        QCOMPARE(rowCount(*window), 3);
        QCOMPARE(descriptions(), QStringList({"Question 1", "Question 2", "Question 3"}));
    }

    // Removed by the keyboard, a row hands the focus to the Remove of the row now in its place
    // (the last one's when it was last), or to "+ Add question" when none is left.
    void removeByKeyboardKeepsTheFocusThere_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("removed");
        QTest::addColumn<QString>("focused");
        // Both rows of three expect "Remove question 2", for different reasons. With index 1
        // removed, the third question moves up into that place; with index 2 removed, nothing
        // follows and the focus goes back to the new last row.
        QTest::newRow("middle") << 3 << 1 << "Remove question 2";
        QTest::newRow("last") << 3 << 2 << "Remove question 2";
        QTest::newRow("only") << 1 << 0 << "+ Add question";
    }
    void removeByKeyboardKeepsTheFocusThere() {
        QFETCH(int, rows);
        QFETCH(int, removed);
        QFETCH(QString, focused);
        QJsonArray fields;
        for (int i = 0; i < rows; ++i)
            fields.append(QJsonObject{{"id", QString("r%1").arg(i)}});
        openWith(fields);
        // Keyboard focus can be read through QApplication::focusWidget() only while a window of
        // the application is active.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto* remove = rowChild<QPushButton>(*window, removed, "removeButton");
        remove->setFocus();
        // Space presses the focused button, which makes this a removal by keyboard and not by
        // mouse.
        QTest::keyClick(remove, Qt::Key_Space);
        QCOMPARE(rowCount(*window), rows - 1);
        // Fails here if the focus was lost with the removed row, before the next line uses the
        // pointer.
        QVERIFY(QApplication::focusWidget());
        QCOMPARE(QApplication::focusWidget()->accessibleName(), focused);
    }

    // The edits exist just in the open editor, so a move that went back to the opening records
    // would lose them.
    void moveKeepsEdits() {
        openWith({record(R"({"id":"a","label":"First"})"), record(R"({"id":"b","label":"Second"})"),
                  record(R"({"id":"c","label":"Third"})")});
        // Unsaved edits on the middle row.
        rowAt(*window, 1).labelEdit->setText("Second, edited");
        rowAt(*window, 1)
            .typeCombo->setCurrentIndex(rowAt(*window, 1).typeCombo->findText("Dropdown"));
        putOptions(rowAt(*window, 1).optionsEdit, " x \ny");
        rowAt(*window, 1).requiredCheck->setChecked(true);
        // A cleared label is an edit too: if the row were filled from its record again, "Third"
        // would come back.
        rowAt(*window, 2).labelEdit->clear();

        // The order goes from a, b, c to b, a, c, and the last row stays where it was.
        QTest::mouseClick(rowChild<QPushButton>(*window, 1, "moveUpButton"), Qt::LeftButton);
        QCOMPARE(rowCount(*window), 3);
        QCOMPARE(rowAt(*window, 0).id, QString("b"));
        QCOMPARE(rowAt(*window, 0).labelEdit->text(), QString("Second, edited"));
        QCOMPARE(rowAt(*window, 0).typeCombo->currentText(), QString("Dropdown"));
        // The options text moves as typed.
        QCOMPARE(rowAt(*window, 0).optionsEdit->text(), QString(" x \ny"));
        QVERIFY(!rowAt(*window, 0).optionsEdit->isHidden());
        QVERIFY(rowAt(*window, 0).requiredCheck->isChecked());
        QCOMPARE(rowAt(*window, 1).id, QString("a"));
        QCOMPARE(rowAt(*window, 2).labelEdit->text(), QString());
        // After a move the hints read in order of place, although the row now first was "Question
        // 2" before. A removal, by contrast, leaves them alone.
        QCOMPARE(placeholders(*window), QStringList({"Question 1", "Question 2", "Question 3"}));

        QTest::mouseClick(rowChild<QPushButton>(*window, 0, "moveDownButton"), Qt::LeftButton);
        QCOMPARE(rowAt(*window, 0).id, QString("a"));
        QCOMPARE(rowAt(*window, 1).id, QString("b"));

        // The ends stay put.
        const QJsonArray before = fieldsOf(*window);
        // Up on the first row and down on the last must do nothing. Comparing the collected
        // records with those taken before covers both the order and the contents.
        QTest::mouseClick(rowChild<QPushButton>(*window, 0, "moveUpButton"), Qt::LeftButton);
        QTest::mouseClick(rowChild<QPushButton>(*window, 2, "moveDownButton"), Qt::LeftButton);
        QCOMPARE(fieldsOf(*window), before);
        QCOMPARE(rowAt(*window, 0).id, QString("a"));
    }
};

WORKSPACE_TEST(QuestionRowsTest)
#include "tst_questionrows.moc"
