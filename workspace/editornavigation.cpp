#include "workspace/editornavigation.h"

#include "document/formdocument.h"
#include "workspace/findbar.h"
#include "workspace/formeditor.h"
#include "workspace/gotobar.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Space left above a card scrolled to the top of the view.
constexpr int kAboveCard = 12;

QAction* keyAction(const char* name, const QKeySequence& keys, QWidget* on) {
    auto* action = new QAction(on);
    action->setObjectName(QLatin1String(name));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    on->addAction(action);
    return action;
}

// The controls of bar one after another in the Tab order, right before `next`: where the bar
// shows, between the header and the form.
void chainBefore(QWidget* next, const QList<QWidget*>& bar) {
    QWidget* previous = next->previousInFocusChain();
    for (QWidget* widget : bar) {
        QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

} // namespace

EditorNavigation::EditorNavigation(FormDocument* document, FormEditor* editor, QWidget* pane)
    : QObject(pane), document(document), editor(editor),
      scroll(pane->findChild<QScrollArea*>(QStringLiteral("editorScroll"))),
      find(new FindBar(document, editor, pane, pane)), goTo(new GoToBar(pane)) {
    setObjectName(QStringLiteral("editorNavigation"));
    auto* paneLayout = qobject_cast<QVBoxLayout*>(pane->layout());
    const int at = paneLayout->indexOf(scroll);
    paneLayout->insertWidget(at, goTo);
    paneLayout->insertWidget(at, find);
    QWidget* title = pane->findChild<QLineEdit*>(QStringLiteral("titleEdit"));
    chainBefore(title, {find->field(), find->findChild<QToolButton*>("findPreviousButton"),
                        find->findChild<QToolButton*>("findNextButton"),
                        find->findChild<QToolButton*>("findCloseButton"), goTo->numberBox(),
                        goTo->findChild<QWidget*>("goToButton"),
                        goTo->findChild<QWidget*>("goToCloseButton")});

    // One bar at a time.
    connect(keyAction("findAction", QKeySequence::Find, pane), &QAction::triggered, this, [this] {
        goTo->close();
        find->open();
    });
    connect(keyAction("goToQuestionAction", QKeySequence(Qt::CTRL | Qt::Key_G), pane),
            &QAction::triggered, this, &EditorNavigation::openGoTo);
    connect(goTo, &GoToBar::goRequested, this, &EditorNavigation::goToQuestion);
    // In the form only: in the bars' fields the keys keep their text meaning.
    connect(keyAction("firstQuestionAction", QKeySequence(Qt::CTRL | Qt::Key_Home), scroll),
            &QAction::triggered, this, [this] { goToQuestion(0); });
    connect(keyAction("lastQuestionAction", QKeySequence(Qt::CTRL | Qt::Key_End), scroll),
            &QAction::triggered, this,
            [this] { goToQuestion(this->document->questionCount() - 1); });
}

void EditorNavigation::openGoTo() {
    find->close();
    // The question the keyboard is in, else the first.
    const int current = document->indexOf(editor->questionIdOf(QApplication::focusWidget()));
    goTo->open(document->questionCount(), std::max(0, current) + 1);
}

void EditorNavigation::goToQuestion(int index) {
    if (index < 0 || index >= document->questionCount())
        return;
    const FieldRow& row = editor->row(index);
    row.labelEdit->setFocus(Qt::OtherFocusReason);
    editor->keepInView(row.labelEdit);
    // At the top of the view, as far as the form's end lets it; the rows coming into view with it
    // are built as it scrolls.
    QScrollBar* bar = scroll->verticalScrollBar();
    bar->setValue(row.box->mapTo(scroll->widget(), QPoint(0, 0)).y() - kAboveCard);
}
