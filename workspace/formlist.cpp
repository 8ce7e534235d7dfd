// The form list of the left panel: loading it, its messages and which row is current.
#include "workspace/mainwindow.h"

#include "document/formdocument.h"
#include "workspace/formdrafts.h"
#include "workspace/servicecallscope.h"

#include <QApplication>
#include <QEvent>
#include <QJsonValue>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QListWidgetItem>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <limits>

namespace {

// The row of form id in list; -1 when id is empty or not listed.
int rowOf(const QListWidget* list, const QString& id) {
    for (int row = 0; row < list->count() && !id.isEmpty(); ++row) {
        if (list->item(row)->data(Qt::UserRole).toString() == id)
            return row;
    }
    return -1;
}

// A row's response count, as the list last loaded it.
constexpr int kResponseCountRole = Qt::UserRole + 1;

} // namespace

qint64 MainWindow::listedResponseCount(const QString& id) const {
    const int row = rowOf(formList, id);
    return row < 0 ? 0 : formList->item(row)->data(kResponseCountRole).toLongLong();
}

void MainWindow::refresh(const QString& selectId) {
    if (busy)
        return;
    // Opening a form drops what the editor holds.
    if (!selectId.isEmpty() && !readyToLeaveForm()) {
        selectListRow(currentId());
        return;
    }
    ServiceCallScope call(this);
    if (!call)
        return;
    loadList(selectId, true);
}

void MainWindow::retryList() {
    ServiceCallScope call(this);
    if (!call)
        return;
    loadList(currentId(), false);
}

// Reloads the list. When open is set, the form selectId is opened (also when the list itself
// could not be loaded); otherwise its row, if listed, is made current without opening it.
bool MainWindow::loadList(const QString& selectId, bool open, bool maySignIn) {
    const ApiResult result = api.listForms();
    const QJsonValue forms = result.body.value(QLatin1String("forms"));
    if (!result.ok() || !forms.isArray()) {
        // The list comes back on its own once the service answers again.
        if (result.unreachable())
            listReconnect->failed();
        // Signed in again, the list has been reloaded for that account; cancelled, it still
        // failed.
        if (result.unauthorized() && maySignIn &&
            calls.signInAgain() != ServiceCalls::SignIn::Cancelled)
            return false;
        // A reload that fails keeps the forms already shown, so the user can still switch
        // between them; after signing in again they may be another account's, so they go.
        if (maySignIn && formList->count() > 0) {
            showListMessage(tr("Couldn't refresh the list."), true);
        } else {
            {
                const QSignalBlocker blocker(formList);
                formList->clear();
            }
            showListMessage(tr("Couldn't load your forms."), true);
        }
        if (open && !selectId.isEmpty())
            openHeld(selectId);
        return false;
    }

    {
        const QSignalBlocker blocker(formList);
        formList->clear();
        for (const QJsonValue& value : forms.toArray()) {
            const QJsonObject summary = value.toObject();
            const qint64 count = summary.value(QLatin1String("response_count")).toInteger(0);
            const QString title = summary.value(QLatin1String("title")).toString();
            const QString text = title + QLatin1Char('\n') + countLine(count);
            auto* item = new QListWidgetItem(text);
            item->setData(Qt::UserRole, summary.value(QLatin1String("id")).toString());
            item->setData(kResponseCountRole, count);
            item->setToolTip(title);
            formList->addItem(item);
        }
    }
    listLoaded.start();
    listReconnect->reset();
    filterList(listFilter->text());
    drafts->keepOnly(forms.toArray());
    // An open form left unconfirmed by a sign-in is checked against the first list that loads.
    if (!formActionsOn && !currentId().isEmpty() && confirmOpenForm())
        clearFeedback();
    if (formList->count() == 0)
        showListMessage(tr("No forms yet"), false);
    else
        showListMessage(QString(), false);

    if (open && !selectId.isEmpty()) {
        const bool listed = rowOf(formList, selectId) >= 0;
        if (listed)
            openHeld(selectId);
        // An id that is not listed leaves no row current and the editor as it is.
        selectListRow(listed ? currentId() : QString());
    } else {
        selectListRow(selectId);
    }
    return true;
}

bool MainWindow::reloadAfterSignIn() {
    if (!loadList(currentId(), false, false)) {
        // Nothing is sent for the open form until a list shows it is this account's.
        if (!currentId().isEmpty()) {
            enableFormActions(false);
            showFailure(tr("Couldn't check that this form is in the account now "
                           "signed in. Reload the list to go on."));
        }
        return currentId().isEmpty();
    }
    return confirmOpenForm();
}

bool MainWindow::confirmOpenForm() {
    if (currentId().isEmpty())
        return true;
    if (rowOf(formList, currentId()) >= 0) {
        enableFormActions(true);
        return true;
    }
    document->forget();
    enableFormActions(false);
    showFailure(
        tr("This form isn't in the account now signed in. Copy what you need, then open another "
           "form."));
    return false;
}

// text empty: the list itself is shown.
void MainWindow::showListMessage(const QString& text, bool offerRetry) {
    listMessage->setText(text);
    retryButton->setVisible(offerRetry);
    listMessageBox->setVisible(!text.isEmpty());
    formList->setVisible(text.isEmpty() || formList->count() > 0);
}

// Coming back to the window after a while: the counts may have changed meanwhile.
void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || busy ||
        !listLoaded.isValid() || listLoaded.elapsed() < listStaleAfter.count() ||
        QApplication::activeModalWidget())
        return;
    // Once per staleness, even when this reload fails.
    listLoaded.start();
    QTimer::singleShot(0, this, [this] {
        if (!busy)
            retryList();
    });
}

int MainWindow::pluralCount(qint64 count) {
    return int(std::clamp<qint64>(count, std::numeric_limits<int>::min(),
                                  std::numeric_limits<int>::max()));
}

// Count texts have two English sources, chosen by n == 1, so English needs no catalogue; the
// catalogues translate both in every plural form of their language.
QString MainWindow::countLine(qint64 count) {
    const int n = pluralCount(count);
    return n == 1 ? tr("%n response", nullptr, n) : tr("%n responses", nullptr, n);
}

void MainWindow::showResponseCount(const QString& id, qint64 count) {
    const int row = rowOf(formList, id);
    if (row < 0)
        return;
    QListWidgetItem* item = formList->item(row);
    item->setText(item->toolTip() + QLatin1Char('\n') + countLine(count));
    // What Delete and the answered-removals question go by, too.
    item->setData(kResponseCountRole, count);
}

// Makes the row of form id current without opening it; no row when id is empty or not listed.
void MainWindow::selectListRow(const QString& id) {
    const QSignalBlocker blocker(formList);
    const int row = rowOf(formList, id);
    if (row >= 0) {
        formList->setCurrentRow(row);
        return;
    }
    // Set through the view: a list without a current row would otherwise make its first row
    // current when it takes the focus, which opens that form.
    formList->setCurrentIndex(QModelIndex());
    formList->clearSelection();
    listOpenTimer->stop();
}
