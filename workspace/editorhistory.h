#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>

class MainWindow;
class QAction;
class QGroupBox;
class QLineEdit;
class QUndoCommand;
class QUndoStack;
class QWidget;
struct FieldRow;

// Undo and redo of the open form's edits, one step per user action; a run of typing in one field
// is one step. Steps name rows by position and question id, never by widget: a removed row comes
// back as new widgets. Steps change the rows in place, like the edits they undo, and leave the
// unsaved mark to the window's comparison with the saved form.
class EditorHistory : public QObject {
    Q_OBJECT
public:
    // The texts a step can restore.
    enum class Field { Title, Description, Label, Options };
    // Where a text lives: row and questionId only for Label and Options.
    struct TextSpot {
        Field field = Field::Title;
        int row = -1;
        QString questionId;
        bool operator==(const TextSpot& other) const {
            return field == other.field && row == other.row && questionId == other.questionId;
        }
    };
    // What a row holds, to build it again: its record (with its id) and its options text as
    // typed, hidden or not.
    struct RowContent {
        QJsonObject record;
        QString optionsText;
    };

    // Adds the Undo and Redo actions to window.
    explicit EditorHistory(MainWindow* window);

    // Undo and Redo buttons for the editor's header.
    QWidget* makeButtons(QWidget* parent);
    // The form's title and description: their typing is recorded from now on.
    void watchFormTexts(QLineEdit* title, QLineEdit* description);
    // A row just built or filled anew: its texts and type as shown are the base of the next step,
    // and its text fields leave Ctrl+Z and the redo keys to the window.
    void rowShown(const FieldRow& row);

    // Records a change the user made to a row's text, type or Required after the fact.
    void recordText(const QGroupBox* box, Field field);
    void recordType(const FieldRow& row, const QString& optionsBefore);
    void recordRequired(const QGroupBox* box);

    // Performs a row operation as an undoable step.
    void removeRow(int index);
    void moveRow(int from, int to);
    void insertRow(int index, const RowContent& content, const QString& what);

    // A new history: after an open or a save, or when content was put in the editor that undo
    // must not take back.
    void clear();
    // Nothing happens while a service call waits, or when no form is open.
    void undo();
    void redo();

    // For the steps: the primitive changes, each followed by the unsaved mark's update and focus
    // on the field changed.
    void showText(const TextSpot& spot, const QString& text, int cursor);
    void showType(int row, const QString& questionId, int typeIndex, const QString& optionsText);
    void showRequired(int row, const QString& questionId, bool required);
    // Builds the row at index from content; with savedSlot >= 0 it takes back the saved row's
    // place in the unsaved-edits comparison.
    void putRow(int index, const RowContent& content, int savedSlot, const QJsonObject& saved);
    // Removes the row at index. The focus goes to where the row was when it was in the row, or
    // always with focusFollows (an undo or redo).
    void takeRow(int index, bool focusFollows);
    // Moves a row; the focus goes to its text with focusRow, else it stays on the pressed button.
    void shiftRow(int from, int to, bool focusRow);
    RowContent rowContent(int index) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void push(QUndoCommand* step);
    void updateActions();
    // The index of the row of questionId, expected at row.
    int findRow(int row, const QString& questionId) const;
    // Undoes or redoes one step.
    void travel(void (QUndoStack::*move)());

    MainWindow* window;
    QUndoStack* stack;
    QAction* undoAction;
    QAction* redoAction;
    // Set while a step changes the editor: the change signals it fires record nothing.
    bool applying = false;
    // The next typing starts a new step even in the field typed in last.
    bool runEnded = false;
};
