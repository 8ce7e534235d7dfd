#include "profile/swatchrow.h"

#include "profile/focusring.h"

#include <QButtonGroup>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

SwatchButton::SwatchButton(const QString& color, QWidget* parent)
    : QToolButton(parent), color(color) {
    setCheckable(true);
    setFocusPolicy(Qt::TabFocus);
}

void SwatchButton::keyPressEvent(QKeyEvent* event) {
    // The menu would otherwise take Enter as a choice of its own row and close.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        click();
        return;
    }
    QToolButton::keyPressEvent(event);
}

void SwatchButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    if (!isChecked())
        return;
    // A white check reads on every accent of the table.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(5, 5, -5, -5);
    QPainterPath tick;
    tick.moveTo(box.left(), box.center().y());
    tick.lineTo(box.left() + box.width() * 0.38, box.bottom() - box.height() * 0.1);
    tick.lineTo(box.right(), box.top() + box.height() * 0.15);
    painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(tick);
}

SwatchRow::SwatchRow(QWidget* parent) : QWidget(parent), group(new QButtonGroup(this)) {
    group->setExclusive(true);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 4, 12, 8);
}

void SwatchRow::add(SwatchButton* swatch) {
    group->addButton(swatch);
    swatch->installEventFilter(this);
    layout()->addWidget(swatch);
}

void SwatchRow::check(const QString& accent) {
    // A colour outside the table (edited by hand) leaves every swatch unchecked.
    for (QAbstractButton* button : group->buttons()) {
        if (static_cast<SwatchButton*>(button)->color.compare(accent, Qt::CaseInsensitive) == 0)
            button->setChecked(true);
    }
}

SwatchButton* SwatchRow::entry() const {
    QAbstractButton* checked = group->checkedButton();
    if (!checked && !group->buttons().isEmpty())
        checked = group->buttons().first();
    return static_cast<SwatchButton*>(checked);
}

bool SwatchRow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        update();
    return QWidget::eventFilter(watched, event);
}

void SwatchRow::paintEvent(QPaintEvent*) {
    for (QAbstractButton* swatch : group->buttons()) {
        if (!swatch->hasFocus())
            continue;
        QPainter painter(this);
        const QRectF around = QRectF(swatch->geometry()).adjusted(-3, -3, 3, 3);
        drawMenuFocusRing(painter, around, around.width() / 2);
    }
}
