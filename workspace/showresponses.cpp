/*
 * Fetches a form's responses behind a progress display and shows them in a modal dialog that can
 * fetch them again. showResponses() takes the form's id and questions once and gives the same pair
 * to the first fetch and to the dialog's refresher. An empty optional from fetchResponses() means
 * there is no table to show, whatever the cause.
 */
#include "workspace/mainwindow.h"

#include "document/formdocument.h"
#include "responses/fetchprogress.h"
#include "responses/responsesdialog.h"
#include "responses/responsesfetch.h"
#include "workspace/actionbar.h"

#include <QMessageBox>
#include <QPointer>
#include <QScopeGuard>
#include <QStackedWidget>

#include <optional>
#include <utility>

std::optional<ResponseTable>
MainWindow::fetchResponses(const QString& id, const QJsonArray& questions, QWidget* over) {
    if (busy)
        return std::nullopt;
    std::optional<ResponseTable> table;
    bool cancelled = false;
    // Each run of the lambda builds a new fetch and sets cancelled afresh, so a repeated run
    // inherits neither.
    const ApiResult result = calls.run(QString(), ServiceCalls::Retry::Yes, [&] {
        ResponsesFetch fetch(id, questions);
        cancelled = !runWithProgress(fetch, over);
        if (cancelled)
            return ApiResult{};
        table = fetch.takeTable();
        return fetch.result();
    });
    // Tested before ok(), since a cancelled run hands back only a blank ApiResult.
    if (cancelled || result.unauthorized())
        return std::nullopt;
    // The table is taken even from a failed fetch, so only this check keeps it from being
    // returned.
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

void MainWindow::showResponses() {
    if (!formIsOurs())
        return;
    // However the window ends, the keyboard is back where it was opened from.
    const auto backToButton = qScopeGuard([this] {
        // Declared before the dialog, the guard runs after the dialog is gone, and on the early
        // return too.
        if (!busy && editorStack->currentIndex() == 1)
            formActionBar->focusTargetFor(responsesButton)->setFocus();
    });
    const QString id = currentId();
    // The questions as they stand in the editor, saved or not.
    const QJsonArray questions = document->content().fieldsToWire();

    std::optional<ResponseTable> table = fetchResponses(id, questions, this);
    // The form may have been closed or switched while the reply was awaited.
    if (!table || currentId() != id)
        return;

    ResponsesDialog dialog(questions, std::move(*table), document->content().title, this);
    // The pointer turns null if the document is deleted, and the title source then gives an empty
    // string.
    QPointer<FormDocument> form = document;
    dialog.setTitleSource([form] { return form ? form->content().title : QString(); });
    dialog.setRefresher(
        [this, id, questions, &dialog] { return fetchResponses(id, questions, &dialog); });
    // The list's count line follows what the window fetched.
    connect(&dialog, &ResponsesDialog::responsesFetched, this,
            [this, id](int count) { showResponseCount(id, count); });
    dialog.exec();
}
