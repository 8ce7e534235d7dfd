/*
 * Shows each of the session's questions as a modal box over the window and turns the button
 * pressed into a plain answer. A box lives on the stack and runs its own event loop in exec(), so
 * the caller waits while timers and other events still run. Boxes with standard buttons alone are
 * read from what exec() returns; those with worded buttons are read from clickedButton() while the
 * box still exists. A FocusBack is declared ahead of each box, so it is destroyed after the box
 * and hands the keyboard focus back once the box is gone.
 */
#include "workspace/windowprompts.h"

#include "workspace/mergedialog.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

namespace {

// Whichever button answers a question, the keys go back to where the user was when it came.
class FocusBack {
public:
    // Must be constructed before the box opens, since the box takes the focus for itself.
    FocusBack() : focused(QApplication::focusWidget()) {}
    ~FocusBack() {
        // The widget may have been deleted, hidden or disabled while the box ran its event loop;
        // the QPointer is null in the first case, and the focus is then left where it is.
        if (!focused || !focused->isVisible() || !focused->isEnabled())
            return;
        // The window is activated first because setFocus() gives a widget the keys only in the
        // active window.
        focused->activateWindow();
        focused->setFocus(Qt::OtherFocusReason);
    }
    FocusBack(const FocusBack&) = delete;
    FocusBack& operator=(const FocusBack&) = delete;

private:
    QPointer<QWidget> focused;
};

// "Monday, 14 December 2026 09:41" in the user's locale and time zone.
QString localWhen(const QDateTime& utc) {
    const QLocale locale;
    // Both parts come from one converted value, so the day moves with the hour: 23:30 UTC on the
    // 14th reads as 00:30 on the 15th one hour east.
    const QDateTime local = utc.toLocalTime();
    return locale.toString(local.date(), QLocale::LongFormat) + QLatin1Char(' ') +
           locale.toString(local.time(), QLocale::ShortFormat);
}

// A question whose default and Escape answer is the one that changes nothing; true when the
// other was chosen.
bool askSafely(QWidget* parent, QMessageBox::Icon icon, const QString& question,
               QMessageBox::StandardButton go, QMessageBox::StandardButton stay, const char* name) {
    const FocusBack focusBack;
    QMessageBox box(icon, WindowPrompts::tr("Vellora"), question, go | stay, parent);
    box.setObjectName(QLatin1String(name));
    // The question can carry text typed by users; as plain text, a title such as <b>A</b> shows
    // its tags instead of being rendered.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(stay);
    box.setEscapeButton(stay);
    return box.exec() == go;
}

} // namespace

bool WindowPrompts::asking() const {
    // Asks the whole application, so a modal dialog opened elsewhere counts too.
    return QApplication::activeModalWidget() != nullptr;
}

bool WindowPrompts::confirmRemovals(const QString& question) {
    return askSafely(window, QMessageBox::Warning, question, QMessageBox::Save, QMessageBox::Cancel,
                     "removeAnsweredBox");
}

std::optional<QList<MergeChoice>>
WindowPrompts::resolveConflicts(const QList<MergeConflict>& conflicts) {
    const FocusBack focusBack;
    MergeDialog dialog(conflicts, window);
    // A cancelled merge gives nullopt, which callers can tell apart from a list of choices that
    // happens to be empty.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.choices();
}

FormPrompts::Unsaved WindowPrompts::askUnsavedEdits(const QString& title) {
    const FocusBack focusBack;
    QMessageBox box(QMessageBox::Question, tr("Vellora"), tr("Save changes to “%1”?").arg(title),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, window);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return Unsaved::Save;
    case QMessageBox::Discard:
        return Unsaved::Discard;
    default:
        return Unsaved::Cancel;
    }
}

FormPrompts::Waiting WindowPrompts::askWaitingSave(const QString& title) {
    const FocusBack focusBack;
    QMessageBox box(QMessageBox::Question, tr("Vellora"),
                    tr("“%1” isn't saved yet: the service can't be reached.").arg(title),
                    QMessageBox::NoButton, window);
    box.setObjectName(QStringLiteral("waitingSaveBox"));
    box.setTextFormat(Qt::PlainText);
    QPushButton* later = box.addButton(tr("Save when back"), QMessageBox::AcceptRole);
    later->setObjectName(QStringLiteral("saveWhenBackButton"));
    QPushButton* discard = box.addButton(QMessageBox::Discard);
    discard->setObjectName(QStringLiteral("discardButton"));
    box.addButton(QMessageBox::Cancel)->setObjectName(QStringLiteral("cancelButton"));
    box.setDefaultButton(later);
    box.setEscapeButton(QMessageBox::Cancel);
    // The return value is ignored because a button added with its own text has no StandardButton
    // value to compare; clickedButton() gives the pointer instead.
    box.exec();
    if (box.clickedButton() == later)
        return Waiting::SaveWhenBack;
    if (box.clickedButton() == discard)
        return Waiting::Discard;
    // Cancel, Escape and closing the box all end here.
    return Waiting::Cancel;
}

bool WindowPrompts::askStopWaiting(int waiting) {
    // Two English sources so English needs no catalogue (see FormListModel::countLine()).
    const FocusBack focusBack;
    // The count picks the source text and also fills %n: 1 takes the first, 3 gives "3 forms
    // aren't saved yet", and 0 would take the plural as well.
    QMessageBox box(
        QMessageBox::Warning, tr("Vellora"),
        waiting == 1 ? tr("%n form isn't saved yet: the service can't be reached. Its edits stay "
                          "in a draft on this computer, offered when you open it again.",
                          nullptr, waiting)
                     : tr("%n forms aren't saved yet: the service can't be reached. Their edits "
                          "stay in drafts on this computer, offered when you open them again.",
                          nullptr, waiting),
        QMessageBox::NoButton, window);
    box.setObjectName(QStringLiteral("waitingSavesBox"));
    box.setTextFormat(Qt::PlainText);
    QPushButton* stop = box.addButton(tr("Keep as drafts"), QMessageBox::AcceptRole);
    stop->setObjectName(QStringLiteral("stopWaitingButton"));
    QPushButton* cancel = box.addButton(QMessageBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancelButton"));
    // Enter and Escape both mean going on waiting here, whereas askWaitingSave() has its accepting
    // button as the default.
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    return box.clickedButton() == stop;
}

bool WindowPrompts::askRestoreDraft(const QDateTime& takenAt, bool changedSince) {
    const FocusBack focusBack;
    QMessageBox box(QMessageBox::Question, tr("Vellora"),
                    tr("Restore unsaved changes from %1?").arg(localWhen(takenAt)),
                    QMessageBox::NoButton, window);
    box.setObjectName(QStringLiteral("restoreDraftBox"));
    box.setTextFormat(Qt::PlainText);
    if (changedSince)
        box.setInformativeText(tr("The form was changed on the service since then; restoring "
                                  "replaces those changes when you save."));
    QPushButton* restoreButton = box.addButton(tr("Restore"), QMessageBox::AcceptRole);
    restoreButton->setObjectName(QStringLiteral("restoreButton"));
    QPushButton* discardButton = box.addButton(QMessageBox::Discard);
    discardButton->setObjectName(QStringLiteral("discardButton"));
    box.setDefaultButton(restoreButton);
    // Closing the box loses nothing: the edits come back and can still be discarded later.
    box.setEscapeButton(restoreButton);
    box.exec();
    // Tested against Discard, so the draft is given up only when that very button was pressed.
    return box.clickedButton() != discardButton;
}

void WindowPrompts::tellDamagedDraft(const QString& text) {
    const FocusBack focusBack;
    QMessageBox box(QMessageBox::Warning, tr("Vellora"), text, QMessageBox::Ok, window);
    box.setObjectName(QStringLiteral("damagedDraftBox"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool WindowPrompts::confirm(const QString& question) {
    // Yes is the answer that acts; No is passed as the one that stays, for both Enter and Escape.
    return askSafely(window, QMessageBox::Question, question, QMessageBox::Yes, QMessageBox::No,
                     "confirmBox");
}
