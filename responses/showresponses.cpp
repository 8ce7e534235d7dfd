#include "workspace/mainwindow.h"

#include "responses/responsesdialog.h"
#include "workspace/servicecallscope.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

void MainWindow::showResponses() {
    if (currentId.isEmpty())
        return;
    const QString id = currentId;
    const QJsonArray questions = collectFields();

    ApiResult result;
    for (;;) {
        {
            ServiceCallScope call(this);
            if (!call)
                return;
            result = api.responses(id);
        }
        if (!result.unauthorized())
            break;
        if (!signInAgain())
            return;
    }
    // The form may have been closed or switched while the reply was awaited.
    if (currentId != id)
        return;

    // A reply without the list is not a form without responses.
    if (result.ok() && !result.body.value(QLatin1String("responses")).isArray())
        result.failure = ApiResult::Failure::BadReply;
    if (!result.ok()) {
        QMessageBox box(QMessageBox::Warning, tr("Vellora"),
                        tr("Couldn't load the responses.") + QLatin1Char('\n') + result.reason(),
                        QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("responsesError"));
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }

    ResponsesDialog dialog(questions, result.array("responses"), titleEdit->text(), this);
    QPointer<QLineEdit> title = titleEdit;
    dialog.setTitleSource([title] { return title ? title->text() : QString(); });
    dialog.exec();
}
