/*
 * Merges two edited versions of a form, mine and theirs, that grew from one base, and checks the
 * conflicts found and the form that results. Small builders make the three versions, and conflicts
 * and forms are turned into strings before comparing, so that a failure can be read. The table
 * rows settle the conflicts all one way or all the other; a separate case mixes the choices. A
 * last table checks the texts that describe a conflict to a person.
 */
#include "document/formmerge.h"

#include <QStringList>
#include <QTest>

// The forms themselves are columns of the test tables, so QVariant has to know the type; the macro
// stands outside the unnamed namespace, as it must be at global scope.
Q_DECLARE_METATYPE(FormContent)

namespace {

// Leaving out the type makes a short text without options. A row that passes just an id and a new
// label for a question of another type therefore changes its type too.
QuestionContent q(const QString& id, const QString& label, const QString& type = "short_text",
                  const QString& options = QString(), bool required = false) {
    QuestionContent question;
    question.id = id;
    question.label = label;
    question.type = type;
    question.optionsText = options;
    question.required = required;
    return question;
}

// Takes its question by value, so the shared q1, q2 and q3 of the rows stay as they are.
QuestionContent required(QuestionContent question) {
    question.required = true;
    return question;
}

// The description defaults to empty, which is a change against a base that has one; the rows of
// the large table therefore repeat "About you" wherever it is meant to stay.
FormContent form(const QString& title, const QList<QuestionContent>& questions,
                 const QString& description = QString(), bool published = false) {
    FormContent content;
    content.title = title;
    content.description = description;
    content.published = published;
    content.questions = questions;
    return content;
}

FormContent published(FormContent content) {
    content.published = true;
    return content;
}

// "title", "description", or "<subject>:<question id>" per conflict, in order.
QStringList signature(const QList<MergeConflict>& conflicts) {
    // The order is kept and compared as well, because choices are later matched to conflicts by
    // position.
    QStringList names;
    for (const MergeConflict& conflict : conflicts) {
        // There is no default branch: a subject without a case here would add nothing to the list,
        // so a new subject needs a case of its own.
        switch (conflict.subject) {
        case MergeConflict::Subject::Title:
            names.append("title");
            break;
        case MergeConflict::Subject::Description:
            names.append("description");
            break;
        case MergeConflict::Subject::QuestionText:
            names.append("text:" + conflict.questionId);
            break;
        // Also stands for a conflict over the type and the options together, which is reported as
        // one.
        case MergeConflict::Subject::QuestionType:
            names.append("type:" + conflict.questionId);
            break;
        case MergeConflict::Subject::QuestionRequired:
            names.append("required:" + conflict.questionId);
            break;
        case MergeConflict::Subject::QuestionOptions:
            names.append("options:" + conflict.questionId);
            break;
        case MergeConflict::Subject::QuestionRemoval:
            names.append("removal:" + conflict.questionId);
            break;
        }
    }
    return names;
}

// What a failed comparison shows: one line per field, questions with their raw options.
QString dump(const FormContent& content) {
    QStringList lines{"title=" + content.title, "description=" + content.description,
                      QString("published=%1").arg(content.published)};
    // The raw options text is shown with its line breaks written as \n, so a question stays on one
    // line and spaces or blank lines still count in the comparison. The five-argument arg fills
    // all places in one pass, so a label containing %1 is not filled in again.
    for (const QuestionContent& question : content.questions)
        lines.append(QString("[%1] %2 | %3 | %4 | %5")
                         .arg(question.id, question.label, question.type,
                              question.required ? "required" : "optional",
                              QString(question.optionsText).replace('\n', "\\n")));
    return lines.join('\n');
}

} // namespace

class TestFormMerge : public QObject {
    Q_OBJECT

private slots:
    // Each row: the three sides, the merge with every conflict resolved to mine, the same with
    // every conflict resolved to theirs, and the conflicts found.
    void merge_data() {
        // For a row without conflicts the two result columns must be equal, since there is nothing
        // to choose.
        QTest::addColumn<FormContent>("base");
        QTest::addColumn<FormContent>("mine");
        QTest::addColumn<FormContent>("theirs");
        QTest::addColumn<FormContent>("merged");
        QTest::addColumn<FormContent>("allTheirs");
        QTest::addColumn<QStringList>("conflicts");

        const QuestionContent q1 = q("q1", "Name");
        const QuestionContent q2 = q("q2", "Colour", "choice", "Red\nBlue");
        const QuestionContent q3 = q("q3", "Age", "number");
        const FormContent base = form("Survey", {q1, q2, q3}, "About you");
        // Shortens the rows that share this base. A null allTheirs means that the outcome is the
        // same whichever side is chosen, which also covers rows without conflicts. The pointed-to
        // form is copied into the table during the call.
        const auto row = [&](const char* name, const FormContent& mine, const FormContent& theirs,
                             const FormContent& merged, const QStringList& conflicts = {},
                             const FormContent* allTheirs = nullptr) {
            QTest::newRow(name) << base << mine << theirs << merged
                                << (allTheirs ? *allTheirs : merged) << conflicts;
        };

        row("nothing changed", base, base, base);
        // Changes every part at once: title, description, a removed q2, an added n1, a new order
        // and a hidden options text ending in a line break. With theirs equal to the base, even
        // that line break must come through.
        const FormContent mineEverything =
            form("Mine", {q3, q("n1", "New"), q("q1", "Name", "short_text", "hidden\n")}, "D");
        row("theirs untouched: mine exactly as typed", mineEverything, base, mineEverything);
        // The counterpart for the other side, with the published state and a required mark changed
        // as well.
        const FormContent theirsEverything = published(
            form("Theirs", {q("t1", "Theirs new"), q2, q1, required(q3)}, "Their description"));
        row("mine untouched: theirs", base, theirsEverything, theirsEverything);

        // The two-places scenario: question 2's text changed elsewhere, the title here.
        row("title here, question text there", form("New title", {q1, q2, q3}, "About you"),
            form("Survey", {q1, q("q2", "Favourite colour", "choice", "Red\nBlue"), q3},
                 "About you"),
            form("New title", {q1, q("q2", "Favourite colour", "choice", "Red\nBlue"), q3},
                 "About you"));
        row("different questions", form("Survey", {q("q1", "Full name"), q2, q3}, "About you"),
            form("Survey", {q1, q2, required(q3)}, "About you"),
            form("Survey", {q("q1", "Full name"), q2, required(q3)}, "About you"));
        // Merging goes field by field within a question: the label "Your age" comes from here and
        // the type rating from there, without a conflict.
        row("different fields of one question",
            form("Survey", {q1, q2, q("q3", "Your age", "number")}, "About you"),
            form("Survey", {q1, q2, q("q3", "Age", "rating")}, "About you"),
            form("Survey", {q1, q2, q("q3", "Your age", "rating")}, "About you"));
        row("description here, title there", form("Survey", {q1, q2, q3}, "Mine"),
            form("Theirs", {q1, q2, q3}, "About you"), form("Theirs", {q1, q2, q3}, "Mine"));
        // Whichever side switched published on wins. Two sides that both changed a yes-or-no value
        // from the same base must agree, so this can't conflict.
        row("published elsewhere, title here", form("Mine", {q1, q2, q3}, "About you"),
            published(base), published(form("Mine", {q1, q2, q3}, "About you")));
        // Without a type argument q3 becomes a short text in theirs, so the label and the type
        // both change there and both reach the result.
        row("published here, question there", published(base),
            form("Survey", {q1, q2, q("q3", "Years")}, "About you"),
            published(form("Survey", {q1, q2, q("q3", "Years")}, "About you")));

        // Both sides made the same change, so there is nothing to decide.
        row("same title on both sides", form("Both", {q1, q2, q3}, "About you"),
            form("Both", {q1, q2, q3}, "About you"), form("Both", {q1, q2, q3}, "About you"));
        const FormContent theirsTitle = form("Theirs", {q1, q2, q3}, "About you");
        // The merged form holds mine until a choice is made; the last argument is what choosing
        // theirs gives.
        row("title on both sides", form("Mine", {q1, q2, q3}, "About you"), theirsTitle,
            form("Mine", {q1, q2, q3}, "About you"), {"title"}, &theirsTitle);
        const FormContent theirsDescription = form("Survey", {q1, q2, q3}, "Theirs");
        // Emptying the description is a change like any other and conflicts with a new text there.
        row("description on both sides", form("Survey", {q1, q2, q3}, ""), theirsDescription,
            form("Survey", {q1, q2, q3}, ""), {"description"}, &theirsDescription);
        const FormContent theirsText =
            form("Survey", {q1, q("q2", "Hue", "choice", "Red\nBlue"), q3}, "About you");
        row("question text on both sides",
            form("Survey", {q1, q("q2", "Shade", "choice", "Red\nBlue"), q3}, "About you"),
            theirsText,
            form("Survey", {q1, q("q2", "Shade", "choice", "Red\nBlue"), q3}, "About you"),
            {"text:q2"}, &theirsText);
        const FormContent theirsType =
            form("Survey", {q1, q2, q("q3", "Age", "rating")}, "About you");
        row("type on both sides", form("Survey", {q1, q2, q("q3", "Age", "date")}, "About you"),
            theirsType, form("Survey", {q1, q2, q("q3", "Age", "date")}, "About you"), {"type:q3"},
            &theirsType);
        const FormContent theirsOptions =
            form("Survey", {q1, q("q2", "Colour", "choice", "Red\nGreen"), q3}, "About you");
        // Options are compared as a whole list, not line by line: adding Pink here and turning
        // Blue into Green there is one conflict, and either choice gives one side's full list.
        row("options on both sides",
            form("Survey", {q1, q("q2", "Colour", "choice", "Red\nBlue\nPink"), q3}, "About you"),
            theirsOptions,
            form("Survey", {q1, q("q2", "Colour", "choice", "Red\nBlue\nPink"), q3}, "About you"),
            {"options:q2"}, &theirsOptions);
        // Trimmed and without blank lines, " Red\nGreen\n\n" is the same list as theirs, so there
        // is no conflict, and the text stays as it was typed here.
        row("same options, typed differently, on both sides",
            form("Survey", {q1, q("q2", "Colour", "choice", " Red\nGreen\n\n"), q3}, "About you"),
            theirsOptions,
            form("Survey", {q1, q("q2", "Colour", "choice", " Red\nGreen\n\n"), q3}, "About you"));
        // "Red \n\nBlue" still reads as Red and Blue, which is the base, so this side has not
        // changed the options and theirs replace the text.
        row("untrimmed options here are no change",
            form("Survey", {q1, q("q2", "Colour", "choice", "Red \n\nBlue"), q3}, "About you"),
            theirsOptions, theirsOptions);
        // A short text doesn't save its options, so the text typed here is neither a change nor
        // lost: the label comes from there and the hidden text stays.
        row("hidden options here are no change",
            form("Survey", {q("q1", "Name", "short_text", "typed while a choice"), q2, q3},
                 "About you"),
            form("Survey", {q("q1", "Your name"), q2, q3}, "About you"),
            form("Survey", {q("q1", "Your name", "short_text", "typed while a choice"), q2, q3},
                 "About you"));
        // A real change of the options keeps its spaces: "  Pink " is not trimmed by the merge,
        // even though another field of the question is taken from the other side.
        row("options here are kept as typed",
            form("Survey", {q1, q("q2", "Colour", "choice", "Red\nBlue\n  Pink "), q3},
                 "About you"),
            form("Survey", {q1, q("q2", "Colour?", "choice", "Red\nBlue"), q3}, "About you"),
            form("Survey", {q1, q("q2", "Colour?", "choice", "Red\nBlue\n  Pink "), q3},
                 "About you"));
        // Choice and checkbox both have options, so the type from here and the edited options from
        // there fit together.
        row("type here, options there",
            form("Survey", {q1, q("q2", "Colour", "checkbox", "Red\nBlue"), q3}, "About you"),
            theirsOptions,
            form("Survey", {q1, q("q2", "Colour", "checkbox", "Red\nGreen"), q3}, "About you"));
        // Turning a choice into text drops its options from the saved form: against edited
        // options that is the type and the options as one conflict, never a silent loss.
        row("options hidden by the type here, edited there",
            form("Survey", {q1, q("q2", "Colour", "short_text", "Red\nBlue"), q3}, "About you"),
            theirsOptions,
            form("Survey", {q1, q("q2", "Colour", "short_text", "Red\nBlue"), q3}, "About you"),
            {"type:q2"}, &theirsOptions);
        const FormContent theirsShortText =
            form("Survey", {q1, q("q2", "Colour", "short_text"), q3}, "About you");
        const FormContent mineCheckbox =
            form("Survey", {q1, q("q2", "Colour", "checkbox", "Red\nBlue"), q3}, "About you");
        // The options here equal the base, but theirs has none to offer a checkbox, so one choice
        // covers both: mine keeps checkbox with Red and Blue, theirs gives a short text with empty
        // options.
        row("type on both sides, one hiding the options", mineCheckbox, theirsShortText,
            mineCheckbox, {"type:q2"}, &theirsShortText);

        const FormContent theirsEditedQ2 =
            form("Survey", {q1, q("q2", "Colour?", "choice", "Red\nBlue"), q3}, "About you");
        const FormContent mineWithoutQ2 = form("Survey", {q1, q3}, "About you");
        // A removal against an edit is a conflict about the whole question. Mine leaves it out;
        // choosing theirs brings it back with the edited label in its place between q1 and q3.
        row("removed here, edited there", mineWithoutQ2, theirsEditedQ2, mineWithoutQ2,
            {"removal:q2"}, &theirsEditedQ2);
        const FormContent mineEditedQ2 = form("Survey", {q1, required(q2), q3}, "About you");
        // The same conflict seen from the other side: until a choice is made the edited question
        // stays, and choosing theirs removes it. A changed required mark is enough of an edit.
        row("edited here, removed there", mineEditedQ2, mineWithoutQ2, mineEditedQ2, {"removal:q2"},
            &mineWithoutQ2);
        // Removing a question that the other side left alone needs no decision, and the next row
        // shows the same in the other direction.
        row("removed here, untouched there", mineWithoutQ2, base, mineWithoutQ2);
        row("removed there, untouched here", base, mineWithoutQ2, mineWithoutQ2);
        // Hidden options don't count as an edit, so q3 is removed without asking, and the hidden
        // text goes with it.
        row("removed there, only hidden options changed here",
            form("Survey", {q1, q2, q("q3", "Age", "number", "hidden")}, "About you"),
            form("Survey", {q1, q2}, "About you"), form("Survey", {q1, q2}, "About you"));
        row("removed on both sides", mineWithoutQ2, form("Survey", {q1, q3}, "About you"),
            mineWithoutQ2);
        const FormContent theirsWithoutQ2q3 = form("Survey", {q1}, "About you");
        const FormContent restored = form("Survey", {q1, q("q3", "Age?", "number")}, "About you");
        // Both sides lack q2, which is settled without a conflict; q3 was edited here and removed
        // there, so it is the single one listed.
        row("removed there, edited here, next to a plain removal",
            form("Survey", {q1, q("q3", "Age?", "number")}, "About you"), theirsWithoutQ2q3,
            restored, {"removal:q3"}, &theirsWithoutQ2q3);

        row("added here", form("Survey", {q1, q2, q3, q("n1", "Mine")}, "About you"), base,
            form("Survey", {q1, q2, q3, q("n1", "Mine")}, "About you"));
        // An added question goes behind the one it follows on its own side: t1 follows q1 there,
        // so it stands between q1 and q2.
        row("added there, in the middle", base,
            form("Survey", {q1, q("t1", "Theirs"), q2, q3}, "About you"),
            form("Survey", {q1, q("t1", "Theirs"), q2, q3}, "About you"));
        // With no question before it on its own side, the added one goes to the front.
        row("added there, first", base,
            form("Survey", {q("t1", "Theirs"), q1, q2, q3}, "About you"),
            form("Survey", {q("t1", "Theirs"), q1, q2, q3}, "About you"));
        // On both sides the additions follow q3. Theirs go directly behind it, t1 and then t2,
        // which pushes n1 to the end; keeping both needs no decision.
        row("added on both sides at the end: theirs after what it follows",
            form("Survey", {q1, q2, q3, q("n1", "Mine")}, "About you"),
            form("Survey", {q1, q2, q3, q("t1", "Theirs"), q("t2", "Theirs too")}, "About you"),
            form("Survey", {q1, q2, q3, q("t1", "Theirs"), q("t2", "Theirs too"), q("n1", "Mine")},
                 "About you"));
        // Matched by its id and equal in content, the question appears once in the result, not
        // twice.
        row("the same question added on both sides",
            form("Survey", {q1, q2, q3, q("n1", "Same")}, "About you"),
            form("Survey", {q1, q2, q3, q("n1", "Same")}, "About you"),
            form("Survey", {q1, q2, q3, q("n1", "Same")}, "About you"));
        const FormContent theirsAdded =
            form("Survey", {q1, q2, q3, q("n1", "Theirs", "choice", "A")}, "About you");
        // There is no base for n1, so the fields in which the sides differ all conflict: the text,
        // the required mark and the type. The option "A" is listed under the type, not as a
        // conflict of its own, because a short text has no options to set against it.
        row("one id added on both sides, differently",
            form("Survey", {q1, q2, q3, required(q("n1", "Mine"))}, "About you"), theirsAdded,
            form("Survey", {q1, q2, q3, required(q("n1", "Mine"))}, "About you"),
            {"text:n1", "required:n1", "type:n1"}, &theirsAdded);

        // The order comes from the side that changed it, while edits follow the question by id: q2
        // gets its new label at its new place.
        row("reordered here, edited there", form("Survey", {q3, q1, q2}, "About you"),
            form("Survey", {q1, q("q2", "Hue", "choice", "Red\nBlue"), q3}, "About you"),
            form("Survey", {q3, q1, q("q2", "Hue", "choice", "Red\nBlue")}, "About you"));
        // Here q3 changes its label and, with no type given, its type too; both arrive at the
        // place the other side moved it to.
        row("reordered there, edited here", form("Survey", {q1, q2, q("q3", "Years")}, "About you"),
            form("Survey", {q2, q3, q1}, "About you"),
            form("Survey", {q2, q("q3", "Years"), q1}, "About you"));
        // Two different orders are not reported as a conflict. Mine's order is used, and as no
        // choice exists for it, it stays even when theirs is chosen everywhere.
        row("reordered on both sides: mine's order", form("Survey", {q3, q2, q1}, "About you"),
            form("Survey", {q2, q1, q3}, "About you"), form("Survey", {q3, q2, q1}, "About you"));
        // The order comes from there, and n1 looks for the question it followed here: that is q1,
        // now last, so n1 ends up behind it.
        row("reordered there, added here",
            form("Survey", {q1, q("n1", "Mine"), q2, q3}, "About you"),
            form("Survey", {q3, q2, q1}, "About you"),
            form("Survey", {q3, q2, q1, q("n1", "Mine")}, "About you"));
        // Mine's order q3 q2 q1 is kept for the questions that remain after q2 is taken out.
        row("reordered here, removed there", form("Survey", {q3, q2, q1}, "About you"),
            form("Survey", {q1, q3}, "About you"), form("Survey", {q3, q1}, "About you"));

        // Records from elsewhere may repeat an id: occurrences are matched in order.
        const FormContent twice = form("Survey", {q("d", "One"), q("d", "Two")});
        // Has a base of its own and so does not use the helper. The first "d" is changed there and
        // the second here; matched by occurrence, these are two separate edits and both survive
        // without a conflict.
        QTest::newRow("a repeated id")
            << twice << form("Survey", {q("d", "One"), q("d", "Two!")})
            << form("Survey", {q("d", "ONE"), q("d", "Two")})
            << form("Survey", {q("d", "ONE"), q("d", "Two!")})
            << form("Survey", {q("d", "ONE"), q("d", "Two!")}) << QStringList();
    }
    // Compares the dumps, not the forms, so differences in raw options text are seen even where
    // two texts mean the same options.
    void merge() {
        QFETCH(FormContent, base);
        QFETCH(FormContent, mine);
        QFETCH(FormContent, theirs);
        QFETCH(FormContent, merged);
        QFETCH(FormContent, allTheirs);
        QFETCH(QStringList, conflicts);

        const FormMerge merge(base, mine, theirs);
        QCOMPARE(signature(merge.conflicts()), conflicts);
        QCOMPARE(dump(merge.merged()), dump(merged));
        // An empty list of choices must give the same as the merged form, which has mine in all
        // conflicts.
        QCOMPARE(dump(merge.resolved({})), dump(merged));
        // Its length comes from the expected conflicts, which were found equal to the actual ones
        // above, so there is one choice for each.
        const QList<MergeChoice> theirsEverywhere(conflicts.size(), MergeChoice::Theirs);
        QCOMPARE(dump(merge.resolved(theirsEverywhere)), dump(allTheirs));
        // Which things conflict never depends on which side is which.
        QCOMPARE(FormMerge(base, theirs, mine).conflicts().size(), conflicts.size());
    }

    // Choices apply one per conflict, in the listed order.
    void mixedChoices() {
        // Question a is removed here and edited there, b is edited on both sides, and c is edited
        // here and removed there.
        const FormContent base = form("Survey", {q("a", "A"), q("b", "B"), q("c", "C")});
        const FormContent mine = form("Mine", {q("b", "B mine"), q("c", "C mine")});
        const FormContent theirs = form("Theirs", {q("a", "A theirs"), q("b", "B theirs")});
        const FormMerge merge(base, mine, theirs);
        // The form's own title comes first, then the questions in mine's order, b and c, and then
        // a, which mine no longer has. The extra parentheses keep the commas of the list from
        // splitting the macro's arguments.
        QCOMPARE(signature(merge.conflicts()),
                 (QStringList{"title", "text:b", "removal:c", "removal:a"}));
        // In that order: their title, mine's text for b, their removal of c, and their edited a
        // brought back in front of b. Swapping two choices would change a different question, so a
        // caller must keep to the order of conflicts().
        const FormContent resolved = merge.resolved(
            {MergeChoice::Theirs, MergeChoice::Mine, MergeChoice::Theirs, MergeChoice::Theirs});
        QCOMPARE(dump(resolved), dump(form("Theirs", {q("a", "A theirs"), q("b", "B mine")})));
        // Missing choices are mine's.
        QCOMPARE(dump(merge.resolved({MergeChoice::Theirs})),
                 dump(form("Theirs", {q("b", "B mine"), q("c", "C mine")})));
    }

    // What the dialog shows: what conflicts, and each side's value as a person reads it.
    void displayTexts_data() {
        // The number is the question's place counted from one, and 0 for the title and
        // description.
        QTest::addColumn<FormContent>("base");
        QTest::addColumn<FormContent>("mine");
        QTest::addColumn<FormContent>("theirs");
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("mineText");
        QTest::addColumn<QString>("theirsText");

        const QuestionContent first = q("q1", "Name");
        const QuestionContent colour = q("q2", "Colour", "choice", "Red\nBlue");
        // An emptied text is shown as "(empty)", so that the person choosing doesn't face a blank.
        QTest::newRow("title emptied")
            << form("T", {}) << form("", {}) << form("U", {}) << 0 << "Title"
            << "(empty)"
            << "U";
        QTest::newRow("description") << form("T", {}, "D") << form("T", {}, "Mine")
                                     << form("T", {}, "Theirs") << 0 << "Description"
                                     << "Mine"
                                     << "Theirs";
        // Both sides also turn q2 into a short text without options, because no type is given.
        // They agree on that, so the label is the one conflict left.
        QTest::newRow("text") << form("T", {first, colour}) << form("T", {first, q("q2", "Hue")})
                              << form("T", {first, q("q2", "Shade")}) << 2 << "Question 2's text"
                              << "Hue"
                              << "Shade";
        QTest::newRow("type") << form("T", {first}) << form("T", {q("q1", "Name", "date")})
                              << form("T", {q("q1", "Name", "email")}) << 1 << "Question 1's type"
                              << "Date"
                              << "Email";
        // Both sides add the question, as a required mark can conflict only where no base exists:
        // two changes from one base would be equal.
        QTest::newRow("required") << form("T", {}) << form("T", {required(q("n", "N"))})
                                  << form("T", {q("n", "N")}) << 1 << "Question 1: required"
                                  << "Required"
                                  << "Optional";
        // Shows the options as they would be saved, " Red \n\nPink" as two plain lines, not the
        // text as typed.
        QTest::newRow("options") << form("T", {first, colour})
                                 << form("T", {first, q("q2", "Colour", "choice", " Red \n\nPink")})
                                 << form("T", {first, q("q2", "Colour", "choice", "")}) << 2
                                 << "Question 2's options"
                                 << "Red\nPink"
                                 // An empty choice is saved with its default option.
                                 << "Option 1";
        // A paragraph has no options, so its side shows the type's name alone, although it still
        // holds "Red\nBlue"; the dropdown lists what it would bring along.
        QTest::newRow("type and options")
            << form("T", {colour}) << form("T", {q("q2", "Colour", "long_text", "Red\nBlue")})
            << form("T", {q("q2", "Colour", "dropdown", "Red\nGreen")}) << 1
            << "Question 1's type and options"
            << "Paragraph"
            << "Dropdown with the options:\nRed\nGreen";
        // Mine has no q2 any more, so the number is its place in theirs. The emptied label is
        // shown as "(empty)" within the quotes, followed by the type.
        QTest::newRow("removed here")
            << form("T", {first, colour}) << form("T", {first})
            << form("T", {first, q("q2", "", "choice", "Red")}) << 2 << "Question 2"
            << "Removed"
            << "“(empty)” (Multiple choice)";
        // q1 is also removed here but untouched there, which is no conflict. It does move q2 up to
        // first place in mine, so the number is 1, not its place 2 in the base.
        QTest::newRow("removed there: mine's place")
            << form("T", {first, colour}) << form("T", {q("q2", "Hue", "choice", "Red\nBlue")})
            << form("T", {first}) << 1 << "Question 1"
            << "“Hue” (Multiple choice)"
            << "Removed";
    }
    void displayTexts() {
        QFETCH(FormContent, base);
        QFETCH(FormContent, mine);
        QFETCH(FormContent, theirs);
        QFETCH(int, number);
        QFETCH(QString, what);
        QFETCH(QString, mineText);
        QFETCH(QString, theirsText);
        const QList<MergeConflict> conflicts = FormMerge(base, mine, theirs).conflicts();
        // Checked first, as the lines below read the first conflict and a failed QCOMPARE leaves
        // the function before they do.
        QCOMPARE(conflicts.size(), 1);
        QCOMPARE(conflicts[0].questionNumber, number);
        QCOMPARE(conflicts[0].what, what);
        QCOMPARE(conflicts[0].mine, mineText);
        QCOMPARE(conflicts[0].theirs, theirsText);
    }
};

QTEST_MAIN(TestFormMerge)
#include "tst_formmerge.moc"
