#pragma once

#include "document/formcontent.h"
#include "document/formmerge.h"
#include "service/apiresult.h"
#include "service/reconnectschedule.h"
#include "session/formdrafts.h"

#include <QElapsedTimer>
#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <vector>

class ApiCall;
class ApiClient;
class FormDocument;
class FormHistory;
class FormListModel;
class FormPrompts;
class ServiceCalls;

// The life of the open form: opening it, saving and publishing it, merging what changed on the
// service meanwhile, asking before answered questions are dropped, saves that wait while the
// service can't be reached, and the drafts of unsaved edits. It owns the FormDocument. It asks the
// user through FormPrompts and tells the rest through its signals; it never shows a widget.
class FormSession : public QObject, private FormDrafts::Host {
    Q_OBJECT
public:
    FormSession(ApiClient* api, ServiceCalls* calls, FormListModel* list, QObject* parent);
    ~FormSession() override;

    // Both are needed before anything is opened; they outlive the session.
    void setPrompts(FormPrompts* prompts) { this->prompts = prompts; }
    void setHistory(FormHistory* history) { this->history = history; }

    ApiClient* api() const { return client; }
    FormDocument* document() const { return doc; }
    FormListModel* listModel() const { return list; }
    FormDrafts* drafts() const { return formDrafts; }
    // The open form's id; empty when none is open.
    QString currentId() const;
    // A form is open and known to be the signed-in account's: only then is anything sent for it.
    bool formIsOurs() const override;
    // Whether the open form is known to be the signed-in account's (its actions are on).
    bool isConfirmed() const { return confirmed; }
    void setConfirmed(bool confirmed);
    // Whether the open form is in the list now loaded: then it is confirmed; otherwise it stops
    // being open (its text stays) and the feedback says why.
    bool confirmListed();
    // Nothing is sent for the open form until a list shows it is this account's.
    void unconfirm(const QString& why);
    // Closes the open form (deleted, or not to be shown any more).
    void forget();

    // Opens form id for the user: once a save under way has ended, and after asking about the
    // open form's edits (saved on the way when the user says so).
    void openForm(const QString& id);
    // Opens form id; an open still under way is dropped for it. After a failure other than a
    // 401 nothing is open (openFailed).
    void open(const QString& id);
    // Opens form id from the record the service just answered with (a form made or copied): no
    // fetch.
    void openRecord(const QString& id, const QJsonObject& record);
    // Saves the open form; publish as for ApiClient::saveForm. The document goes as it is now:
    // edits made while the save is under way stay unsaved and go with the next one. A save asked
    // for while one is under way follows it. On failure every edit stays, and so do the
    // published state and the link. A form changed on the service since it was opened or saved
    // is merged first, never overwritten; a service that can't be reached leaves the save
    // waiting, tried again on its own.
    void save(int publish);
    // A save of the open form is under way.
    bool isSaving() const { return saving; }
    // The form being opened, or waiting to be opened once a save has ended; empty when none.
    QString openingId() const;

    bool hasUnsavedEdits() const;
    // Before the open form is left: waits for a save under way, then asks about a waiting save
    // or unsaved edits. go runs once the caller may go on (saved: the edits were saved on the
    // way); never when the user chose to stay or the save on the way failed.
    void whenReadyToLeave(const std::function<void(bool saved)>& go);
    // Before the window closes or the account signs out: waiting saves can wait no longer, so
    // the user is asked (their drafts stay), then about unsaved edits as ever; go runs when the
    // window may go.
    void whenReadyToQuit(const std::function<void()>& go);
    // The user chose to leave waiting edits in their drafts: the window goes without asking more.
    bool leftInDrafts() const { return leftToDrafts; }
    // A save of the open form waits for the service.
    bool saveWaits() const { return pendingPublish.has_value(); }
    // When a waiting save is tried again.
    void setRetryIntervals(ReconnectSchedule::Intervals intervals);

    // The open form's title as the user sees it; "Untitled form" when empty.
    QString shownTitle() const;
    // What a form of that title is called on screen and saved as.
    static QString titleOrUntitled(const QString& title);

    // Whether the window is in front (active, not minimized): only then does the session ask the
    // service every so often whether the open form changed elsewhere, and at once when it comes
    // to the front again.
    void setWatching(bool watching);
    void setWatchInterval(std::chrono::milliseconds interval);
    // What changed on the service and conflicts with the unsaved edits here, after a look at the
    // service found it; empty when nothing does.
    const QList<MergeConflict>& changedThere() const { return liveConflicts; }
    // The user's answer to changedThere(): the service's values (true) or the edits here, kept.
    void settleChangedThere(bool useTheirs);

    void clearFeedback() { emit feedbackCleared(); }
    // What an action on the open form did, for the feedback line.
    void tell(const QString& text, bool failure = false) { emit feedback(text, failure); }
    // The service answered: whatever waited for it no longer does.
    void serviceIsBack();

signals:
    // What the user is doing in the editor is about to be replaced (a re-open or a merge).
    void aboutToReplaceContent();
    // A merge replaced the content: the user goes on where they were.
    void contentReplaced();
    // A form was opened into the document; sameForm: the one that was already open.
    void opened(bool sameForm);
    // Opening failed: nothing is open.
    void openFailed();
    // Opening was refused (the sign-in expired): the form that was open, if any, stays.
    void openDropped();
    // What the last action did, for the feedback line; failure: in the danger tone.
    void feedback(const QString& text, bool failure);
    void feedbackCleared();
    // A save of the open form waits for the service (true), or no longer does.
    void offlineChanged(bool offline);
    // The forms whose saves wait for the service (the open form's included).
    void waitingChanged(const QStringList& ids);
    // A save of the open form started (true) or ended.
    void savingChanged(bool saving);
    // What changed on the service and conflicts with the edits here (changedThere()) changed.
    void changedThereChanged();
    // Whether the open form is known to be the signed-in account's changed.
    void confirmedChanged(bool confirmed);

private:
    // FormDrafts::Host.
    void showFeedback(const QString& text) override;
    void showFailure(const QString& text) override;
    bool askToRestore(const QDateTime& takenAt, bool changedSince) override;
    void tellDamaged(const QString& text) override;

    // Puts a record of form id into the document.
    void take(const QString& id, const QJsonObject& record);
    // A save from its start: the removals are confirmed, then the rounds go. done (may be empty)
    // gets whether the form was saved.
    void startSave(int publish, const std::function<void(bool)>& done);
    // One round of a save: with a service that keeps no revision the record is fetched and
    // compared first; then the document goes with the revision it is based on.
    void saveRound(const QString& id, int publish, int round);
    void sendSave(const QString& id, int publish, int round);
    // The service answered the save's last round (settled: not a form that kept changing).
    void finishSave(int publish, const ApiResult& result, bool settled, const FormContent& sent);
    // The save is over; what waited for it goes on.
    void endSave(bool ok);
    // Merges the service's record of the open form, changed since its base, into the document,
    // asking the user about conflicts; false when the user cancelled.
    bool takeChangesFrom(const QJsonObject& record);
    // Asks the service whether the open form changed since it was last seen.
    void lookForChanges();
    // A record found by looking: what doesn't conflict with the edits here goes into the editor at
    // once; what does waits for the user (changedThere()).
    void takeChangesLive(const QJsonObject& record);
    // The content replaced as one undo step, the user staying where they were.
    void replaceContent(const FormContent& content, const QString& what);
    // The service's record becomes the base the edits are measured against.
    void baseOn(const QJsonObject& record, const FormContent& theirs);
    // Before a save that drops questions of a form with responses: counts each removed
    // question's answers and asks about those that have some. go gets false when the user
    // cancelled (or the save now waits for the service); removals once confirmed are not asked
    // about again.
    void confirmRemovals(int publish, const std::function<void(bool)>& go);
    void askAboutRemovals(const QString& id, int publish, const QJsonArray& removed,
                          const ApiResult& result, const std::function<void(bool)>& go);
    void settleUnsavedEdits(const std::function<void(bool saved)>& go);

    // A failed save waits for the service and is sent again on its own; one whose form was left
    // is kept and sent as it was.
    void waitForService(int publish);
    void setOffline(bool offline);
    // Says that the edits are not saved; the line goes once undo takes the form back to what
    // the service holds.
    void tellNotSaved(const QString& text, bool failure);
    // The forms whose saves wait for the service changed.
    void noteWaiting();
    void retryWhenDue();
    // Sends the waiting saves of forms the user left, one after another, then what waits for
    // the open form; stops while the service still can't be reached.
    void sendKeptSaves();
    void afterKeptSaves();
    // Before the open form is left while its save waits: Save when back, Discard or Cancel.
    bool settlePendingSave();

    ApiClient* client;
    ServiceCalls* calls;
    FormListModel* list;
    FormPrompts* prompts = nullptr;
    FormHistory* history = nullptr;
    FormDocument* doc;
    FormDrafts* formDrafts;
    ReconnectSchedule* reconnect;
    bool confirmed = true;
    QSet<QString> removalsConfirmed;
    // A save of the open form waiting for the service, with its publish argument.
    std::optional<int> pendingPublish;
    // Waiting saves of forms the user left, each sent as it was when the service is back.
    struct KeptSave {
        QString id;
        FormContent content;
        FormContent base;
        QString revision;
        int publish = -1;
    };
    std::vector<KeptSave> keptSaves;
    bool leftToDrafts = false;
    // The feedback says the edits aren't saved.
    bool notSavedShown = false;
    // A form that couldn't be opened while the service couldn't be reached: opened when it is
    // back.
    QString openWhenBack;
    // The open under way, dropped when another form is asked for.
    QPointer<ApiCall> opening;
    QString openingFor;
    bool saving = false;
    // What waits for the save under way: another save (its publish argument), the callers.
    std::optional<int> saveAfter;
    std::vector<std::function<void(bool)>> whenSaved;
    // The form to open once the save under way has ended (the last one asked for).
    QString openAfterSave;
    // The kept saves are being sent.
    bool sendingKept = false;
    bool offlineShown = false;
    // Looking for changes made elsewhere.
    QTimer* watch;
    bool watching = false;
    QPointer<ApiCall> looking;
    // Since the service last told of the open form (opened, saved, looked at).
    QElapsedTimer heardOfForm;
    // The last record seen by looking, while it conflicts with the edits here.
    QString seenRevision;
    QJsonObject seenRecord;
    QList<MergeConflict> liveConflicts;
    // What merges brought in during the save under way, told once it is saved.
    QStringList taken;
};
