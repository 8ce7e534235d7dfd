#include "workspace/responsesopener.h"

#include "document/formdocument.h"
#include "responses/fetchprogress.h"
#include "responses/responsesdialog.h"
#include "responses/responsesfetch.h"
#include "service/apiclient.h"
#include "session/formlistmodel.h"
#include "session/formsession.h"
#include "workspace/actionbar.h"
#include "workspace/callhold.h"
#include "workspace/editorheader.h"
#include "workspace/editorpane.h"

#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>

#include <utility>

ResponsesOpener::ResponsesOpener(FormSession* session, EditorPane* pane, CallHold* hold,
                                 QWidget* window)
    : QObject(window), session(session), pane(pane), callHold(hold), window(window) {
    setObjectName(QStringLiteral("responsesOpener"));
}

std::optional<ResponseTable> ResponsesOpener::fetch(const QString& id, const QJsonArray& questions,
                                                    QWidget* over) {
    if (callHold->held())
        return std::nullopt;
    std::optional<ResponseTable> table;
    bool cancelled = false;
    const ApiResult result = callHold->run(QString(), ServiceCalls::Retry::Yes, [&] {
        ResponsesFetch fetch(id, questions);
        cancelled = !runWithProgress(fetch, over);
        if (cancelled)
            return ApiResult{};
        table = fetch.takeTable();
        return fetch.result();
    });
    if (cancelled || result.unauthorized())
        return std::nullopt;
    if (!result.ok()) {
        QMessageBox box(QMessageBox::Warning, tr("Vellora"),
                        tr("Couldn't load the responses.") + QLatin1Char('\n') + result.reason(),
                        QMessageBox::Ok, over);
        box.setObjectName(QStringLiteral("responsesError"));
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return std::nullopt;
    }
    return table;
}

void ResponsesOpener::show() {
    if (!session->formIsOurs())
        return;
    // However the window ends, the keyboard is back where it was opened from, and shows it:
    // after a click the button would hold the keys unframed, and the list's selected row would
    // look like the focus.
    const auto backToButton = qScopeGuard([this] {
        if (!callHold->held() && pane->editorShown()) {
            EditorHeader* header = pane->header();
            window->setAttribute(Qt::WA_KeyboardFocusChange);
            header->actionBar()->focusTargetFor(header->responsesButton())->setFocus();
        }
    });
    const QString id = session->currentId();
    FormDocument* document = session->document();
    // The questions as they stand in the editor, saved or not.
    const QJsonArray questions = document->content().fieldsToWire();

    std::optional<ResponseTable> table = fetch(id, questions, window);
    // The form may have been closed or switched while the reply was awaited.
    if (!table || session->currentId() != id)
        return;

    ResponsesDialog dialog(questions, std::move(*table), document->content().title, window);
    QPointer<FormDocument> form = document;
    dialog.setTitleSource([form] { return form ? form->content().title : QString(); });
    // With no responses yet, the window offers the link to share, or says to publish.
    dialog.setPublication(document->isPublished(),
                          session->api()->shareUrl(document->shareToken()));
    dialog.setRefresher([this, id, questions, &dialog] { return fetch(id, questions, &dialog); });
    // The list's count line follows what the window fetched.
    FormListModel* list = session->listModel();
    connect(&dialog, &ResponsesDialog::responsesFetched, list,
            [list, id](int count) { list->setResponseCount(id, count); });
    dialog.exec();
}
