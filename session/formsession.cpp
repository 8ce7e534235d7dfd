#include "session/formsession.h"

#include "document/changestaken.h"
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

// How often an open form is looked at for changes made elsewhere while the window is in front.
constexpr std::chrono::milliseconds kWatchEvery(15000);
// How long what the service last said of the open form counts as fresh.
constexpr std::chrono::milliseconds kFreshFor(5000);

// "Saved, with 2 changes made elsewhere: question 2's text, question 5 required". Two English
// sources so English needs no catalogue (see FormListModel::countLine()).
QString withChangesTaken(const QString& done, const QStringList& taken) {
    if (taken.isEmpty())
        return done;
    const int n = int(taken.size());
    return (n == 1 ? FormSession::tr("%1, with %n change made elsewhere: %2", nullptr, n)
                   : FormSession::tr("%1, with %n changes made elsewhere: %2", nullptr, n))
        .arg(done, taken.join(FormSession::tr(", ")));
}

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
    watch = new QTimer(this);
    watch->setInterval(kWatchEvery);
    connect(watch, &QTimer::timeout, this, &FormSession::lookForChanges);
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
    // The form being saved is left once its save has answered.
    if (saving) {
        openAfterSave = id;
        return;
    }
    whenReadyToLeave([this, id](bool) { open(id); });
}

void FormSession::open(const QString& id) {
    formDrafts->flush();
    if (opening)
        opening->cancel();
    openingFor = id;
    opening = calls->run(
        Retry::No, this, [this, id] { return client->getForm(id); },
        [this, id](const ApiResult& result) {
            opening = nullptr;
            if (!result.ok()) {
                // After a 401 the window stays as it was, with whatever form
                // was open.
                if (result.unauthorized()) {
                    emit openDropped();
                    return;
                }
                // An empty editor under this id would let a save wipe the
                // stored form: nothing is open.
                doc->forget();
                emit openFailed();
                if (result.unreachable()) {
                    openWhenBack = id;
                    reconnect->failed();
                }
                return;
            }
            openWhenBack.clear();
            take(id, result.body);
        });
}

QString FormSession::openingId() const {
    if (!openAfterSave.isEmpty())
        return openAfterSave;
    return opening ? openingFor : QString();
}

void FormSession::openRecord(const QString& id, const QJsonObject& record) {
    // The form being saved is left once its save has answered.
    if (saving) {
        whenSaved.push_back([this, id, record](bool) { openRecord(id, record); });
        return;
    }
    formDrafts->flush();
    if (opening)
        opening->cancel();
    take(id, record);
}

void FormSession::take(const QString& id, const QJsonObject& record) {
    const bool sameForm = id == currentId();
    // Typed while the other form was on its way: kept in the draft of the form left.
    if (!sameForm)
        formDrafts->flush();
    emit aboutToReplaceContent();
    if (!sameForm) {
        emit feedbackCleared(); // feedback about another form
        removalsConfirmed.clear();
    }
    if (looking)
        looking->cancel();
    seenRevision.clear();
    seenRecord = QJsonObject();
    if (!liveConflicts.isEmpty()) {
        liveConflicts.clear();
        emit changedThereChanged();
    }
    setConfirmed(true);
    heardOfForm.start();
    doc->open(id, record);
    // Undo steps are about the content before: they end here.
    history->clear();
    emit opened(sameForm);
    formDrafts->offer();
}

void FormSession::save(int publish) {
    if (!formIsOurs())
        return;
    if (saving) {
        // A publish asked for meanwhile is not forgotten by a plain save after it.
        if (!saveAfter || publish >= 0)
            saveAfter = publish;
        return;
    }
    startSave(publish, nullptr);
}

void FormSession::startSave(int publish, const std::function<void(bool)>& done) {
    if (done)
        whenSaved.push_back(done);
    if (saving)
        return;
    saving = true;
    emit savingChanged(true);
    taken.clear();
    if (looking)
        looking->cancel();
    const QString id = currentId();
    confirmRemovals(publish, [this, id, publish](bool go) {
        if (!go || currentId() != id) {
            endSave(false);
            return;
        }
        showFeedback(tr("Saving…"));
        saveRound(id, publish, 0);
    });
}

namespace {

// Each round sends the form on the service's latest record; a form that keeps changing under a
// merge is given up after a few, before a merge that could not be sent.
constexpr int kSaveRounds = 3;

} // namespace

void FormSession::saveRound(const QString& id, int publish, int round) {
    // A service that keeps no revision: the record is compared before it is replaced.
    if (!doc->revision().isEmpty()) {
        sendSave(id, publish, round);
        return;
    }
    calls->run(
        Retry::No, this, [this, id] { return client->getForm(id); },
        [this, id, publish, round](const ApiResult& result) {
            if (currentId() != id) {
                endSave(false);
                return;
            }
            if (!result.ok()) {
                finishSave(publish, result, true, FormContent());
                return;
            }
            if (FormContent::fromWire(result.body).sameOnWire(doc->base())) {
                sendSave(id, publish, round);
                return;
            }
            if (round == kSaveRounds - 1) {
                finishSave(publish, result, false, FormContent());
                return;
            }
            if (!takeChangesFrom(result.body)) {
                endSave(false);
                return;
            }
            saveRound(id, publish, round + 1);
        });
}

void FormSession::sendSave(const QString& id, int publish, int round) {
    const FormContent sent = doc->content();
    const QString title = titleOrUntitled(sent.title);
    const QString revision = doc->revision();
    calls->run(
        Retry::No, this,
        [this, id, title, sent, publish, revision] {
            return client->saveForm(id, title, sent.description, sent.fieldsToWire(), publish,
                                    revision);
        },
        [this, id, publish, round, sent](const ApiResult& result) {
            // Also after signing in again as an account that doesn't have this form.
            if (currentId() != id) {
                endSave(false);
                return;
            }
            const bool last = round == kSaveRounds - 1;
            if (!result.changedElsewhere() || last) {
                finishSave(publish, result, !result.changedElsewhere(), sent);
                return;
            }
            const QJsonValue current = result.body.value(QLatin1String("form"));
            if (!current.isObject()) {
                // No record to merge with: the next round fetches it and compares, as with a
                // service that keeps no revisions, rather than sending the stale revision again.
                doc->setRevision(QString());
            } else if (!takeChangesFrom(current.toObject())) {
                endSave(false);
                return;
            }
            saveRound(id, publish, round + 1);
        });
}

void FormSession::finishSave(int publish, const ApiResult& result, bool settled,
                             const FormContent& sent) {
    // The service answered, whatever it said: no longer offline.
    if (!result.unreachable())
        serviceIsBack();
    if (!settled) {
        tellNotSaved(tr("Not saved: the form keeps changing on the service. Your edits are kept; "
                        "save again in a moment."),
                     true);
        endSave(false);
        return;
    }
    if (result.unreachable()) {
        waitForService(publish);
        endSave(false);
        return;
    }
    if (!result.ok()) {
        const QString detail = result.detail();
        tellNotSaved(detail.isEmpty() ? tr("Couldn't save. Check your connection and try again.")
                                      : detail,
                     true);
        endSave(false);
        return;
    }

    showFeedback(withChangesTaken(publish == 1   ? tr("Published")
                                  : publish >= 0 ? tr("Unpublished")
                                                 : tr("Saved"),
                                  taken));
    // The reply is the record as stored: it is the new base, with no fetch after it. Edits made
    // while the save was under way stay unsaved.
    doc->markSaved(sent);
    // Saved, the history starts anew; edits made while the save was under way keep their steps.
    if (doc->content() == sent)
        history->clear();
    const FormContent stored = FormContent::fromWire(result.body);
    if (!stored.sameOnWire(sent))
        doc->setBase(stored);
    // An empty title went as "Untitled form": the editor shows the title stored, unless typed
    // in meanwhile.
    if (sent.title.isEmpty() && doc->content().title.isEmpty())
        doc->setText(FormDocument::Text::Title, -1, stored.title);
    doc->setRevision(revisionOf(result.body));
    heardOfForm.start();
    doc->setPublication(result.body.value(QLatin1String("published")).toBool(),
                        result.body.value(QLatin1String("token")).toString());
    formDrafts->saved();
    QJsonObject row = result.body;
    row.insert(QStringLiteral("id"), currentId());
    list->takeRecord(row);
    // Whatever the service held that conflicted is settled by this save.
    seenRevision.clear();
    seenRecord = QJsonObject();
    if (!liveConflicts.isEmpty()) {
        liveConflicts.clear();
        emit changedThereChanged();
    }
    endSave(true);
}

void FormSession::endSave(bool ok) {
    saving = false;
    emit savingChanged(false);
    const auto done = std::exchange(whenSaved, {});
    for (const auto& then : done)
        then(ok);
    if (saving)
        return;
    if (const std::optional<int> again = std::exchange(saveAfter, std::nullopt);
        again && formIsOurs() && (hasUnsavedEdits() || *again != -1)) {
        save(*again);
        return;
    }
    if (const QString id = std::exchange(openAfterSave, QString()); !id.isEmpty())
        openForm(id);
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
    taken << changesTaken(doc->base(), doc->content(), theirs, merged);
    // On screen before it is sent, and one undo step; the user stays at the same question, which
    // may have moved.
    replaceContent(merged, tr("merging changes made elsewhere"));
    baseOn(record, theirs);
    return true;
}

void FormSession::replaceContent(const FormContent& content, const QString& what) {
    if (content == doc->content())
        return;
    emit aboutToReplaceContent();
    history->replaceContent(content, what);
    emit contentReplaced();
}

void FormSession::baseOn(const QJsonObject& record, const FormContent& theirs) {
    doc->setBase(theirs);
    doc->setRevision(revisionOf(record));
    doc->setPublication(theirs.published, record.value(QLatin1String("token")).toString());
}

void FormSession::setWatching(bool on) {
    watching = on;
    if (!on) {
        watch->stop();
        if (looking)
            looking->cancel();
        return;
    }
    watch->start();
    // Back from another window: looked at once, unless the service spoke of the form a moment
    // ago (the window's own question box closing, say).
    if (!heardOfForm.isValid() || heardOfForm.elapsed() > kFreshFor.count())
        lookForChanges();
}

void FormSession::setWatchInterval(std::chrono::milliseconds interval) {
    watch->setInterval(interval);
}

void FormSession::lookForChanges() {
    // A service that keeps no revisions can't say "unchanged": it is not asked every so often.
    // While it can't be reached, the offline schedule does the asking.
    if (!watching || !formIsOurs() || doc->revision().isEmpty() || saving || opening || looking ||
        sendingKept || pendingPublish || offlineShown || prompts->asking())
        return;
    const QString id = currentId();
    const QString revision = seenRevision.isEmpty() ? doc->revision() : seenRevision;
    looking = calls->run(
        Retry::No, this, [this, id, revision] { return client->getFormIfChanged(id, revision); },
        [this, id](const ApiResult& result) {
            looking = nullptr;
            if (result.ok() && currentId() == id)
                heardOfForm.start();
            // Moved on meanwhile: a save or another form has the last word.
            if (currentId() != id || saving || !result.ok() || result.unchanged())
                return;
            takeChangesLive(result.body);
        });
}

void FormSession::takeChangesLive(const QJsonObject& record) {
    const QString revision = revisionOf(record);
    if (revision.isEmpty() || revision == doc->revision())
        return;
    const FormContent theirs = FormContent::fromWire(record);
    const FormMerge merge(doc->base(), doc->content(), theirs);
    const FormContent merged = merge.merged();
    const QStringList brought = changesTaken(doc->base(), doc->content(), theirs, merged);
    replaceContent(merged, tr("changes made elsewhere"));
    if (merge.conflicts().isEmpty()) {
        baseOn(record, theirs);
        seenRevision.clear();
        seenRecord = QJsonObject();
        if (!liveConflicts.isEmpty()) {
            liveConflicts.clear();
            emit changedThereChanged();
        }
        const int n = int(brought.size());
        if (n > 0)
            showFeedback((n == 1 ? tr("Updated with %n change made elsewhere: %1", nullptr, n)
                                 : tr("Updated with %n changes made elsewhere: %1", nullptr, n))
                             .arg(brought.join(tr(", "))));
        return;
    }
    // The base stays: a save still meets the service's record, and asks about what is open then.
    seenRevision = revision;
    seenRecord = record;
    liveConflicts = merge.conflicts();
    emit changedThereChanged();
}

void FormSession::settleChangedThere(bool useTheirs) {
    if (liveConflicts.isEmpty() || seenRecord.isEmpty())
        return;
    const FormContent theirs = FormContent::fromWire(seenRecord);
    const FormMerge merge(doc->base(), doc->content(), theirs);
    QList<MergeChoice> choices;
    for (int i = 0; i < merge.conflicts().size(); ++i)
        choices << (useTheirs ? MergeChoice::Theirs : MergeChoice::Mine);
    replaceContent(merge.resolved(choices), useTheirs ? tr("using the service's version")
                                                      : tr("merging changes made elsewhere"));
    // Either way the service's record is now what the edits here are measured against: a save
    // sends the answer.
    baseOn(seenRecord, theirs);
    seenRevision.clear();
    seenRecord = QJsonObject();
    liveConflicts.clear();
    emit changedThereChanged();
}

void FormSession::confirmRemovals(int publish, const std::function<void(bool)>& go) {
    const QString id = currentId();
    const qint64 responses = list->responseCount(id);
    if (responses <= 0) {
        go(true);
        return;
    }
    QSet<QString> kept;
    for (const QuestionContent& question : doc->content().questions)
        kept.insert(question.id);
    QJsonArray removed;
    for (const QuestionContent& question : doc->base().questions) {
        if (!kept.contains(question.id) && !removalsConfirmed.contains(question.id))
            removed.append(question.toWire());
    }
    if (removed.isEmpty()) {
        go(true);
        return;
    }
    calls->run(
        Retry::No, this, [this, id] { return client->responses(id); },
        [this, id, publish, removed, go](const ApiResult& result) {
            askAboutRemovals(id, publish, removed, result, go);
        });
}

void FormSession::askAboutRemovals(const QString& id, int publish, const QJsonArray& removed,
                                   const ApiResult& result, const std::function<void(bool)>& go) {
    if (currentId() != id || result.unauthorized()) {
        go(false);
        return;
    }
    // The save could not go through either: it waits, and asks once the service is back.
    if (result.unreachable()) {
        waitForService(publish);
        go(false);
        return;
    }
    serviceIsBack();
    const std::optional<ResponseTable> table =
        result.ok() ? takeResponsesReply(result.raw, removed) : std::nullopt;
    const qint64 responses = list->responseCount(id);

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
            go(true);
            return;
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
        go(false);
        return;
    }
    for (const QJsonValue& gone : std::as_const(removed))
        removalsConfirmed.insert(gone.toObject().value(QLatin1String("id")).toString());
    go(true);
}

bool FormSession::hasUnsavedEdits() const {
    return doc->isModified();
}

void FormSession::whenReadyToLeave(const std::function<void(bool saved)>& go) {
    // Left once the save has answered: it may have failed, and its edits are asked about then.
    if (saving) {
        whenSaved.push_back([this, go](bool) { whenReadyToLeave(go); });
        return;
    }
    if (pendingPublish) {
        if (settlePendingSave())
            go(false);
        return;
    }
    settleUnsavedEdits(go);
}

void FormSession::settleUnsavedEdits(const std::function<void(bool saved)>& go) {
    // Whatever is answered, the edits are on disk first (or their stale draft gone).
    formDrafts->sync();
    if (!hasUnsavedEdits()) {
        go(false);
        return;
    }
    switch (prompts->askUnsavedEdits(shownTitle())) {
    case FormPrompts::Unsaved::Save:
        if (formIsOurs())
            startSave(-1, [go](bool ok) {
                if (ok)
                    go(true);
            });
        return;
    case FormPrompts::Unsaved::Discard:
        formDrafts->discard();
        go(false);
        return;
    case FormPrompts::Unsaved::Cancel:
        return;
    }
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
    // Said once: each retry that still finds the service away says nothing new.
    if (offline != offlineShown) {
        offlineShown = offline;
        emit offlineChanged(offline);
    }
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
    // Never beside a save or open of the user's, nor behind a question to the user.
    if (sendingKept || saving || opening || prompts->asking()) {
        reconnect->failed();
        return;
    }
    sendKeptSaves();
}

void FormSession::sendKeptSaves() {
    if (keptSaves.empty()) {
        afterKeptSaves();
        return;
    }
    sendingKept = true;
    const KeptSave kept = keptSaves.front();
    const QString title = titleOrUntitled(kept.content.title);
    const auto answered = [this, kept, title](const ApiResult& result, bool changedThere) {
        if (result.unreachable()) {
            sendingKept = false;
            reconnect->failed();
            return;
        }
        // The one sent, unless a newer waiting save of that form replaced it meanwhile.
        if (!keptSaves.empty() && keptSaves.front().id == kept.id &&
            keptSaves.front().content == kept.content)
            keptSaves.erase(keptSaves.begin());
        noteWaiting();
        if (changedThere || result.changedElsewhere()) {
            showFailure(tr("“%1” changed on the service meanwhile and was not saved. Open it to "
                           "merge your edits, kept in its draft.")
                            .arg(title));
        } else if (result.ok()) {
            showFeedback(tr("Saved “%1”").arg(title));
            QJsonObject row = result.body;
            row.insert(QStringLiteral("id"), kept.id);
            list->takeRecord(row);
        } else {
            showFailure(tr("Couldn't save “%1”. Your edits are kept in its draft.").arg(title));
        }
        sendKeptSaves();
    };
    const auto send = [this, kept, title, answered] {
        calls->run(
            Retry::No, this,
            [this, kept, title] {
                return client->saveForm(kept.id, title, kept.content.description,
                                        kept.content.fieldsToWire(), kept.publish, kept.revision);
            },
            [answered](const ApiResult& result) { answered(result, false); });
    };
    if (!kept.revision.isEmpty()) {
        send();
        return;
    }
    calls->run(
        Retry::No, this, [this, kept] { return client->getForm(kept.id); },
        [kept, send, answered](const ApiResult& result) {
            if (result.ok() && FormContent::fromWire(result.body).sameOnWire(kept.base))
                send();
            else
                answered(result, result.ok());
        });
}

void FormSession::afterKeptSaves() {
    sendingKept = false;
    if (!pendingPublish && openWhenBack.isEmpty())
        reconnect->reset();
    if (!openWhenBack.isEmpty() && !doc->isOpen()) {
        // The pane that couldn't open the form opens it now, unless the user went elsewhere.
        open(openWhenBack);
        return;
    }
    if (!pendingPublish)
        return;
    if (!formIsOurs()) {
        serviceIsBack();
        return;
    }
    startSave(*pendingPublish, nullptr);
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

void FormSession::whenReadyToQuit(const std::function<void()>& go) {
    const auto thenGo = [go](bool) { go(); };
    if (leftToDrafts) {
        go();
        return;
    }
    const int waiting = int(keptSaves.size()) + (pendingPublish ? 1 : 0);
    if (waiting == 0) {
        settleUnsavedEdits(thenGo);
        return;
    }
    if (!prompts->askStopWaiting(waiting))
        return;
    const bool openFormWaits = pendingPublish.has_value();
    formDrafts->flush();
    keptSaves.clear();
    serviceIsBack();
    if (!openFormWaits) {
        settleUnsavedEdits(thenGo);
        return;
    }
    // The open form's edits stay in its draft: nothing more to ask before the window goes.
    leftToDrafts = true;
    go();
}
