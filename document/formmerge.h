#pragma once

#include "document/formcontent.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// One thing both sides changed to different values since their common base.
struct MergeConflict {
    enum class Subject {
        Title,
        Description,
        QuestionText,
        // The question's type; when one side's type hides the options and the options conflict
        // too, the type and the options as one (the values name both).
        QuestionType,
        QuestionRequired,
        QuestionOptions,
        // Removed on one side, changed on the other.
        QuestionRemoval,
    };

    Subject subject = Subject::Title;
    QString questionId; // empty for the title and the description
    // 1-based place of the question in mine, or in theirs when mine removed it; 0 for the title
    // and the description.
    int questionNumber = 0;
    // Display texts: what conflicts ("Question 2's text"), and each side's value.
    QString what;
    QString mine;
    QString theirs;
};

enum class MergeChoice { Mine, Theirs };

// A three-way merge of the open form: base (what was opened or last saved), mine (the editor's
// content) and theirs (the service's record now), matching questions by id.
//
// Changes to different things combine: the title and a question, different questions or
// different fields of one question, a question added on either side, published changed on
// either side. The same field changed on both sides to different values is a conflict; changed to
// the same value is not. A question removed on one side and changed on the other is a conflict,
// never a silent loss. Questions are compared as they would be saved (sameOnWire): options hidden
// by the type, or untrimmed, are no change. Where mine wins, mine's options text is kept as typed.
//
// Order: the side that reordered the questions it shares with the base gives the order (mine when
// both did, or neither); a question only the other side holds goes right after the question it
// follows there (first when it follows none). Order alone is never a conflict.
class FormMerge {
    Q_DECLARE_TR_FUNCTIONS(FormMerge)

public:
    FormMerge(const FormContent& base, const FormContent& mine, const FormContent& theirs);

    // Title, description, then questions in mine's order, then questions only theirs still holds.
    const QList<MergeConflict>& conflicts() const { return found; }
    // The merge with every conflict resolved to mine.
    FormContent merged() const;
    // The merge with conflict i resolved to choices[i]; missing choices mean mine.
    FormContent resolved(const QList<MergeChoice>& choices) const;

private:
    FormContent run(const QList<MergeChoice>& choices, QList<MergeConflict>* conflicts) const;

    FormContent base;
    FormContent mine;
    FormContent theirs;
    QList<MergeConflict> found;
};
