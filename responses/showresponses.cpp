#include "workspace/mainwindow.h"

#include "responses/fetchprogress.h"
#include "responses/responsesdialog.h"
#include "responses/responsesfetch.h"
#include "workspace/servicecallscope.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

#include <optional>
#include <utility>

namespace {

// The responses of form id to questions, fetched with progress over the given widget; after a
// 401 the user signs in again and it is fetched once more. Empty when the user cancelled, or
// after a failure, which is told over that widget.
std::optional<ResponseTable> fetchResponses(MainWindow* window, const QString& id,
                                            const QJsonArray& questions, QWidget* over) {
    ApiResult result;
    std::optional<ResponseTable> table;
    for (;;) {
        {
            ServiceCallScope call(window);
            if (!call)
                return std::nullopt;
            ResponsesFetch fetch(id, questions);
            if (!runWithProgress(fetch, over))
                return std::nullopt;
            result = fetch.result();
            table = fetch.takeTable();
        }
        if (!result.unauthorized())
            break;
        if (!window->signInAgain())
            return std::nullopt;
    }
    if (!result.ok()) {
        QMessageBox box(QMessageBox::Warning, MainWindow::tr("Vellora"),
                        MainWindow::tr("Couldn't load the responses.") + QLatin1Char('\n') +
                            result.reason(),
                        QMessageBox::Ok, over);
        box.setObjectName(QStringLiteral("responsesError"));
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return std::nullopt;
    }
    return table;
}

} // namespace

void MainWindow::showResponses() {
    if (currentId.isEmpty())
        return;
    const QString id = currentId;
    const QJsonArray questions = collectFields();

    std::optional<ResponseTable> table = fetchResponses(this, id, questions, this);
    // The form may have been closed or switched while the reply was awaited.
    if (!table || currentId != id)
        return;

    ResponsesDialog dialog(questions, std::move(*table), titleEdit->text(), this);
    QPointer<QLineEdit> title = titleEdit;
    dialog.setTitleSource([title] { return title ? title->text() : QString(); });
    dialog.setRefresher(
        [this, id, questions, &dialog] { return fetchResponses(this, id, questions, &dialog); });
    dialog.exec();
}
