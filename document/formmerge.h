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
        // Removed on one side, changed on the other.
        QuestionRemoval,
        // One option of a question: renamed differently on both sides (keepsBoth), or removed on
        // one side and renamed on the other. Other option changes combine.
        QuestionOption,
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
    // The base's value, as the others are shown; empty when the base doesn't hold the thing (a
    // question both sides added with one id).
    QString base;
    // For QuestionOption, the option's text in the base; empty otherwise.
    QString option;
    // Whether MergeChoice::Both applies: both sides put a text of their own in place of one option,
    // and keeping both keeps mine's and theirs' texts as two options, in that order.
    bool keepsBoth = false;
    // How each side changed it, a sentence to show: "You removed this option; it was renamed on
    // the service."
    QString how;
};

// Both is taken as Mine for a conflict that doesn't keep both.
enum class MergeChoice { Mine, Theirs, Both };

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
// Options changed on both sides merge one by one, by text: an option added on either side is kept
// (once when both added it), one removed on one side and left alone on the other is removed, one
// renamed on one side takes the new text. Only the same option renamed differently on both
// sides, or removed on one and renamed on the other, is a conflict (QuestionOption), about that
// option alone. Options are plain texts, so a rename is read off the place: an option gone from a
// side with a new one in its place, between the same unchanged neighbours (a run of several gone
// and as many new pair one by one), is renamed; a moved option keeps its text and is no rename;
// anything else gone was removed, anything else new added. The merge never holds more copies of
// a text than one side does. When one side's type hides the options and the other changed them,
// the type and the options conflict as one (QuestionType).
//
// Order: the side that reordered the questions it shares with the base gives the order (mine when
// both did, or neither); a question only the other side holds goes right after the question it
// follows there (first when it follows none). Order alone is never a conflict. A question's
// options are ordered the same way, an option renamed keeping its place.
class FormMerge {
    Q_DECLARE_TR_FUNCTIONS(FormMerge)

public:
    FormMerge(const FormContent& base, const FormContent& mine, const FormContent& theirs);

    // Title, description, then questions in mine's order, then questions only theirs still holds;
    // within a question its text, required, type, then its options in the base's order.
    const QList<MergeConflict>& conflicts() const { return found; }
    // The merge with every conflict resolved to mine.
    FormContent merged() const;
    // The merge with conflict i resolved to choices[i]; missing choices mean mine, and so does
    // Both for a conflict that doesn't keep both.
    FormContent resolved(const QList<MergeChoice>& choices) const;

private:
    FormContent run(const QList<MergeChoice>& choices, QList<MergeConflict>* conflicts) const;

    FormContent base;
    FormContent mine;
    FormContent theirs;
    QList<MergeConflict> found;
};
