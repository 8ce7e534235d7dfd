/*
 * Fetches a form's responses without blocking, then shows them in a dialog. show() takes the
 * current form's id and questions, fetch() runs the request and reports through a callback, and
 * showWindow() builds the dialog, whose refresher goes back through fetch(). The id and questions
 * are captured at the start and handed along, so a late reply is matched to the form it was asked
 * for, not to whichever is current by then.
 */
#include "workspace/responsesopener.h"

#include "document/formdocument.h"
#include "responses/fetchprogress.h"
#include "responses/responsesdialog.h"
#include "responses/responsesfetch.h"
#include "service/apiclient.h"
#include "session/formlistmodel.h"
#include "session/formsession.h"
#include "workspace/actionbar.h"
#include "workspace/callnotices.h"
#include "workspace/editorheader.h"
#include "workspace/editorpane.h"

#include <QMessageBox>
#include <QPushButton>

#include <utility>

ResponsesOpener::ResponsesOpener(FormSession* session, EditorPane* pane, CallNotices* notices,
                                 QWidget* window)
    : QObject(window), session(session), pane(pane), notices(notices), window(window) {
    setObjectName(QStringLiteral("responsesOpener"));
}

// retried limits sign-in to one round: a first 401 with retried false leads to sign-in and a
// second call with true, and a 401 there ends in done(std::nullopt).
ResponsesFetch* ResponsesOpener::fetch(const QString& id, const QJsonArray& questions,
                                       QWidget* over, bool retried, const Fetched& done) {
    auto* fetch = new ResponsesFetch(id, questions, this);
    QPointer<QWidget> parent(over);
    // The handler runs later, when the widget may be gone; parent then reads null and the result
    // is dropped.
    startWithProgress(fetch, over,
                      [this, fetch, id, questions, parent, retried, done](bool finished) {
                          // Deferred deletion keeps the fetch alive for result() and takeTable()
                          // below.
                          fetch->deleteLater();
                          if (!finished || !parent) {
                              done(std::nullopt);
                              return;
                          }
                          const ApiResult result = fetch->result();
                          if (result.unauthorized() && !retried) {
                              notices->calls()->signInAgain([this, id, questions, parent,
                                                             done](ServiceCalls::SignIn outcome) {
                                  // The widget is checked again because it may have closed during
                                  // sign-in. The local variable fetch hides the method, hence
                                  // this->.
                                  if (outcome == ServiceCalls::SignIn::SignedIn && parent)
                                      this->fetch(id, questions, parent, true, done);
                                  else
                                      done(std::nullopt);
                              });
                              return;
                          }
                          // Reached only on the retry; it ends without a message box.
                          if (result.unauthorized()) {
                              done(std::nullopt);
                              return;
                          }
                          if (!result.ok()) {
                              QMessageBox box(QMessageBox::Warning, tr("Vellora"),
                                              tr("Couldn't load the responses.") +
                                                  QLatin1Char('\n') + result.reason(),
                                              QMessageBox::Ok, parent);
                              box.setObjectName(QStringLiteral("responsesError"));
                              // Any markup in the reason is shown literally.
                              box.setTextFormat(Qt::PlainText);
                              box.exec();
                              // Called after the box has closed, so a callback that moves the
                              // focus doesn't compete with it.
                              done(std::nullopt);
                              return;
                          }
                          done(fetch->takeTable());
                      });
    return fetch;
}

void ResponsesOpener::show() {
    // opening turns null by itself once the fetch is deleted, so nothing has to reset it.
    if (!session->formIsOurs() || opening)
        return;
    const QString id = session->currentId();
    // The questions as they stand in the editor, saved or not.
    const QJsonArray questions = session->document()->content().fieldsToWire();
    opening = fetch(id, questions, window, false,
                    [this, id, questions](std::optional<ResponseTable> table) {
                        // The form may have been closed or switched while the reply was awaited.
                        if (!table || session->currentId() != id) {
                            backToButton();
                            return;
                        }
                        // The check above guarantees a table, which is moved rather than copied.
                        showWindow(id, questions, std::move(*table));
                    });
}

void ResponsesOpener::showWindow(const QString& id, const QJsonArray& questions,
                                 ResponseTable table) {
    FormDocument* document = session->document();
    auto* dialog =
        new ResponsesDialog(questions, std::move(table), document->content().title, window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<FormDocument> form = document;
    dialog->setTitleSource([form] { return form ? form->content().title : QString(); });
    // With no responses yet, the window offers the link to share, or says to publish.
    dialog->setPublication(document->isPublished(),
                           session->api()->shareUrl(document->shareToken()));
    // Progress and errors appear over the dialog itself, and passing false gives each refresh its
    // own chance to sign in again.
    dialog->setRefresher([this, id, questions, dialog](const ResponsesDialog::Refreshed& done) {
        fetch(id, questions, dialog, false, done);
    });
    // The list's count line follows what the window fetched.
    FormListModel* list = session->listModel();
    // With list as the context object, the connection ends when either the dialog or the list is
    // destroyed.
    connect(dialog, &ResponsesDialog::responsesFetched, list,
            [list, id](int count) { list->setResponseCount(id, count); });
    // However the window ends, the keyboard is back where it was opened from.
    connect(dialog, &QDialog::finished, this, &ResponsesOpener::backToButton);
    // open() returns at once, so the connections and callbacks are set up before it.
    dialog->open();
}

// Also runs when no window was opened, after a failed or cancelled fetch or a change of form;
// without the editor on screen, focus stays put.
void ResponsesOpener::backToButton() {
    if (pane->editorShown()) {
        EditorHeader* header = pane->header();
        // Shown too: after a click the button would hold the keys unframed, and the list's
        // selected row would look like the focus.
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        header->actionBar()->focusTargetFor(header->responsesButton())->setFocus();
    }
}
