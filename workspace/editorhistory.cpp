#include "workspace/editorhistory.h"

#include "style/icons.h"
#include "style/looks.h"
#include "workspace/documentcommands.h"

#include <QAction>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStringList>
#include <QToolButton>
#include <QUndoStack>
#include <QWidget>

using Text = FormDocument::Text;

namespace {

// "Redo typing (Ctrl+Shift+Z or Ctrl+Y)": the action's first keys; the platform's other ones
// work too, unadvertised.
QString withKeys(const QString& text, const QAction* action, int count) {
    // mid() stops at the end of the list, so a count larger than the number of shortcuts is fine.
    // With a count of 1 and Ctrl+Z as the first key, "Undo typing" becomes "Undo typing (Ctrl+Z)".
    QStringList keys;
    for (const QKeySequence& key : action->shortcuts().mid(0, count))
        keys << key.toString(QKeySequence::NativeText);
    return QStringLiteral("%1 (%2)").arg(text, keys.join(EditorHistory::tr(" or ")));
}

} // namespace

EditorHistory::EditorHistory(FormDocument* document, QWidget* window)
    : QObject(window), document(document), stack(new QUndoStack(this)),
      undoAction(new QAction(window)), redoAction(new QAction(window)) {
    undoAction->setObjectName(QStringLiteral("undoAction"));
    undoAction->setIconText(tr("Undo"));
    undoAction->setIcon(Style::icon(Style::Icon::Undo));
    undoAction->setShortcuts(QKeySequence::Undo);
    redoAction->setObjectName(QStringLiteral("redoAction"));
    redoAction->setIconText(tr("Redo"));
    redoAction->setIcon(Style::icon(Style::Icon::Redo));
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
        // The arrows alone; the tooltip says what they undo and the keys.
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        Style::setKind(button, Style::ButtonKind::Quiet);
        layout->addWidget(button);
    }
    return buttons;
}

void EditorHistory::watchField(QWidget* field) {
    // Installing again only moves the filter to the front.
    field->installEventFilter(this);
}

void EditorHistory::editText(Text which, int index, const QString& text) {
    // runEnded becomes the step's startsRun. Typing "a", then "ab", in one field gives one step;
    // if the field was left in between, the second step starts a run and is not merged.
    push(new TextCommand(document, which, index, text, runEnded));
}

void EditorHistory::changeOptions(int index, const QString& text, const QString& what) {
    // Removing the only option when it is already empty changes nothing: no step to undo.
    if (document->text(Text::Options, index) == text)
        return;
    push(new TextCommand(document, Text::Options, index, text, true, what));
    // Typing after it is a step of its own.
    runEnded = true;
}

void EditorHistory::changeType(int index, const QString& type) {
    push(new TypeCommand(document, index, type, runEnded));
}

void EditorHistory::setRequired(int index, bool required) {
    push(new RequiredCommand(document, index, required));
}

void EditorHistory::insertQuestion(int index, const QuestionContent& question,
                                   const QString& what) {
    push(new InsertCommand(document, index, question, what));
}

void EditorHistory::removeQuestion(int index) {
    push(new RemoveCommand(document, index));
}

void EditorHistory::moveQuestion(int from, int to) {
    // The indices are stored as given, with no check that from and to differ, so a move onto
    // itself would still become a step.
    push(new MoveCommand(document, from, to));
}

void EditorHistory::replaceContent(const FormContent& content, const QString& what) {
    push(new ContentCommand(document, content, what));
}

void EditorHistory::clear() {
    // Deletes the recorded steps without undoing them: the document keeps its content.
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
    // Nothing to change when no form is open.
    if (!document->isOpen())
        return;
    travelling = true;
    (stack->*move)();
    travelling = false;
    runEnded = true;
}

bool EditorHistory::eventFilter(QObject* watched, QEvent* event) {
    // Leaving a field ends its run of typing, as in a text editor; a menu or another window
    // taking the focus for a moment does not.
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (!travelling && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            runEnded = true;
        // The event is only observed, so the field still gets its focus change.
        return QObject::eventFilter(watched, event);
    }
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QKeySequence pressed(key->keyCombination());
    // matches() knows the platform's keys; the action lists add the ones fixed in the constructor,
    // such as Ctrl+Y where it is not standard.
    const bool historyKey = key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
                            undoAction->shortcuts().contains(pressed) ||
                            redoAction->shortcuts().contains(pressed);
    // Left unaccepted, the override lets the window's Undo or Redo take the key; the field's own
    // undo, which knows nothing of the rows, never runs.
    return historyKey;
}

// The stack takes ownership and runs redo() inside push(). It may merge the step into the one
// before and delete it, so step must not be used afterwards.
void EditorHistory::push(QUndoCommand* step) {
    stack->push(step);
    // Cleared only now, after the step has copied the flag, so that the next edit can join this
    // one.
    runEnded = false;
}

void EditorHistory::updateActions() {
    const QString undoText = stack->undoText();
    const QString redoText = stack->redoText();
    // The stack's text is the step's own name: "typing" gives "Undo typing", and an empty one
    // leaves the plain word. The tooltips below are built from these texts, so they must come
    // after.
    undoAction->setText(undoText.isEmpty() ? tr("Undo") : tr("Undo %1").arg(undoText));
    redoAction->setText(redoText.isEmpty() ? tr("Redo") : tr("Redo %1").arg(redoText));
    undoAction->setToolTip(withKeys(undoAction->text(), undoAction, 1));
    redoAction->setToolTip(withKeys(redoAction->text(), redoAction, 2));
    undoAction->setEnabled(stack->canUndo());
    redoAction->setEnabled(stack->canRedo());
}
