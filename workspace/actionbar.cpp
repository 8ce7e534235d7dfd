/*
 * Keeps a row of buttons within the width it gets and offers the others in a menu. Each resize or
 * layout request leads to arrange, which measures the buttons' size hints and hides those from the
 * first that doesn't fit. The menu isn't kept in step: fillMenu builds it anew whenever it is
 * about to open. A button's hidden flag is the one record of where it is, and fillMenu and
 * focusTargetFor both read it.
 */
#include "workspace/actionbar.h"

#include "style/looks.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

ActionBar::ActionBar(QWidget* parent) : QWidget(parent), layout(new QHBoxLayout(this)) {
    layout->setContentsMargins(0, 0, 0, 0);
    // The buttons keep their size at the bar's end, however wide the bar.
    layout->addStretch();
    moreButton = new QToolButton(this);
    moreButton->setObjectName(QStringLiteral("moreActionsButton"));
    moreButton->setText(tr("More"));
    moreButton->setAccessibleName(tr("More actions"));
    moreButton->setToolTip(tr("More actions"));
    moreButton->setPopupMode(QToolButton::InstantPopup);
    moreButton->setToolButtonStyle(Qt::ToolButtonTextOnly);
    moreButton->setFocusPolicy(Qt::StrongFocus);
    Style::setKind(moreButton, Style::ButtonKind::Secondary);
    moreMenu = new QMenu(moreButton);
    moreMenu->setObjectName(QStringLiteral("moreActionsMenu"));
    connect(moreMenu, &QMenu::aboutToShow, this, &ActionBar::fillMenu);
    moreButton->setMenu(moreMenu);
    moreButton->hide();
    layout->addWidget(moreButton);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void ActionBar::addButton(QPushButton* button) {
    button->setParent(this);
    buttons.append(button);
    // "More" stays last: with only the stretch and "More" in the layout, count is 2 and the first
    // button goes in at 1.
    layout->insertWidget(layout->count() - 1, button);
    updateGeometry();
}

QWidget* ActionBar::focusTargetFor(QPushButton* button) const {
    // isHidden is the button's own flag, so a window not yet shown doesn't make a button count as
    // being in the menu.
    return button->isHidden() ? static_cast<QWidget*>(moreButton) : button;
}

QSize ActionBar::sizeHint() const {
    int width = 0;
    int height = moreButton->sizeHint().height();
    for (const QPushButton* button : buttons) {
        width += button->sizeHint().width() + (width > 0 ? layout->spacing() : 0);
        height = std::max(height, button->sizeHint().height());
    }
    return {width, height};
}

QSize ActionBar::minimumSizeHint() const {
    return {moreButton->sizeHint().width(), sizeHint().height()};
}

// Hiding a button can post another layout request, but arrange goes by widths and size hints, not
// by what is visible, so the next pass changes nothing and it settles.
bool ActionBar::event(QEvent* event) {
    const bool handled = QWidget::event(event);
    // A button's text changed (Publish, Unpublish), or the bar was given another width.
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest)
        arrange();
    return handled;
}

// Shows the buttons that fit, in order; the rest wait in the menu.
void ActionBar::arrange() {
    const int spacing = layout->spacing();
    int fits = int(buttons.size());
    if (sizeHint().width() > width()) {
        // "More" takes its width first. In 185 with spacing 6, "More" 50 and buttons of 80, 60 and
        // 40, used goes to 136, then 202 is too much: one button fits. The 40 would still fit but
        // stays out, which keeps the order.
        int used = moreButton->sizeHint().width();
        fits = 0;
        for (const QPushButton* button : std::as_const(buttons)) {
            const int next = used + spacing + button->sizeHint().width();
            if (next > width())
                break;
            used = next;
            ++fits;
        }
    }
    // Hidden while in the menu.
    for (int i = 0; i < buttons.size(); ++i)
        buttons[i]->setVisible(i < fits);
    moreButton->setVisible(fits < buttons.size());
}

void ActionBar::fillMenu() {
    moreMenu->clear();
    for (QPushButton* button : std::as_const(buttons)) {
        if (!button->isHidden())
            continue;
        QAction* action = moreMenu->addAction(button->text());
        action->setEnabled(button->isEnabled());
        // Goes through the button's own click, so the menu entry does whatever the button is
        // connected to.
        connect(action, &QAction::triggered, button, &QPushButton::click);
    }
}
