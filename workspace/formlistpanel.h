#pragma once

#include "service/reconnectschedule.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <chrono>
#include <functional>

class ApiCall;
class ServiceCalls;
struct ApiResult;
class FormListModel;
class FormSession;
class QAction;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QTimer;
class QToolButton;

// The left side of the window: the account's forms (a FormListModel), "+ New form", the filter by
// title, and the messages of a list that couldn't load, with Retry. It loads the list, reloads it
// when it grew stale, and tries again on its own while the service can't be reached. It asks for
// a form to be opened (openRequested); it never moves the focus on its own.
class FormListPanel : public QWidget {
    Q_OBJECT
public:
    FormListPanel(FormListModel* model, FormSession* session, ServiceCalls* calls, QWidget* parent);

    // Reloads the list and opens form selectId (after asking about the open form's edits).
    void refresh(const QString& selectId);
    // Reloads the list, keeping the open form's row current.
    void retry();
    // Reloads the list; a reload under way is dropped for it. When open is set, the form
    // selectId is opened (also when the list itself could not be loaded); otherwise its row, if
    // listed, is made current without opening it. done (may be empty) gets whether the list
    // loaded.
    void load(const QString& selectId, bool open, bool maySignIn = true,
              const std::function<void(bool)>& done = {});
    // After signing in again: reloads the list for the account now signed in; done gets false
    // unless the open form (if any) is in it.
    void reloadAfterSignIn(const std::function<void(bool)>& done);
    // Coming back to the window after a while: the counts may have changed meanwhile.
    void reloadIfStale();
    // Makes the row of form id current without opening it; no row when id is empty or not listed.
    void selectRow(const QString& id);
    // The list takes the keyboard ("+ New form" while there is none).
    void focusList();

    void setRetryIntervals(ReconnectSchedule::Intervals intervals);
    // How old the list may get before coming back to the window reloads it.
    std::chrono::milliseconds staleAfter{60000};

    QPushButton* newFormButton() const { return newButton; }
    // Reload the list (F5), for the window's shortcuts.
    QAction* reloadAction() const { return reload; }

signals:
    void openRequested(const QString& id);
    // Delete on a row: the form of that row is open now, and the user wants it gone.
    void deleteRequested();

private:
    // Opens the form of the list's current row unless it is already open.
    void openCurrentRow();
    void filter(const QString& text);
    bool listAnswered(const ApiResult& result, const QString& selectId, bool open, bool maySignIn);
    // keepRows: a list already shown stays (not after signing in again).
    void showLoadFailed(const QString& selectId, bool open, bool keepRows);
    // text empty: the list itself is shown.
    void showMessage(const QString& text, bool offerRetry);

    FormListModel* model;
    FormSession* session;
    ServiceCalls* calls;
    QPointer<ApiCall> loading;
    QPushButton* newButton;
    QLineEdit* listFilter;
    QToolButton* refreshButton;
    QWidget* messageBox;
    QLabel* message;
    QPushButton* retryButton;
    QWidget* emptyMark;   // above "No forms yet"
    QLabel* emptyHint;    // under it
    QLabel* noMatchLabel; // under a filter that hides every form
    QLabel* noMatchHint;
    QListView* list;
    QTimer* openTimer;    // opens the row the arrow keys stopped on
    QElapsedTimer loaded; // since the list last loaded, for the quiet reload
    QAction* reload;
    ReconnectSchedule* reconnect; // after the list failed to load
    bool selecting = false;       // a row made current by the panel, not the user
    QString deleteWhenOpened;     // Delete pressed on a row whose form was not open yet
};
