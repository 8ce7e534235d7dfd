// A question row's context menu and its Ctrl+D. A right click opens the menu on the row's own
// space, its type box, Required and its buttons (the text fields keep their usual text menus);
// the keyboard opens it anywhere in the row.
#include "workspace/formeditor.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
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

    box->setContextMenuPolicy(Qt::CustomContextMenu);
    // The type box would keep a right click to itself.
    row.typeCombo->setContextMenuPolicy(Qt::NoContextMenu);
    connect(box, &QWidget::customContextMenuRequested, this,
            [this, box](const QPoint& pos) { showRowMenu(box, pos); });
}

void FormEditor::showRowMenu(QWidget* box, const QPoint& pos) {
    const int index = rowIndex(box);
    if (index < 0)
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
