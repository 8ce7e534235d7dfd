#include "workspace/mainwindow.h"

#include "responses/responsesdialog.h"
#include "responses/responsesreply.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

#include <optional>
#include <utility>

void MainWindow::showResponses() {
    if (currentId.isEmpty())
        return;
    const QString id = currentId;
    const QJsonArray questions = collectFields();

    if (busy)
        return;
    ApiResult result =
        calls.run(QString(), ServiceCalls::Retry::Yes, [&] { return api.responses(id); });
    if (result.unauthorized())
        return;
    // The form may have been closed or switched while the reply was awaited.
    if (currentId != id)
        return;

    // A reply without the list is not a form without responses.
    std::optional<ResponseTable> table;
    if (result.ok()) {
        table = readResponsesReply(std::exchange(result.raw, QByteArray()), questions);
        if (!table)
            result.failure = ApiResult::Failure::BadReply;
    }
    if (!result.ok()) {
        QMessageBox box(QMessageBox::Warning, tr("Vellora"),
                        tr("Couldn't load the responses.") + QLatin1Char('\n') + result.reason(),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("responsesError"));
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }

    ResponsesDialog dialog(questions, std::move(*table), titleEdit->text(), this);
    QPointer<QLineEdit> title = titleEdit;
    dialog.setTitleSource([title] { return title ? title->text() : QString(); });
    dialog.exec();
}
