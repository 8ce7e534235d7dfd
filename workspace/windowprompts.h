#pragma once

#include "session/formprompts.h"

#include <QCoreApplication>

class QWidget;

// The session's questions as the window's boxes, over window.
class WindowPrompts : public FormPrompts {
    Q_DECLARE_TR_FUNCTIONS(WindowPrompts)

public:
    explicit WindowPrompts(QWidget* window) : window(window) {}

    bool confirmRemovals(const QString& question) override;
    std::optional<QList<MergeChoice>>
    resolveConflicts(const QList<MergeConflict>& conflicts) override;
    Unsaved askUnsavedEdits(const QString& title) override;
    Waiting askWaitingSave(const QString& title) override;
    bool askStopWaiting(int waiting) override;
    bool askRestoreDraft(const QDateTime& takenAt, bool changedSince) override;
    void tellDamagedDraft(const QString& text) override;
    bool asking() const override;

    // A question with Yes and No, No the default, so a quick Enter changes nothing; true when the
    // answer was Yes.
    bool confirm(const QString& question);

private:
    QWidget* window;
};
