#include "workspace/formactions.h"

#include "document/formdocument.h"
#include "service/apiclient.h"
#include "session/formlistmodel.h"
#include "session/formsession.h"
#include "workspace/callnotices.h"
#include "workspace/editorheader.h"
#include "workspace/editorpane.h"
#include "workspace/formlistpanel.h"
#include "workspace/windowprompts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QJsonValue>
#include <QLineEdit>
#include <QPushButton>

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
                         CallNotices* notices, WindowPrompts* prompts, QObject* parent)
    : QObject(parent), session(session), listPanel(listPanel), pane(pane), notices(notices),
      prompts(prompts) {
    setObjectName(QStringLiteral("formActions"));
}

void FormActions::createForm() {
    session->whenReadyToLeave([this](bool) {
        if (creating)
            return;
        creating = true;
        notices->run(
            tr("Couldn't create the form."), Retry::No, this,
            [this] { return session->api()->createForm(tr("Untitled form")); },
            [this](const ApiResult& reply) {
                creating = false;
                const ApiResult created = withNewId(reply);
                if (reply.ok() && !created.ok())
                    notices->tell(tr("Couldn't create the form."), created);
                if (!created.ok())
                    return;
                // The reply is the new form's record: listed and opened from it, no fetch.
                const QString id = newFormId(created);
                session->listModel()->takeRecord(created.body);
                session->openRecord(id, created.body);
                // Ready to be named: typing replaces the title.
                pane->focusTitle();
            });
    });
}

void FormActions::togglePublish() {
    if (!session->formIsOurs())
        return;
    const bool published = session->document()->isPublished();
    if (published &&
        !prompts->confirm(
            tr("Unpublish “%1”? Its link stops taking responses.").arg(session->shownTitle())))
        return;
    session->save(published ? 0 : 1);
    // The keys go on from the button, whatever the question did with the focus.
    EditorHeader* header = pane->header();
    if (pane->editorShown()) {
        // Shown as well: after a click the button would hold the keys without its frame.
        pane->window()->setAttribute(Qt::WA_KeyboardFocusChange);
        header->publishButton()->setFocus();
    }
}

void FormActions::deleteForm() {
    // Deleting the form while it is being saved would race the save.
    if (deleting || !session->formIsOurs() || session->isSaving())
        return;
    const QString id = session->currentId();
    const qint64 responses = session->listModel()->responseCount(id);
    const QString title = session->shownTitle();
    const QString question =
        responses == 0 ? tr("Delete “%1”? It has no responses.").arg(title)
                       // Two English sources so English needs no catalogue (see countLine()).
                       : (responses == 1 ? tr("Delete “%1” and its %n response?", nullptr, 1)
                                         : tr("Delete “%1” and its %n responses?", nullptr,
                                              FormListModel::pluralCount(responses)))
                             .arg(title);
    if (!prompts->confirm(question) || session->currentId() != id || session->isSaving())
        return;
    deleting = true;
    notices->run(
        tr("Couldn't delete the form."), Retry::No, this,
        [this, id] { return session->api()->deleteForm(id); },
        [this, id, title](const ApiResult& result) {
            deleting = false;
            if (!result.ok())
                return;
            // Gone from the service: its row goes here, with no reload.
            session->listModel()->removeForm(id);
            if (session->currentId() != id)
                return;
            session->forget();
            pane->showPlaceholder(
                tr("Deleted “%1”. Select a form on the left, or create a new one.").arg(title));
            listPanel->selectRow(QString());
            // The form's buttons are gone: the keyboard goes on from the list.
            listPanel->focusList();
        });
}

void FormActions::duplicateForm() {
    if (duplicating || !session->formIsOurs())
        return;
    duplicating = true;
    const QString sourceId = session->currentId();
    // The copy carries the form as it stands, saved or not.
    const FormContent source = session->document()->content();
    const QString title = source.title + tr(" (copy)");
    notices->run(
        tr("Couldn't duplicate the form."), Retry::No, this,
        [this, title] { return session->api()->createForm(title); },
        [this, sourceId, title, source](const ApiResult& reply) {
            const ApiResult created = withNewId(reply);
            if (reply.ok() && !created.ok())
                notices->tell(tr("Couldn't duplicate the form."), created);
            if (!created.ok()) {
                duplicating = false;
                return;
            }
            fillCopy(sourceId, newFormId(created), title, source);
        });
}

void FormActions::fillCopy(const QString& sourceId, const QString& copyId, const QString& title,
                           const FormContent& source) {
    ApiClient* api = session->api();
    const QString failed = tr("Couldn't duplicate the form.");
    notices->calls()->run(
        Retry::No, this,
        [api, copyId, title, source] {
            return api->saveForm(copyId, title, source.description, source.fieldsToWire(), 0);
        },
        [this, api, sourceId, copyId, title, failed](const ApiResult& saved) {
            if (saved.ok()) {
                duplicating = false;
                // The reply is the copy as stored: listed and opened from it, no fetch.
                QJsonObject record = saved.body;
                record.insert(QStringLiteral("id"), copyId);
                session->listModel()->takeRecord(record);
                // The form left keeps its unsaved edits in its draft, as on any open.
                session->openRecord(copyId, record);
                session->tell(tr("Duplicated as “%1”").arg(title));
                return;
            }
            // The copy holds its title only. After a 401 it is left alone, and the user told:
            // the sign-in may now be another account's, which must not be sent anything about it.
            const QString left =
                tr("Couldn't duplicate the form. An empty copy named “%1” was left.").arg(title);
            if (saved.unauthorized()) {
                duplicating = false;
                notices->tell(left, saved);
                return;
            }
            notices->calls()->run(
                Retry::No, this, [api, copyId] { return api->deleteForm(copyId); },
                [this, sourceId, failed, left, saved](const ApiResult& removed) {
                    duplicating = false;
                    notices->tell(removed.ok() ? failed : left, saved);
                    if (!removed.ok())
                        listPanel->load(sourceId, false);
                });
        });
}

void FormActions::copyLink() {
    const FormDocument* document = session->document();
    // Built from the share token in the same way as the link EditorPane::renderStatus() gives the
    // header.
    QGuiApplication::clipboard()->setText(session->api()->shareUrl(document->shareToken()),
                                          QClipboard::Clipboard);
    session->tell(tr("Link copied"));
}
