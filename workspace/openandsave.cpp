// Opening a form into the editor and writing it back.
#include "workspace/mainwindow.h"

#include "document/formdocument.h"
#include "workspace/editorhistory.h"
#include "workspace/formdrafts.h"
#include "workspace/servicecallscope.h"

#include <QJsonValue>
#include <QLabel>
#include <QLineEdit>

void MainWindow::openForm(const QString& id) {
    if (busy)
        return;
    bool saved = false;
    if (!readyToLeaveForm(&saved))
        return;
    ServiceCallScope call(this);
    if (!call)
        return;
    if (saved)
        loadList(id, true); // the list shows the title just saved
    else
        openHeld(id);
}

bool MainWindow::openHeld(const QString& id) {
    drafts->flush();
    const ApiResult result =
        calls.run(QString(), ServiceCalls::Retry::No, [&] { return api.getForm(id); });
    if (!result.ok()) {
        // After a 401 the window stays as it was, with whatever form was open.
        if (result.unauthorized())
            return false;
        // An empty editor under this id would let a save wipe the stored form: nothing is open.
        document->forget();
        showPlaceholder(tr("Couldn't open this form. Check your connection and try again."));
        return false;
    }

    const bool sameForm = id == currentId();
    const EditorSpot spot = editorSpot();
    if (!sameForm) {
        clearFeedback(); // feedback about another form
        removalsConfirmed.clear();
    }
    enableFormActions(true);
    document->open(id, result.body);
    // Undo steps are about the content before: they end here.
    history->clear();
    showEditor(true);
    returnToSpot(sameForm ? spot : EditorSpot{});
    drafts->offer();
    return true;
}

void MainWindow::save(int publish) {
    if (!formIsOurs())
        return;
    ServiceCallScope call(this);
    if (!call)
        return;
    saveHeld(publish, true);
}

void MainWindow::doPublishToggle() {
    if (!formIsOurs() || busy)
        return;
    const bool published = document->isPublished();
    if (published &&
        !confirm(tr("Unpublish “%1”? Its link stops taking responses.").arg(shownTitle())))
        return;
    save(published ? 0 : 1);
}

// Sends the document. On success the form is re-opened from the service when reopen is set.
// On failure every edit stays, and so do the published state and the link. A form changed on the
// service since it was opened or saved is merged first, never overwritten; a service that can't
// be reached leaves the save pending, tried again on its own.
bool MainWindow::saveHeld(int publish, bool reopen) {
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
        if (document->revision().isEmpty()) {
            result = calls.run(QString(), ServiceCalls::Retry::No, [&] { return api.getForm(id); });
            if (currentId() != id)
                return false;
            if (!result.ok()) {
                settled = true;
                break;
            }
            if (!FormContent::fromWire(result.body).sameOnWire(document->base())) {
                if (last)
                    break;
                if (!takeChangesFrom(result.body))
                    return false;
                continue;
            }
        }
        sent = document->content();
        const QString title = titleOrUntitled(sent.title);
        result = calls.run(QString(), ServiceCalls::Retry::No, [&] {
            return api.saveForm(id, title, sent.description, sent.fieldsToWire(), publish,
                                document->revision());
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
            document->setRevision(QString());
            continue;
        }
        if (!takeChangesFrom(current.toObject()))
            return false;
    }
    // The service answered, whatever it said: no longer offline.
    if (!result.unreachable())
        serviceIsBack();
    if (!settled) {
        showFailure(tr("Not saved: the form keeps changing on the service. Your edits are kept; "
                       "save again in a moment."));
        return false;
    }
    if (result.unreachable()) {
        waitForService(publish);
        return false;
    }
    if (!result.ok()) {
        const QString detail = result.detail();
        showFailure(detail.isEmpty() ? tr("Couldn't save. Check your connection and try again.")
                                     : detail);
        return false;
    }

    showFeedback(tr("Saved"));
    // An edit that still reached the editor during the call (a screen reader's action is not
    // an input event the hold sees) stays marked unsaved.
    document->markSaved(sent);
    document->setRevision(revisionOf(result.body));
    document->setPublication(result.body.value(QLatin1String("published")).toBool(),
                             result.body.value(QLatin1String("token")).toString());
    drafts->saved();
    if (reopen)
        loadList(id, true);
    return true;
}
