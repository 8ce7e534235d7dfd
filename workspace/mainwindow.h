#pragma once

#include "profile/expiredsignin.h"
#include "profile/signoutguard.h"
#include "responses/responsetable.h"
#include "service/apiclient.h"
#include "workspace/editorstate.h"
#include "workspace/fieldrow.h"
#include "workspace/servicecalls.h"

#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QSet>
#include <QString>

#include <chrono>
#include <optional>

class QAction;
class EditorHistory;
class QScrollArea;
class QTimer;
class QListWidgetItem;
class FormDrafts;
class InputHold;
class WheelGuard;
class QCloseEvent;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPoint;
class QListWidget;
class QPushButton;
class QToolButton;
class QStackedWidget;
class QVBoxLayout;

// The program's only top-level window after sign-in: the account's forms on the left, the editor
// of the open form on the right.
class MainWindow : public QMainWindow, public SignOutGuard, public ExpiredSignIn {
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

    void addFieldRow(const QJsonObject& question);
    void clearFields();
    void rebuildFields(const QJsonArray& fields);
    QJsonArray collectFields();

    // The responses window of the open form (built in responses/).
    void showResponses();

    // While one service call started from this window waits, every other action that would call
    // the service is held back (the account menu's too). False when a call is already under way:
    // the caller must not start.
    bool beginServiceCall();
    void endServiceCall();

    // Asks to save unsaved edits first; false when the user cancelled, or when a call still waits
    // (the user is told to wait).
    bool readyToSignOut() override;
    // The account menu's requests met an expired sign-in: signs in again the window's way.
    bool signInAfterExpiry() override;

    ApiClient api;
    // How old the list may get before coming back to the window reloads it.
    std::chrono::milliseconds listStaleAfter{60000};
    // The open form: its id (empty when none), public link token and published state.
    QString currentId;
    QString shareToken;
    bool published = false;
    // The editor's question rows in screen order.
    QList<FieldRow> rows;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class ServiceCalls;
    friend class EditorHistory;
    friend class FormDrafts;

    // Layout (mainwindow.cpp).
    QWidget* buildListPanel();
    QWidget* buildEditorPage();
    void showPlaceholder(const QString& text);
    void holdBack(bool hold);
    // Save, publish, duplicate, delete, responses and the link: off while the editor shows a form
    // that is no longer the signed-in account's.
    void enableFormActions(bool enable);

    // Form list (formlist.cpp). The *Held functions expect the caller to hold the service call.
    bool loadList(const QString& selectId, bool open, bool maySignIn = true);
    void showListMessage(const QString& text, bool offerRetry);
    void selectListRow(const QString& id);
    void retryList();
    // After signing in again (with the call held): reloads the list for the account now signed
    // in. When the open form is not in a list that loaded, its text stays on screen but it is no
    // longer open: nothing more is sent for it. False unless the open form (if any) is listed.
    bool reloadAfterSignIn();
    // Whether the open form is in the list now shown: its actions come back on when it is;
    // otherwise it stops being open (its text stays) and the feedback line says why.
    bool confirmOpenForm();
    // A form is open and known to be the signed-in account's: only then is anything sent for it.
    bool formIsOurs() const { return !currentId.isEmpty() && formActionsOn; }
    // Opens the form of the list's current row unless it is already open (formlistfilter.cpp).
    void openCurrentListRow();
    void filterList(const QString& text);

    // Opening and saving (openandsave.cpp).
    bool openHeld(const QString& id);
    bool saveHeld(int publish, bool reopen);

    // The responses of form id to questions, fetched with progress over the given widget; after
    // a 401 the user signs in again and it is fetched once more (showresponses.cpp). Empty when
    // the user cancelled, or after a failure, which is told over that widget.
    std::optional<ResponseTable> fetchResponses(const QString& id, const QJsonArray& questions,
                                                QWidget* over);

    // Form actions (formactions.cpp).
    void copyLink();
    // Closes the open form after it was deleted, and reloads the list.
    void closeDeletedForm();

    // Service calls (busyguard.cpp).
    // The sign-in dialog with the expiry message (never two at a time); true when signed in.
    bool askToSignInAgain();
    // Closing or signing out while a call waits.
    void tellToWait();

    // Question rows (questionrows.cpp). Each operation touches only the rows concerned.
    void addQuestion();
    void changeRowType(const FieldRow& row);
    void removeRow(QGroupBox* box);
    void moveRowBy(QGroupBox* box, int step);
    int rowIndex(const QGroupBox* box) const;
    void insertRowAt(int index, const QJsonObject& question);
    void removeRowAt(int index);
    void moveRow(int from, int to);
    void fillRow(FieldRow& row, const QJsonObject& question);
    QJsonArray showFields(const QJsonArray& fields, bool keepUnchanged);
    void nameRow(int index);
    void linkTabOrder(int index);
    QWidget* focusWidgetAfterRemoval(int index);
    void keepInView(QWidget* widget);
    // Puts a copy of the row right below it, with a new id (questionrows.cpp).
    void duplicateRow(QGroupBox* box);
    // The row's context menu and Ctrl+D (rowmenu.cpp).
    void addRowActions(const FieldRow& row);
    void showRowMenu(QGroupBox* box, const QPoint& pos);
    QJsonObject rowRecord(const FieldRow& row) const;
    static QJsonObject recordAsShown(const QJsonObject& question);

    // Where the user is in the editor, kept over a save's re-open (editorspot.cpp).
    struct EditorSpot {
        QString questionId; // empty: not in a question row
        QString widgetName; // object name of the focused widget
        int scroll = 0;
    };
    EditorSpot editorSpot() const;
    void returnToSpot(const EditorSpot& spot);

    // The feedback line under the editor; screen readers announce each new text.
    void showFeedback(const QString& text);

    // Unsaved edits (unsavededits.cpp).
    EditorState editorState();
    bool hasUnsavedEdits();
    void takeSnapshot();
    // Takes shown, read from the editor a moment ago, as its saved state (its fields in row
    // order), so that the rows need not be read again.
    void takeSnapshot(const EditorState& shown);
    void noteEdit();
    // An edit inside one row: compares that row alone with its saved record.
    void noteRowEdit(QGroupBox* box);
    // Asks about unsaved edits before they would be dropped. True when the caller may go on;
    // saved (when given) tells whether the edits were saved on the way.
    bool settleUnsavedEdits(bool* saved = nullptr);

    // The window's widgets; tests find them by object name.
    QListWidget* formList = nullptr;
    QLineEdit* titleEdit = nullptr;
    QLineEdit* descriptionEdit = nullptr;
    QWidget* fieldsBox = nullptr;
    QVBoxLayout* fieldsLayout = nullptr;
    QWidget* editorPage = nullptr;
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
    EditorState snapshot;
    // The saved record of each row and the saved row order, so the unsaved mark never rereads
    // the whole form on a keystroke.
    QHash<const QGroupBox*, QJsonObject> savedRecords;
    QList<const QGroupBox*> savedOrder;
    QSet<const QGroupBox*> editedRows;
    bool rowsReordered = false;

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
};
