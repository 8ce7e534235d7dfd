#pragma once

#include "document/formcontent.h"
#include "profile/expiredsignin.h"
#include "profile/signoutguard.h"
#include "responses/responsetable.h"
#include "service/apiclient.h"
#include "service/reconnectschedule.h"
#include "workspace/formdrafts.h"
#include "workspace/servicecallhost.h"
#include "workspace/servicecalls.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QString>

#include <chrono>
#include <optional>
#include <vector>

class QAction;
class ActionBar;
class EditorHistory;
class FormDocument;
class FormEditor;
class QScrollArea;
class QTimer;
class InputHold;
class WheelGuard;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QStackedWidget;

// The program's only top-level window after sign-in: the account's forms on the left, the editor
// of the open form on the right. The open form is a FormDocument the editor shows; drafts, saving
// and the responses window read it.
class MainWindow : public QMainWindow,
                   public SignOutGuard,
                   public ExpiredSignIn,
                   public ServiceCallHost,
                   private FormDrafts::Host {
    Q_OBJECT
public:
    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void refresh(const QString& selectId);
    void renderStatus();
    void showEditor(bool show);

    void openForm(const QString& id);
    void save(int publish);
    void doPublishToggle();

    void doNew();
    void doDelete();
    void doDuplicate();

    // The responses window of the open form (built in responses/).
    void showResponses();

    // While one service call started from this window waits, every other action that would call
    // the service is held back (the account menu's too). False when a call is already under way:
    // the caller must not start.
    bool beginServiceCall() override;
    void endServiceCall() override;
    bool callUnderWay() const override { return busy; }

    // Asks to save unsaved edits first; false when the user cancelled, or when a call still waits
    // (the user is told to wait).
    bool readyToSignOut() override;
    // The account menu's requests met an expired sign-in: signs in again the window's way.
    bool signInAfterExpiry() override;

    ApiClient api;
    // How old the list may get before coming back to the window reloads it.
    std::chrono::milliseconds listStaleAfter{60000};
    // When a save or the list is tried again while the service can't be reached.
    void setRetryIntervals(ReconnectSchedule::Intervals intervals);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The open form's id; empty when none is open.
    QString currentId() const;
    // ServiceCallHost and FormDrafts::Host.
    bool askToSignInAgain() override;
    bool reloadAfterSignIn() override;
    QWidget* messageParent() override { return this; }
    bool tellUnreachable(const QString& what) override;
    ApiResult whoIsSignedIn() override { return api.me(); }
    // A form is open and known to be the signed-in account's: only then is anything sent for it.
    bool formIsOurs() const override;
    // The feedback line at the top of the editor, next to the status badge: what the last action
    // did, until the next one says otherwise; screen readers announce each new text. A failure
    // shows in the danger colour.
    void showFeedback(const QString& text) override;
    void showFailure(const QString& text) override;
    void clearFeedback();
    void showFeedbackTone(bool failure);
    void announceFeedback(const QString& text);

    // Layout (mainwindow.cpp).
    QWidget* buildListPanel();
    QWidget* buildEditorPane();
    QWidget* buildEditorHeader();
    QWidget* buildEditorPage();
    void showPlaceholder(const QString& text);
    void holdBack(bool hold);
    // Save, publish, duplicate, delete, responses and the link: off while the editor shows a form
    // that is no longer the signed-in account's.
    void enableFormActions(bool enable);

    // Form list (formlist.cpp). The *Held functions expect the caller to hold the service call.
    bool loadList(const QString& selectId, bool open, bool maySignIn = true);
    void showListMessage(const QString& text, bool offerRetry);
    // The form's response count as the list shows it; 0 when it isn't listed.
    qint64 listedResponseCount(const QString& id) const;
    void selectListRow(const QString& id);
    void retryList();
    // Whether the open form is in the list now shown: its actions come back on when it is;
    // otherwise it stops being open (its text stays) and the feedback line says why.
    bool confirmOpenForm();
    // Opens the form of the list's current row unless it is already open (formlistfilter.cpp).
    void openCurrentListRow();
    void filterList(const QString& text);
    // The count line of a list row, and a row's count updated from responses fetched since.
    static QString countLine(qint64 count);
    // A count as tr()'s plural number (an int; a count beyond it shows as the largest int).
    static int pluralCount(qint64 count);
    void showResponseCount(const QString& id, qint64 count);

    // Opening and saving (openandsave.cpp).
    bool openHeld(const QString& id);
    bool saveHeld(int publish, bool reopen);
    // Merges the service's record of the open form, changed since its base, into the document,
    // asking the user about conflicts; false when the user cancelled (changedelsewhere.cpp).
    bool takeChangesFrom(const QJsonObject& record);

    // Before a save that drops questions of a form with responses: counts each removed
    // question's answers and asks about those that have some. False when the user cancelled (or
    // the save now waits for the service); removals once confirmed are not asked about again
    // (answeredremovals.cpp).
    bool confirmRemovals(int publish);
    QSet<QString> removalsConfirmed;

    // Saving while the service can't be reached (offlinesaving.cpp). A failed save waits for the
    // service and is sent again on its own; one whose form was left is stashed and sent as it was.
    void waitForService(int publish);
    void serviceIsBack();
    void retryWhenDue();
    // Sends the first waiting save of a form the user left; false while the service still can't
    // be reached.
    bool sendStashedSave();
    // Before the open form is left while its save waits: Save when back, Discard or Cancel.
    bool settlePendingSave();
    // Before the window closes or the account signs out: waiting saves can wait no longer, so
    // the user is asked (their drafts stay), then about unsaved edits as ever.
    bool readyToQuit();
    // Before the open form is left: asks about a waiting save or unsaved edits.
    bool readyToLeaveForm(bool* saved = nullptr) {
        return pendingPublish ? settlePendingSave() : settleUnsavedEdits(saved);
    }

    // The responses of form id to questions, fetched with progress over the given widget; after
    // a 401 the user signs in again and it is fetched once more (showresponses.cpp). Empty when
    // the user cancelled, or after a failure, which is told over that widget.
    std::optional<ResponseTable> fetchResponses(const QString& id, const QJsonArray& questions,
                                                QWidget* over);

    // Form actions (formactions.cpp).
    // A question with Yes and No, No the default; true when the answer was Yes.
    bool confirm(const QString& question);
    // The open form's title as the user sees it; "Untitled form" when empty.
    QString shownTitle() const;
    // What a form of that title is called on screen and saved as: an empty title is "Untitled
    // form".
    static QString titleOrUntitled(const QString& title);
    void copyLink();
    // The list takes the keyboard ("+ New form" while there is none).
    void focusList();
    // Closes the open form after it was deleted, and reloads the list.
    void closeDeletedForm();

    // Service calls (busyguard.cpp).
    // Closing or signing out while a call waits.
    void tellToWait();

    // Where the user is in the editor, kept over a save's re-open (editorspot.cpp).
    struct EditorSpot {
        QString questionId; // empty: not in a question row
        QString widgetName; // object name of the focused widget
        int scroll = 0;
    };
    EditorSpot editorSpot() const;
    void returnToSpot(const EditorSpot& spot);

    // Unsaved edits (unsavededits.cpp).
    bool hasUnsavedEdits() const;
    // Asks about unsaved edits before they would be dropped. True when the caller may go on;
    // saved (when given) tells whether the edits were saved on the way.
    bool settleUnsavedEdits(bool* saved = nullptr);

    // The window's widgets; tests find them by object name.
    QListWidget* formList = nullptr;
    QLineEdit* titleEdit = nullptr;
    QLineEdit* descriptionEdit = nullptr;
    QWidget* fieldsBox = nullptr;
    QWidget* editorPage = nullptr;   // the form's content, which scrolls
    QWidget* editorHeader = nullptr; // above it, staying in view
    ActionBar* formActionBar = nullptr;
    QPushButton* responsesButton = nullptr;
    QLabel* placeholderLabel = nullptr;
    QLabel* statusBadge = nullptr;
    QLabel* feedbackLabel = nullptr;
    QPushButton* publishButton = nullptr;
    QWidget* shareRow = nullptr;
    QLineEdit* shareLinkEdit = nullptr;
    QStackedWidget* editorStack = nullptr; // the placeholder page, then the editor page
    QPushButton* newFormButton = nullptr;
    QWidget* listMessageBox = nullptr;
    QLabel* listMessage = nullptr;
    QPushButton* retryButton = nullptr;
    QToolButton* refreshListButton = nullptr;
    QLabel* noMatchLabel = nullptr; // under a filter that hides every form
    QElapsedTimer listLoaded;       // since the list last loaded, for the quiet reload
    QAction* saveAction = nullptr;
    QAction* newAction = nullptr;

    QWidget* accountButton = nullptr;
    QList<QWidget*> formActions;
    bool formActionsOn = true;

    ServiceCalls calls{this};
    FormDocument* document = nullptr; // the open form
    FormEditor* editor = nullptr;     // the editor's view of it

    WheelGuard* wheelGuard = nullptr;
    InputHold* rowsHold = nullptr;    // the question rows' input while a call waits
    EditorHistory* history = nullptr; // undo and redo of the open form's edits
    QScrollArea* editorScroll = nullptr;
    QLineEdit* listFilter = nullptr;
    QTimer* listOpenTimer = nullptr; // opens the row the arrow keys stopped on
    bool busy = false;
    bool signingIn = false;
    QPointer<QWidget> focusBeforeCall;
    FormDrafts* drafts = nullptr; // the open form's unsaved edits on disk

    // A save of the open form waiting for the service, with its publish argument.
    std::optional<int> pendingPublish;
    // Waiting saves of forms the user left, each sent as it was when the service is back.
    struct StashedSave {
        QString id;
        FormContent content;
        FormContent base;
        QString revision;
        int publish = -1;
    };
    std::vector<StashedSave> stashedSaves;
    // The user chose to leave waiting edits in their drafts: the window goes without asking more.
    bool leftToDrafts = false;
    ReconnectSchedule* reconnect = nullptr;     // the waiting save's next try
    ReconnectSchedule* listReconnect = nullptr; // the list's, after it failed to load
    QLabel* offlineStatus = nullptr;            // in the editor's header while a save waits
};
