#pragma once

#include <QStackedWidget>
#include <QString>

class ApiClient;
class CallNotices;
class EditorHeader;
class EditorHistory;
class FormEditor;
class FormSession;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class WheelGuard;

// The right side of the window: a placeholder while no form is open, else the editor of the open
// form, its header staying at the top over the form's content, which scrolls. It follows the
// session: the form it opened, what it says, whether it waits for the service.
class EditorPane : public QStackedWidget {
    Q_OBJECT
public:
    EditorPane(FormSession* session, EditorHistory* history, CallNotices* notices,
               const ApiClient* api, QWidget* window);

    EditorHeader* header() const { return editorHeader; }
    FormEditor* editor() const { return formEditor; }
    // Saves the open form (Ctrl+S); the window owns its shortcut.
    QAction* saveAction() const { return save; }

    // The placeholder page with text, or with the usual hint when text is empty.
    void showPlaceholder(const QString& text);
    void showEditor(bool show);
    bool editorShown() const;
    // The title, ready to be named: typing replaces it.
    void focusTitle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Where the user is in the editor, kept over a re-open of the same form or a merge.
    struct Spot {
        QString questionId; // empty: not in a question row
        QString widgetName; // object name of the focused widget
        int option = -1;    // which option's, when it is an option's widget
        int scroll = 0;
        // In a text field: the caret, and the other end of the selection (the caret when none).
        int caret = -1;
        int anchor = -1;
    };
    Spot currentSpot() const;
    void returnToSpot(const Spot& spot);

    QWidget* buildEditor(EditorHistory* history);
    QWidget* buildPage();
    void renderStatus();
    // The form's actions: off while the editor shows a form that is no longer the signed-in
    // account's; Delete also while the form is being saved.
    void enableFormActions();

    FormSession* session;
    const ApiClient* api;
    QLabel* placeholder;
    EditorHeader* editorHeader = nullptr;
    QScrollArea* scroll = nullptr;
    QWidget* page = nullptr;
    QLineEdit* titleEdit = nullptr;
    QLineEdit* descriptionEdit = nullptr;
    QWidget* fieldsBox = nullptr;
    QPushButton* saveButton = nullptr;
    QAction* save = nullptr;
    WheelGuard* wheelGuard;
    FormEditor* formEditor = nullptr;
    EditorHistory* history;
    Spot kept;
};
