#pragma once

#include "profile/signoutguard.h"
#include "service/apiclient.h"
#include "workspace/fieldrow.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMainWindow>
#include <QString>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QVBoxLayout;

// The program's only top-level window after sign-in: the account's forms on the left, the editor
// of the open form on the right.
class MainWindow : public QMainWindow, public SignOutGuard {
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
    // the service is held back. False when a call is already under way: the caller must not start.
    bool beginServiceCall();
    void endServiceCall();
    // After an HTTP 401: says the session expired and runs the sign-in dialog (never two at a
    // time). True when the user signed in again.
    bool signInAgain();

    // Asks to save unsaved edits first; false when the user cancelled.
    bool readyToSignOut() override;

    ApiClient api;
    QListWidget* formList = nullptr;
    QString currentId;
    QString shareToken;
    bool published = false;
    QLineEdit* titleEdit = nullptr;
    QLineEdit* descriptionEdit = nullptr;
    QWidget* fieldsBox = nullptr;
    QVBoxLayout* fieldsLayout = nullptr;
    QList<FieldRow> rows;
    QWidget* editorPage = nullptr;
    QLabel* placeholderLabel = nullptr;
    QLabel* statusBadge = nullptr;
    QLabel* feedbackLabel = nullptr;
    QPushButton* publishButton = nullptr;
    QWidget* shareRow = nullptr;
    QLineEdit* shareLinkEdit = nullptr;
};
