/*
 * Builds a one-line bar that turns a typed question number into a zero-based index. open() sets
 * the number's range and value and remembers which widget outside the bar had the focus. From
 * there either go() emits goRequested and drops that remembered widget, or close() gives it the
 * focus back. Both end by hiding the bar, which stays built for the next open().
 */
#include "workspace/gotobar.h"

#include "workspace/barparts.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Matches the header's and the page's side margins.
constexpr int kBarMargin = 16;

} // namespace

GoToBar::GoToBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("goToBar"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto* line = new QHBoxLayout;
    line->setContentsMargins(kBarMargin, 6, kBarMargin, 6);
    outer->addLayout(line);

    auto* title = new QLabel(tr("Go to question"), this);
    line->addWidget(title);
    number = new QSpinBox(this);
    number->setObjectName(QStringLiteral("goToNumber"));
    number->setAccessibleName(tr("Question number"));
    // Question numbers stay plain decimal in every language, as the rows show them.
    number->setLocale(QLocale::c());
    number->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // Room for five digits plus 16 pixels, so the box keeps its width whether the number is 7 or
    // 12345.
    number->setMinimumWidth(number->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 16);
    number->installEventFilter(this);
    title->setBuddy(number);
    line->addWidget(number);
    countLabel = new QLabel(this);
    countLabel->setObjectName(QStringLiteral("goToCount"));
    line->addWidget(countLabel);
    goButton = new QPushButton(tr("Go"), this);
    goButton->setObjectName(QStringLiteral("goToButton"));
    goButton->setAccessibleName(tr("Go to question"));
    line->addWidget(goButton);
    line->addStretch();
    closeButton = new QToolButton(this);
    closeButton->setObjectName(QStringLiteral("goToCloseButton"));
    closeButton->setAccessibleName(tr("Close go to question"));
    closeButton->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    closeButton->setAutoRaise(true);
    line->addWidget(closeButton);

    addBarRule(outer, this);

    connect(goButton, &QPushButton::clicked, this, &GoToBar::go);
    connect(closeButton, &QToolButton::clicked, this, &GoToBar::close);
    QAction* escape = keyAction("closeGoToAction", QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QAction::triggered, this, &GoToBar::close);
    closeButton->setToolTip(QStringLiteral("%1 (%2)").arg(
        closeButton->accessibleName(), escape->shortcut().toString(QKeySequence::NativeText)));
    // A child widget would otherwise appear together with its parent; the bar waits for open().
    hide();
}

void GoToBar::open(int count, int at) {
    QWidget* focused = QApplication::focusWidget();
    // When open() is called again with the focus already inside the bar, the earlier returnTo is
    // kept.
    if (focused && !isAncestorOf(focused))
        returnTo = focused;
    // The range comes first because setValue() clamps to it: with count 12, an at of 40 becomes
    // 12. A count of 0 still gives the range 1 to 1, and the disabled button then stops go().
    number->setRange(1, std::max(1, count));
    number->setValue(at);
    // Counts stay plain decimal in every language.
    countLabel->setText(tr("of %1").arg(QString::number(count)));
    goButton->setEnabled(count > 0);
    show();
    number->setFocus(Qt::ShortcutFocusReason);
    number->selectAll();
}

void GoToBar::close() {
    // returnTo is a QPointer, so it is null if that widget was destroyed meanwhile.
    if (returnTo)
        returnTo->setFocus(Qt::OtherFocusReason);
    hide();
}

bool GoToBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == number && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            go();
            // Returning true keeps the key from the spin box.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void GoToBar::go() {
    // Enter reaches here without the button, so its disabled state is checked again.
    if (!goButton->isEnabled())
        return;
    // Shown 3 becomes index 2.
    const int index = number->value() - 1;
    // The bar closes without taking the keyboard back: the question takes it.
    returnTo = nullptr;
    emit goRequested(index);
    hide();
}
