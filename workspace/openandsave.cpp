// Opening a form into the editor and writing it back.
#include "workspace/mainwindow.h"

#include "workspace/formdrafts.h"
#include "workspace/servicecallscope.h"

#include <QJsonValue>
#include <QLabel>
#include <QLineEdit>

void MainWindow::openForm(const QString& id) {
    if (busy)
        return;
    bool saved = false;
    if (!settleUnsavedEdits(&saved))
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
        currentId.clear();
        setWindowModified(false);
        showPlaceholder(tr("Couldn't open this form. Check your connection and try again."));
        return false;
    }

    const QJsonObject form = result.body;
    const bool sameForm = id == currentId;
    const EditorSpot spot = editorSpot();
    if (!sameForm)
        feedbackLabel->clear(); // feedback about another form
    currentId = id;
    enableFormActions(true);
    titleEdit->setText(form.value(QLatin1String("title")).toString());
    descriptionEdit->setText(form.value(QLatin1String("description")).toString());
    published = form.value(QLatin1String("published")).toBool();
    shareToken = form.value(QLatin1String("token")).toString();
    const QJsonArray shown = showFields(form.value(QLatin1String("fields")).toArray(), sameForm);
    renderStatus();
    const EditorState opened{titleEdit->text(), descriptionEdit->text(), shown};
    takeSnapshot(opened);
    showEditor(true);
    returnToSpot(sameForm ? spot : EditorSpot{});
    drafts->offer(opened);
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
    save(published ? 0 : 1);
}

// Sends the whole editor. On success the form is re-opened from the service when reopen is set.
// On failure every edit stays, and so do published and shareToken.
bool MainWindow::saveHeld(int publish, bool reopen) {
    if (!formIsOurs())
        return false;
    const QString id = currentId;
    showFeedback(tr("Saving…"));
    const EditorState sent = editorState();
    const QString title = sent.title.isEmpty() ? tr("Untitled form") : sent.title;

    const ApiResult result = calls.run(QString(), ServiceCalls::Retry::No, [&] {
        return api.saveForm(id, title, sent.description, sent.fields, publish);
    });
    // Also after signing in again as an account that doesn't have this form.
    if (currentId != id)
        return false;
    if (!result.ok()) {
        const QString detail = result.detail();
        showFeedback(detail.isEmpty() ? tr("Couldn't save. Check your connection and try again.")
                                      : detail);
        return false;
    }

    published = result.body.value(QLatin1String("published")).toBool();
    shareToken = result.body.value(QLatin1String("token")).toString();
    showFeedback(tr("Saved"));
    renderStatus();
    // An edit that still reached the editor during the call (a screen reader's action is not
    // an input event the hold sees) stays marked unsaved.
    if (editorState() == sent)
        takeSnapshot(sent);
    else
        noteEdit();
    drafts->saved(sent);
    if (reopen)
        loadList(id, true);
    return true;
}
