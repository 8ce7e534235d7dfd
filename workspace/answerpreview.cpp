/*
 * Paints pictures of a form's answer controls, with no real input behind them. AnswerPreview
 * stores a type's name in setType, and its size, hint, spoken description and painting each branch
 * on that name, so a new type has to be considered in all four; a name without a branch is shown
 * as a one-line short answer. fieldHeight is the measure they share, for the height of a field as
 * well as the rating's circles. OptionMark works the same way on a smaller scale, with a shape and
 * a number in place of the type.
 */
#include "workspace/answerpreview.h"

#include "responses/responsesummary.h"
#include "style/icons.h"
#include "style/metrics.h"
#include "style/theme.h"

#include <QEvent>
#include <QLocale>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace {

// The fill page's scale, as the responses count it.
constexpr int kRatingSteps = QuestionSummary::kRatingSteps;
// Inside a drawn field, before its text.
constexpr int kFieldPadding = Style::kSpaceS;

// The pen of a drawn control's edge, as the fill page's fields have it.
QPen edgePen() {
    // Read from the theme at each paint, so new colours show at the next repaint.
    return QPen(Style::Theme::color(Style::Role::Border), 1);
}

} // namespace

AnswerPreview::AnswerPreview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("answerPreview"));
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(tr("What respondents see"));
}

void AnswerPreview::setType(const QString& type) {
    if (type == shown)
        return;
    shown = type;
    // Only after shown is set, since describe and hint read it.
    describe();
    // The size follows the type: a taller box, the rating's wider circles, another hint.
    updateGeometry();
    update();
}

int AnswerPreview::fieldHeight() const {
    // As high as a button at least; a large font makes it grow, with the padding counted above and
    // below the text.
    return std::max(Style::kButtonHeight, fontMetrics().height() + 2 * kFieldPadding);
}

QSize AnswerPreview::sizeHint() const {
    const int field = fieldHeight();
    if (shown == QLatin1String("rating"))
        return {kRatingSteps * field + (kRatingSteps - 1) * Style::kSpaceS, field};
    // With a field of 32 and a text height of 16, the long answer's box is 80 high.
    const int height =
        shown == QLatin1String("long_text") ? 2 * field + fontMetrics().height() : field;
    // The extra field's width leaves room for the date's icon: that takes the text height and one
    // padding, and a field is at least the text height and two.
    return {fontMetrics().horizontalAdvance(hint()) + 2 * kFieldPadding + field, height};
}

QSize AnswerPreview::minimumSizeHint() const {
    // Narrow windows squeeze a field, never the rating's circles.
    const QSize hint = sizeHint();
    // paintEvent shortens a field's hint to the width there is, but puts the circles at fixed
    // offsets, where a narrower widget would cut them off.
    return shown == QLatin1String("rating") ? hint : QSize(fieldHeight() * 2, hint.height());
}

// The date's parts in the order format writes them, as a browser's date field shows them:
// "dd/mm/yyyy", with the letters of the user's language.
QString AnswerPreview::dateHint(const QString& format) {
    // Each turn takes a quoted part or a run of one letter. The length of a run of d, M or y
    // doesn't count: "d.M.yy" and "dd.MM.yyyy" both give "dd.mm.yyyy".
    QString hint;
    for (qsizetype at = 0; at < format.size();) {
        const QChar letter = format.at(at);
        if (letter == QLatin1Char('\'')) { // quoted text stands as it is; '' is a quote
            const qsizetype close = format.indexOf(letter, at + 1);
            // Without a closing quote the rest of the format is taken as text, and at then lies
            // past the end, which stops the loop.
            const qsizetype end = close < 0 ? format.size() : close;
            // In "d 'de' M" the quotes are at 2 and 5, so the two characters from 3 on, "de", are
            // added and the loop goes on at 6.
            hint += end == at + 1 ? QString(letter) : format.mid(at + 1, end - at - 1);
            at = end + 1;
            continue;
        }
        qsizetype end = at + 1;
        while (end < format.size() && format.at(end) == letter)
            ++end;
        if (letter == QLatin1Char('d'))
            hint += tr("dd", "the day in a date field's hint");
        else if (letter == QLatin1Char('M'))
            hint += tr("mm", "the month in a date field's hint");
        else if (letter == QLatin1Char('y'))
            hint += tr("yyyy", "the year in a date field's hint");
        else
            hint += format.mid(at, end - at);
        at = end;
    }
    return hint;
}

// The placeholder a respondent's field shows.
QString AnswerPreview::hint() const {
    if (shown == QLatin1String("long_text"))
        return tr("Long answer text");
    if (shown == QLatin1String("number"))
        return tr("A number");
    if (shown == QLatin1String("email"))
        return tr("Email address");
    if (shown == QLatin1String("date"))
        return dateHint(locale().dateFormat(QLocale::ShortFormat));
    return tr("Short answer text");
}

void AnswerPreview::describe() {
    // The sentence spells out the scale that paintEvent draws from kRatingSteps, so the two have
    // to change together.
    if (shown == QLatin1String("rating"))
        setAccessibleDescription(tr("Five circles numbered 1 to 5, one to pick"));
    else if (shown == QLatin1String("date"))
        setAccessibleDescription(tr("A date field: %1").arg(hint()));
    else if (shown == QLatin1String("long_text"))
        setAccessibleDescription(tr("A text box of several lines"));
    else
        setAccessibleDescription(tr("A one-line field: %1").arg(hint()));
}

void AnswerPreview::changeEvent(QEvent* event) {
    // The date's hint follows the widget's locale, and both the width and the spoken description
    // are made from that hint.
    if (event->type() == QEvent::LocaleChange) {
        describe();
        updateGeometry();
    }
    QWidget::changeEvent(event);
}

void AnswerPreview::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor hintColor = Style::Theme::color(Style::Role::SecondaryText);
    const int field = fieldHeight();
    if (shown == QLatin1String("rating")) {
        painter.setFont(font());
        for (int step = 0; step < kRatingSteps; ++step) {
            const int offset = step * (field + Style::kSpaceS);
            // Counted from the side where reading starts: with a width of 192, circles of 32 and
            // gaps of 8, the second is at 40, or at 120 from right to left.
            const int x = isRightToLeft() ? width() - offset - field : offset;
            // The pen is centred on the outline; half a pixel inwards keeps its whole width inside
            // the widget.
            const QRectF circle = QRectF(x, 0, field, field).adjusted(0.5, 0.5, -0.5, -0.5);
            painter.setPen(edgePen());
            painter.setBrush(Style::Theme::color(Style::Role::Window));
            painter.drawEllipse(circle);
            painter.setPen(hintColor);
            painter.drawText(circle, Qt::AlignCenter, QString::number(step + 1));
        }
        return;
    }
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(edgePen());
    painter.setBrush(Style::Theme::color(Style::Role::Window));
    painter.drawRoundedRect(box, Style::kRadius, Style::kRadius);
    QRect text = rect().adjusted(kFieldPadding, 0, -kFieldPadding, 0);
    if (shown == QLatin1String("date")) {
        // The calendar button at the field's end.
        const int side = fontMetrics().height();
        // At the right end, or the left one from right to left, and centred in height: an icon of
        // 16 in a field of 32 starts 8 down.
        const QRect iconRect(isRightToLeft() ? kFieldPadding : width() - kFieldPadding - side,
                             (field - side) / 2, side, side);
        Style::icon(Style::Icon::Date, Style::Role::SecondaryText).paint(&painter, iconRect);
        // Takes the icon and a padding off the text's room, so a long hint is shortened before it
        // reaches the icon.
        text = isRightToLeft() ? text.adjusted(side + kFieldPadding, 0, 0, 0)
                               : text.adjusted(0, 0, -side - kFieldPadding, 0);
    }
    // One field high even in the long answer's taller box, which puts the hint on its first line
    // and not in the middle.
    text.setHeight(field);
    painter.setPen(hintColor);
    painter.drawText(text,
                     int(Qt::AlignVCenter) |
                         int(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft)),
                     fontMetrics().elidedText(hint(), Qt::ElideRight, text.width()));
}

OptionMark::OptionMark(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("optionMark"));
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void OptionMark::setShape(Shape newShape, int newNumber) {
    if (newShape == shape && newNumber == number)
        return;
    // Worked out before the old values are overwritten. From 9 to 10 the text gains a digit and
    // the layout is asked again; from 3 to 4 the mark is only repainted.
    const bool wider = (newShape == Shape::Number) != (shape == Shape::Number) ||
                       QString::number(newNumber).size() != QString::number(number).size();
    shape = newShape;
    number = newNumber;
    if (wider)
        updateGeometry();
    update();
}

QSize OptionMark::sizeHint() const {
    const int side = fontMetrics().height();
    if (shape == Shape::Number)
        return {std::max(side, fontMetrics().horizontalAdvance(QStringLiteral("%1.").arg(number))),
                side};
    return {side, side};
}

void OptionMark::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (shape == Shape::Number) {
        painter.setPen(Style::Theme::color(Style::Role::SecondaryText));
        // Set against the side next to the option, so the dots of 9 and 10 line up when the marks
        // are equally wide.
        painter.drawText(rect(),
                         int(Qt::AlignVCenter) |
                             int(QStyle::visualAlignment(layoutDirection(), Qt::AlignRight)),
                         QStringLiteral("%1.").arg(number));
        return;
    }
    // A respondent's unticked control, drawn in the secondary text's colour so it reads as a
    // mark on the card, a little smaller than the text.
    const int side = std::min(width(), height()) * 3 / 4;
    // In a widget of 20 by 20, side is 15 and the mark starts 2.5 in. The 0.75 is half the pen's
    // width and keeps the stroke within side.
    const QRectF mark = QRectF((width() - side) / 2.0, (height() - side) / 2.0, side, side)
                            .adjusted(0.75, 0.75, -0.75, -0.75);
    painter.setPen(QPen(Style::Theme::color(Style::Role::SecondaryText), 1.5));
    painter.setBrush(Qt::NoBrush);
    if (shape == Shape::Radio)
        painter.drawEllipse(mark);
    else
        painter.drawRoundedRect(mark, 2, 2);
}
