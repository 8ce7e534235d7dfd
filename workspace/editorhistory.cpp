#include "workspace/editorhistory.h"

#include "service/questiontypes.h"
#include "workspace/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QStringList>
#include <QTextCursor>
#include <QToolButton>
#include <QUndoCommand>
#include <QUndoStack>

#include <algorithm>
#include <utility>

using Field = EditorHistory::Field;
using RowContent = EditorHistory::RowContent;
using TextSpot = EditorHistory::TextSpot;

namespace {

// What each text widget showed when last recorded, so that a change knows the text before it.
const char* const kShownText = "historyShownText";
const char* const kShownType = "historyShownType";

enum StepKind { Typing = 1, TypeChange };

QString textOf(const QWidget* widget) {
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return line->text();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return plain->toPlainText();
    return QString();
}

void showTextIn(QWidget* widget, const QString& text, int cursor) {
    if (auto* line = qobject_cast<QLineEdit*>(widget)) {
        line->setText(text);
        line->setCursorPosition(cursor);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(widget)) {
        plain->setPlainText(text);
        QTextCursor at = plain->textCursor();
        at.setPosition(cursor);
        plain->setTextCursor(at);
    }
}

// Where the cursor goes when `to` replaces `from`: after the part that differs, as a text editor
// leaves it after an undo or redo.
int cursorAfterChange(const QString& from, const QString& to) {
    const qsizetype shorter = std::min(from.size(), to.size());
    qsizetype prefix = 0;
    while (prefix < shorter && from[prefix] == to[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           from[from.size() - 1 - suffix] == to[to.size() - 1 - suffix])
        ++suffix;
    return int(to.size() - suffix);
}

// A change the user already made, recorded after the fact: its first redo (on the push) does
// nothing.
class RecordedStep : public QUndoCommand {
public:
    RecordedStep(const QString& text, bool startsRun) : QUndoCommand(text), startsRun(startsRun) {}
    void undo() final { restore(); }
    void redo() final {
        if (std::exchange(first, false))
            return;
        reapply();
    }

protected:
    virtual void restore() = 0;
    virtual void reapply() = 0;
    // Never merged into the step before it: the first change after an undo or a redo.
    const bool startsRun;

private:
    bool first = true;
};

class TextStep : public RecordedStep {
public:
    TextStep(EditorHistory* history, const TextSpot& spot, const QString& before,
             const QString& after, bool startsRun)
        : RecordedStep(EditorHistory::tr("typing"), startsRun), history(history), spot(spot),
          before(before), after(after) {}
    int id() const override { return Typing; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const TextStep*>(other);
        if (next->startsRun || !(next->spot == spot))
            return false;
        after = next->after;
        // Typed and erased again: nothing to undo.
        setObsolete(after == before);
        return true;
    }

protected:
    void restore() override { history->showText(spot, before, cursorAfterChange(after, before)); }
    void reapply() override { history->showText(spot, after, cursorAfterChange(before, after)); }

private:
    EditorHistory* history;
    TextSpot spot;
    QString before;
    QString after;
};

// A type change with the options text it filled in; changes of one row's type in a row (the
// arrow keys or the wheel on the type box) are one step.
class TypeStep : public RecordedStep {
public:
    struct State {
        int typeIndex;
        QString optionsText;
    };
    TypeStep(EditorHistory* history, int row, const QString& questionId, const State& before,
             const State& after, bool startsRun)
        : RecordedStep(EditorHistory::tr("type change"), startsRun), history(history), row(row),
          questionId(questionId), before(before), after(after) {}
    int id() const override { return TypeChange; }
    bool mergeWith(const QUndoCommand* other) override {
        const auto* next = static_cast<const TypeStep*>(other);
        if (next->startsRun || next->row != row || next->questionId != questionId)
            return false;
        after = next->after;
        return true;
    }

protected:
    void restore() override { apply(before); }
    void reapply() override { apply(after); }

private:
    void apply(const State& state) {
        history->showType(row, questionId, state.typeIndex, state.optionsText);
    }
    EditorHistory* history;
    int row;
    QString questionId;
    State before;
    State after;
};

class RequiredStep : public RecordedStep {
public:
    RequiredStep(EditorHistory* history, int row, const QString& questionId, bool required)
        : RecordedStep(EditorHistory::tr("Required change"), true), history(history), row(row),
          questionId(questionId), required(required) {}

protected:
    void restore() override { history->showRequired(row, questionId, !required); }
    void reapply() override { history->showRequired(row, questionId, required); }

private:
    EditorHistory* history;
    int row;
    QString questionId;
    bool required;
};

// Row operations are done by their step: the push performs them.
class RemoveStep : public QUndoCommand {
public:
    RemoveStep(EditorHistory* history, int row, const RowContent& content, int savedSlot,
               const QJsonObject& saved)
        : QUndoCommand(EditorHistory::tr("removing a question")), history(history), row(row),
          content(content), savedSlot(savedSlot), saved(saved) {}
    void undo() override { history->putRow(row, content, savedSlot, saved); }
    void redo() override { history->takeRow(row, std::exchange(replay, true)); }

private:
    EditorHistory* history;
    int row;
    RowContent content;
    int savedSlot;
    QJsonObject saved;
    bool replay = false;
};

class MoveStep : public QUndoCommand {
public:
    MoveStep(EditorHistory* history, int from, int to)
        : QUndoCommand(EditorHistory::tr("moving a question")), history(history), from(from),
          to(to) {}
    void undo() override { history->shiftRow(to, from, true); }
    void redo() override { history->shiftRow(from, to, std::exchange(replay, true)); }

private:
    EditorHistory* history;
    int from;
    int to;
    bool replay = false;
};

class InsertStep : public QUndoCommand {
public:
    InsertStep(EditorHistory* history, int row, const RowContent& content, const QString& what)
        : QUndoCommand(what), history(history), row(row), content(content) {}
    void undo() override { history->takeRow(row, true); }
    void redo() override { history->putRow(row, content, -1, {}); }

private:
    EditorHistory* history;
    int row;
    RowContent content;
};

// "Redo typing (Ctrl+Shift+Z or Ctrl+Y)": the action's first keys; the platform's other ones
// work too, unadvertised.
QString withKeys(const QString& text, const QAction* action, int count) {
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts().mid(0, count))
        keys << key.toString(QKeySequence::NativeText);
    return QStringLiteral("%1 (%2)").arg(text, keys.join(EditorHistory::tr(" or ")));
}

} // namespace

EditorHistory::EditorHistory(MainWindow* window)
    : QObject(window), window(window), stack(new QUndoStack(this)), undoAction(new QAction(window)),
      redoAction(new QAction(window)) {
    undoAction->setObjectName(QStringLiteral("undoAction"));
    undoAction->setIconText(tr("Undo"));
    undoAction->setShortcuts(QKeySequence::Undo);
    redoAction->setObjectName(QStringLiteral("redoAction"));
    redoAction->setIconText(tr("Redo"));
    // Both redo keys, whatever the platform's standard one is.
    QList<QKeySequence> redoKeys{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                 QKeySequence(Qt::CTRL | Qt::Key_Y)};
    for (const QKeySequence& key : QKeySequence::keyBindings(QKeySequence::Redo)) {
        if (!redoKeys.contains(key))
            redoKeys.append(key);
    }
    redoAction->setShortcuts(redoKeys);
    connect(undoAction, &QAction::triggered, this, &EditorHistory::undo);
    connect(redoAction, &QAction::triggered, this, &EditorHistory::redo);
    window->addAction(undoAction);
    window->addAction(redoAction);
    connect(stack, &QUndoStack::canUndoChanged, this, &EditorHistory::updateActions);
    connect(stack, &QUndoStack::canRedoChanged, this, &EditorHistory::updateActions);
    connect(stack, &QUndoStack::undoTextChanged, this, &EditorHistory::updateActions);
    connect(stack, &QUndoStack::redoTextChanged, this, &EditorHistory::updateActions);
    updateActions();
}

QWidget* EditorHistory::makeButtons(QWidget* parent) {
    auto* buttons = new QWidget(parent);
    buttons->setObjectName(QStringLiteral("historyButtons"));
    auto* layout = new QHBoxLayout(buttons);
    layout->setContentsMargins(8, 0, 0, 0);
    layout->setSpacing(2);
    for (QAction* action : {undoAction, redoAction}) {
        auto* button = new QToolButton(buttons);
        button->setDefaultAction(action);
        button->setObjectName(action == undoAction ? QStringLiteral("undoButton")
                                                   : QStringLiteral("redoButton"));
        button->setAccessibleName(action->iconText());
        layout->addWidget(button);
    }
    return buttons;
}

void EditorHistory::watchFormTexts(QLineEdit* title, QLineEdit* description) {
    const std::pair<QLineEdit*, Field> texts[] = {{title, Field::Title},
                                                  {description, Field::Description}};
    for (const auto& [edit, field] : texts) {
        edit->setProperty(kShownText, edit->text());
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this,
                [this, field = field] { recordText(nullptr, field); });
    }
}

void EditorHistory::rowShown(const FieldRow& row) {
    row.labelEdit->setProperty(kShownText, row.labelEdit->text());
    row.optionsEdit->setProperty(kShownText, row.optionsEdit->toPlainText());
    row.typeCombo->setProperty(kShownType, row.typeCombo->currentIndex());
    // Installing again only moves the filter to the front.
    row.labelEdit->installEventFilter(this);
    row.optionsEdit->installEventFilter(this);
}

void EditorHistory::recordText(const QGroupBox* box, Field field) {
    if (applying)
        return;
    TextSpot spot{field, -1, QString()};
    QWidget* edit = nullptr;
    if (box) {
        spot.row = window->rowIndex(box);
        if (spot.row < 0)
            return;
        const FieldRow& row = window->rows[spot.row];
        spot.questionId = row.id;
        edit = field == Field::Label ? static_cast<QWidget*>(row.labelEdit) : row.optionsEdit;
    } else {
        edit = field == Field::Title ? window->titleEdit : window->descriptionEdit;
    }
    const QString before = edit->property(kShownText).toString();
    const QString after = textOf(edit);
    if (before == after)
        return;
    edit->setProperty(kShownText, after);
    push(new TextStep(this, spot, before, after, runEnded));
}

void EditorHistory::recordType(const FieldRow& row, const QString& optionsBefore) {
    const int index = window->rowIndex(row.box);
    if (applying || index < 0)
        return;
    const TypeStep::State before{row.typeCombo->property(kShownType).toInt(), optionsBefore};
    const TypeStep::State after{row.typeCombo->currentIndex(), row.optionsEdit->toPlainText()};
    rowShown(window->rows[index]);
    push(new TypeStep(this, index, window->rows[index].id, before, after, runEnded));
}

void EditorHistory::recordRequired(const QGroupBox* box) {
    const int index = window->rowIndex(box);
    if (applying || index < 0)
        return;
    const FieldRow& row = window->rows[index];
    push(new RequiredStep(this, index, row.id, row.requiredCheck->isChecked()));
}

void EditorHistory::removeRow(int index) {
    // The removed row's place among the saved rows, so that undoing the removal is no edit.
    const QGroupBox* box = window->rows[index].box;
    const int savedSlot = int(window->savedOrder.indexOf(box));
    const QJsonObject saved = window->savedRecords.value(box);
    push(new RemoveStep(this, index, rowContent(index), savedSlot, saved));
}

void EditorHistory::moveRow(int from, int to) {
    push(new MoveStep(this, from, to));
}

void EditorHistory::insertRow(int index, const RowContent& content, const QString& what) {
    push(new InsertStep(this, index, content, what));
}

void EditorHistory::clear() {
    stack->clear();
}

void EditorHistory::undo() {
    if (stack->canUndo())
        travel(&QUndoStack::undo);
}

void EditorHistory::redo() {
    if (stack->canRedo())
        travel(&QUndoStack::redo);
}

void EditorHistory::travel(void (QUndoStack::*move)()) {
    // Held like the rows while a call waits; nothing to change when no form is open.
    if (window->busy || window->currentId.isEmpty())
        return;
    applying = true;
    (stack->*move)();
    applying = false;
    runEnded = true;
}

void EditorHistory::showText(const TextSpot& spot, const QString& text, int cursor) {
    QWidget* edit = nullptr;
    if (spot.field == Field::Title || spot.field == Field::Description) {
        edit = spot.field == Field::Title ? window->titleEdit : window->descriptionEdit;
    } else {
        const int index = findRow(spot.row, spot.questionId);
        if (index < 0)
            return;
        const FieldRow& row = window->rows[index];
        edit = spot.field == Field::Label ? static_cast<QWidget*>(row.labelEdit) : row.optionsEdit;
    }
    edit->setProperty(kShownText, text);
    // The field's own change signals update the unsaved mark.
    showTextIn(edit, text, cursor);
    edit->setFocus();
    window->keepInView(edit);
}

void EditorHistory::showType(int row, const QString& questionId, int typeIndex,
                             const QString& optionsText) {
    const int index = findRow(row, questionId);
    if (index < 0)
        return;
    const FieldRow& shown = window->rows[index];
    {
        const QSignalBlocker typeBlocker(shown.typeCombo);
        const QSignalBlocker optionsBlocker(shown.optionsEdit);
        shown.typeCombo->setCurrentIndex(typeIndex);
        if (shown.optionsEdit->toPlainText() != optionsText)
            shown.optionsEdit->setPlainText(optionsText);
        shown.optionsEdit->setVisible(choicey(shown.typeCombo->currentData().toString()));
    }
    rowShown(shown);
    window->noteRowEdit(shown.box);
    shown.typeCombo->setFocus();
    window->keepInView(shown.typeCombo);
}

void EditorHistory::showRequired(int row, const QString& questionId, bool required) {
    const int index = findRow(row, questionId);
    if (index < 0)
        return;
    QCheckBox* check = window->rows[index].requiredCheck;
    check->setChecked(required);
    check->setFocus();
    window->keepInView(check);
}

void EditorHistory::putRow(int index, const RowContent& content, int savedSlot,
                           const QJsonObject& saved) {
    window->insertRowAt(index, content.record);
    const FieldRow& row = window->rows[index];
    {
        const QSignalBlocker blocker(row.optionsEdit);
        row.optionsEdit->setPlainText(content.optionsText);
    }
    rowShown(row);
    if (savedSlot >= 0 && savedSlot < window->savedOrder.size() && !window->savedOrder[savedSlot]) {
        window->savedOrder[savedSlot] = row.box;
        window->savedRecords.insert(row.box, saved);
    }
    window->noteRowEdit(row.box);
    window->noteEdit();
    row.labelEdit->setFocus();
    window->keepInView(row.labelEdit);
}

void EditorHistory::takeRow(int index, bool focusFollows) {
    const bool hadFocus = window->rows[index].box->isAncestorOf(QApplication::focusWidget());
    window->removeRowAt(index);
    // The keyboard stays where the removed row was: on the next row's Remove, else the last's.
    if (focusFollows || hadFocus) {
        QWidget* next = window->focusWidgetAfterRemoval(index);
        next->setFocus();
        window->keepInView(next);
    }
    window->noteEdit();
}

void EditorHistory::shiftRow(int from, int to, bool focusRow) {
    window->moveRow(from, to);
    QWidget* focused = QApplication::focusWidget();
    if (focusRow) {
        window->rows[to].labelEdit->setFocus();
        window->keepInView(window->rows[to].labelEdit);
    } else if (focused && window->rows[to].box->isAncestorOf(focused)) {
        // The pressed button keeps the focus, so the row can be moved again; the page scrolls
        // only when the row would leave the view.
        window->keepInView(focused);
    }
    window->noteEdit();
}

RowContent EditorHistory::rowContent(int index) const {
    const FieldRow& row = window->rows[index];
    return RowContent{window->rowRecord(row), row.optionsEdit->toPlainText()};
}

bool EditorHistory::eventFilter(QObject* watched, QEvent* event) {
    // Leaving a field ends its run of typing, as in a text editor; a menu or another window
    // taking the focus for a moment does not.
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (!applying && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            runEnded = true;
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    const bool historyKey = key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
                            undoAction->shortcuts().contains(pressed) ||
                            redoAction->shortcuts().contains(pressed);
    // Left unaccepted, the override lets the window's Undo or Redo take the key; the field's own
    // undo, which knows nothing of the rows, never runs.
    return historyKey;
}

void EditorHistory::push(QUndoCommand* step) {
    applying = true;
    stack->push(step);
    applying = false;
    runEnded = false;
}

void EditorHistory::updateActions() {
    const QString undoText = stack->undoText();
    const QString redoText = stack->redoText();
    undoAction->setText(undoText.isEmpty() ? tr("Undo") : tr("Undo %1").arg(undoText));
    redoAction->setText(redoText.isEmpty() ? tr("Redo") : tr("Redo %1").arg(redoText));
    undoAction->setToolTip(withKeys(undoAction->text(), undoAction, 1));
    redoAction->setToolTip(withKeys(redoAction->text(), redoAction, 2));
    undoAction->setEnabled(stack->canUndo());
    redoAction->setEnabled(stack->canRedo());
}

int EditorHistory::findRow(int row, const QString& questionId) const {
    const QList<FieldRow>& rows = window->rows;
    if (row >= 0 && row < rows.size() && rows[row].id == questionId)
        return row;
    for (int i = 0; i < rows.size(); ++i) {
        if (rows[i].id == questionId)
            return i;
    }
    return -1;
}
