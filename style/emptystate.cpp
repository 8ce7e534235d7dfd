/*
 * Builds the pieces of an empty state: a hint label styled through setTextRole(), and a widget
 * that paints one icon in a 40 px square.
 */
#include "style/emptystate.h"

#include "style/looks.h"
#include "style/metrics.h"

#include <QLabel>
#include <QPainter>

namespace Style {

namespace {

constexpr int kMarkSide = 10 * kGrid;

} // namespace

QLabel* EmptyState::hint(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    setTextRole(label, TextRole::Secondary);
    return label;
}

IconMark::IconMark(Icon icon, QWidget* parent)
    : QWidget(parent), drawn(Style::icon(icon, Role::SecondaryText)) {
    // The width may grow with the layout while the height stays at 40 px, which is why
    // paintEvent() centres the square.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize IconMark::sizeHint() const {
    return {kMarkSide, kMarkSide};
}

void IconMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QRect square(0, 0, kMarkSide, kMarkSide);
    square.moveCenter(rect().center());
    drawn.paint(&painter, square);
}

} // namespace Style
