/*
 * Works out which differences between mine and merged came from theirs and words each as a
 * translated phrase. Questions are paired across the four versions by id, so a moved question is
 * still compared with itself. Title and description come first, then the questions in merged
 * order, then the removed ones in base order. Order and published state are not compared.
 */
#include "document/changestaken.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// The values point into content.questions, so the index is valid only while that list lives
// unchanged. If an id occurs twice, the later question wins.
QHash<QString, const QuestionContent*> byId(const FormContent& content) {
    QHash<QString, const QuestionContent*> questions;
    for (const QuestionContent& question : content.questions)
        questions.insert(question.id, &question);
    return questions;
}

// Theirs changed the field, and the merge changed mine's value of it.
template <typename T> bool brought(const T& base, const T& mine, const T& theirs, const T& merged) {
    // With base and mine "Age" and theirs and merged "Your age", this is true. If mine's own "My
    // age" survived the merge, or both sides made the same edit, merged equals mine and nothing
    // was brought.
    return base != theirs && merged != mine;
}

} // namespace

QStringList changesTaken(const FormContent& base, const FormContent& mine,
                         const FormContent& theirs, const FormContent& merged) {
    QStringList taken;
    if (brought(base.title, mine.title, theirs.title, merged.title))
        taken << QCoreApplication::translate("ChangesTaken", "the title");
    if (brought(base.description, mine.description, theirs.description, merged.description))
        taken << QCoreApplication::translate("ChangesTaken", "the description");
    const auto inBase = byId(base);
    const auto inMine = byId(mine);
    const auto inTheirs = byId(theirs);
    const auto inMerged = byId(merged);
    for (int i = 0; i < merged.questions.size(); ++i) {
        const QuestionContent& now = merged.questions[i];
        // value() gives a null pointer for an id that version lacks, and the checks below depend
        // on that.
        const QuestionContent* there = inTheirs.value(now.id);
        const QuestionContent* here = inMine.value(now.id);
        const QString number = QString::number(i + 1);
        if (!there)
            continue;
        if (!here) {
            // Theirs added it (or mine removed one theirs changed, and it came back).
            taken << QCoreApplication::translate("ChangesTaken", "question %1 added").arg(number);
            // here is null, so the field comparisons below must not be reached.
            continue;
        }
        const QuestionContent* before = inBase.value(now.id);
        // Both sides have the question but base does not, so there is no starting point from which
        // to tell what theirs changed.
        if (!before)
            continue;
        if (brought(before->label, here->label, there->label, now.label))
            taken << QCoreApplication::translate("ChangesTaken", "question %1's text").arg(number);
        if (brought(before->required, here->required, there->required, now.required))
            taken << (there->required
                          ? QCoreApplication::translate("ChangesTaken", "question %1 required")
                          : QCoreApplication::translate("ChangesTaken", "question %1 not required"))
                         .arg(number);
        if (brought(before->type, here->type, there->type, now.type))
            taken << QCoreApplication::translate("ChangesTaken", "question %1's type").arg(number);
        // Comparing the options as sent ignores stray spaces and blank lines. A switch between a
        // choice type and a text type can therefore report both the type and the options.
        if (brought(before->sentOptions(), here->sentOptions(), there->sentOptions(),
                    now.sentOptions()))
            taken
                << QCoreApplication::translate("ChangesTaken", "question %1's options").arg(number);
    }
    // Removed questions have no number in merged, so they are named by their base label. One that
    // mine had also removed, or that the merge kept, is not reported.
    for (const QuestionContent& gone : base.questions) {
        if (inMine.contains(gone.id) && !inTheirs.contains(gone.id) && !inMerged.contains(gone.id))
            taken << QCoreApplication::translate("ChangesTaken", "“%1” removed")
                         .arg(gone.label.trimmed());
    }
    return taken;
}
