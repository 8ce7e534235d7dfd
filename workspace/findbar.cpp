#include "workspace/findbar.h"

#include "workspace/barparts.h"
#include "workspace/formeditor.h"
#include "workspace/optionlist.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

using Text = FormDocument::Text;

namespace {

// Matches the header's and the page's side margins.
constexpr int kBarMargin = 16;

QToolButton* barButton(const char* name, const QString& text, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(text);
    button->setAutoRaise(true);
    return button;
}

// "Next match (F3)": the action's keys, in Qt's words.
void advertise(QToolButton* button, const QAction* action) {
    button->setToolTip(QStringLiteral("%1 (%2)").arg(
        button->accessibleName(), action->shortcut().toString(QKeySequence::NativeText)));
}

} // namespace

FindBar::FindBar(FormDocument* document, FormEditor* editor, QWidget* pane, QWidget* parent)
    : QWidget(parent), document(document), editor(editor),
      titleEdit(pane->findChild<QLineEdit*>(QStringLiteral("titleEdit"))),
      descriptionEdit(pane->findChild<QLineEdit*>(QStringLiteral("descriptionEdit"))) {
    setObjectName(QStringLiteral("findBar"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* line = new QHBoxLayout;
    line->setContentsMargins(kBarMargin, 6, kBarMargin, 6);
    outer->addLayout(line);

    findEdit = new QLineEdit(this);
    findEdit->setObjectName(QStringLiteral("findEdit"));
    findEdit->setPlaceholderText(tr("Find in form"));
    findEdit->setAccessibleName(tr("Find in form"));
    findEdit->setClearButtonEnabled(true);
    findEdit->installEventFilter(this);
    line->addWidget(findEdit, 1);

    countLabel = new QLabel(this);
    countLabel->setObjectName(QStringLiteral("findCount"));
    // Room for "999 of 9999" without the bar's controls moving as the count changes.
    countLabel->setMinimumWidth(countLabel->fontMetrics().horizontalAdvance(tr("No matches")) + 8);
    countLabel->setAlignment(Qt::AlignCenter);
    line->addWidget(countLabel);

    previousButton = barButton("findPreviousButton", tr("Previous match"), this);
    previousButton->setArrowType(Qt::UpArrow);
    line->addWidget(previousButton);
    nextButton = barButton("findNextButton", tr("Next match"), this);
    nextButton->setArrowType(Qt::DownArrow);
    line->addWidget(nextButton);
    closeButton = barButton("findCloseButton", tr("Close find"), this);
    closeButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    line->addWidget(closeButton);

    addBarRule(outer, this);

    connect(findEdit, &QLineEdit::textChanged, this, &FindBar::search);
    connect(previousButton, &QToolButton::clicked, this, &FindBar::previous);
    connect(nextButton, &QToolButton::clicked, this, &FindBar::next);
    connect(closeButton, &QToolButton::clicked, this, &FindBar::close);
    QAction* escape = keyAction("closeFindAction", QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QAction::triggered, this, &FindBar::close);
    advertise(closeButton, escape);

    // F3 and Shift+F3 anywhere in the editor; with the bar closed they open it.
    const auto paneAction = [this, pane](const char* name, const QKeySequence& keys,
                                         void (FindBar::*go)()) {
        QAction* action = keyAction(name, keys, pane);
        connect(action, &QAction::triggered, this, [this, go] {
            if (isVisible())
                (this->*go)();
            else
                open();
        });
        return action;
    };
    advertise(nextButton, paneAction("findNextAction", QKeySequence(Qt::Key_F3), &FindBar::next));
    advertise(previousButton, paneAction("findPreviousAction", QKeySequence(Qt::SHIFT | Qt::Key_F3),
                                         &FindBar::previous));

    // Edits change what matches; counted again once the edit is done, and only while shown.
    recountTimer.setSingleShot(true);
    recountTimer.setInterval(0);
    connect(&recountTimer, &QTimer::timeout, this, &FindBar::recount);
    // Open but out of sight (no form shown) counts too, so the count is right when it shows.
    const auto later = [this] {
        if (!isHidden())
            recountTimer.start();
    };
    connect(document, &FormDocument::textChanged, this, later);
    connect(document, &FormDocument::typeChanged, this, later);
    connect(document, &FormDocument::questionInserted, this, later);
    connect(document, &FormDocument::questionRemoved, this, later);
    connect(document, &FormDocument::questionMoved, this, later);
    connect(document, &FormDocument::contentReset, this, later);
    showCount();
    hide();
}

void FindBar::open() {
    QWidget* focused = QApplication::focusWidget();
    if (focused && !isAncestorOf(focused)) {
        returnTo = focused;
        // Finding starts where the keyboard is.
        const int question = document->indexOf(editor->questionIdOf(focused));
        if (question >= 0) {
            anchorText = Text::Label;
            anchorQuestion = question;
        } else {
            anchorText = focused == descriptionEdit ? Text::Description : Text::Title;
            anchorQuestion = -1;
        }
    }
    show();
    findEdit->setFocus(Qt::ShortcutFocusReason);
    findEdit->selectAll();
    search();
}

void FindBar::close() {
    recountTimer.stop();
    QWidget* target = nullptr;
    if (current >= 0 && current < matches.size())
        target = widgetOf(matches.at(current));
    if (!target)
        target = returnTo;
    // The focus moves before the bar hides, which would hand it along the Tab chain.
    if (target) {
        target->setFocus(Qt::OtherFocusReason);
        editor->keepInView(target);
    }
    hide();
    selectedIn = nullptr;
}

void FindBar::next() {
    step(1);
}

void FindBar::previous() {
    step(-1);
}

bool FindBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == findEdit && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            step(key->modifiers() & Qt::ShiftModifier ? -1 : 1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FindBar::search() {
    matches = findInForm(document->content(), findEdit->text());
    current = firstMatchFrom(matches, anchorText, anchorQuestion);
    showCount();
    if (current >= 0)
        showCurrent();
    else
        unselectShown();
}

void FindBar::recount() {
    if (isHidden())
        return;
    matches = findInForm(document->content(), findEdit->text());
    current = firstMatchFrom(matches, anchorText, anchorQuestion);
    showCount();
}

void FindBar::step(int by) {
    // The form may have changed since the last count.
    if (recountTimer.isActive()) {
        recountTimer.stop();
        recount();
    }
    if (matches.isEmpty())
        return;
    const int count = int(matches.size());
    current = current < 0 ? (by > 0 ? 0 : count - 1) : (current + by + count) % count;
    showCount();
    showCurrent();
}

void FindBar::showCurrent() {
    const FormMatch& match = matches.at(current);
    anchorText = match.which;
    anchorQuestion = match.question;
    int start = match.start;
    QWidget* shown = widgetOf(match, &start);
    if (!shown)
        return;
    if (selectedIn != shown)
        unselectShown();
    selectedIn = shown;
    if (auto* line = qobject_cast<QLineEdit*>(shown))
        line->setSelection(start, match.length);
    // F3 from the editor takes the keyboard to the match; from the bar it stays in the bar.
    QWidget* focused = QApplication::focusWidget();
    if (!focused || !isAncestorOf(focused))
        shown->setFocus(Qt::OtherFocusReason);
    // The question's whole card in view where it fits, the match in any case.
    if (match.question >= 0)
        editor->keepInView(editor->row(match.question).box);
    editor->keepInView(shown);
}

void FindBar::showCount() {
    QString text;
    // Counts stay plain decimal in every language.
    if (current >= 0)
        text = tr("%1 of %2").arg(QString::number(current + 1), QString::number(matches.size()));
    else if (!findEdit->text().isEmpty())
        text = tr("No matches");
    countLabel->setText(text);
    // Read out with the field.
    findEdit->setAccessibleDescription(text);
    previousButton->setEnabled(!matches.isEmpty());
    nextButton->setEnabled(!matches.isEmpty());
}

QWidget* FindBar::widgetOf(const FormMatch& match, int* start) {
    switch (match.which) {
    case Text::Title:
        return titleEdit;
    case Text::Description:
        return descriptionEdit;
    case Text::Label:
    case Text::Options:
        if (match.question < 0 || match.question >= editor->rowCount())
            return nullptr;
        const FieldRow& row = editor->row(match.question);
        if (match.which == Text::Label)
            return row.labelEdit;
        // The option the match is in; the match's start there.
        int inField = 0;
        QLineEdit* option = row.optionsEdit->fieldAt(match.start, &inField);
        if (start)
            *start = inField;
        return option;
    }
    return nullptr;
}

// The text selected for the last match shown goes back to a plain cursor, unless the user is in
// that field.
void FindBar::unselectShown() {
    if (!selectedIn || selectedIn->hasFocus())
        return;
    if (auto* line = qobject_cast<QLineEdit*>(selectedIn.data()))
        line->deselect();
    selectedIn = nullptr;
}
