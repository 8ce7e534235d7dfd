#include "session/formdrafts.h"

#include "document/formdocument.h"
#include "service/serviceconnection.h"
#include "service/session.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QStringList>

#include <utility>

namespace {

// How long after an edit its draft is written at the latest.
constexpr int kWriteDelayMs = 1000;

} // namespace

FormDrafts::FormDrafts(FormDocument* document, Host* host, QObject* parent)
    : QObject(parent), document(document), host(host) {
    setObjectName(QStringLiteral("formDrafts"));
    // Every edit of the open form, whatever made it.
    for (auto change : {&FormDocument::typeChanged, &FormDocument::requiredChanged,
                        &FormDocument::questionInserted, &FormDocument::questionRemoved})
        connect(document, change, this, &FormDrafts::noteChange);
    connect(document, &FormDocument::textChanged, this, &FormDrafts::noteChange);
    connect(document, &FormDocument::questionMoved, this, &FormDrafts::noteChange);
    connect(document, &FormDocument::contentReset, this, &FormDrafts::noteChange);
    writeTimer.setSingleShot(true);
    writeTimer.setInterval(kWriteDelayMs);
    connect(&writeTimer, &QTimer::timeout, this, &FormDrafts::sync);
}

void FormDrafts::learnAccount() {
    if (store || learning)
        return;
    learning = true;
    ServiceConnection::whenAccountKnown(this, [this](const ApiResult& me) { accountAnswered(me); });
}

void FormDrafts::accountAnswered(const ApiResult& me) {
    learning = false;
    if (store)
        return;
    const QString email =
        me.body.value(QLatin1String("user")).toObject().value(QLatin1String("email")).toString();
    if (me.ok() && !email.isEmpty())
        store.emplace(Session::apiBase(), email);
    if (!store) {
        // The open form's draft waits for the form's next opening, not for a later answer that
        // would ask in the middle of its editing.
        offerWhenKnown.clear();
        return;
    }
    // Signed in again as another account: the open form's draft was offered to the one before.
    if (store->folder() != checkedFolder)
        checkedForm.clear();
    if (const QString id = std::exchange(offerWhenKnown, QString());
        !id.isEmpty() && id == document->id()) {
        offer();
    } else if (checkedForm.isEmpty() && host->formIsOurs() &&
               !QFileInfo::exists(store->pathFor(document->id()))) {
        // A form opened before the account was known, with no draft to offer: its edits are
        // kept from now on.
        checkedForm = document->id();
        checkedFolder = store->folder();
        noteChange();
    }
    if (const std::optional<QJsonArray> forms = std::exchange(keepWhenKnown, std::nullopt))
        keepOnly(*forms);
}

// The flush comes first because sync needs the store. The folder is remembered so that
// learnAccount can tell whether the same account came back, in which case checkedForm stays valid.
void FormDrafts::forgetAccount() {
    flush();
    checkedFolder = store ? store->folder() : QString();
    store.reset();
}

// The first edit starts the wait and later ones join it: edits at 0 ms and 900 ms both go into the
// write at 1000 ms.
void FormDrafts::noteChange() {
    // Not restarted by each keystroke: steady typing is still written every second.
    if (store && !writeTimer.isActive())
        writeTimer.start();
}

// A running timer means an edit has not been written yet; otherwise there is nothing to do.
void FormDrafts::flush() {
    if (writeTimer.isActive())
        sync();
}

void FormDrafts::sync() {
    writeTimer.stop();
    if (!store || !host->formIsOurs() || document->id() != checkedForm)
        return;
    // Unmodified content needs no draft, and one left behind would be offered again later.
    if (!document->isModified()) {
        store->remove(document->id());
        return;
    }
    const FormContent& shown = document->content();
    const Draft draft{document->id(),    QDateTime::currentDateTimeUtc(), shown.title,
                      shown.description, document->draftFields(),         document->baseDigest()};
    if (store->write(draft)) {
        toldWriteFailure = false;
        return;
    }
    // Said once until a write succeeds again: the edits themselves are still on screen.
    if (!toldWriteFailure)
        host->showFailure(tr("Couldn't keep a copy of your unsaved changes on this computer: %1")
                              .arg(store->errorString()));
    toldWriteFailure = true;
}

// The timer is stopped first, or a pending write could bring the draft back. A file that was never
// checked for this form is not deleted.
void FormDrafts::discard() {
    writeTimer.stop();
    if (store && !document->id().isEmpty() && document->id() == checkedForm)
        store->remove(document->id());
}

// After a save the document normally counts as unmodified, so sync deletes the draft. If it is
// still modified, the draft is written again with the current base digest.
void FormDrafts::saved() {
    sync();
}

void FormDrafts::offer() {
    writeTimer.stop();
    checkedForm.clear();
    if (!host->formIsOurs())
        return;
    if (!store) {
        offerWhenKnown = document->id();
        learnAccount();
        return;
    }
    checkedFolder = store->folder();
    const QString id = document->id();
    const DraftStore::Read kept = store->read(id);
    if (kept.outcome == DraftStore::Read::Outcome::Damaged) {
        // A file that could not be moved aside stays where it is, never written over.
        if (!kept.setAsidePath.isEmpty())
            checkedForm = id;
        tellDamaged(kept.setAsidePath);
        return;
    }
    checkedForm = id;
    if (kept.outcome == DraftStore::Read::Outcome::None)
        return;
    const Draft& draft = kept.draft;
    const FormContent& opened = document->content();
    const FormContent inDraft =
        FormDocument::fromDraft(draft.title, draft.description, draft.fields);
    if (inDraft.title == opened.title && inDraft.description == opened.description &&
        inDraft.fieldsToWire() == opened.fieldsToWire())
        store->remove(id);
    else if (host->askToRestore(draft.takenAt, draft.baseDigest != document->baseDigest()))
        restore(draft);
    else
        store->remove(id);
}

void FormDrafts::restore(const Draft& draft) {
    FormContent content = FormDocument::fromDraft(draft.title, draft.description, draft.fields);
    // Published is the service's to say, not the draft's.
    content.published = document->content().published;
    // The content is replaced before restored is emitted, so its receivers find the restored form
    // in the document.
    document->resetContent(content);
    emit restored();
    host->showFeedback(tr("Unsaved changes restored. Save to keep them."));
}

void FormDrafts::tellDamaged(const QString& setAsidePath) {
    const QString text =
        setAsidePath.isEmpty()
            ? tr("The unsaved changes kept for this form couldn't be read, and the file couldn't "
                 "be moved aside. It stays at:\n%1")
                  .arg(store->pathFor(document->id()))
            : tr("The unsaved changes kept for this form couldn't be read, so they weren't "
                 "restored. The file was set aside at:\n%1")
                  .arg(setAsidePath);
    host->tellDamaged(text);
}

void FormDrafts::keepOnly(const QJsonArray& forms) {
    if (!store) {
        keepWhenKnown = forms;
        learnAccount();
        return;
    }
    QStringList ids;
    for (const QJsonValue& form : forms) {
        const QJsonValue id = form.toObject().value(QLatin1String("id"));
        if (!id.isString())
            return;
        ids.append(id.toString());
    }
    if (!document->id().isEmpty())
        ids.append(document->id());
    store->keepOnly(ids);
}

// Empty while the account is unknown; otherwise the path is given whether or not a file exists
// there.
QString FormDrafts::pathForOpenForm() const {
    return store ? store->pathFor(document->id()) : QString();
}
