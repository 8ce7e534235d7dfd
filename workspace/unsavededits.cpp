// Telling unsaved edits apart, marking them in the title, and asking before they would be dropped.
#include "workspace/mainwindow.h"

#include "document/formdocument.h"
#include "workspace/formdrafts.h"
#include "workspace/servicecallscope.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMessageBox>

bool MainWindow::hasUnsavedEdits() const {
    return document->isModified();
}

bool MainWindow::settleUnsavedEdits(bool* saved) {
    if (saved)
        *saved = false;
    // Whatever is answered, the edits are on disk first (or their stale draft gone).
    drafts->sync();
    if (!hasUnsavedEdits())
        return true;
    const QString title = shownTitle();
    QMessageBox box(QMessageBox::Question, tr("Vellora"), tr("Save changes to “%1”?").arg(title),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: {
        ServiceCallScope call(this);
        if (!call || !saveHeld(-1, false))
            return false;
        if (saved)
            *saved = true;
        return true;
    }
    case QMessageBox::Discard:
        drafts->discard();
        return true;
    default:
        return false;
    }
}

bool MainWindow::readyToSignOut() {
    if (busy) {
        tellToWait();
        return false;
    }
    if (!readyToQuit())
        return false;
    // Signing out closes this window next; the edits the user chose to drop are not asked about
    // a second time.
    if (hasUnsavedEdits() && !leftToDrafts)
        document->markSaved(document->content());
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing while a call waits would end the program under it.
    if (busy) {
        event->ignore();
        tellToWait();
        return;
    }
    if (readyToQuit())
        event->accept();
    else
        event->ignore();
}
