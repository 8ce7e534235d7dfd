#pragma once

#include "document/formdocument.h"
#include "session/formprompts.h"

#include <QObject>
#include <QString>

class QAction;
class QUndoCommand;
class QUndoStack;
class QWidget;

// Undo and redo of the open form's edits, one step per user action; a run of typing in one field
// is one step. Every edit of the form goes through here as a step that changes the document; the
// views show what the document does. The history starts anew when a form is opened or saved (a
// save during which the user went on editing keeps it, so those edits can still be undone), or
// when content was put in that undo must not take back.
class EditorHistory : public QObject, public FormHistory {
    Q_OBJECT
public:
    // Adds the Undo and Redo actions to window.
    EditorHistory(FormDocument* document, QWidget* window);

    // Undo and Redo buttons for the editor's header.
    QWidget* makeButtons(QWidget* parent);
    // A text field of the editor: leaving it ends its run of typing, and Ctrl+Z and the redo keys
    // typed in it are the window's (the field's own undo knows nothing of the form).
    void watchField(QWidget* field);

    // The edits, each one step.
    void editText(FormDocument::Text which, int index, const QString& text);
    // A question's options changed other than by typing in one (an option added, removed, moved
    // or a list pasted): a step of its own, named what.
    void changeOptions(int index, const QString& text, const QString& what);
    void changeType(int index, const QString& type);
    void setRequired(int index, bool required);
    void insertQuestion(int index, const QuestionContent& question, const QString& what);
    void removeQuestion(int index);
    void moveQuestion(int from, int to);
    // The whole content replaced as one step (a merge result).
    void replaceContent(const FormContent& content, const QString& what) override;

    void clear() override;
    void undo();
    void redo();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void push(QUndoCommand* step);
    void updateActions();
    void travel(void (QUndoStack::*move)());

    FormDocument* document;
    QUndoStack* stack;
    QAction* undoAction;
    QAction* redoAction;
    // Set while undo or redo runs: the focus moving with it ends no run.
    bool travelling = false;
    // The next typing starts a new step even in the field typed in last.
    bool runEnded = false;
};
