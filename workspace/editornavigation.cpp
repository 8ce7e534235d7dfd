#include "workspace/editornavigation.h"

#include "workspace/barparts.h"

#include "document/formdocument.h"
#include "workspace/findbar.h"
#include "workspace/formeditor.h"
#include "workspace/gotobar.h"

#include <QAction>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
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

// The controls of bar one after another in the Tab order, right before `next`: where the bar
// shows, between the header and the form. They follow the Tab stop before next (Qt chains only
// after a widget that takes the focus; after one of next's containers they would follow all it
// holds).
void chainBefore(QWidget* next, const QList<QWidget*>& bar) {
    QWidget* previous = next->previousInFocusChain();
    while (previous != next &&
           (previous->focusPolicy() == Qt::NoFocus || previous->isAncestorOf(next)))
        previous = previous->previousInFocusChain();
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
    title = pane->findChild<QLineEdit*>(QStringLiteral("titleEdit"));
    // Under the header, where the bars show: after the title and the header's buttons.
    chainBefore(pane->findChild<QLineEdit*>(QStringLiteral("descriptionEdit")),
                {find->field(), find->findChild<QToolButton*>("findPreviousButton"),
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
    // In the form only (its title, in the header, too): in the bars' fields the keys keep their
    // text meaning.
    QAction* first =
        keyAction("firstQuestionAction", QKeySequence(Qt::CTRL | Qt::Key_Home), scroll);
    connect(first, &QAction::triggered, this, [this] { goToQuestion(0); });
    QAction* last = keyAction("lastQuestionAction", QKeySequence(Qt::CTRL | Qt::Key_End), scroll);
    connect(last, &QAction::triggered, this,
            [this] { goToQuestion(this->document->questionCount() - 1); });
    title->addActions({first, last});
    // A one-line field of the form would take Ctrl+Home and Ctrl+End for Home and End.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (qobject_cast<QLineEdit*>(now) && (now == title || scroll->isAncestorOf(now)))
            now->installEventFilter(this);
    });
}

bool EditorNavigation::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::ControlModifier &&
            (key->key() == Qt::Key_Home || key->key() == Qt::Key_End)) {
            // Not accepted: the key goes to the shortcut, not to the field.
            event->ignore();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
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
    // The first with the form's title and description above it.
    QScrollBar* bar = scroll->verticalScrollBar();
    bar->setValue(index == 0 ? 0 : row.box->mapTo(scroll->widget(), QPoint(0, 0)).y() - kAboveCard);
}
