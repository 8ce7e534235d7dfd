// The form list by keyboard and filter: which row opens when, and narrowing the list by title.
#include "workspace/mainwindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

void MainWindow::openCurrentListRow() {
    listOpenTimer->stop();
    QListWidgetItem* item = formList->currentItem();
    if (!item)
        return;
    const QString id = item->data(Qt::UserRole).toString();
    if (id == currentId())
        return;
    openForm(id);
    // A cancelled, refused or failed open leaves the list on the form that is really open.
    selectListRow(currentId());
}

void MainWindow::filterList(const QString& text) {
    const QString wanted = text.trimmed();
    formList->setUpdatesEnabled(false);
    bool anyShown = false;
    for (int row = 0; row < formList->count(); ++row) {
        QListWidgetItem* item = formList->item(row);
        // The tooltip holds the whole title.
        const bool shown = item->toolTip().contains(wanted, Qt::CaseInsensitive);
        item->setHidden(!shown);
        anyShown = anyShown || shown;
    }
    formList->setUpdatesEnabled(true);
    const bool noMatch = !wanted.isEmpty() && formList->count() > 0 && !anyShown;
    noMatchLabel->setText(noMatch ? tr("No forms match “%1”").arg(wanted) : QString());
    noMatchLabel->setVisible(noMatch);
}
