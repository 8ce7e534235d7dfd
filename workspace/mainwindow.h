#pragma once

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
class MainWindow : public QMainWindow {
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
