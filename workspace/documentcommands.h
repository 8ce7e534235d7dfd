#pragma once

#include "document/formdocument.h"

#include <QUndoCommand>

// The undo steps of the open form. Each changes the FormDocument, never a widget: views follow
// the document. Steps find their question by id (at the index they expect first), and after an
// undo or a redo ask the views to take the user to what changed; the first do of a step leaves
// the focus to the view the user acted in.

// A text typed into one field; a run of typing in one field is one step, and a step whose text
// comes back to where it started is dropped.
class TextCommand : public QUndoCommand {
public:
    // startsRun: never merged into the step before it (the field was left, or undo ran since).
    // what names the step when it is more than typing ("adding an option").
    TextCommand(FormDocument* document, FormDocument::Text which, int index, const QString& text,
                bool startsRun, const QString& what = QString());
    int id() const override { return 1; }
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;
    void redo() override;

private:
    void show(const QString& text);
    FormDocument* document;
    FormDocument::Text which;
    int index;
    QString questionId;
    QString before;
    QString after;
    bool startsRun;
    bool replay = false;
};

// A question's type; changes of one question's type in a row (arrow keys, the wheel) are one
// step. The options text stays as it is (an empty one is saved as "Option 1").
class TypeCommand : public QUndoCommand {
public:
    TypeCommand(FormDocument* document, int index, const QString& type, bool startsRun);
    int id() const override { return 2; }
    bool mergeWith(const QUndoCommand* other) override;
    void undo() override;
    void redo() override;

private:
    void show(const QString& type, const QString& options);
    FormDocument* document;
    int index;
    QString questionId;
    QString typeBefore;
    QString optionsBefore;
    QString typeAfter;
    QString optionsAfter;
    bool startsRun;
    bool replay = false;
};

class RequiredCommand : public QUndoCommand {
public:
    RequiredCommand(FormDocument* document, int index, bool required);
    void undo() override;
    void redo() override;

private:
    void show(bool value);
    FormDocument* document;
    int index;
    QString questionId;
    bool required;
    bool replay = false;
};

// Adding or duplicating a question: the new question's text takes the focus.
class InsertCommand : public QUndoCommand {
public:
    InsertCommand(FormDocument* document, int index, const QuestionContent& question,
                  const QString& what);
    void undo() override;
    void redo() override;

private:
    FormDocument* document;
    int index;
    QuestionContent question;
};

class RemoveCommand : public QUndoCommand {
public:
    RemoveCommand(FormDocument* document, int index);
    void undo() override;
    void redo() override;

private:
    FormDocument* document;
    int index;
    QuestionContent question;
    bool replay = false;
};

class MoveCommand : public QUndoCommand {
public:
    MoveCommand(FormDocument* document, int from, int to);
    void undo() override;
    void redo() override;

private:
    FormDocument* document;
    int from;
    int to;
    bool replay = false;
};

// The whole content replaced at once (a merge result), undone as one step.
class ContentCommand : public QUndoCommand {
public:
    ContentCommand(FormDocument* document, const FormContent& content, const QString& what);
    void undo() override;
    void redo() override;

private:
    FormDocument* document;
    FormContent before;
    FormContent after;
};
