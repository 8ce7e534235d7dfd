// The actions on whole forms: new, delete, duplicate, and copying the public link.
#include "workspace/mainwindow.h"

#include "document/formdocument.h"
#include "workspace/servicecallscope.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonValue>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>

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
    QString newId;
    {
        ServiceCallScope call(this);
        if (!call)
            return;
        const ApiResult created = calls.run(tr("Couldn't create the form."), Retry::No, [&] {
            return withNewId(api.createForm(tr("Untitled form")));
        });
        if (!created.ok())
            return;
        newId = newFormId(created);
        loadList(newId, true);
    }
    // Ready to be named: typing replaces the title.
    if (currentId() == newId) {
        titleEdit->setFocus();
        titleEdit->selectAll();
    }
}

void MainWindow::doDelete() {
    if (busy || !formIsOurs())
        return;
    const QString id = currentId();
    const qint64 responses = listedResponseCount(id);
    const QString title = shownTitle();
    const QString question =
        responses == 0
            ? tr("Delete “%1”? It has no responses.").arg(title)
            // Two English sources so English needs no catalogue (see countLine()).
            : (responses == 1
                   ? tr("Delete “%1” and its %n response?", nullptr, 1)
                   : tr("Delete “%1” and its %n responses?", nullptr, pluralCount(responses)))
                  .arg(title);
    if (!confirm(question))
        return;
    {
        ServiceCallScope call(this);
        if (!call || currentId() != id)
            return;
        const ApiResult result = calls.run(tr("Couldn't delete the form."), Retry::No,
                                           [&] { return api.deleteForm(id); });
        if (!result.ok() || currentId() != id)
            return;
        closeDeletedForm();
    }
    // The form's buttons are gone: the keyboard goes on from the list.
    focusList();
}

void MainWindow::focusList() {
    if (formList->isHidden()) {
        newFormButton->setFocus();
        return;
    }
    formList->setFocus();
}

// Asks before an action others would feel; No is the default, so a quick Enter changes nothing.
bool MainWindow::confirm(const QString& question) {
    QMessageBox box(QMessageBox::Question, tr("Vellora"), question,
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("confirmBox"));
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString MainWindow::titleOrUntitled(const QString& title) {
    return title.isEmpty() ? tr("Untitled form") : title;
}

QString MainWindow::shownTitle() const {
    return titleOrUntitled(document->content().title);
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
