#pragma once

#include "service/apiresult.h"
#include "service/draftstore.h"

#include <QJsonArray>
#include <QObject>
#include <QTimer>

#include <optional>

class FormDocument;

// Keeps the open form's unsaved edits in a draft file of the signed-in account, so a crash loses
// at most the last second or so, and offers a kept draft when its form is opened again.
class FormDrafts : public QObject {
    Q_OBJECT
public:
    // What the drafts need of the open form's session.
    class Host {
    public:
        // A form is open and known to be the signed-in account's.
        virtual bool formIsOurs() const = 0;
        virtual void showFeedback(const QString& text) = 0;
        virtual void showFailure(const QString& text) = 0;
        // A kept draft taken at takenAt: true to restore it. changedSince: the form changed on
        // the service since.
        virtual bool askToRestore(const QDateTime& takenAt, bool changedSince) = 0;
        virtual void tellDamaged(const QString& text) = 0;

    protected:
        ~Host() = default;
    };

    // Follows document's edits.
    FormDrafts(FormDocument* document, Host* host, QObject* parent);

    // Learns who is signed in, unless known (the account record is asked for once per sign-in
    // and shared). Until it is known no draft is read or written; then what waited for it (an
    // offer, a clean-up) goes on.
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
    // A save went through: the document's base is what the service now holds.
    void saved();
    // The form was just opened into the document: offers its draft, or sets an unreadable one
    // aside.
    void offer();
    // A list loaded: the drafts of forms it no longer holds go (the open form's stays). A list
    // with an entry without an id is not trusted for this.
    void keepOnly(const QJsonArray& forms);

    // The open form's draft file; empty when no account is known.
    QString pathForOpenForm() const;

signals:
    // A draft's content was put in the document: undo must not take it back.
    void restored();

private:
    void accountAnswered(const ApiResult& me);
    void restore(const Draft& draft);
    void tellDamaged(const QString& setAsidePath);

    FormDocument* document;
    Host* host;
    std::optional<DraftStore> store;
    QTimer writeTimer;
    bool toldWriteFailure = false;
    // The open form once its kept draft (if any) was offered or set aside: only then may its
    // file be written or removed, so a draft nobody was shown is never replaced.
    QString checkedForm;
    // The account folder checkedForm was checked in, kept over a sign-in again.
    QString checkedFolder;
    // What waits for the account: the form whose draft is to be offered, a list to keep the
    // drafts of.
    bool learning = false;
    QString offerWhenKnown;
    std::optional<QJsonArray> keepWhenKnown;
};
