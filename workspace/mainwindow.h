#pragma once

#include "profile/expiredsignin.h"
#include "profile/signoutguard.h"
#include "service/apiclient.h"
#include "service/reconnectschedule.h"
#include "workspace/windowprompts.h"

#include <QMainWindow>
#include <QString>

class CallNotices;
class EditorHistory;
class EditorPane;
class FormActions;
class FormListModel;
class FormListPanel;
class FormSession;
class ResponsesOpener;
class ServiceCalls;
class QCloseEvent;

// The program's only top-level window after sign-in: the account's forms on the left, the editor
// of the open form on the right. It composes the parts (the session of the open form, the list
// panel, the editor pane, the form actions) and handles its own events: closing, coming back to
// it, signing out.
class MainWindow : public QMainWindow, public SignOutGuard, public ExpiredSignIn {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    // The parts' entry points, for the shortcuts and the tests.
    void refresh(const QString& selectId);
    void openForm(const QString& id);
    void save(int publish);
    void doPublishToggle();
    void doNew();
    void doDelete();
    void doDuplicate();
    void showResponses();
    // When a save or the list is tried again while the service can't be reached.
    void setRetryIntervals(ReconnectSchedule::Intervals intervals);

    // Asks to save unsaved edits first; go never runs when the user cancelled, or while a save is
    // under way (the user is told to wait).
    void whenReadyToSignOut(const std::function<void()>& go) override;
    // The account menu's requests met an expired sign-in: signs in again the window's way.
    void signInAfterExpiry(const std::function<void(bool signedIn)>& done) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    ApiClient api;
    ServiceCalls* calls;
    CallNotices* notices;
    WindowPrompts prompts;
    FormListModel* listModel;
    FormSession* session;
    EditorHistory* history;
    FormListPanel* listPanel;
    EditorPane* editorPane;
    FormActions* actions;
    ResponsesOpener* responses;
    QWidget* accountButton;
    // The user's questions about closing were answered: the next close goes.
    bool mayClose = false;
};
