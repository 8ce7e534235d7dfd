#pragma once

#include <QObject>
#include <QString>

class CallHold;
class EditorPane;
class FormListModel;
class FormListPanel;
class FormSession;
class WindowPrompts;

// The actions on whole forms: new, publish or unpublish, duplicate, delete, and copying the
// public link. Each asks first where others would feel it, and reports what it did.
class FormActions : public QObject {
    Q_OBJECT
public:
    FormActions(FormSession* session, FormListPanel* listPanel, EditorPane* pane, CallHold* hold,
                WindowPrompts* prompts, QObject* parent);

    void createForm();
    void togglePublish();
    void duplicateForm();
    void deleteForm();
    void copyLink();

private:
    // Closes the open form after it was deleted, and reloads the list.
    void closeDeletedForm();

    FormSession* session;
    FormListPanel* listPanel;
    EditorPane* pane;
    CallHold* callHold;
    WindowPrompts* prompts;
};
