// Telling unsaved edits apart, marking them in the title, and asking before they would be dropped.
#include "workspace/mainwindow.h"

#include "workspace/editorhistory.h"
#include "workspace/formdrafts.h"
#include "workspace/servicecallscope.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QMessageBox>

EditorState MainWindow::editorState() {
    return EditorState{titleEdit->text(), descriptionEdit->text(), collectFields()};
}

bool MainWindow::hasUnsavedEdits() {
    if (currentId.isEmpty())
        return false;
    return rowsReordered || !editedRows.isEmpty() || titleEdit->text() != snapshot.title ||
           descriptionEdit->text() != snapshot.description;
}

void MainWindow::takeSnapshot() {
    takeSnapshot(editorState());
}

void MainWindow::takeSnapshot(const EditorState& shown) {
    if (shown.fields.size() != rows.size()) {
        takeSnapshot(); // not the rows on screen
        return;
    }
    snapshot = EditorState{shown.title, shown.description, {}};
    savedRecords.clear();
    savedOrder.clear();
    for (int i = 0; i < rows.size(); ++i) {
        savedRecords.insert(rows[i].box, shown.fields.at(i).toObject());
        savedOrder.append(rows[i].box);
    }
    editedRows.clear();
    rowsReordered = false;
    setWindowModified(false);
    // Undo steps know the saved rows' places: they end with them.
    history->clear();
}

// After rows were added, removed or moved: only the order of the rows is compared here.
void MainWindow::noteEdit() {
    rowsReordered = savedOrder.size() != rows.size();
    for (int i = 0; i < rows.size() && !rowsReordered; ++i)
        rowsReordered = rows[i].box != savedOrder[i];
    for (auto it = editedRows.begin(); it != editedRows.end();)
        it = rowIndex(*it) < 0 ? editedRows.erase(it) : std::next(it);
    setWindowModified(hasUnsavedEdits());
    drafts->noteChange();
}

void MainWindow::noteRowEdit(QGroupBox* box) {
    const int index = rowIndex(box);
    if (index < 0)
        return;
    const auto saved = savedRecords.constFind(box);
    if (saved == savedRecords.constEnd() || rowRecord(rows[index]) != *saved)
        editedRows.insert(box);
    else
        editedRows.remove(box);
    setWindowModified(hasUnsavedEdits());
    drafts->noteChange();
}

bool MainWindow::settleUnsavedEdits(bool* saved) {
    if (saved)
        *saved = false;
    // Whatever is answered, the edits are on disk first (or their stale draft gone).
    drafts->sync();
    if (!hasUnsavedEdits())
        return true;
    const QString title = titleEdit->text().isEmpty() ? tr("Untitled form") : titleEdit->text();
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
    if (!settleUnsavedEdits())
        return false;
    // Signing out closes this window next; the edits the user chose to drop are not asked about
    // a second time.
    if (hasUnsavedEdits())
        takeSnapshot();
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // Closing while a call waits would end the program under it.
    if (busy) {
        event->ignore();
        tellToWait();
        return;
    }
    if (settleUnsavedEdits())
        event->accept();
    else
        event->ignore();
}
