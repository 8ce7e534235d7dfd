// Saving while the service can't be reached: the edits stay, and the save is tried again on its
// own until the service answers.
#include "workspace/mainwindow.h"

#include "document/formdocument.h"
#include "service/reconnectschedule.h"
#include "workspace/formdrafts.h"
#include "workspace/servicecallscope.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStackedWidget>

// Marks the open form's save as waiting; pendingPublish has a value just while it does. 1
// publishes, 0 unpublishes and a negative value is a plain save, so a waiting 1 survives a later
// -1 but is replaced by a later 0.
void MainWindow::waitForService(int publish) {
    // A publish asked for while offline is not forgotten by a plain save after it.
    if (!pendingPublish || publish >= 0)
        pendingPublish = publish;
    showFailure(tr("Offline — your changes are kept and will be saved when the service is back."));
    offlineStatus->show();
    reconnect->failed();
}

// For calls that are not tried again: nothing is left pending. False means no message was shown,
// so the caller still has to report the failure.
bool MainWindow::tellUnreachable(const QString& what) {
    // The feedback line shows only with a form open.
    if (editorStack->currentIndex() != 1)
        return false;
    showFailure(what + QLatin1Char(' ') +
                tr("The service can't be reached; check your connection and try again."));
    return true;
}

// Ends the wait of the open form only. Stashed saves of other forms keep the retry schedule
// running.
void MainWindow::serviceIsBack() {
    pendingPublish.reset();
    offlineStatus->hide();
    if (stashedSaves.empty())
        reconnect->reset();
}

// Sends the stashed saves first, then the open form's. Where something still waits but can't be
// sent now, reconnect->failed() puts it off rather than dropping it.
void MainWindow::retryWhenDue() {
    if (!pendingPublish && stashedSaves.empty()) {
        reconnect->reset();
        return;
    }
    // Never in the middle of another call or of a question to the user.
    if (busy || QApplication::activeModalWidget()) {
        reconnect->failed();
        return;
    }
    // Held until the end of the method, so it covers the stashed saves and saveHeld(), which opens
    // no scope itself.
    ServiceCallScope call(this);
    if (!call) {
        reconnect->failed();
        return;
    }
    // Ends because a true result means the front entry was removed. On false the service was
    // unreachable and the next try is already arranged.
    while (!stashedSaves.empty()) {
        if (!sendStashedSave())
            return;
    }
    if (!pendingPublish)
        return;
    // saveHeld() would return at once for such a form and leave the save pending, so the wait is
    // ended here.
    if (!formIsOurs()) {
        serviceIsBack();
        return;
    }
    // Passed by value: saveHeld() may clear pendingPublish through serviceIsBack() and still hand
    // the same value to waitForService().
    saveHeld(*pendingPublish, true);
}

// Tries the oldest stashed save. True means the service answered, even with a refusal, and the
// entry is gone; false means it is still waiting.
bool MainWindow::sendStashedSave() {
    const StashedSave stash = stashedSaves.front();
    const QString title = titleOrUntitled(stash.content.title);
    ApiResult result;
    bool changedThere = false;
    if (stash.revision.isEmpty()) {
        // Without a revision the service can't be asked to detect a change, so its record is
        // fetched and compared with the content the edits started from.
        result =
            calls.run(QString(), ServiceCalls::Retry::No, [&] { return api.getForm(stash.id); });
        changedThere = result.ok() && !FormContent::fromWire(result.body).sameOnWire(stash.base);
    }
    // A failed fetch skips the save and leaves its own result for the checks below.
    if (!stash.revision.isEmpty() || (result.ok() && !changedThere)) {
        result = calls.run(QString(), ServiceCalls::Retry::No, [&] {
            return api.saveForm(stash.id, title, stash.content.description,
                                stash.content.fieldsToWire(), stash.publish, stash.revision);
        });
    }
    if (result.unreachable()) {
        reconnect->failed();
        return false;
    }
    // Removed after any answer, so a refused save can't block those behind it.
    stashedSaves.erase(stashedSaves.begin());
    if (!pendingPublish && stashedSaves.empty())
        reconnect->reset();
    // Tested before result.ok(): when the comparison found a change, result is still the
    // successful fetch and would be reported as a save.
    if (changedThere || result.changedElsewhere()) {
        showFailure(tr("“%1” changed on the service meanwhile and was not saved. Open it to "
                       "merge your edits, kept in its draft.")
                        .arg(title));
    } else if (result.ok()) {
        showFeedback(tr("Saved “%1”").arg(title));
        // False, unlike in saveHeld(), so that the open form isn't loaded again over its editor.
        loadList(currentId(), false);
    } else {
        showFailure(tr("Couldn't save “%1”. Your edits are kept in its draft.").arg(title));
    }
    return true;
}

// Needs pendingPublish to be set. True lets the caller leave the form, its save stashed or
// discarded; false, on Cancel, leaves everything waiting.
bool MainWindow::settlePendingSave() {
    const QString title = shownTitle();
    QMessageBox box(QMessageBox::Question, tr("Vellora"),
                    tr("“%1” isn't saved yet: the service can't be reached.").arg(title),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("waitingSaveBox"));
    // The title is the user's own text, so a "<" in it must not be read as markup.
    box.setTextFormat(Qt::PlainText);
    QPushButton* later = box.addButton(tr("Save when back"), QMessageBox::AcceptRole);
    later->setObjectName(QStringLiteral("saveWhenBackButton"));
    QPushButton* discard = box.addButton(QMessageBox::Discard);
    discard->setObjectName(QStringLiteral("discardButton"));
    box.addButton(QMessageBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    box.setDefaultButton(later);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == later) {
        // The draft on disk stays as well, should the service never take it.
        drafts->flush();
        // A newer waiting save of the same form replaces its older one.
        const QString id = currentId();
        stashedSaves.erase(std::remove_if(stashedSaves.begin(), stashedSaves.end(),
                                          [&id](const StashedSave& s) { return s.id == id; }),
                           stashedSaves.end());
        // Base and revision go along so that sendStashedSave() can notice changes made meanwhile.
        // The new entry goes last: with A and B waiting, leaving A again gives B, A.
        stashedSaves.push_back(StashedSave{id, document->content(), document->base(),
                                           document->revision(), *pendingPublish});
        pendingPublish.reset();
        offlineStatus->hide();
        reconnect->failed();
        return true;
    }
    if (box.clickedButton() == discard) {
        drafts->discard();
        pendingPublish.reset();
        offlineStatus->hide();
        // Other forms may still be waiting, and they need the schedule.
        if (stashedSaves.empty())
            reconnect->reset();
        return true;
    }
    return false;
}

bool MainWindow::readyToQuit() {
    if (leftToDrafts)
        return true;
    // Two stashed saves and a waiting open form make 3; with none, only ordinary unsaved edits are
    // left to settle.
    const int waiting = int(stashedSaves.size()) + (pendingPublish ? 1 : 0);
    if (waiting == 0)
        return settleUnsavedEdits();
    // Two English sources so English needs no catalogue (see countLine()).
    QMessageBox box(
        QMessageBox::Warning, tr("Vellora"),
        waiting == 1 ? tr("%n form isn't saved yet: the service can't be reached. Its edits stay "
                          "in a draft on this computer, offered when you open it again.",
                          nullptr, waiting)
                     : tr("%n forms aren't saved yet: the service can't be reached. Their edits "
                          "stay in drafts on this computer, offered when you open them again.",
                          nullptr, waiting),
        QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("waitingSavesBox"));
    box.setTextFormat(Qt::PlainText);
    QPushButton* stop = box.addButton(tr("Stop waiting"), QMessageBox::AcceptRole);
    stop->setObjectName(QStringLiteral("stopWaitingButton"));
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // Enter and Escape both keep waiting; giving up takes a deliberate choice.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() != stop)
        return false;
    // Read now, because serviceIsBack() clears pendingPublish.
    const bool openFormWaits = pendingPublish.has_value();
    drafts->flush();
    // Emptied before serviceIsBack(), which resets the schedule only when no stashed save is left.
    stashedSaves.clear();
    serviceIsBack();
    if (!openFormWaits)
        return settleUnsavedEdits();
    // The open form's edits stay in its draft: nothing more to ask before the window goes.
    leftToDrafts = true;
    return true;
}
