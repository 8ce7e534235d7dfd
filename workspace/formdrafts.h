#pragma once

#include "service/draftstore.h"
#include "workspace/editorstate.h"

#include <QJsonArray>
#include <QObject>
#include <QTimer>

#include <optional>

class MainWindow;

// Keeps the open form's unsaved edits in a draft file of the signed-in account, so a crash loses
// at most the last second or so, and offers a kept draft when its form is opened again.
class FormDrafts : public QObject {
    Q_OBJECT
public:
    explicit FormDrafts(MainWindow* window);

    // Asks the service who is signed in, unless known (with the window's service call held; only
    // once the service has just answered, so a slow service is not waited for twice). Without an
    // answer no draft is read or written until a later list load or open learns it.
    void learnAccount();
    // After signing in again: the account may be another one now.
    void forgetAccount();

    // An edit: the draft is written within a second (not postponed by further typing).
    void noteChange();
    // Writes the draft now when a write is pending.
    void flush();
    // Writes the draft now when the editor holds unsaved edits, else removes it.
    void sync();
    // The user dropped the open form's edits.
    void discard();
    // A save of sent went through: the service now holds sent.
    void saved(const EditorState& sent);
    // The form just opened and reads as opened: offers its draft, or sets an unreadable one aside.
    void offer(const EditorState& opened);
    // A list loaded: the drafts of forms it no longer holds go (the open form's stays). A list
    // with an entry without an id is not trusted for this.
    void keepOnly(const QJsonArray& forms);

    // The open form's draft file; empty when no account is known.
    QString pathForOpenForm() const;

private:
    bool askToRestore(const Draft& draft, bool changedSince);
    void restore(const Draft& draft);
    void tellDamaged(const QString& setAsidePath);

    MainWindow* window;
    std::optional<DraftStore> store;
    QTimer writeTimer;
    // The service's record the open form's edits are made on.
    QByteArray baseDigest;
    bool toldWriteFailure = false;
    // The open form once its kept draft (if any) was offered or set aside: only then may its
    // file be written or removed, so a draft nobody was shown is never replaced.
    QString checkedForm;
    // The account folder checkedForm was checked in, kept over a sign-in again.
    QString checkedFolder;
};
