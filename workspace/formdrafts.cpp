#include "workspace/formdrafts.h"

#include "service/session.h"
#include "workspace/editorhistory.h"
#include "workspace/mainwindow.h"
#include "workspace/plaincursor.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>

namespace {

// How long after an edit its draft is written at the latest.
constexpr int kWriteDelayMs = 1000;

QByteArray digestOf(const EditorState& state) {
    return DraftStore::recordDigest(state.title, state.description, state.fields);
}

// "Monday, 14 December 2026 09:41" in the user's locale and time zone.
QString localWhen(const QDateTime& utc) {
    const QLocale locale;
    const QDateTime local = utc.toLocalTime();
    return locale.toString(local.date(), QLocale::LongFormat) + QLatin1Char(' ') +
           locale.toString(local.time(), QLocale::ShortFormat);
}

} // namespace

FormDrafts::FormDrafts(MainWindow* window) : QObject(window), window(window) {
    setObjectName(QStringLiteral("formDrafts"));
    writeTimer.setSingleShot(true);
    writeTimer.setInterval(kWriteDelayMs);
    connect(&writeTimer, &QTimer::timeout, this, &FormDrafts::sync);
}

void FormDrafts::learnAccount() {
    if (store)
        return;
    const ApiResult me = window->api.me();
    const QString email =
        me.body.value(QLatin1String("user")).toObject().value(QLatin1String("email")).toString();
    if (me.ok() && !email.isEmpty())
        store.emplace(Session::apiBase(), email);
    // Signed in again as another account: the open form's draft was offered to the one before.
    if (store && store->folder() != checkedFolder)
        checkedForm.clear();
    // A form opened before the account was known, with no draft to offer: its edits are kept
    // from now on.
    if (store && checkedForm.isEmpty() && window->formIsOurs() &&
        !QFileInfo::exists(store->pathFor(window->currentId))) {
        checkedForm = window->currentId;
        checkedFolder = store->folder();
        noteChange();
    }
}

void FormDrafts::forgetAccount() {
    flush();
    checkedFolder = store ? store->folder() : QString();
    store.reset();
}

void FormDrafts::noteChange() {
    // Not restarted by each keystroke: steady typing is still written every second.
    if (store && !writeTimer.isActive())
        writeTimer.start();
}

void FormDrafts::flush() {
    if (writeTimer.isActive())
        sync();
}

void FormDrafts::sync() {
    writeTimer.stop();
    if (!store || !window->formIsOurs() || window->currentId != checkedForm)
        return;
    if (!window->hasUnsavedEdits()) {
        store->remove(window->currentId);
        return;
    }
    const EditorState shown = window->editorState();
    const Draft draft{window->currentId, QDateTime::currentDateTimeUtc(),
                      shown.title,       shown.description,
                      shown.fields,      baseDigest};
    if (store->write(draft)) {
        toldWriteFailure = false;
        return;
    }
    // Said once until a write succeeds again: the edits themselves are still on screen.
    if (!toldWriteFailure)
        window->showFeedback(tr("Couldn't keep a copy of your unsaved changes on this computer: %1")
                                 .arg(store->errorString()));
    toldWriteFailure = true;
}

void FormDrafts::discard() {
    writeTimer.stop();
    if (store && !window->currentId.isEmpty() && window->currentId == checkedForm)
        store->remove(window->currentId);
}

void FormDrafts::saved(const EditorState& sent) {
    baseDigest = digestOf(sent);
    sync();
}

void FormDrafts::offer(const EditorState& opened) {
    writeTimer.stop();
    checkedForm.clear();
    baseDigest = digestOf(opened);
    if (!window->formIsOurs())
        return;
    learnAccount();
    if (!store)
        return;
    checkedFolder = store->folder();
    const QString id = window->currentId;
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
    if (EditorState{draft.title, draft.description, draft.fields} == opened)
        store->remove(id);
    else if (askToRestore(draft, draft.baseDigest != baseDigest))
        restore(draft);
    else
        store->remove(id);
}

bool FormDrafts::askToRestore(const Draft& draft, bool changedSince) {
    const PlainCursor cursor(window->busy);
    QMessageBox box(QMessageBox::Question, MainWindow::tr("Vellora"),
                    tr("Restore unsaved changes from %1?").arg(localWhen(draft.takenAt)),
                    QMessageBox::NoButton, window);
    box.setObjectName(QStringLiteral("restoreDraftBox"));
    box.setTextFormat(Qt::PlainText);
    if (changedSince)
        box.setInformativeText(tr("The form was changed on the service since then; restoring "
                                  "replaces those changes when you save."));
    QPushButton* restoreButton = box.addButton(tr("Restore"), QMessageBox::AcceptRole);
    restoreButton->setObjectName(QStringLiteral("restoreButton"));
    QPushButton* discardButton = box.addButton(QMessageBox::Discard);
    discardButton->setObjectName(QStringLiteral("discardButton"));
    box.setDefaultButton(restoreButton);
    // Closing the box loses nothing: the edits come back and can still be discarded later.
    box.setEscapeButton(restoreButton);
    box.exec();
    return box.clickedButton() != discardButton;
}

void FormDrafts::restore(const Draft& draft) {
    window->titleEdit->setText(draft.title);
    window->descriptionEdit->setText(draft.description);
    // Rows are refilled in place, so each is compared with the service's record at its place.
    window->showFields(draft.fields, true);
    for (const FieldRow& row : std::as_const(window->rows))
        window->noteRowEdit(row.box);
    window->noteEdit();
    // The restored content is where undo starts: it must not take the draft back.
    window->history->clear();
    window->showFeedback(tr("Unsaved changes restored. Save to keep them."));
}

void FormDrafts::tellDamaged(const QString& setAsidePath) {
    const PlainCursor cursor(window->busy);
    const QString text =
        setAsidePath.isEmpty()
            ? tr("The unsaved changes kept for this form couldn't be read, and the file couldn't "
                 "be moved aside. It stays at:\n%1")
                  .arg(store->pathFor(window->currentId))
            : tr("The unsaved changes kept for this form couldn't be read, so they weren't "
                 "restored. The file was set aside at:\n%1")
                  .arg(setAsidePath);
    QMessageBox box(QMessageBox::Warning, MainWindow::tr("Vellora"), text, QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("damagedDraftBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

void FormDrafts::keepOnly(const QJsonArray& forms) {
    learnAccount();
    if (!store)
        return;
    QStringList ids;
    for (const QJsonValue& form : forms) {
        const QJsonValue id = form.toObject().value(QLatin1String("id"));
        if (!id.isString())
            return;
        ids.append(id.toString());
    }
    if (!window->currentId.isEmpty())
        ids.append(window->currentId);
    store->keepOnly(ids);
}

QString FormDrafts::pathForOpenForm() const {
    return store ? store->pathFor(window->currentId) : QString();
}
