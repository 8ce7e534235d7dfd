// The undo steps of the open form, on a document alone: each step changes the document, undo
// takes it back to where it was, redo forward again; typing runs merge.
#include "document/formdocument.h"
#include "workspace/documentcommands.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>
#include <QUndoStack>

#include <functional>

namespace {

using Text = FormDocument::Text;
using Place = FormDocument::Place;
using Steps = std::function<void(FormDocument*, QUndoStack&)>;

// The three questions carry no options, so a row that turns one of them into a choice starts from
// empty options text.
QJsonObject record() {
    const auto question = [](const char* id, const char* type, const char* label) {
        return QJsonObject{{"id", id}, {"type", type}, {"label", label}};
    };
    return QJsonObject{
        {"title", "Survey"},
        {"fields", QJsonArray{question("q1", "short_text", "Name"), question("q2", "number", "Age"),
                              question("q3", "long_text", "Notes")}}};
}

// The type stays at whatever QuestionContent starts with; the fixed id lets a row find the
// question again with indexOf after it has moved.
QuestionContent added(const char* id) {
    QuestionContent question;
    question.id = id;
    question.label = "Added";
    return question;
}

} // namespace

// Lets a std::function travel through the QVariant based test table, for addColumn and QFETCH. The
// macro has to stand at global scope, so it comes after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Steps)

class DocumentCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // Each row's lambda only pushes commands: QUndoStack::push takes ownership of a command and
    // runs its redo at once, so the push itself is what edits the document.
    void undoAndRedo_data() {
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("count"); // steps on the stack after merging
        QTest::addColumn<bool>("modified");

        // All three pushes aim at the label of question 1, which opens as "Age". They merge into
        // one step, so a single undo goes from "Age!" straight to "Age", without stopping at "Ag".
        QTest::newRow("typing run is one step") << Steps([](FormDocument* d, QUndoStack& s) {
            s.push(new TextCommand(d, Text::Label, 1, "A", false));
            s.push(new TextCommand(d, Text::Label, 1, "Ag", false));
            s.push(new TextCommand(d, Text::Label, 1, "Age!", false));
        }) << 1 << true;
        // The merged run ends on the title the form was opened with, so no step is left on the
        // stack and the document counts as unmodified.
        QTest::newRow("typed and erased: nothing to undo")
            << Steps([](FormDocument* d, QUndoStack& s) {
                   s.push(new TextCommand(d, Text::Title, -1, "Survey!", false));
                   s.push(new TextCommand(d, Text::Title, -1, "Survey", false));
               })
            << 0 << false;
        // The last argument of the second push is true, which keeps "Su" from merging into the
        // step for "S"; with false these would be one run.
        QTest::newRow("a new run after leaving the field")
            << Steps([](FormDocument* d, QUndoStack& s) {
                   s.push(new TextCommand(d, Text::Title, -1, "S", false));
                   s.push(new TextCommand(d, Text::Title, -1, "Su", true));
               })
            << 2 << true;
        // The kind of text is the same but the index differs, 0 and 2, and that is enough to keep
        // the steps apart.
        QTest::newRow("another field starts another step")
            << Steps([](FormDocument* d, QUndoStack& s) {
                   s.push(new TextCommand(d, Text::Label, 0, "N", false));
                   s.push(new TextCommand(d, Text::Label, 2, "M", false));
               })
            << 2 << true;
        // The box stays empty; the service gets "Option 1" for it.
        QTest::newRow("type with options leaves them empty") << Steps([](FormDocument* d,
                                                                         QUndoStack& s) {
            s.push(new TypeCommand(d, 1, "choice", false));
            // A failing QCOMPARE returns from this lambda only, which is why Steps returns void;
            // the test function that called it still runs on.
            QCOMPARE(d->question(1).optionsText, QString());
            QCOMPARE(d->question(1).toWire().value("options").toArray(), QJsonArray({"Option 1"}));
        }) << 1 << true;
        // Question 1 goes from number to short_text and back to number. The two steps merge, and
        // as the result equals the start, the stack ends empty.
        QTest::newRow("type changes in a row are one step, back where it was")
            << Steps([](FormDocument* d, QUndoStack& s) {
                   s.push(new TypeCommand(d, 1, "short_text", false));
                   s.push(new TypeCommand(d, 1, "number", false));
               })
            << 0 << false;
        QTest::newRow("required") << Steps([](FormDocument* d, QUndoStack& s) {
            s.push(new RequiredCommand(d, 2, true));
        }) << 1 << true;
        // Commands address questions by index, so order matters: q1 new q2 q3 after the insert, q1
        // q2 q3 new after the move from 1 to 3, q2 q3 new after the removal, hence index 2 at the
        // end.
        QTest::newRow("insert, edit it, move it, remove another")
            << Steps([](FormDocument* d, QUndoStack& s) {
                   s.push(new InsertCommand(d, 1, added("new"), "adding"));
                   s.push(new TextCommand(d, Text::Label, 1, "Added!", false));
                   s.push(new MoveCommand(d, 1, 3));
                   s.push(new RemoveCommand(d, 0));
                   QCOMPARE(d->indexOf("new"), 2);
               })
            << 4 << true;
        // Question 1 is a number, so its options text is hidden, yet typing it is still a step of
        // its own beside the removal.
        QTest::newRow("removed question comes back as it was")
            << Steps([](FormDocument* d, QUndoStack& s) {
                   s.push(new TextCommand(d, Text::Options, 1, "hidden", false));
                   s.push(new RemoveCommand(d, 1));
               })
            << 2 << true;
        // The title and the number of questions change together, and one undo has to bring both
        // back.
        QTest::newRow("content replaced as one step") << Steps([](FormDocument* d, QUndoStack& s) {
            FormContent merged = d->content();
            merged.title = "Merged";
            merged.questions.removeLast();
            s.push(new ContentCommand(d, merged, "merge"));
        }) << 1 << true;
    }
    void undoAndRedo() {
        QFETCH(Steps, steps);
        QFETCH(int, count);
        QFETCH(bool, modified);
        FormDocument document;
        document.open("f1", record());
        const FormContent opened = document.content();
        // Declared after the document so that it is destroyed before it: the commands it owns were
        // given a pointer to that document.
        QUndoStack stack;
        steps(&document, stack);
        QCOMPARE(stack.count(), count);
        QCOMPARE(document.isModified(), modified);
        const FormContent after = document.content();

        while (stack.canUndo())
            stack.undo();
        // Undoing everything must restore the content and also clear the modified state, since the
        // document is then back at what was opened.
        QCOMPARE(document.content(), opened);
        QVERIFY(!document.isModified());
        while (stack.canRedo())
            stack.redo();
        QCOMPARE(document.content(), after);
        QCOMPARE(document.isModified(), modified);
    }

    // Undo and redo take the user to what changed; doing a step the first time leaves the
    // focus to the view that was acted in (an added question's text excepted).
    void focusFollowsUndoAndRedo_data() {
        // Expected requests are written as the place's name and an index, and an empty text means
        // that no focus was asked for.
        QTest::addColumn<Steps>("step");
        QTest::addColumn<QString>("onDo");
        QTest::addColumn<QString>("onUndo");
        QTest::addColumn<QString>("onRedo");
        QTest::newRow("typing") << Steps([](FormDocument* d, QUndoStack& s) {
            s.push(new TextCommand(d, Text::Options, 2, "x", false));
        }) << ""
                                << "Options 2"
                                << "Options 2";
        QTest::newRow("type") << Steps([](FormDocument* d, QUndoStack& s) {
            s.push(new TypeCommand(d, 0, "choice", false));
        }) << ""
                              << "Type 0"
                              << "Type 0";
        // The index follows the question: undo leads to its old place 0, redo to its new place 1.
        QTest::newRow("move") << Steps([](FormDocument* d, QUndoStack& s) {
            s.push(new MoveCommand(d, 0, 1));
        }) << ""
                              << "Label 0"
                              << "Label 1";
        // After a redo the question is gone, so the request names the gap. Index 2 is then one
        // past the last of the two questions left.
        QTest::newRow("remove") << Steps([](FormDocument* d, QUndoStack& s) {
            s.push(new RemoveCommand(d, 2));
        }) << ""
                                << "Label 2"
                                << "WhereRemoved 2";
        QTest::newRow("insert") << Steps([](FormDocument* d, QUndoStack& s) {
            s.push(new InsertCommand(d, 3, added("new"), "adding"));
        }) << "Label 3"
                                << "WhereRemoved 3"
                                << "Label 3";
    }
    void focusFollowsUndoAndRedo() {
        QFETCH(Steps, step);
        QFETCH(QString, onDo);
        QFETCH(QString, onUndo);
        QFETCH(QString, onRedo);
        FormDocument document;
        document.open("f1", record());
        QString asked;
        // Connected after open, so a request made while opening would not count as the step's. The
        // text holds the latest request.
        connect(&document, &FormDocument::focusRequested, this, [&asked](Place place, int index) {
            // QMetaEnum turns the value into its enumerator name, so renaming a Place changes what
            // the rows must expect.
            asked = QString::fromLatin1(QMetaEnum::fromType<Place>().valueToKey(int(place))) + ' ' +
                    QString::number(index);
        });
        QUndoStack stack;
        step(&document, stack);
        // A step that asks for nothing leaves a null QString here, which compares equal to the
        // empty text of the row.
        QCOMPARE(asked, onDo);
        stack.undo();
        QCOMPARE(asked, onUndo);
        stack.redo();
        QCOMPARE(asked, onRedo);
    }
};

// Runs the private slots, those with a _data partner once per row, under an application object.
QTEST_MAIN(DocumentCommandsTest)
#include "tst_documentcommands.moc"
