#pragma once

#include <QObject>
#include <QString>

struct FormContent;

class CallNotices;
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
    FormActions(FormSession* session, FormListPanel* listPanel, EditorPane* pane,
                CallNotices* notices, WindowPrompts* prompts, QObject* parent);

    void createForm();
    void togglePublish();
    void duplicateForm();
    void deleteForm();
    void copyLink();

private:
    void fillCopy(const QString& sourceId, const QString& copyId, const QString& title,
                  const FormContent& source);

    FormSession* session;
    FormListPanel* listPanel;
    EditorPane* pane;
    CallNotices* notices;
    // Each action runs once at a time: pressed again while it is under way, it does nothing.
    bool creating = false;
    bool duplicating = false;
    bool deleting = false;
    WindowPrompts* prompts;
};
