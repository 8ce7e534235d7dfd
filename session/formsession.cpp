#include "session/formsession.h"

#include "document/formdocument.h"
#include "document/formmerge.h"
#include "responses/answertext.h"
#include "responses/responsesreply.h"
#include "service/apiclient.h"
#include "session/formlistmodel.h"
#include "session/formprompts.h"
#include "session/servicecalls.h"

#include <QJsonValue>
#include <QStringList>

#include <algorithm>
#include <string>

using Retry = ServiceCalls::Retry;

namespace {

// How many responses answer each question of the table (column q + 1 holds question q's).
std::vector<qint64> answerCounts(const ResponseTable& table) {
    std::vector<qint64> counts(size_t(table.columnCount() - 1), 0);
    std::string scratch;
    for (int row = 0; row < table.rowCount(); ++row) {
        ResponseTable::RowReader reader(table, row);
        reader.skip(); // when it was submitted
        for (qint64& count : counts) {
            if (!reader.next(scratch).isEmpty())
                ++count;
        }
    }
    return counts;
}

// Two English sources so English needs no catalogue (see FormListModel::countLine()).
QString answeredLine(const QString& title, int answers) {
    return (answers == 1 ? FormSession::tr("“%1” has %n answer.", nullptr, answers)
                         : FormSession::tr("“%1” has %n answers.", nullptr, answers))
        .arg(title);
}

} // namespace

FormSession::FormSession(ApiClient* api, ServiceCalls* calls, FormListModel* list, QObject* parent)
    : QObject(parent), client(api), calls(calls), list(list) {
    setObjectName(QStringLiteral("formSession"));
    doc = new FormDocument(this);
    doc->setObjectName(QStringLiteral("formDocument"));
    formDrafts = new FormDrafts(doc, this, this);
    reconnect = new ReconnectSchedule(this);
    connect(reconnect, &ReconnectSchedule::retryDue, this, &FormSession::retryWhenDue);
    // The restored content is where undo starts: it must not take the draft back.
    connect(formDrafts, &FormDrafts::restored, this, [this] {
        if (history)
            history->clear();
    });
    // Undo back to what the service holds: a line saying the edits aren't saved no longer holds.
    connect(doc, &FormDocument::modifiedChanged, this, [this](bool modified) {
        if (!modified && notSavedShown) {
            notSavedShown = false;
            emit feedbackCleared();
        }
    });
    // Signed in again, perhaps as another account: its drafts are looked up anew.
    connect(calls, &ServiceCalls::signedInAgain, formDrafts, &FormDrafts::forgetAccount);
}

FormSession::~FormSession() = default;

void FormSession::setRetryIntervals(ReconnectSchedule::Intervals intervals) {
    reconnect->setIntervals(intervals);
}

QString FormSession::currentId() const {
    return doc->id();
}

bool FormSession::formIsOurs() const {
    return doc->isOpen() && confirmed;
}

void FormSession::setConfirmed(bool on) {
    confirmed = on;
    emit confirmedChanged(on);
}

bool FormSession::confirmListed() {
    if (currentId().isEmpty())
        return true;
    if (list->rowOf(currentId()) >= 0) {
        setConfirmed(true);
        return true;
    }
    doc->forget();
    setConfirmed(false);
    showFailure(
        tr("This form isn't in the account now signed in. Copy what you need, then open another "
           "form."));
    return false;
}

void FormSession::unconfirm(const QString& why) {
    setConfirmed(false);
    showFailure(why);
}

void FormSession::forget() {
    doc->forget();
}

ApiResult FormSession::whoIsSignedIn() {
    return client->me();
}

void FormSession::showFeedback(const QString& text) {
    notSavedShown = false;
    emit feedback(text, false);
}

void FormSession::showFailure(const QString& text) {
    notSavedShown = false;
    emit feedback(text, true);
}

void FormSession::tellNotSaved(const QString& text, bool failure) {
    emit feedback(text, failure);
    notSavedShown = true;
}

bool FormSession::askToRestore(const QDateTime& takenAt, bool changedSince) {
    return prompts->askRestoreDraft(takenAt, changedSince);
}

void FormSession::tellDamaged(const QString& text) {
    prompts->tellDamagedDraft(text);
}

QString FormSession::titleOrUntitled(const QString& title) {
    return title.isEmpty() ? tr("Untitled form") : title;
}

QString FormSession::shownTitle() const {
    return titleOrUntitled(doc->content().title);
}

void FormSession::openForm(const QString& id) {
    if (calls->underWay())
        return;
    bool saved = false;
    if (!readyToLeaveForm(&saved))
        return;
    ServiceCallScope call(calls);
    if (!call)
        return;
    if (saved)
        emit listReloadWanted(id, true);
    else
        open(id);
}

bool FormSession::open(const QString& id) {
    formDrafts->flush();
    const ApiResult result = calls->run(Retry::No, [&] { return client->getForm(id); });
    if (!result.ok()) {
        // After a 401 the window stays as it was, with whatever form was open.
        if (result.unauthorized())
            return false;
        // An empty editor under this id would let a save wipe the stored form: nothing is open.
        doc->forget();
        emit openFailed();
        if (result.unreachable()) {
            openWhenBack = id;
            reconnect->failed();
        }
        return false;
    }
    openWhenBack.clear();

    const bool sameForm = id == currentId();
    emit aboutToReplaceContent();
    if (!sameForm) {
        emit feedbackCleared(); // feedback about another form
        removalsConfirmed.clear();
    }
    setConfirmed(true);
    doc->open(id, result.body);
    // Undo steps are about the content before: they end here.
    history->clear();
    emit opened(sameForm);
    formDrafts->offer();
    return true;
}

void FormSession::save(int publish) {
    if (!formIsOurs())
        return;
    ServiceCallScope call(calls);
    if (!call)
        return;
    saveHeld(publish, true);
}

bool FormSession::saveHeld(int publish, bool reopen) {
    if (!formIsOurs())
        return false;
    if (!confirmRemovals(publish))
        return false;
    const QString id = currentId();
    showFeedback(tr("Saving…"));

    ApiResult result;
    FormContent sent;
    // Each round sends the form on the service's latest record; a form that keeps changing
    // under a merge is given up after a few, before a merge that could not be sent.
    constexpr int kRounds = 3;
    bool settled = false;
    for (int round = 0; round < kRounds; ++round) {
        const bool last = round == kRounds - 1;
        // A service that keeps no revision: the record is compared before it is replaced.
        if (doc->revision().isEmpty()) {
            result = calls->run(Retry::No, [&] { return client->getForm(id); });
            if (currentId() != id)
                return false;
            if (!result.ok()) {
                settled = true;
                break;
            }
            if (!FormContent::fromWire(result.body).sameOnWire(doc->base())) {
                if (last)
                    break;
                if (!takeChangesFrom(result.body))
                    return false;
                continue;
            }
        }
        sent = doc->content();
        const QString title = titleOrUntitled(sent.title);
        result = calls->run(Retry::No, [&] {
            return client->saveForm(id, title, sent.description, sent.fieldsToWire(), publish,
                                    doc->revision());
        });
        // Also after signing in again as an account that doesn't have this form.
        if (currentId() != id)
            return false;
        settled = !result.changedElsewhere();
        if (settled || last)
            break;
        const QJsonValue current = result.body.value(QLatin1String("form"));
        if (!current.isObject()) {
            // No record to merge with: the next round fetches it and compares, as with a
            // service that keeps no revisions, rather than sending the stale revision again.
            doc->setRevision(QString());
            continue;
        }
        if (!takeChangesFrom(current.toObject()))
            return false;
    }
    // The service answered, whatever it said: no longer offline.
    if (!result.unreachable())
        serviceIsBack();
    if (!settled) {
        tellNotSaved(tr("Not saved: the form keeps changing on the service. Your edits are kept; "
                        "save again in a moment."),
                     true);
        return false;
    }
    if (result.unreachable()) {
        waitForService(publish);
        return false;
    }
    if (!result.ok()) {
        const QString detail = result.detail();
        tellNotSaved(detail.isEmpty() ? tr("Couldn't save. Check your connection and try again.")
                                      : detail,
                     true);
        return false;
    }

    showFeedback(publish == 1 ? tr("Published") : publish >= 0 ? tr("Unpublished") : tr("Saved"));
    // An edit that still reached the editor during the call (a screen reader's action is not
    // an input event the hold sees) stays marked unsaved.
    doc->markSaved(sent);
    doc->setRevision(revisionOf(result.body));
    doc->setPublication(result.body.value(QLatin1String("published")).toBool(),
                        result.body.value(QLatin1String("token")).toString());
    formDrafts->saved();
    if (reopen)
        emit listReloadWanted(id, true);
    return true;
}

bool FormSession::takeChangesFrom(const QJsonObject& record) {
    const FormContent theirs = FormContent::fromWire(record);
    const FormMerge merge(doc->base(), doc->content(), theirs);
    FormContent merged = merge.merged();
    if (!merge.conflicts().isEmpty()) {
        const std::optional<QList<MergeChoice>> choices =
            prompts->resolveConflicts(merge.conflicts());
        if (!choices) {
            serviceIsBack(); // it answered; the save is off
            tellNotSaved(tr("Not saved: the form changed on the service. Your edits are kept."),
                         true);
            return false;
        }
        merged = merge.resolved(*choices);
    }
    // On screen before it is sent, and one undo step; the user stays at the same question, which
    // may have moved.
    emit aboutToReplaceContent();
    history->replaceContent(merged, tr("merging changes made elsewhere"));
    emit contentReplaced();
    doc->setBase(theirs);
    doc->setRevision(revisionOf(record));
    doc->setPublication(theirs.published, record.value(QLatin1String("token")).toString());
    return true;
}

bool FormSession::confirmRemovals(int publish) {
    const QString id = currentId();
    const qint64 responses = list->responseCount(id);
    if (responses <= 0)
        return true;
    QSet<QString> kept;
    for (const QuestionContent& question : doc->content().questions)
        kept.insert(question.id);
    QJsonArray removed;
    for (const QuestionContent& question : doc->base().questions) {
        if (!kept.contains(question.id) && !removalsConfirmed.contains(question.id))
            removed.append(question.toWire());
    }
    if (removed.isEmpty())
        return true;

    const ApiResult result = calls->run(Retry::No, [&] { return client->responses(id); });
    if (currentId() != id || result.unauthorized())
        return false;
    // The save could not go through either: it waits, and asks once the service is back.
    if (result.unreachable()) {
        waitForService(publish);
        return false;
    }
    serviceIsBack();
    const std::optional<ResponseTable> table =
        result.ok() ? takeResponsesReply(result.raw, removed) : std::nullopt;

    QString question;
    if (!table) {
        // Not counted per question: said for the form as a whole.
        const int n = FormListModel::pluralCount(responses);
        question = n == 1 ? tr("The removed questions may have answers: this form has %n response. "
                               "Saving removes the questions and their answers stop showing. Save "
                               "anyway?",
                               nullptr, n)
                          : tr("The removed questions may have answers: this form has %n "
                               "responses. Saving removes the questions and their answers stop "
                               "showing. Save anyway?",
                               nullptr, n);
    } else {
        const std::vector<qint64> counts = answerCounts(*table);
        QStringList answered;
        for (int q = 0; q < removed.size(); ++q) {
            if (counts[size_t(q)] > 0)
                answered << answeredLine(questionTitle(removed[q].toObject()),
                                         FormListModel::pluralCount(counts[size_t(q)]));
        }
        if (answered.isEmpty()) {
            for (const QJsonValue& gone : std::as_const(removed))
                removalsConfirmed.insert(gone.toObject().value(QLatin1String("id")).toString());
            return true;
        }
        question = answered.size() == 1
                       ? answered.first() + QLatin1Char(' ') +
                             tr("Saving removes the question and its answers stop showing. Save "
                                "anyway?")
                       : tr("You removed questions that have answers:") + QLatin1Char('\n') +
                             answered.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                             tr("Saving removes them and their answers stop showing. Save anyway?");
    }

    if (!prompts->confirmRemovals(question) || currentId() != id) {
        tellNotSaved(tr("Not saved. Your edits are kept."), false);
        return false;
    }
    for (const QJsonValue& gone : std::as_const(removed))
        removalsConfirmed.insert(gone.toObject().value(QLatin1String("id")).toString());
    return true;
}

bool FormSession::hasUnsavedEdits() const {
    return doc->isModified();
}

bool FormSession::readyToLeaveForm(bool* saved) {
    if (pendingPublish) {
        if (saved)
            *saved = false;
        return settlePendingSave();
    }
    return settleUnsavedEdits(saved);
}

bool FormSession::settleUnsavedEdits(bool* saved) {
    if (saved)
        *saved = false;
    // Whatever is answered, the edits are on disk first (or their stale draft gone).
    formDrafts->sync();
    if (!hasUnsavedEdits())
        return true;
    switch (prompts->askUnsavedEdits(shownTitle())) {
    case FormPrompts::Unsaved::Save: {
        ServiceCallScope call(calls);
        if (!call || !saveHeld(-1, false))
            return false;
        if (saved)
            *saved = true;
        return true;
    }
    case FormPrompts::Unsaved::Discard:
        formDrafts->discard();
        return true;
    case FormPrompts::Unsaved::Cancel:
        break;
    }
    return false;
}

void FormSession::waitForService(int publish) {
    // A publish asked for while offline is not forgotten by a plain save after it.
    if (!pendingPublish || publish >= 0)
        pendingPublish = publish;
    tellNotSaved(tr("Offline — your changes are kept and will be saved when the service is back."),
                 true);
    setOffline(true);
    reconnect->failed();
}

void FormSession::setOffline(bool offline) {
    emit offlineChanged(offline);
    noteWaiting();
}

void FormSession::noteWaiting() {
    QStringList ids;
    for (const KeptSave& kept : keptSaves)
        ids << kept.id;
    if (pendingPublish)
        ids << currentId();
    emit waitingChanged(ids);
}

void FormSession::serviceIsBack() {
    pendingPublish.reset();
    setOffline(false);
    if (keptSaves.empty() && openWhenBack.isEmpty())
        reconnect->reset();
}

void FormSession::retryWhenDue() {
    const bool reopen = !openWhenBack.isEmpty() && !doc->isOpen();
    if (!pendingPublish && keptSaves.empty() && !reopen) {
        reconnect->reset();
        return;
    }
    // Never in the middle of another call or of a question to the user.
    if (calls->underWay() || prompts->asking()) {
        reconnect->failed();
        return;
    }
    ServiceCallScope call(calls);
    if (!call) {
        reconnect->failed();
        return;
    }
    while (!keptSaves.empty()) {
        if (!sendKeptSave())
            return;
    }
    if (reopen) {
        // The pane that couldn't open the form opens it now, unless the user went elsewhere.
        const QString id = openWhenBack;
        if (!open(id) || !pendingPublish)
            return;
    }
    if (!pendingPublish)
        return;
    if (!formIsOurs()) {
        serviceIsBack();
        return;
    }
    saveHeld(*pendingPublish, true);
}

bool FormSession::sendKeptSave() {
    const KeptSave kept = keptSaves.front();
    const QString title = titleOrUntitled(kept.content.title);
    ApiResult result;
    bool changedThere = false;
    if (kept.revision.isEmpty()) {
        result = calls->run(Retry::No, [&] { return client->getForm(kept.id); });
        changedThere = result.ok() && !FormContent::fromWire(result.body).sameOnWire(kept.base);
    }
    if (!kept.revision.isEmpty() || (result.ok() && !changedThere)) {
        result = calls->run(Retry::No, [&] {
            return client->saveForm(kept.id, title, kept.content.description,
                                    kept.content.fieldsToWire(), kept.publish, kept.revision);
        });
    }
    if (result.unreachable()) {
        reconnect->failed();
        return false;
    }
    keptSaves.erase(keptSaves.begin());
    noteWaiting();
    if (!pendingPublish && keptSaves.empty())
        reconnect->reset();
    if (changedThere || result.changedElsewhere()) {
        showFailure(tr("“%1” changed on the service meanwhile and was not saved. Open it to "
                       "merge your edits, kept in its draft.")
                        .arg(title));
    } else if (result.ok()) {
        showFeedback(tr("Saved “%1”").arg(title));
        emit listReloadWanted(currentId(), false);
    } else {
        showFailure(tr("Couldn't save “%1”. Your edits are kept in its draft.").arg(title));
    }
    return true;
}

bool FormSession::settlePendingSave() {
    switch (prompts->askWaitingSave(shownTitle())) {
    case FormPrompts::Waiting::SaveWhenBack: {
        // The draft on disk stays as well, should the service never take it.
        formDrafts->flush();
        // A newer waiting save of the same form replaces its older one.
        const QString id = currentId();
        keptSaves.erase(std::remove_if(keptSaves.begin(), keptSaves.end(),
                                       [&id](const KeptSave& s) { return s.id == id; }),
                        keptSaves.end());
        keptSaves.push_back(
            KeptSave{id, doc->content(), doc->base(), doc->revision(), *pendingPublish});
        pendingPublish.reset();
        setOffline(false);
        reconnect->failed();
        return true;
    }
    case FormPrompts::Waiting::Discard:
        formDrafts->discard();
        pendingPublish.reset();
        setOffline(false);
        if (keptSaves.empty())
            reconnect->reset();
        return true;
    case FormPrompts::Waiting::Cancel:
        break;
    }
    return false;
}

bool FormSession::readyToQuit() {
    if (leftToDrafts)
        return true;
    const int waiting = int(keptSaves.size()) + (pendingPublish ? 1 : 0);
    if (waiting == 0)
        return settleUnsavedEdits(nullptr);
    if (!prompts->askStopWaiting(waiting))
        return false;
    const bool openFormWaits = pendingPublish.has_value();
    formDrafts->flush();
    keptSaves.clear();
    serviceIsBack();
    if (!openFormWaits)
        return settleUnsavedEdits(nullptr);
    // The open form's edits stay in its draft: nothing more to ask before the window goes.
    leftToDrafts = true;
    return true;
}
