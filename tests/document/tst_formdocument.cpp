// The open form as a document, without a window: edits, moves, removes, the modified state, the
// wire records and drafts.
#include "document/formdocument.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTest>

#include <functional>

namespace {

using Edit = std::function<void(FormDocument&)>;
using Text = FormDocument::Text;

// Writes all five members, with an empty options array where none are given, because the wire rows
// compare this object whole with what fieldsToWire returns.
QJsonObject question(const char* id, const char* type, const char* label,
                     const QJsonArray& options = {}) {
    return QJsonObject{
        {"id", id}, {"type", type}, {"label", label}, {"required", false}, {"options", options}};
}

// Three questions: a text, a choice and a number.
QJsonObject record() {
    // The choice's two options arrive as an array and are held in the document as the text
    // "Red\nBlue", one option per line.
    return QJsonObject{{"title", "Survey"},
                       {"description", "About you"},
                       {"published", true},
                       {"token", "tok"},
                       {"fields", QJsonArray{question("q1", "short_text", "Name"),
                                             question("q2", "choice", "Colour", {"Red", "Blue"}),
                                             question("q3", "number", "Age")}}};
}

// One list shows which questions there are, their order and their labels. Changes to a type, the
// required mark, options or the title don't appear in it; rows for those rely on the modified
// state and the signals.
QStringList labels(const FormDocument& document) {
    QStringList texts;
    for (const QuestionContent& question : document.content().questions)
        texts << question.id + ':' + question.label;
    return texts;
}

// Every change signal of document, by name, in the order emitted.
void recordSignals(FormDocument& document, QObject* context, QStringList* seen) {
    // The kind of text is written as its number: in the rows 0 is the title, 1 the description, 2
    // a label and 3 the options. The index is -1 for the title and description, which belong to no
    // question.
    QObject::connect(&document, &FormDocument::textChanged, context, [seen](Text which, int index) {
        seen->append(QStringLiteral("text %1 %2").arg(int(which)).arg(index));
    });
    QObject::connect(&document, &FormDocument::typeChanged, context,
                     [seen](int index) { seen->append(QStringLiteral("type %1").arg(index)); });
    QObject::connect(&document, &FormDocument::requiredChanged, context,
                     [seen](int index) { seen->append(QStringLiteral("required %1").arg(index)); });
    QObject::connect(&document, &FormDocument::questionInserted, context,
                     [seen](int index) { seen->append(QStringLiteral("inserted %1").arg(index)); });
    QObject::connect(&document, &FormDocument::questionRemoved, context,
                     [seen](int index) { seen->append(QStringLiteral("removed %1").arg(index)); });
    QObject::connect(&document, &FormDocument::questionMoved, context, [seen](int from, int to) {
        seen->append(QStringLiteral("moved %1 %2").arg(from).arg(to));
    });
    QObject::connect(&document, &FormDocument::contentReset, context,
                     [seen] { seen->append(QStringLiteral("reset")); });
    // A bool is formatted as a number, so the rows read "modified 1" and "modified 0".
    QObject::connect(&document, &FormDocument::modifiedChanged, context, [seen](bool modified) {
        seen->append(QStringLiteral("modified %1").arg(modified));
    });
}

} // namespace

// Needed for the std::function column of the test table, and placed at global scope as the macro
// demands.
Q_DECLARE_METATYPE(Edit)

class FormDocumentTest : public QObject {
    Q_OBJECT
private slots:
    // Each row starts from a freshly opened record and gives the edit, the labels and modified
    // state it ends in, and the exact list of signals, where a missing, extra or reordered one
    // fails.
    void edits_data() {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QStringList>("emitted");
        const QStringList opened{"q1:Name", "q2:Colour", "q3:Age"};

        // The signal for the text comes before the one for the modified state, and the same order
        // holds for the other kinds of edit below.
        QTest::newRow("title typed")
            << Edit([](FormDocument& d) { d.setText(Text::Title, -1, "Survey!"); }) << opened
            << true << QStringList{"text 0 -1", "modified 1"};
        // The modified state comes from comparing with the base, not from having been touched:
        // typing the saved title again clears it.
        QTest::newRow("title typed and erased") << Edit([](FormDocument& d) {
            d.setText(Text::Title, -1, "Survey!");
            d.setText(Text::Title, -1, "Survey");
        }) << opened << false << QStringList{"text 0 -1", "modified 1", "text 0 -1", "modified 0"};
        // Setting equal text emits nothing at all, so a view that writes back what it was just
        // told causes no further round.
        QTest::newRow("same text again changes nothing")
            << Edit([](FormDocument& d) { d.setText(Text::Label, 0, "Name"); }) << opened << false
            << QStringList{};
        QTest::newRow("label edited")
            << Edit([](FormDocument& d) { d.setText(Text::Label, 2, "Age in years"); })
            << QStringList{"q1:Name", "q2:Colour", "q3:Age in years"} << true
            << QStringList{"text 2 2", "modified 1"};
        // The typed text differs, so its signal is sent, but " Red \n\nBlue" still reads as the
        // options Red and Blue once trimmed and without blank lines, so the document stays
        // unmodified.
        QTest::newRow("options: only spaces and blank lines added")
            << Edit([](FormDocument& d) { d.setText(Text::Options, 1, " Red \n\nBlue"); }) << opened
            << false << QStringList{"text 3 1"};
        QTest::newRow("options: a new one")
            << Edit([](FormDocument& d) { d.setText(Text::Options, 1, "Red\nBlue\nGreen"); })
            << opened << true << QStringList{"text 3 1", "modified 1"};
        // An empty choice is saved with "Option 1", so the two are equal for the modified state.
        // Saving "Option 1" makes it the base; emptying the text afterwards sends a text signal
        // but no "modified 1".
        QTest::newRow("options: emptied where the default was saved") << Edit([](FormDocument& d) {
            d.setText(Text::Options, 1, "Option 1");
            d.markSaved(d.content());
            d.setText(Text::Options, 1, "");
        }) << opened << false << QStringList{"text 3 1", "modified 1", "modified 0", "text 3 1"};
        // Question 0 is a short text, whose options are not part of what is saved, so changing
        // them announces the text without making the form modified.
        QTest::newRow("hidden options text changed")
            << Edit([](FormDocument& d) { d.setText(Text::Options, 0, "kept aside"); }) << opened
            << false << QStringList{"text 3 0"};
        QTest::newRow("type changed and back") << Edit([](FormDocument& d) {
            d.setType(2, "long_text");
            d.setType(2, "number");
        }) << opened << false << QStringList{"type 2", "modified 1", "type 2", "modified 0"};
        QTest::newRow("required") << Edit([](FormDocument& d) { d.setRequired(0, true); }) << opened
                                  << true << QStringList{"required 0", "modified 1"};
        // The second number is the index the question has after the move: from 0 to 1 gives q2 q1
        // q3.
        QTest::newRow("moved down") << Edit([](FormDocument& d) { d.moveQuestion(0, 1); })
                                    << QStringList{"q2:Colour", "q1:Name", "q3:Age"} << true
                                    << QStringList{"moved 0 1", "modified 1"};
        // Moving 2 to 0 gives q3 q1 q2, and moving 0 to 2 takes q3 back to the end, which equals
        // the base again.
        QTest::newRow("moved and back") << Edit([](FormDocument& d) {
            d.moveQuestion(2, 0);
            d.moveQuestion(0, 2);
        }) << opened << false << QStringList{"moved 2 0", "modified 1", "moved 0 2", "modified 0"};
        QTest::newRow("removed") << Edit([](FormDocument& d) { d.removeQuestion(1); })
                                 << QStringList{"q1:Name", "q3:Age"} << true
                                 << QStringList{"removed 1", "modified 1"};
        // The question is copied before it is removed, because index 1 means q3 afterwards.
        QTest::newRow("removed and put back") << Edit([](FormDocument& d) {
            const QuestionContent removed = d.question(1);
            d.removeQuestion(1);
            d.insertQuestion(1, removed);
        }) << opened << false << QStringList{"removed 1", "modified 1", "inserted 1", "modified 0"};
        // Modified changes are announced when the state flips, not per edit: the removal happens
        // while the form is already modified and adds no signal. Putting the question back with
        // the saved label "Colour" instead of "Hue" then matches the base.
        QTest::newRow("edited, removed, put back as it was saved")
            << Edit([](FormDocument& d) {
                   d.setText(Text::Label, 1, "Hue");
                   QuestionContent saved = d.question(1);
                   saved.label = "Colour";
                   d.removeQuestion(1);
                   d.insertQuestion(1, saved);
               })
            << opened << false
            << QStringList{"text 2 1", "modified 1", "removed 1", "inserted 1", "modified 0"};
        // An index equal to the number of questions, here 3, appends. The label was left empty,
        // hence "new:".
        QTest::newRow("added at the end") << Edit([](FormDocument& d) {
            QuestionContent added;
            added.id = "new";
            d.insertQuestion(3, added);
        }) << QStringList{"q1:Name", "q2:Colour", "q3:Age", "new:"}
                                          << true << QStringList{"inserted 3", "modified 1"};
        // Replacing the content sends one reset in place of signals per question. The base stays
        // as it was, so the form becomes modified.
        QTest::newRow("content replaced") << Edit([](FormDocument& d) {
            FormContent content = d.content();
            content.questions.removeFirst();
            d.resetContent(content);
        }) << QStringList{"q2:Colour", "q3:Age"}
                                          << true << QStringList{"reset", "modified 1"};
        // Saving moves the base to the given content and leaves the content alone, so the modified
        // state is the only thing announced.
        QTest::newRow("saved after an edit") << Edit([](FormDocument& d) {
            d.setText(Text::Description, -1, "");
            d.markSaved(d.content());
        }) << opened << false << QStringList{"text 1 -1", "modified 1", "modified 0"};
        // The base becomes the content that was sent, not the current one. The label "Hue" was
        // typed after that copy was taken, so the form stays modified, and as it was so before, no
        // signal follows.
        QTest::newRow("edited while a save was sent")
            << Edit([](FormDocument& d) {
                   d.setText(Text::Label, 0, "Full name");
                   const FormContent sent = d.content();
                   d.setText(Text::Label, 1, "Hue");
                   d.markSaved(sent);
               })
            << QStringList{"q1:Full name", "q2:Hue", "q3:Age"} << true
            << QStringList{"text 2 0", "modified 1", "text 2 1"};
        // Forgetting leaves the document unmodified without a text or reset signal, so views are
        // not told of new content.
        QTest::newRow("forgotten") << Edit([](FormDocument& d) {
            d.setText(Text::Title, -1, "Other");
            d.forget();
        }) << opened << false << QStringList{"text 0 -1", "modified 1", "modified 0"};
    }
    // Signals are recorded from after the opening on, so the reset sent by open is not part of a
    // row's list.
    void edits() {
        QFETCH(Edit, edit);
        QFETCH(QStringList, labels);
        QFETCH(bool, modified);
        QFETCH(QStringList, emitted);
        FormDocument document;
        document.open("f1", record());
        QVERIFY(!document.isModified());
        QStringList seen;
        recordSignals(document, this, &seen);
        edit(document);
        // The leading :: reaches the helper function, as the fetched column of the same name hides
        // it here.
        QCOMPARE(::labels(document), labels);
        QCOMPARE(document.isModified(), modified);
        QCOMPARE(seen, emitted);
    }

    void openReadsTheRecord() {
        FormDocument document;
        // The spy has to exist before open is called to catch the reset, and exactly one is
        // expected.
        QSignalSpy reset(&document, &FormDocument::contentReset);
        document.open("f1", record());
        QCOMPARE(reset.size(), 1);
        QCOMPARE(document.id(), QString("f1"));
        QCOMPARE(document.shareToken(), QString("tok"));
        QVERIFY(document.isPublished());
        // Right after opening, the content and the base to compare it with are equal, which is
        // what makes the form unmodified.
        QCOMPARE(document.content(), document.base());
        QCOMPARE(document.question(1).optionsText, QString("Red\nBlue"));
        QCOMPARE(document.indexOf("q3"), 2);
        QCOMPARE(document.indexOf("nope"), -1);
    }

    // Record from the service → what a save sends.
    void wireRoundTrip_data() {
        QTest::addColumn<QJsonObject>("received");
        QTest::addColumn<QJsonObject>("sent");
        QTest::newRow("as stored")
            << question("a", "choice", "C", {"x", "y"}) << question("a", "choice", "C", {"x", "y"});
        QTest::newRow("choice options trimmed, blank ones dropped")
            << question("a", "choice", "C", {" x ", "", "y"})
            << question("a", "choice", "C", {"x", "y"});
        // The options array is still sent, but empty: the text "x" held by the document has no
        // place in a number question.
        QTest::newRow("a type without options sends none")
            << question("a", "number", "N", {"x"}) << question("a", "number", "N");
        QTest::newRow("unknown type reads as short answer")
            << question("a", "slider", "S") << question("a", "short_text", "S");
        // The number 5 is dropped, not turned into the option "5".
        QTest::newRow("non-string option dropped")
            << question("a", "choice", "C", {"x", 5}) << question("a", "choice", "C", {"x"});
        // With just an id given, the type becomes short_text, the label empty, required false and
        // the options an empty array.
        QTest::newRow("missing members")
            << QJsonObject{{"id", "a"}} << question("a", "short_text", "");
    }
    void wireRoundTrip() {
        QFETCH(QJsonObject, received);
        QFETCH(QJsonObject, sent);
        FormDocument document;
        document.open("f1", QJsonObject{{"title", "T"}, {"fields", QJsonArray{received}}});
        QCOMPARE(document.content().fieldsToWire(), QJsonArray{sent});
        // Cleaning up a received record is not an edit: the base is made of the same cleaned
        // content, so opening a form with odd options does not ask to be saved.
        QVERIFY(!document.isModified());
    }

    // The new id can't be known beforehand, so its length of seven characters is what is checked.
    void questionWithoutIdGetsANewOne() {
        FormDocument document;
        document.open("f1", QJsonObject{{"fields", QJsonArray{QJsonObject{{"label", "x"}}}}});
        QCOMPARE(document.question(0).id.size(), 7);
    }

    // A draft keeps the options text a question holds while its type hides it.
    void draftKeepsHiddenOptionsText() {
        // Two hidden texts are involved: question 1 keeps "Red\nBlue" after it stops being a
        // choice, and question 0 gets text typed while it is a short text.
        FormDocument document;
        document.open("f1", record());
        document.setType(1, "short_text");
        document.setText(Text::Options, 0, "typed\n while hidden ");
        const QJsonArray fields = document.draftFields();
        // The options array of a short text is empty in a draft as well, so the typed text has to
        // be carried beside it for the next lines to find it again.
        QCOMPARE(fields.at(1).toObject().value("options").toArray(), QJsonArray{});

        const FormContent back = FormDocument::fromDraft("Survey", "About you", fields);
        // The text comes back character for character, with the leading and trailing space that
        // trimming would have removed.
        QCOMPARE(back.questions.at(0).optionsText, QString("typed\n while hidden "));
        QCOMPARE(back.questions.at(1).optionsText, QString("Red\nBlue"));
        QCOMPARE(back.questions.at(1).type, QString("short_text"));

        FormDocument restored;
        restored.open("f1", record());
        FormContent content = back;
        // A draft is read from a title, a description and fields, so the published state is set
        // here to agree with the record.
        content.published = true;
        restored.resetContent(content);
        QCOMPARE(restored.content().questions, document.content().questions);
        // The type of question 1 still differs from the opened record, so a restored draft counts
        // as unsaved work.
        QVERIFY(restored.isModified());
        // A draft written before the typed text was kept reads as the service's record.
        const FormContent old = FormDocument::fromDraft("Survey", "", record()["fields"].toArray());
        // This draft has only the options array, whose entries are joined into lines.
        QCOMPARE(old.questions.at(1).optionsText, QString("Red\nBlue"));
    }

    // The open form read again after a save keeps text typed into hidden options.
    void openAgainKeepsTypedOptions() {
        // The record read the second time knows nothing of "aside" and has "Blue" without spaces,
        // so what was typed has to be carried over from the document while the same form id is
        // opened.
        FormDocument document;
        document.open("f1", record());
        document.setText(Text::Options, 0, "aside");
        document.setText(Text::Options, 1, "Red\n Blue ");
        document.markSaved(document.content());
        document.open("f1", record());
        QCOMPARE(document.question(0).optionsText, QString("aside"));
        QCOMPARE(document.question(1).optionsText, QString("Red\n Blue "));
        // Another form id carries nothing over, although its questions have the same ids as
        // before.
        document.open("f2", record());
        QCOMPARE(document.question(0).optionsText, QString());
    }

    // The digest stands for the saved state the edits started from: typing a title leaves it
    // alone, and it changes once that title has been saved and become the base.
    void baseDigestFollowsTheBase() {
        FormDocument document;
        document.open("f1", record());
        const QByteArray opened = document.baseDigest();
        document.setText(Text::Title, -1, "Other");
        QCOMPARE(document.baseDigest(), opened);
        document.markSaved(document.content());
        QVERIFY(document.baseDigest() != opened);
    }
};

// Runs with a core application object only, so these tests need no display.
QTEST_GUILESS_MAIN(FormDocumentTest)
#include "tst_formdocument.moc"
