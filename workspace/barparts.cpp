/*
 * Builds an action with its shortcut and a horizontal rule, each a child of the widget passed in,
 * which deletes it.
 */
#include "workspace/barparts.h"

#include <QAction>
#include <QBoxLayout>
#include <QFrame>
#include <QWidget>

QAction* keyAction(const char* name, const QKeySequence& keys, QWidget* on) {
    auto* action = new QAction(on);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    // Being its parent isn't enough: the shortcut works only for widgets the action was added to.
    on->addAction(action);
    return action;
}

void addBarRule(QBoxLayout* layout, QWidget* bar) {
    auto* rule = new QFrame(bar);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Plain);
    rule->setForegroundRole(QPalette::Mid);
    layout->addWidget(rule);
}
