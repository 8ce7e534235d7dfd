// A question row's context menu and its Ctrl+D. A right click opens the menu on the row's own
// space, its type box, Required and its buttons (the text fields keep their usual text menus);
// the keyboard opens it anywhere in the row, one menu at a time.
#include "workspace/formeditor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

void FormEditor::addRowActions(const FieldRow& row) {
    QGroupBox* box = row.box;
    // Held with the row while a call waits, and only for the row that has the focus.
    auto* duplicate = new QAction(tr("Duplicate question"), box);
    duplicate->setObjectName(QStringLiteral("duplicateQuestionAction"));
    duplicate->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    duplicate->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    duplicate->setShortcutVisibleInContextMenu(true);
    connect(duplicate, &QAction::triggered, this, [this, box] { duplicateRow(box); });
    box->addAction(duplicate);

    // From the keyboard, anywhere in the row, the text fields included: the Menu key and
    // Shift+F10 open the question's menu under the focused control.
    auto* menuKeys = new QAction(box);
    menuKeys->setShortcuts({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    menuKeys->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(menuKeys, &QAction::triggered, this, [this, box] {
        QWidget* focused = QApplication::focusWidget();
        const QWidget* at = focused && box->isAncestorOf(focused) ? focused : box;
        showRowMenu(box, at->mapTo(box, QPoint(0, at->height())));
    });
    box->addAction(menuKeys);

    // The window system follows the Menu key with a context menu event to the focused control.
    row.labelEdit->installEventFilter(this);
    box->setContextMenuPolicy(Qt::CustomContextMenu);
    // The type box would keep a right click to itself.
    row.typeCombo->setContextMenuPolicy(Qt::NoContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this,
            [this, box](const QPoint& pos) { showRowMenu(box, pos); });
}

// A context menu asked for by the keyboard in a text field is the question's menu, as the Menu
// key's shortcut opens it; the field's own text menu stays for the mouse.
bool FormEditor::keyboardMenuInField(QObject* watched, QEvent* event) {
    auto* field = qobject_cast<QWidget*>(watched);
    if (event->type() != QEvent::ContextMenu || !field ||
        static_cast<QContextMenuEvent*>(event)->reason() != QContextMenuEvent::Keyboard)
        return false;
    // The card the field is in (an option's field is deeper in it).
    QWidget* box = field->parentWidget();
    while (box && rowIndex(box) < 0)
        box = box->parentWidget();
    if (!box)
        return false;
    showRowMenu(box, field->mapTo(box, QPoint(0, field->height())));
    return true;
}

void FormEditor::showRowMenu(QWidget* box, const QPoint& pos) {
    const int index = rowIndex(box);
    // One key press can ask twice (the shortcut, then the context menu event): a menu already
    // open stays the only one.
    if (index < 0 || QApplication::activePopupWidget())
        return;
    const FieldRow& row = rows.at(index);
    auto* menu = new QMenu(box->window());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName(QStringLiteral("rowMenu"));
    menu->setAccessibleName(tr("Question %1 actions").arg(QString::number(index + 1)));
    menu->addAction(box->findChild<QAction*>(QStringLiteral("duplicateQuestionAction")));
    menu->addSeparator();
    // The row's buttons, pressed from the menu.
    const auto addPress = [menu](const QString& text, QPushButton* button, bool enabled) {
        QAction* action = menu->addAction(text);
        action->setEnabled(enabled);
        QObject::connect(action, &QAction::triggered, button, &QPushButton::click);
    };
    addPress(tr("Move up"), row.upButton, index > 0);
    addPress(tr("Move down"), row.downButton, index < rows.size() - 1);
    menu->addSeparator();
    addPress(tr("Remove question"), row.removeButton, true);
    menu->popup(box->mapToGlobal(pos));
}
