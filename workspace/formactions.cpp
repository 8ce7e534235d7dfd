// The actions on whole forms: new, delete, duplicate, and copying the public link.
#include "workspace/mainwindow.h"

#include "document/formdocument.h"
#include "workspace/servicecallscope.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonValue>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

using Retry = ServiceCalls::Retry;

namespace {

// A created form without its id is an unreadable reply.
ApiResult withNewId(ApiResult created) {
    if (created.ok() && created.body.value(QLatin1String("id")).toString().isEmpty())
        created.failure = ApiResult::Failure::BadReply;
    return created;
}

QString newFormId(const ApiResult& created) {
    return created.body.value(QLatin1String("id")).toString();
}

} // namespace

void MainWindow::doNew() {
    if (busy || !readyToLeaveForm())
        return;
    ServiceCallScope call(this);
    if (!call)
        return;
    const ApiResult created = calls.run(tr("Couldn't create the form."), Retry::No, [&] {
        return withNewId(api.createForm(tr("Untitled form")));
    });
    if (created.ok())
        loadList(newFormId(created), true);
}

void MainWindow::doDelete() {
    if (busy || !formIsOurs())
        return;
    const QString id = currentId();
    if (QMessageBox::question(this, tr("Vellora"), tr("Delete this form and its responses?"),
                              QMessageBox::Yes | QMessageBox::No) != QMessageBox::Yes)
        return;
    ServiceCallScope call(this);
    if (!call || currentId() != id)
        return;
    const ApiResult result =
        calls.run(tr("Couldn't delete the form."), Retry::No, [&] { return api.deleteForm(id); });
    if (result.ok() && currentId() == id)
        closeDeletedForm();
}

void MainWindow::closeDeletedForm() {
    document->forget();
    showPlaceholder(QString());
    loadList(QString(), false);
}

void MainWindow::doDuplicate() {
    if (busy || !formIsOurs())
        return;
    ServiceCallScope call(this);
    if (!call)
        return;
    const QString sourceId = currentId();
    // The copy carries the form as it stands, saved or not.
    const FormContent source = document->content();
    const QString title = source.title + tr(" (copy)");
    const QString failed = tr("Couldn't duplicate the form.");

    const ApiResult created =
        calls.run(failed, Retry::No, [&] { return withNewId(api.createForm(title)); });
    if (!created.ok())
        return;
    const QString copyId = newFormId(created);
    const ApiResult saved = calls.run(QString(), Retry::No, [&] {
        return api.saveForm(copyId, title, source.description, source.fieldsToWire(), 0);
    });
    if (saved.ok()) {
        loadList(copyId, true);
        return;
    }
    // The copy holds its title only. After a 401 it is left alone: the sign-in may now be
    // another account's, which must not be sent anything about it.
    const bool removed =
        !saved.unauthorized() &&
        calls.run(QString(), Retry::No, [&] { return api.deleteForm(copyId); }).ok();
    if (!saved.unauthorized())
        loadList(sourceId, false);
    calls.tell(
        removed ? failed
                : tr("Couldn't duplicate the form. An empty copy named “%1” was left.").arg(title),
        saved);
}

void MainWindow::copyLink() {
    QGuiApplication::clipboard()->setText(shareLinkEdit->text(), QClipboard::Clipboard);
    showFeedback(tr("Link copied"));
}
