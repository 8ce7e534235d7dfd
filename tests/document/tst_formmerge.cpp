/*
 * Checks a three-way merge of forms: a base form and two edited copies, mine and theirs, go into a
 * FormMerge, which reports conflicts and builds the merged form from a list of choices. The data
 * tables build their forms through small helper functions and pair them with the expected outcome.
 * Conflicts are compared as short names in order and whole forms as text, so a failed row shows
 * which field differs. The main tables also run the merge with the two sides swapped, because the
 * number of conflicts must not depend on which side is mine.
 */
#include "document/formmerge.h"

#include <QStringList>
#include <QTest>

// Makes FormContent a type that QTest can store in a table column and QFETCH can read back. The
// macro has to stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(FormContent)

namespace {

// The defaults give an optional short-text question without options. The options are raw text, one
// per line, so a row can include the stray spaces and blank lines a person might type.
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

// Takes the question by value and changes the copy, so shared constants such as q2 and q3 can be
// passed without affecting later rows.
QuestionContent required(QuestionContent question) {
    question.required = true;
    return question;
}

// The description comes after the questions and is empty by default, so a row meant to leave the
// base's "About you" alone has to repeat it; leaving it out would count as a change.
FormContent form(const QString& title, const QList<QuestionContent>& questions,
                 const QString& description = QString(), bool published = false) {
    FormContent content;
    content.title = title;
    content.description = description;
    content.published = published;
    content.questions = questions;
    return content;
}

// Works on a copy like required(), so published(base) leaves base itself unpublished.
FormContent published(FormContent content) {
    content.published = true;
    return content;
}

// "title", "description", "<subject>:<question id>" or "option:<question id>:<base option>" per
// conflict, in order.
QStringList signature(const QList<MergeConflict>& conflicts) {
    // Order matters to the callers: choices are matched to conflicts by position, so a list with
    // the right names in another order must fail the comparison.
    QStringList names;
    for (const MergeConflict& conflict : conflicts) {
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
        // This name also stands for a conflict over the type and the options together, as in the
        // rows where one side's type hides the options.
        case MergeConflict::Subject::QuestionType:
            names.append("type:" + conflict.questionId);
            break;
        case MergeConflict::Subject::QuestionRequired:
            names.append("required:" + conflict.questionId);
            break;
        case MergeConflict::Subject::QuestionRemoval:
            names.append("removal:" + conflict.questionId);
            break;
        // The base text identifies the option, since the two sides may have given it different
        // names or dropped it. With base option Blue renamed to Sky and to Navy in question q2,
        // the name is "option:q2:Blue".
        case MergeConflict::Subject::QuestionOption:
            names.append("option:" + conflict.questionId + ":" + conflict.option);
            break;
        }
    }
    return names;
}

// What a failed comparison shows: one line per field, questions with their raw options.
QString dump(const FormContent& content) {
    // A form field that is not written out here is not checked by the comparisons that use dump(),
    // so a new field has to be added to this text as well.
    QStringList lines{"title=" + content.title, "description=" + content.description,
                      QString("published=%1").arg(content.published)};
    // Line breaks in the options are escaped to keep one question on one line. The replacement is
    // done on a copy because it edits the string in place and the question is const. Spaces are
    // left as they are, so a difference in typing alone still fails.
    for (const QuestionContent& question : content.questions)
        lines.append(QString("[%1] %2 | %3 | %4 | %5")
                         .arg(question.id, question.label, question.type,
                              question.required ? "required" : "optional",
                              QString(question.optionsText).replace('\n', "\\n")));
    return lines.join('\n');
}

} // namespace

// QTest pairs slots by name: a slot ending in _data fills the table, and the slot without that
// ending then runs once for each row. mixedChoices() has no table and runs once.
class TestFormMerge : public QObject {
    Q_OBJECT

private slots:
    // Each row: the three sides, the merge with every conflict resolved to mine, the same with
    // every conflict resolved to theirs, and the conflicts found.
    void merge_data() {
        // The columns must be declared in the order in which row() streams its values, and the
        // names must match those fetched in merge().
        QTest::addColumn<FormContent>("base");
        QTest::addColumn<FormContent>("mine");
        QTest::addColumn<FormContent>("theirs");
        QTest::addColumn<FormContent>("merged");
        QTest::addColumn<FormContent>("allTheirs");
        QTest::addColumn<QStringList>("conflicts");

        // The three questions cover different cases: q1 is plain text, q2 has options, and q3 has
        // a type that uses none. Rows change one or more of them and reuse the rest, so what
        // differs from base is what the row is about.
        const QuestionContent q1 = q("q1", "Name");
        const QuestionContent q2 = q("q2", "Colour", "choice", "Red\nBlue");
        const QuestionContent q3 = q("q3", "Age", "number");
        const FormContent base = form("Survey", {q1, q2, q3}, "About you");
        // Without conflicts the choices make no difference, so a null allTheirs means the merged
        // form is expected for both outcomes. Rows with a conflict pass the address of a named
        // form, which must still exist when row() copies it into the table.
        const auto row = [&](const char* name, const FormContent& mine, const FormContent& theirs,
                             const FormContent& merged, const QStringList& conflicts = {},
                             const FormContent* allTheirs = nullptr) {
            QTest::newRow(name) << base << mine << theirs << merged
                                << (allTheirs ? *allTheirs : merged) << conflicts;
        };

        row("nothing changed", base, base, base);
        // Changes everything at once: title, description, order, an added question and a removed
        // q2. It also leaves option text on a short-text question, with a trailing line break, to
        // show that such text survives when theirs equals base.
        const FormContent mineEverything =
            form("Mine", {q3, q("n1", "New"), q("q1", "Name", "short_text", "hidden\n")}, "D");
        row("theirs untouched: mine exactly as typed", mineEverything, base, mineEverything);
        // Counterpart of mineEverything for the other side, which also sets the published flag and
        // makes q3 required.
        const FormContent theirsEverything = published(
            form("Theirs", {q("t1", "Theirs new"), q2, q1, required(q3)}, "Their description"));
        row("mine untouched: theirs", base, theirsEverything, theirsEverything);

        // The two-places scenario: question 2's text changed elsewhere, the title here.
        row("title here, question text there", form("New title", {q1, q2, q3}, "About you"),
            form("Survey", {q1, q("q2", "Favourite colour", "choice", "Red\nBlue"), q3},
                 "About you"),
            form("New title", {q1, q("q2", "Favourite colour", "choice", "Red\nBlue"), q3},
                 "About you"));
        // The merge works by question: the new label of q1 comes from mine and the required flag
        // of q3 from theirs, without a conflict.
        row("different questions", form("Survey", {q("q1", "Full name"), q2, q3}, "About you"),
            form("Survey", {q1, q2, required(q3)}, "About you"),
            form("Survey", {q("q1", "Full name"), q2, required(q3)}, "About you"));
        // The merge also works by field within a question: q3 takes its label from mine and its
        // type from theirs. Taking a whole question from one side would lose the other side's edit
        // here.
        row("different fields of one question",
            form("Survey", {q1, q2, q("q3", "Your age", "number")}, "About you"),
            form("Survey", {q1, q2, q("q3", "Age", "rating")}, "About you"),
            form("Survey", {q1, q2, q("q3", "Your age", "rating")}, "About you"));
        row("description here, title there", form("Survey", {q1, q2, q3}, "Mine"),
            form("Theirs", {q1, q2, q3}, "About you"), form("Theirs", {q1, q2, q3}, "Mine"));
        // The published flag can't conflict. It has two values, so if both sides change it from
        // base they have changed it to the same value; here one side's change is simply taken.
        row("published elsewhere, title here", form("Mine", {q1, q2, q3}, "About you"),
            published(base), published(form("Mine", {q1, q2, q3}, "About you")));
        row("published here, question there", published(base),
            form("Survey", {q1, q2, q("q3", "Years")}, "About you"),
            published(form("Survey", {q1, q2, q("q3", "Years")}, "About you")));

        // A conflict needs two different new values. The same change made twice is taken once.
        row("same title on both sides", form("Both", {q1, q2, q3}, "About you"),
            form("Both", {q1, q2, q3}, "About you"), form("Both", {q1, q2, q3}, "About you"));
        // The form is named because it serves twice, as their side and as the expected result of
        // choosing theirs, and row() needs an address for the latter.
        const FormContent theirsTitle = form("Theirs", {q1, q2, q3}, "About you");
        row("title on both sides", form("Mine", {q1, q2, q3}, "About you"), theirsTitle,
            form("Mine", {q1, q2, q3}, "About you"), {"title"}, &theirsTitle);
        const FormContent theirsDescription = form("Survey", {q1, q2, q3}, "Theirs");
        // Emptying the description is an edit like another: it conflicts with their new text, and
        // the empty value is what remains when mine is chosen.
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
        // Against base this renames Blue to Green. Several rows below reuse it as their edit of
        // the options.
        const FormContent theirsOptions =
            form("Survey", {q1, q("q2", "Colour", "choice", "Red\nGreen"), q3}, "About you");
        // Options merge one by one (the options table below): an option added here and another
        // renamed there combine.
        row("options on both sides",
            form("Survey", {q1, q("q2", "Colour", "choice", "Red\nBlue\nPink"), q3}, "About you"),
            theirsOptions,
            form("Survey", {q1, q("q2", "Colour", "choice", "Red\nGreen\nPink"), q3}, "About you"));
        // Expected when theirs is chosen in the next row. The choice covers only the option, so
        // the label Hue, changed by mine alone, stays while the option becomes Navy.
        const FormContent hueNavy =
            form("Survey", {q1, q("q2", "Hue", "choice", "Red\nNavy"), q3}, "About you");
        row("one option renamed on both sides, with the text changed here",
            form("Survey", {q1, q("q2", "Hue", "choice", "Red\nSky"), q3}, "About you"),
            form("Survey", {q1, q("q2", "Colour", "choice", "Red\nNavy"), q3}, "About you"),
            form("Survey", {q1, q("q2", "Hue", "choice", "Red\nSky"), q3}, "About you"),
            {"option:q2:Blue"}, &hueNavy);
        // Both lists mean Red, Green once trimmed and freed of blank lines, so they agree and
        // mine's spelling of the text is kept.
        row("same options, typed differently, on both sides",
            form("Survey", {q1, q("q2", "Colour", "choice", " Red\nGreen\n\n"), q3}, "About you"),
            theirsOptions,
            form("Survey", {q1, q("q2", "Colour", "choice", " Red\nGreen\n\n"), q3}, "About you"));
        // Mine still means Red, Blue, so only theirs changed the options. Their list is taken
        // whole, and the extra space and blank line do not come along.
        row("untrimmed options here are no change",
            form("Survey", {q1, q("q2", "Colour", "choice", "Red \n\nBlue"), q3}, "About you"),
            theirsOptions, theirsOptions);
        // A short-text question does not use its options, so text left there is neither an edit
        // nor a conflict. It is still carried into the merge next to their new label, so it is not
        // lost from the form being edited.
        row("hidden options here are no change",
            form("Survey", {q("q1", "Name", "short_text", "typed while a choice"), q2, q3},
                 "About you"),
            form("Survey", {q("q1", "Your name"), q2, q3}, "About you"),
            form("Survey", {q("q1", "Your name", "short_text", "typed while a choice"), q2, q3},
                 "About you"));
        // Theirs changed only the label, so mine's option text goes through untouched, including
        // the spaces around Pink.
        row("options here are kept as typed",
            form("Survey", {q1, q("q2", "Colour", "choice", "Red\nBlue\n  Pink "), q3},
                 "About you"),
            form("Survey", {q1, q("q2", "Colour?", "choice", "Red\nBlue"), q3}, "About you"),
            form("Survey", {q1, q("q2", "Colour?", "choice", "Red\nBlue\n  Pink "), q3},
                 "About you"));
        // A checkbox question still uses its options, so the new type and their renamed option
        // don't get in each other's way. Compare the next row, where the new type hides them.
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
        // Their type has no options and their option text is empty. With the next form this shows
        // that the type and the options follow one choice: picking theirs must also clear Red and
        // Blue.
        const FormContent theirsShortText =
            form("Survey", {q1, q("q2", "Colour", "short_text"), q3}, "About you");
        const FormContent mineCheckbox =
            form("Survey", {q1, q("q2", "Colour", "checkbox", "Red\nBlue"), q3}, "About you");
        row("type on both sides, one hiding the options", mineCheckbox, theirsShortText,
            mineCheckbox, {"type:q2"}, &theirsShortText);

        // An edit to a question the other side removed. The conflict is over the whole question,
        // so it is named a removal and not a text change.
        const FormContent theirsEditedQ2 =
            form("Survey", {q1, q("q2", "Colour?", "choice", "Red\nBlue"), q3}, "About you");
        const FormContent mineWithoutQ2 = form("Survey", {q1, q3}, "About you");
        // Choosing theirs must put q2 back between q1 and q3, not at the end, and with their label
        // rather than the base's.
        row("removed here, edited there", mineWithoutQ2, theirsEditedQ2, mineWithoutQ2,
            {"removal:q2"}, &theirsEditedQ2);
        const FormContent mineEditedQ2 = form("Survey", {q1, required(q2), q3}, "About you");
        // The same conflict from the other side: keeping mine keeps the edited question, and
        // choosing theirs removes it.
        row("edited here, removed there", mineEditedQ2, mineWithoutQ2, mineEditedQ2, {"removal:q2"},
            &mineWithoutQ2);
        // A removal conflicts only with an edit. In this row and the next the other side left q2
        // alone, so it goes without a question.
        row("removed here, untouched there", mineWithoutQ2, base, mineWithoutQ2);
        row("removed there, untouched here", base, mineWithoutQ2, mineWithoutQ2);
        // Option text on a number question is no edit, so it must not turn a plain removal into a
        // conflict.
        row("removed there, only hidden options changed here",
            form("Survey", {q1, q2, q("q3", "Age", "number", "hidden")}, "About you"),
            form("Survey", {q1, q2}, "About you"), form("Survey", {q1, q2}, "About you"));
        row("removed on both sides", mineWithoutQ2, form("Survey", {q1, q3}, "About you"),
            mineWithoutQ2);
        const FormContent theirsWithoutQ2q3 = form("Survey", {q1}, "About you");
        const FormContent restored = form("Survey", {q1, q("q3", "Age?", "number")}, "About you");
        // q2 is missing from both sides and goes silently; only q3, edited here and removed there,
        // is reported. Choosing theirs then leaves q1 alone.
        row("removed there, edited here, next to a plain removal",
            form("Survey", {q1, q("q3", "Age?", "number")}, "About you"), theirsWithoutQ2q3,
            restored, {"removal:q3"}, &theirsWithoutQ2q3);

        row("added here", form("Survey", {q1, q2, q3, q("n1", "Mine")}, "About you"), base,
            form("Survey", {q1, q2, q3, q("n1", "Mine")}, "About you"));
        // An added question is placed after the one it follows on its own side: t1 follows q1
        // there, so it lands between q1 and q2.
        row("added there, in the middle", base,
            form("Survey", {q1, q("t1", "Theirs"), q2, q3}, "About you"),
            form("Survey", {q1, q("t1", "Theirs"), q2, q3}, "About you"));
        // With nothing before it to follow, an added question goes to the front.
        row("added there, first", base,
            form("Survey", {q("t1", "Theirs"), q1, q2, q3}, "About you"),
            form("Survey", {q("t1", "Theirs"), q1, q2, q3}, "About you"));
        // t1 follows q3 there, so it goes directly after q3 and ahead of mine's n1. t2 follows t1
        // and so stays next to it.
        row("added on both sides at the end: theirs after what it follows",
            form("Survey", {q1, q2, q3, q("n1", "Mine")}, "About you"),
            form("Survey", {q1, q2, q3, q("t1", "Theirs"), q("t2", "Theirs too")}, "About you"),
            form("Survey", {q1, q2, q3, q("t1", "Theirs"), q("t2", "Theirs too"), q("n1", "Mine")},
                 "About you"));
        row("the same question added on both sides",
            form("Survey", {q1, q2, q3, q("n1", "Same")}, "About you"),
            form("Survey", {q1, q2, q3, q("n1", "Same")}, "About you"),
            form("Survey", {q1, q2, q3, q("n1", "Same")}, "About you"));
        // Has the same id as mine's addition in the next row but another label, type and required
        // flag.
        const FormContent theirsAdded =
            form("Survey", {q1, q2, q3, q("n1", "Theirs", "choice", "A")}, "About you");
        // There is no base version to tell who changed what, so each differing field is a
        // conflict. The list fixes their order: text, required, type. Their option A belongs to
        // the type, so it appears only when theirs is chosen.
        row("one id added on both sides, differently",
            form("Survey", {q1, q2, q3, required(q("n1", "Mine"))}, "About you"), theirsAdded,
            form("Survey", {q1, q2, q3, required(q("n1", "Mine"))}, "About you"),
            {"text:n1", "required:n1", "type:n1"}, &theirsAdded);

        // Both sides chose the same type, so only the options are left to merge, starting from
        // none. A is shared, C follows A there and goes right after it, and mine's B comes last:
        // A, C, B.
        row("a type with options chosen on both sides, different options",
            form("Survey", {q("q1", "Name", "choice", "A\nB"), q2, q3}, "About you"),
            form("Survey", {q("q1", "Name", "choice", "A\nC"), q2, q3}, "About you"),
            form("Survey", {q("q1", "Name", "choice", "A\nC\nB"), q2, q3}, "About you"));
        // The options merge without a base version of the question: M is on both lists and kept
        // once, and L follows M there, giving S, M, L.
        row("one id added on both sides with options: all kept",
            form("Survey", {q1, q2, q3, q("n1", "New", "dropdown", "S\nM")}, "About you"),
            form("Survey", {q1, q2, q3, q("n1", "New", "dropdown", "M\nL")}, "About you"),
            form("Survey", {q1, q2, q3, q("n1", "New", "dropdown", "S\nM\nL")}, "About you"));

        // If only one side moved questions, its order is used, and the other side's edit follows
        // the question to its new place.
        row("reordered here, edited there", form("Survey", {q3, q1, q2}, "About you"),
            form("Survey", {q1, q("q2", "Hue", "choice", "Red\nBlue"), q3}, "About you"),
            form("Survey", {q3, q1, q("q2", "Hue", "choice", "Red\nBlue")}, "About you"));
        row("reordered there, edited here", form("Survey", {q1, q2, q("q3", "Years")}, "About you"),
            form("Survey", {q2, q3, q1}, "About you"),
            form("Survey", {q2, q("q3", "Years"), q1}, "About you"));
        // Two different orders are not reported as a conflict; mine's wins even if theirs is
        // chosen everywhere.
        row("reordered on both sides: mine's order", form("Survey", {q3, q2, q1}, "About you"),
            form("Survey", {q2, q1, q3}, "About you"), form("Survey", {q3, q2, q1}, "About you"));
        // The order comes from theirs: q3, q2, q1. Mine's n1 follows q1 here, so it is placed
        // after q1, which is now at the end.
        row("reordered there, added here",
            form("Survey", {q1, q("n1", "Mine"), q2, q3}, "About you"),
            form("Survey", {q3, q2, q1}, "About you"),
            form("Survey", {q3, q2, q1, q("n1", "Mine")}, "About you"));
        // Mine's order q3, q2, q1 is kept and their removal of q2 is taken out of it, leaving q3,
        // q1.
        row("reordered here, removed there", form("Survey", {q3, q2, q1}, "About you"),
            form("Survey", {q1, q3}, "About you"), form("Survey", {q3, q1}, "About you"));

        // Records from elsewhere may repeat an id: occurrences are matched in order.
        const FormContent twice = form("Survey", {q("d", "One"), q("d", "Two")});
        // Built without row(), which would put the shared base in the first column. Theirs changed
        // the first "d" and mine the second; matching by id alone would make both edits land on
        // one question or clash.
        QTest::newRow("a repeated id")
            << twice << form("Survey", {q("d", "One"), q("d", "Two!")})
            << form("Survey", {q("d", "ONE"), q("d", "Two")})
            << form("Survey", {q("d", "ONE"), q("d", "Two!")})
            << form("Survey", {q("d", "ONE"), q("d", "Two!")}) << QStringList();
    }
    void merge() {
        QFETCH(FormContent, base);
        QFETCH(FormContent, mine);
        QFETCH(FormContent, theirs);
        QFETCH(FormContent, merged);
        QFETCH(FormContent, allTheirs);
        QFETCH(QStringList, conflicts);

        // One merge object serves the comparisons below, so asking for one result must not affect
        // the next.
        const FormMerge merge(base, mine, theirs);
        // Checked first because a failed comparison ends the function: from here on, the size of
        // the expected list is also the number of conflicts the merge found.
        QCOMPARE(signature(merge.conflicts()), conflicts);
        QCOMPARE(dump(merge.merged()), dump(merged));
        // An empty choice list must mean mine throughout, the same as merged().
        QCOMPARE(dump(merge.resolved({})), dump(merged));
        const QList<MergeChoice> theirsEverywhere(conflicts.size(), MergeChoice::Theirs);
        QCOMPARE(dump(merge.resolved(theirsEverywhere)), dump(allTheirs));
        // Which things conflict never depends on which side is which.
        QCOMPARE(FormMerge(base, theirs, mine).conflicts().size(), conflicts.size());
    }

    // One choice question's options, one per line, merged: with every conflict resolved to mine,
    // to theirs, to both, and the conflicts ("option:q:<base option>").
    void options_data() {
        // The cells are plain strings here. options() wraps each of the first three in a form with
        // a single question.
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("mine");
        QTest::addColumn<QString>("theirs");
        QTest::addColumn<QString>("merged");
        QTest::addColumn<QString>("allTheirs");
        QTest::addColumn<QString>("allBoth");
        QTest::addColumn<QStringList>("conflicts");
        // QTest turns the C strings into QString cells. A null allTheirs or allBoth means the same
        // text as merged, which suits rows without conflicts and also those where one side removed
        // the option, since both can't be kept there.
        const auto row = [](const char* name, const char* base, const char* mine,
                            const char* theirs, const char* merged,
                            const QStringList& conflicts = {}, const char* allTheirs = nullptr,
                            const char* allBoth = nullptr) {
            QTest::newRow(name) << base << mine << theirs << merged
                                << (allTheirs ? allTheirs : merged) << (allBoth ? allBoth : merged)
                                << conflicts;
        };
        const char* menu = "Food\nService\nPrice";

        // Both additions are kept; theirs goes right after the option it follows there.
        row("both added at the end", menu, "Food\nService\nPrice\nBrunch",
            "Food\nService\nPrice\nDrinks", "Food\nService\nPrice\nDrinks\nBrunch");
        // Each addition keeps its own place: Brunch follows Food here and Drinks follows Price
        // there.
        row("both added in different places", menu, "Food\nBrunch\nService\nPrice",
            "Food\nService\nPrice\nDrinks", "Food\nBrunch\nService\nPrice\nDrinks");
        row("both added, one first", menu, "Food\nService\nPrice\nBrunch",
            "Drinks\nFood\nService\nPrice", "Drinks\nFood\nService\nPrice\nBrunch");
        // Drinks is kept once, in mine's place at the end, although theirs put it after Food.
        row("the same option added on both sides", menu, "Food\nService\nPrice\nDrinks",
            "Food\nDrinks\nService\nPrice", "Food\nService\nPrice\nDrinks");
        // A run of additions stays together: Drinks follows Price, Parking follows Drinks, and
        // mine's Brunch and Music come after them.
        row("several added on both sides", menu, "Food\nService\nPrice\nBrunch\nMusic",
            "Food\nService\nPrice\nDrinks\nParking",
            "Food\nService\nPrice\nDrinks\nParking\nBrunch\nMusic");

        row("removed here, added there", menu, "Food\nPrice", "Food\nService\nPrice\nDrinks",
            "Food\nPrice\nDrinks");
        row("removed there, added here", menu, "Food\nService\nPrice\nBrunch", "Service\nPrice",
            "Service\nPrice\nBrunch");
        row("removed on both sides, different options", menu, "Food\nPrice", "Service\nPrice",
            "Price");
        // Service is gone on both sides without a conflict, and the two additions after Price are
        // ordered as if it had never been there.
        row("removed on both sides, the same option", menu, "Food\nPrice\nBrunch",
            "Food\nPrice\nDrinks", "Food\nPrice\nDrinks\nBrunch");
        // Drinks follows Price there, but mine has removed Price and the rest. The addition must
        // survive without the option it followed.
        row("all removed here, one added there", menu, "", "Food\nService\nPrice\nDrinks",
            "Drinks");
        // Mine removed Service and Price, theirs removed Food and Service. Together that removes
        // the whole list, and the result is an empty text.
        row("all removed on both sides but one each", menu, "Food", "Price", "");

        // One new text between the same neighbours as the missing option counts as a rename. Staff
        // stands between Food and Price where Service was, so it takes over that place.
        row("renamed here, added there", menu, "Food\nStaff\nPrice", "Food\nService\nPrice\nDrinks",
            "Food\nStaff\nPrice\nDrinks");
        row("renamed there, removed another here", menu, "Food\nService", "Meals\nService\nPrice",
            "Meals\nService");
        row("renamed alike on both sides", menu, "Food\nStaff\nPrice", "Food\nStaff\nPrice\nDrinks",
            "Food\nStaff\nPrice\nDrinks");
        // Renames at the ends of the list have a neighbour on one side only, and must still merge.
        row("the first and the last renamed", menu, "Meals\nService\nPrice", "Food\nService\nCost",
            "Meals\nService\nCost");
        // The renamed option has no neighbours in the base. No follows Yes there, so it must end
        // up after Sure, the new name of Yes.
        row("the only option renamed here, one added there", "Yes", "Sure", "Yes\nNo", "Sure\nNo");

        // The one conflict with something to keep from each side: choosing both puts mine's Staff
        // first and their Waiters right after it.
        row("renamed differently on both sides", menu, "Food\nStaff\nPrice", "Food\nWaiters\nPrice",
            "Food\nStaff\nPrice", {"option:q:Service"}, "Food\nWaiters\nPrice",
            "Food\nStaff\nWaiters\nPrice");
        // The removal conflicts with the rename, but Drinks is added whatever the choice. Asking
        // for both gives the same as mine, because a removal leaves nothing to keep beside the new
        // name.
        row("removed here, renamed there", menu, "Food\nPrice", "Food\nWaiters\nPrice\nDrinks",
            "Food\nPrice\nDrinks", {"option:q:Service"}, "Food\nWaiters\nPrice\nDrinks");
        row("renamed here, removed there", menu, "Food\nStaff\nPrice\nBrunch", "Food\nPrice",
            "Food\nStaff\nPrice\nBrunch", {"option:q:Service"}, "Food\nPrice\nBrunch");
        // Only the option both changed conflicts: the rest of the list merges.
        row("two renamed here, one of them there", "A\nB\nC\nD", "A\nX\nY\nD", "A\nB\nZ\nD\nE",
            "A\nX\nY\nD\nE", {"option:q:C"}, "A\nX\nZ\nD\nE", "A\nX\nY\nZ\nD\nE");
        // Mine renamed B to X and removed D; theirs removed B and renamed D to W. That makes two
        // conflicts in the base's order, and one choice for both yields exactly that side's list.
        row("two options conflicting, one each way", "A\nB\nC\nD", "A\nX\nC", "A\nC\nW", "A\nX\nC",
            {"option:q:B", "option:q:D"}, "A\nC\nW");
        // A gone option whose neighbours changed as well is no rename here: removed, and the new
        // ones added.
        row("replaced with more options here, renamed there", menu, "Food\nStaff\nWaiters\nPrice",
            "Food\nHelp\nPrice", "Food\nStaff\nWaiters\nPrice", {"option:q:Service"},
            "Food\nHelp\nStaff\nWaiters\nPrice");

        // A move keeps its text, so it is no rename, and the other side's rename follows it.
        row("moved here, renamed there", menu, "Service\nPrice\nFood", "Food\nStaff\nPrice",
            "Staff\nPrice\nFood");
        // Drinks goes after Price, which it follows there, even though mine moved Price to the
        // front.
        row("reordered here, added there", menu, "Price\nFood\nService",
            "Food\nService\nPrice\nDrinks", "Price\nDrinks\nFood\nService");
        row("reordered there, added here", menu, "Food\nService\nBrunch\nPrice",
            "Price\nService\nFood", "Price\nService\nBrunch\nFood");
        // Mine's order wins as it does for questions: Price, Service, Food, Brunch. Drinks still
        // follows Price and so comes second.
        row("reordered on both sides, added on both: mine's order", menu,
            "Price\nService\nFood\nBrunch", "Service\nFood\nPrice\nDrinks",
            "Price\nDrinks\nService\nFood\nBrunch");
        // Their order is Price, Service, Food. Mine removed Price and renamed Food to Meals, which
        // leaves Service, Meals.
        row("reordered there, renamed and removed here", menu, "Meals\nService",
            "Price\nService\nFood", "Service\nMeals");

        // Repeated texts: each occurrence is an option of its own.
        row("a repeated option, one removed here", "Yes\nNo\nYes", "Yes\nNo", "Yes\nNo\nYes\nMaybe",
            "Yes\nNo\nMaybe");
        // The second Yes is an addition of its own and not a copy to be dropped. Maybe follows No
        // there, so it comes before that Yes.
        row("a repeated option added here, another there", "Yes\nNo", "Yes\nNo\nYes",
            "Yes\nNo\nMaybe", "Yes\nNo\nMaybe\nYes");
        // The second Yes is the one renamed, so the first must stay as it is.
        row("a repeated option renamed there", "Yes\nYes\nNo", "Yes\nYes\nNo\nMaybe",
            "Yes\nSure\nNo", "Yes\nSure\nNo\nMaybe");
        // A text one side added and the other put in by a rename is one option.
        row("added here what there renamed to", menu, "Food\nService\nPrice\nStaff",
            "Food\nStaff\nPrice", "Food\nStaff\nPrice");
        // Staff must appear once, in the place of the renamed Service and not at the end where
        // theirs added it.
        row("renamed here to what there added", menu, "Food\nStaff\nPrice",
            "Food\nService\nPrice\nStaff", "Food\nStaff\nPrice");

        // Typing aside: options compare trimmed and without blank lines, and mine's typing is kept
        // when the merge is mine's list.
        row("mine's typing kept", menu, " Food\n\nService \nPrice\nBrunch", "Food\nService\nPrice",
            " Food\n\nService \nPrice\nBrunch");
        // Their addition means the list has to be put together anew, so mine's spaces and blank
        // line are dropped.
        row("typed options merged trimmed", menu, " Food\n\nService \nPrice\nBrunch",
            "Food\nService\nPrice\nDrinks", "Food\nService\nPrice\nDrinks\nBrunch");
    }
    void options() {
        QFETCH(QString, base);
        QFETCH(QString, mine);
        QFETCH(QString, theirs);
        QFETCH(QString, merged);
        QFETCH(QString, allTheirs);
        QFETCH(QString, allBoth);
        QFETCH(QStringList, conflicts);
        // Uses the checkbox type because options count only for types that show them; with a text
        // type these edits would not be seen as changes.
        const auto side = [](const QString& options) {
            return form("Survey", {q("q", "What did you enjoy?", "checkbox", options)});
        };
        const FormMerge merge(side(base), side(mine), side(theirs));
        QCOMPARE(signature(merge.conflicts()), conflicts);
        // value(0) gives an empty question when the list is empty, so a merge that lost the
        // question fails the comparison instead of reading out of bounds.
        const auto options = [](const FormContent& content) {
            return content.questions.value(0).optionsText;
        };
        QCOMPARE(options(merge.merged()), merged);
        QCOMPARE(options(merge.resolved(QList<MergeChoice>(conflicts.size(), MergeChoice::Theirs))),
                 allTheirs);
        // Asks for both on every conflict, including those that can't keep both, to check that
        // these fall back to mine.
        QCOMPARE(options(merge.resolved(QList<MergeChoice>(conflicts.size(), MergeChoice::Both))),
                 allBoth);
        for (const MergeConflict& conflict : merge.conflicts()) {
            // For an option conflict the base value on show is the same text that identifies the
            // option.
            QCOMPARE(conflict.base, conflict.option);
            // Both can be kept only if each side still has the option under some name. "Removed"
            // is the text shown for a side without it, and no option in the table is called that.
            QCOMPARE(conflict.keepsBoth,
                     conflict.mine != "Removed" && conflict.theirs != "Removed");
        }

        // The same options whichever side is which; only the order may differ.
        const FormMerge swapped(side(base), side(theirs), side(mine));
        QCOMPARE(swapped.conflicts().size(), conflicts.size());
        // Compares the options as a list instead of raw text, since mine's typing may be kept in
        // one direction and not in the other.
        QStringList forward = merge.merged().questions.value(0).sentOptions();
        // With the sides swapped, "theirs" is the original mine, so this makes the same decisions
        // as merged() does in the forward direction.
        QStringList backward =
            swapped.resolved(QList<MergeChoice>(conflicts.size(), MergeChoice::Theirs))
                .questions.value(0)
                .sentOptions();
        // Sorting removes the order, which may differ, but keeps repeated options, so a lost or
        // doubled one is still noticed.
        forward.sort();
        backward.sort();
        QCOMPARE(backward, forward);
    }

    // Choices apply one per conflict, in the listed order.
    void mixedChoices() {
        // Mine removes a and edits b and c; theirs removes c and edits a and b. With the two
        // titles this gives four conflicts of three kinds in one merge.
        const FormContent base = form("Survey", {q("a", "A"), q("b", "B"), q("c", "C")});
        const FormContent mine = form("Mine", {q("b", "B mine"), q("c", "C mine")});
        const FormContent theirs = form("Theirs", {q("a", "A theirs"), q("b", "B theirs")});
        const FormMerge merge(base, mine, theirs);
        // The title comes first, then the questions mine still has in mine's order, b and c, and
        // last the one mine removed, a. This is not the order of the base.
        QCOMPARE(signature(merge.conflicts()),
                 (QStringList{"title", "text:b", "removal:c", "removal:a"}));
        // In the order above: their title, mine's b, their removal of c, and their edited a
        // brought back. a returns to its place before b although its choice comes last.
        const FormContent resolved = merge.resolved(
            {MergeChoice::Theirs, MergeChoice::Mine, MergeChoice::Theirs, MergeChoice::Theirs});
        QCOMPARE(dump(resolved), dump(form("Theirs", {q("a", "A theirs"), q("b", "B mine")})));
        // Missing choices are mine's, and so is both where both can't be kept.
        QCOMPARE(dump(merge.resolved({MergeChoice::Theirs})),
                 dump(form("Theirs", {q("b", "B mine"), q("c", "C mine")})));
        // The two choices cover the title and the text of b, which can't keep both values and so
        // stay mine. The two removals have no choice and stay mine too.
        QCOMPARE(dump(merge.resolved({MergeChoice::Both, MergeChoice::Both})),
                 dump(form("Mine", {q("b", "B mine"), q("c", "C mine")})));
        // Titles, texts and removals have a single value to keep, so none of them may offer both.
        for (const MergeConflict& conflict : merge.conflicts())
            QVERIFY(!conflict.keepsBoth);
    }

    // What the dialog shows: what conflicts, and each side's value as a person reads it.
    void displayTexts_data() {
        QTest::addColumn<FormContent>("base");
        QTest::addColumn<FormContent>("mine");
        QTest::addColumn<FormContent>("theirs");
        // Questions are counted from 1. 0 means the conflict belongs to the form itself, as with
        // the title and the description.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("mineText");
        QTest::addColumn<QString>("theirsText");
        QTest::addColumn<QString>("baseText");
        QTest::addColumn<QString>("how");
        const QString both = "You and the service changed it differently.";

        const QuestionContent first = q("q1", "Name");
        const QuestionContent colour = q("q2", "Colour", "choice", "Red\nBlue");
        // An empty value is shown as "(empty)", so the reader does not face a blank.
        QTest::newRow("title emptied")
            << form("T", {}) << form("", {}) << form("U", {}) << 0 << "Title"
            << "(empty)"
            << "U"
            << "T" << both;
        QTest::newRow("description") << form("T", {}, "D") << form("T", {}, "Mine")
                                     << form("T", {}, "Theirs") << 0 << "Description"
                                     << "Mine"
                                     << "Theirs"
                                     << "D" << both;
        // The base has the question-independent description but no text in it, so it also reads
        // "(empty)", unlike a missing base, which stays blank in the "required" row.
        QTest::newRow("description added") << form("T", {}) << form("T", {}, "Mine")
                                           << form("T", {}, "Theirs") << 0 << "Description"
                                           << "Mine"
                                           << "Theirs"
                                           << "(empty)" << both;
        // Both sides also turn question 2 from a choice into short text, because q() defaults to
        // that. They agree on it, so the text is the only conflict.
        QTest::newRow("text") << form("T", {first, colour}) << form("T", {first, q("q2", "Hue")})
                              << form("T", {first, q("q2", "Shade")}) << 2 << "Question 2's text"
                              << "Hue"
                              << "Shade"
                              << "Colour" << both;
        // The stored type names are replaced by readable ones: short_text is shown as "Short
        // answer".
        QTest::newRow("type") << form("T", {first}) << form("T", {q("q1", "Name", "date")})
                              << form("T", {q("q1", "Name", "email")}) << 1 << "Question 1's type"
                              << "Date"
                              << "Email"
                              << "Short answer" << both;
        // The question has no base version, so the base text stays empty and the explanation
        // speaks of adding rather than changing.
        QTest::newRow("required") << form("T", {}) << form("T", {required(q("n", "N"))})
                                  << form("T", {q("n", "N")}) << 1 << "Question 1: required"
                                  << "Required"
                                  << "Optional"
                                  // Both added the question.
                                  << ""
                                  << "You and the service both added this question, differently.";
        // Emptied there (saved as its default), the other option renamed here: the renamed one
        // conflicts with its removal, the one left alone here goes.
        QTest::newRow("option renamed here, removed there")
            << form("T", {first, colour})
            << form("T", {first, q("q2", "Colour", "choice", " Red \n\nPink")})
            << form("T", {first, q("q2", "Colour", "choice", "")}) << 2
            << "Question 2's option “Blue”"
            << "Pink"
            << "Removed"
            << "Blue"
            << "You renamed this option; it was removed on the service.";
        // Besides the two new names, this checks that the explanation says both sides renamed the
        // option, in contrast to the row above, where one side removed it.
        QTest::newRow("option renamed on both sides")
            << form("T", {first, colour})
            << form("T", {first, q("q2", "Colour", "choice", "Red\nNavy")})
            << form("T", {first, q("q2", "Colour", "choice", "Red\nSky blue")}) << 2
            << "Question 2's option “Blue”"
            << "Navy"
            << "Sky blue"
            << "Blue"
            << "You and the service renamed this option differently.";
        // Options are listed only for types that use them. Mine still holds Red and Blue as text,
        // but as a paragraph question it shows just its type.
        QTest::newRow("type and options")
            << form("T", {colour}) << form("T", {q("q2", "Colour", "long_text", "Red\nBlue")})
            << form("T", {q("q2", "Colour", "dropdown", "Red\nGreen")}) << 1
            << "Question 1's type and options"
            << "Paragraph"
            << "Dropdown with the options:\nRed\nGreen"
            << "Multiple choice with the options:\nRed\nBlue" << both;
        // Theirs emptied the label and changed the options, yet this is one conflict over the
        // question. A question is shown by its label in quotes and its type.
        QTest::newRow("removed here")
            << form("T", {first, colour}) << form("T", {first})
            << form("T", {first, q("q2", "", "choice", "Red")}) << 2 << "Question 2"
            << "Removed"
            << "“(empty)” (Multiple choice)"
            << "“Colour” (Multiple choice)"
            << "You removed this question; it was changed on the service.";
        // Mine also removed q1, which theirs left alone, so that raises no conflict. q2 is second
        // in the base but first in mine, and the number shown is 1.
        QTest::newRow("removed there: mine's place")
            << form("T", {first, colour}) << form("T", {q("q2", "Hue", "choice", "Red\nBlue")})
            << form("T", {first}) << 1 << "Question 1"
            << "“Hue” (Multiple choice)"
            << "Removed"
            << "“Colour” (Multiple choice)"
            << "You changed this question; it was removed on the service.";
    }
    void displayTexts() {
        QFETCH(FormContent, base);
        QFETCH(FormContent, mine);
        QFETCH(FormContent, theirs);
        QFETCH(int, number);
        QFETCH(QString, what);
        QFETCH(QString, mineText);
        QFETCH(QString, theirsText);
        QFETCH(QString, baseText);
        // The list is held by value, so it outlives the temporary FormMerge it comes from.
        const QList<MergeConflict> conflicts = FormMerge(base, mine, theirs).conflicts();
        // Each row is built to give exactly one conflict. A failure here returns before
        // conflicts[0] is read, which would be out of range for an empty list.
        QCOMPARE(conflicts.size(), 1);
        QCOMPARE(conflicts[0].questionNumber, number);
        QCOMPARE(conflicts[0].what, what);
        QCOMPARE(conflicts[0].mine, mineText);
        QCOMPARE(conflicts[0].theirs, theirsText);
        QCOMPARE(conflicts[0].base, baseText);
        QFETCH(QString, how);
        QCOMPARE(conflicts[0].how, how);
    }
};

QTEST_MAIN(TestFormMerge)
#include "tst_formmerge.moc"
