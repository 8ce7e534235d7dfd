/*
 * Runs the actions on whole forms as guarded sequences: check that no call is held, ask the user
 * where needed, make the service calls through callHold->run(), then update list, pane and focus.
 * A ServiceCallScope that tests false ends the action before its first call. Since the open form
 * can change during a question or a call, the id is compared again before acting on the result.
 * Publishing differs in that it goes through the session's own save.
 */
#include "workspace/formactions.h"

#include "document/formdocument.h"
#include "service/apiclient.h"
#include "session/formlistmodel.h"
#include "session/formsession.h"
#include "workspace/actionbar.h"
#include "workspace/callhold.h"
#include "workspace/editorheader.h"
#include "workspace/editorpane.h"
#include "workspace/formlistpanel.h"
#include "workspace/windowprompts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonValue>
#include <QLineEdit>

using Retry = ServiceCalls::Retry;

namespace {

// A created form without its id is an unreadable reply.
ApiResult withNewId(ApiResult created) {
    // A missing id and one that isn't a string both read as empty. The check runs inside the
    // function given to callHold->run(), so run() already gets the result marked as failed.
    if (created.ok() && created.body.value(QLatin1String("id")).toString().isEmpty())
        created.failure = ApiResult::Failure::BadReply;
    return created;
}

QString newFormId(const ApiResult& created) {
    return created.body.value(QLatin1String("id")).toString();
}

} // namespace

FormActions::FormActions(FormSession* session, FormListPanel* listPanel, EditorPane* pane,
                         CallHold* hold, WindowPrompts* prompts, QObject* parent)
    : QObject(parent), session(session), listPanel(listPanel), pane(pane), callHold(hold),
      prompts(prompts) {
    setObjectName(QStringLiteral("formActions"));
}

void FormActions::createForm() {
    // The held test comes first, so the user isn't asked about leaving the form when nothing could
    // be created anyway.
    if (callHold->held() || !session->readyToLeaveForm())
        return;
    QString newId;
    {
        // The block ends the scope before the title is focused; the pane keeps the title field
        // disabled while a call is held.
        ServiceCallScope call(callHold->calls());
        if (!call)
            return;
        const ApiResult created = callHold->run(tr("Couldn't create the form."), Retry::No, [&] {
            return withNewId(session->api()->createForm(tr("Untitled form")));
        });
        if (!created.ok())
            return;
        newId = newFormId(created);
        listPanel->load(newId, true);
    }
    // Ready to be named: typing replaces the title.
    if (session->currentId() == newId)
        pane->focusTitle();
}

void FormActions::togglePublish() {
    if (!session->formIsOurs() || callHold->held())
        return;
    const bool published = session->document()->isPublished();
    // Only unpublishing asks: a published form goes on to save(0) once confirmed, an unpublished
    // one straight to save(1).
    if (published &&
        !prompts->confirm(
            tr("Unpublish “%1”? Its link stops taking responses.").arg(session->shownTitle())))
        return;
    session->save(published ? 0 : 1);
    // The keys go on from the button, whatever the question and the call did with the focus.
    EditorHeader* header = pane->header();
    // Skipped if the placeholder is showing, as the header's buttons are then out of sight.
    if (pane->editorShown())
        header->actionBar()->focusTargetFor(header->publishButton())->setFocus();
}

void FormActions::deleteForm() {
    if (callHold->held() || !session->formIsOurs())
        return;
    const QString id = session->currentId();
    const qint64 responses = session->listModel()->responseCount(id);
    const QString title = session->shownTitle();
    // For 5 responses tr() fills in %n first and arg() then puts the title in for %1, so a title
    // that contains “%n” stays as typed.
    const QString question =
        responses == 0 ? tr("Delete “%1”? It has no responses.").arg(title)
                       // Two English sources so English needs no catalogue (see countLine()).
                       : (responses == 1 ? tr("Delete “%1” and its %n response?", nullptr, 1)
                                         : tr("Delete “%1” and its %n responses?", nullptr,
                                              FormListModel::pluralCount(responses)))
                             .arg(title);
    if (!prompts->confirm(question))
        return;
    {
        ServiceCallScope call(callHold->calls());
        // The id was taken before the question; if another form is open by now, the answer was not
        // about that one.
        if (!call || session->currentId() != id)
            return;
        const ApiResult result = callHold->run(tr("Couldn't delete the form."), Retry::No,
                                               [&] { return session->api()->deleteForm(id); });
        if (!result.ok() || session->currentId() != id)
            return;
        closeDeletedForm();
        // Has to follow closeDeletedForm(), which sets the placeholder to the usual hint.
        pane->showPlaceholder(
            tr("Deleted “%1”. Select a form on the left, or create a new one.").arg(title));
    }
    // The form's buttons are gone: the keyboard goes on from the list.
    listPanel->focusList();
}

void FormActions::closeDeletedForm() {
    // The session lets go of the form before the list reloads, so the reload doesn't find the
    // deleted form still open.
    session->forget();
    pane->showPlaceholder(QString());
    listPanel->load(QString(), false);
}

void FormActions::duplicateForm() {
    if (callHold->held() || !session->formIsOurs())
        return;
    // Lives to the end of the method, so one scope spans the create, the save, the clean-up and
    // the list reloads.
    ServiceCallScope call(callHold->calls());
    if (!call)
        return;
    ApiClient* api = session->api();
    const QString sourceId = session->currentId();
    // The copy carries the form as it stands, saved or not.
    const FormContent source = session->document()->content();
    // Copying a copy adds the suffix again: “Survey (copy)” becomes “Survey (copy) (copy)”.
    const QString title = source.title + tr(" (copy)");
    const QString failed = tr("Couldn't duplicate the form.");

    const ApiResult created =
        callHold->run(failed, Retry::No, [&] { return withNewId(api->createForm(title)); });
    if (!created.ok())
        return;
    const QString copyId = newFormId(created);
    // No failure text is given, because what to say depends on whether the empty copy can be
    // removed; callHold->tell() says it at the end.
    const ApiResult saved = callHold->run(QString(), Retry::No, [&] {
        return api->saveForm(copyId, title, source.description, source.fieldsToWire(), 0);
    });
    if (saved.ok()) {
        listPanel->load(copyId, true);
        // The message belongs to the copy, so it is told only if the copy did open.
        if (session->currentId() == copyId)
            session->tell(tr("Duplicated as “%1”").arg(title));
        return;
    }
    // The copy holds its title only. After a 401 it is left alone: the sign-in may now be
    // another account's, which must not be sent anything about it.
    const bool removed =
        !saved.unauthorized() &&
        callHold->run(QString(), Retry::No, [&] { return api->deleteForm(copyId); }).ok();
    if (!saved.unauthorized())
        listPanel->load(sourceId, false);
    // After a 401 no removal is tried and removed is false, so the user is told of the copy left
    // behind, just as when the removal fails.
    callHold->tell(
        removed ? failed
                : tr("Couldn't duplicate the form. An empty copy named “%1” was left.").arg(title),
        saved);
}

void FormActions::copyLink() {
    const FormDocument* document = session->document();
    // Built from the share token in the same way as the link EditorPane::renderStatus() gives the
    // header.
    QGuiApplication::clipboard()->setText(session->api()->shareUrl(document->shareToken()),
                                          QClipboard::Clipboard);
    session->tell(tr("Link copied"));
}
