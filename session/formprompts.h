#pragma once

#include "document/formmerge.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The questions the open form's session asks the user. The window answers them with its boxes;
// a test answers them with a script.
class FormPrompts {
public:
    enum class Unsaved { Save, Discard, Cancel };
    enum class Waiting { SaveWhenBack, Discard, Cancel };

    // Before a save drops questions that have answers: question says which. True: save anyway.
    virtual bool confirmRemovals(const QString& question) = 0;
    // The service's record and the edits here changed the same things: a choice per conflict,
    // or nothing when the user cancelled.
    virtual std::optional<QList<MergeChoice>>
    resolveConflicts(const QList<MergeConflict>& conflicts) = 0;
    // Before the open form's unsaved edits would be dropped.
    virtual Unsaved askUnsavedEdits(const QString& title) = 0;
    // Before the open form is left while its save waits for the service.
    virtual Waiting askWaitingSave(const QString& title) = 0;
    // Before the window goes while waiting saves of forms remain: true to stop waiting (their
    // drafts stay).
    virtual bool askStopWaiting(int waiting) = 0;
    // A kept draft of the opened form, taken at takenAt: true to restore it. changedSince: the
    // form changed on the service since.
    virtual bool askRestoreDraft(const QDateTime& takenAt, bool changedSince) = 0;
    // A kept draft couldn't be read.
    virtual void tellDamagedDraft(const QString& text) = 0;
    // A question is open to the user (any of the window's): nothing starts behind it.
    virtual bool asking() const = 0;

protected:
    ~FormPrompts() = default;
};

// The open form's undo history, as the session changes it.
class FormHistory {
public:
    // The content is replaced as one undo step called what.
    virtual void replaceContent(const FormContent& content, const QString& what) = 0;
    // Undo steps are about content that is gone: they end.
    virtual void clear() = 0;

protected:
    ~FormHistory() = default;
};
