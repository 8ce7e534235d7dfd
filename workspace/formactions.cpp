// The actions on whole forms: new, delete, duplicate, and copying the public link.
#include "workspace/mainwindow.h"

#include "workspace/servicecallscope.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonValue>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

namespace {

QString newFormId(const ApiResult& result) {
    return result.ok() ? result.body.value(QLatin1String("id")).toString() : QString();
}

} // namespace

void MainWindow::doNew() {
    if (busy || !settleUnsavedEdits())
        return;
    ServiceCallScope call(this);
    if (!call)
        return;
    const ApiResult created = api.createForm(tr("Untitled form"));
    const QString id = newFormId(created);
    if (id.isEmpty()) {
        tellFailure(call, tr("Couldn't create the form."), created);
        return;
    }
    loadList(id, true);
}

void MainWindow::doDelete() {
    if (busy || currentId.isEmpty())
        return;
    const QString id = currentId;
    if (QMessageBox::question(this, tr("Vellora"), tr("Delete this form and its responses?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    ServiceCallScope call(this);
    if (!call || currentId != id)
        return;
    const ApiResult result = api.deleteForm(id);
    // The status decides: a success whose body can't be read still means the form is gone.
    const bool deleted = result.ok() || result.failure == ApiResult::Failure::BadReply;
    if (!deleted) {
        tellFailure(call, tr("Couldn't delete the form."), result);
        return;
    }
    if (currentId != id)
        return;
    currentId.clear();
    setWindowModified(false);
    showPlaceholder(QString());
    loadList(QString(), false);
}

void MainWindow::doDuplicate() {
    if (busy || currentId.isEmpty())
        return;
    ServiceCallScope call(this);
    if (!call)
        return;
    const QString sourceId = currentId;
    // The copy carries the editor as it stands, saved or not.
    const EditorState source = editorState();
    const QString title = source.title + tr(" (copy)");

    const ApiResult created = api.createForm(title);
    const QString copyId = newFormId(created);
    if (copyId.isEmpty()) {
        tellFailure(call, tr("Couldn't duplicate the form."), created);
        return;
    }
    const ApiResult saved = api.saveForm(copyId, title, source.description, source.fields, 0);
    if (!saved.ok()) {
        // The copy exists with its title only; the list shows it, the source stays open. After a
        // 401, signing in again reloads the list.
        if (!saved.unauthorized())
            loadList(sourceId, false);
        tellFailure(call, tr("Couldn't duplicate the form."), saved);
        return;
    }
    loadList(copyId, true);
}

void MainWindow::copyLink() {
    QGuiApplication::clipboard()->setText(shareLinkEdit->text(), QClipboard::Clipboard);
    showFeedback(tr("Link copied"));
}

void MainWindow::tellFailure(ServiceCallScope& call, const QString& what, const ApiResult& result) {
    if (result.unauthorized()) {
        signInAgain();
        return;
    }
    call.release();
    ApiResult explained = result;
    // A success without the new form's id is an unreadable reply.
    if (explained.ok())
        explained.failure = ApiResult::Failure::BadReply;
    QMessageBox box(QMessageBox::Warning, tr("Vellora"),
                    what + QLatin1Char('\n') + explained.reason(), QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
