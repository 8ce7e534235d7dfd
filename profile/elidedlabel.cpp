/*
 * Paints a label's text on one line, cut at the right edge when it is too long, while the stored
 * text stays whole and the width asked for depends on the font alone.
 */
#include "profile/elidedlabel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

namespace {

// Room for a usual name or email; longer ones are cut.
constexpr int kWidthInCharacters = 28;

} // namespace

ElidedLabel::ElidedLabel(QWidget* parent) : QLabel(parent) {}

QSize ElidedLabel::sizeHint() const {
    return QSize(fontMetrics().averageCharWidth() * kWidthInCharacters,
                 QLabel::sizeHint().height());
}

QSize ElidedLabel::minimumSizeHint() const {
    return sizeHint();
}

QString ElidedLabel::plainText() const {
    // Only an explicit Qt::RichText is parsed; under QLabel's default, Qt::AutoText, markup comes
    // back as it stands.
    if (textFormat() != Qt::RichText)
        return text();
    QTextDocument document;
    document.setHtml(text());
    return document.toPlainText();
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    const QRect area = contentsRect();
    // Elided on every paint, so the cut follows the current width and font.
    const QString shown = fontMetrics().elidedText(plainText(), Qt::ElideRight, area.width());
    style()->drawItemText(&painter, area, int(alignment()) | Qt::TextSingleLine, option.palette,
                          isEnabled(), shown, foregroundRole());
}
