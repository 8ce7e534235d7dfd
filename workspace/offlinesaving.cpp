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

void MainWindow::waitForService(int publish) {
    // A publish asked for while offline is not forgotten by a plain save after it.
    if (!pendingPublish || publish >= 0)
        pendingPublish = publish;
    showFailure(tr("Offline — your changes are kept and will be saved when the service is back."));
    offlineStatus->show();
    reconnect->failed();
}

bool MainWindow::tellUnreachable(const QString& what) {
    // The feedback line shows only with a form open.
    if (editorStack->currentIndex() != 1)
        return false;
    showFailure(what + QLatin1Char(' ') +
                tr("The service can't be reached; check your connection and try again."));
    return true;
}

void MainWindow::serviceIsBack() {
    pendingPublish.reset();
    offlineStatus->hide();
    if (!stashedSave)
        reconnect->reset();
}

void MainWindow::retryWhenDue() {
    if (!pendingPublish && !stashedSave) {
        reconnect->reset();
        return;
    }
    // Never in the middle of another call or of a question to the user.
    if (busy || QApplication::activeModalWidget()) {
        reconnect->failed();
        return;
    }
    ServiceCallScope call(this);
    if (!call) {
        reconnect->failed();
        return;
    }
    if (stashedSave && !sendStashedSave())
        return;
    if (!pendingPublish)
        return;
    if (!formIsOurs()) {
        serviceIsBack();
        return;
    }
    saveHeld(*pendingPublish, true);
}

bool MainWindow::sendStashedSave() {
    const StashedSave stash = *stashedSave;
    const QString title = titleOrUntitled(stash.content.title);
    ApiResult result;
    bool changedThere = false;
    if (stash.revision.isEmpty()) {
        result =
            calls.run(QString(), ServiceCalls::Retry::No, [&] { return api.getForm(stash.id); });
        changedThere = result.ok() && !FormContent::fromWire(result.body).sameOnWire(stash.base);
    }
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
    stashedSave.reset();
    if (!pendingPublish)
        reconnect->reset();
    if (changedThere || result.changedElsewhere()) {
        showFailure(tr("“%1” changed on the service meanwhile and was not saved. Open it to "
                       "merge your edits, kept in its draft.")
                        .arg(title));
    } else if (result.ok()) {
        showFeedback(tr("Saved “%1”").arg(title));
        loadList(currentId(), false);
    } else {
        showFailure(tr("Couldn't save “%1”. Your edits are kept in its draft.").arg(title));
    }
    return true;
}

bool MainWindow::settlePendingSave() {
    const QString title = shownTitle();
    QMessageBox box(QMessageBox::Question, tr("Vellora"),
                    tr("“%1” isn't saved yet: the service can't be reached.").arg(title),
                    QMessageBox::NoButton, this);
    box.setTextFormat(Qt::PlainText);
    QPushButton* later = box.addButton(tr("Save when back"), QMessageBox::AcceptRole);
    later->setObjectName(QStringLiteral("saveWhenBackButton"));
    QPushButton* discard = box.addButton(QMessageBox::Discard);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(later);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    if (box.clickedButton() == later) {
        // The draft on disk stays as well, should the service never take it.
        drafts->flush();
        stashedSave = StashedSave{currentId(), document->content(), document->base(),
                                  document->revision(), *pendingPublish};
        pendingPublish.reset();
        offlineStatus->hide();
        reconnect->failed();
        return true;
    }
    if (box.clickedButton() == discard) {
        drafts->discard();
        pendingPublish.reset();
        offlineStatus->hide();
        if (!stashedSave)
            reconnect->reset();
        return true;
    }
    return false;
}
