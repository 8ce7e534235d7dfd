// A form changed on the service since it was opened or saved: its record there is merged with the
// edits here before anything is sent.
#include "workspace/mainwindow.h"

#include "document/formdocument.h"
#include "document/formmerge.h"
#include "workspace/editorhistory.h"
#include "workspace/mergedialog.h"
#include "workspace/plaincursor.h"

bool MainWindow::takeChangesFrom(const QJsonObject& record) {
    const FormContent theirs = FormContent::fromWire(record);
    const FormMerge merge(document->base(), document->content(), theirs);
    FormContent merged = merge.merged();
    if (!merge.conflicts().isEmpty()) {
        MergeDialog dialog(merge.conflicts(), this);
        const PlainCursor cursor(busy);
        if (dialog.exec() != QDialog::Accepted) {
            serviceIsBack(); // it answered; the save is off
            showFailure(tr("Not saved: the form changed on the service. Your edits are kept."));
            return false;
        }
        merged = merge.resolved(dialog.choices());
    }
    // On screen before it is sent, and one undo step; the user stays at the same question, which
    // may have moved.
    const EditorSpot spot = editorSpot();
    history->replaceContent(merged, tr("merging changes made elsewhere"));
    returnToSpot(spot);
    document->setBase(theirs);
    document->setRevision(revisionOf(record));
    document->setPublication(theirs.published, record.value(QLatin1String("token")).toString());
    return true;
}
