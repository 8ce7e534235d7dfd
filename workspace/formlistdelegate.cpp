/*
 * Sizes and draws rows using only the style option and the model's roles, keeping no state between
 * calls. The size hint and the painting take their fonts, pill height and paddings from the same
 * helpers and constants, so a change to one of these reaches both. Painting goes from back to
 * front: background or rule, focus outline, title, pill, then the detail text in the width the
 * pill leaves.
 */
#include "workspace/formlistdelegate.h"

#include "session/formlistmodel.h"
#include "style/metrics.h"
#include "style/theme.h"

#include <QPainter>

using Style::Role;
using Style::Theme;

namespace {

// Inside a row: the text's distance from its edges, the gap between the lines, and the pill's
// own padding.
constexpr int kSidePadding = Style::kSpaceM;
constexpr int kEndPadding = Style::kSpaceS;
constexpr int kLineGap = Style::kSpaceXS;
constexpr int kPillPadding = Style::kSpaceS;
constexpr int kPillRise = 2;

QFont titleFont(const QStyleOptionViewItem& option) {
    QFont font = option.font;
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont secondaryFont(const QStyleOptionViewItem& option) {
    QFont font = Style::font(Style::Type::Secondary, option.font);
    return font;
}

QFont pillFont(const QStyleOptionViewItem& option) {
    QFont font = secondaryFont(option);
    font.setWeight(QFont::DemiBold);
    return font;
}

int pillHeight(const QStyleOptionViewItem& option) {
    // The rise is added above and below the text: a font height of 15 gives a pill of 15 + 2 * 2 =
    // 19.
    return QFontMetrics(pillFont(option)).height() + 2 * kPillRise;
}

} // namespace

QString FormListDelegate::pillText(const QModelIndex& index) {
    const QVariant published = index.data(FormListModel::PublishedRole);
    // An invalid variant would also convert to false, so without this check a row of unknown
    // status would read as a draft.
    if (!published.isValid())
        return QString();
    return published.toBool() ? FormListModel::tr("Live") : FormListModel::tr("Draft");
}

QString FormListDelegate::detailText(const QModelIndex& index) {
    QString text =
        FormListModel::countLine(index.data(FormListModel::ResponseCountRole).toLongLong());
    if (index.data(FormListModel::WaitingRole).toBool())
        text += QStringLiteral(" · ") + FormListModel::tr("waiting to save");
    return text;
}

QSize FormListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
    const int title = QFontMetrics(titleFont(option)).height();
    // The taller of pill and text counts even for a row without a pill, so rows in the same font
    // get the same height.
    const int detail = std::max(pillHeight(option), QFontMetrics(secondaryFont(option)).height());
    // The last pixel is for the rule under the row. The paddings, gap and this pixel must match
    // what paint() takes off, or the second line is squeezed or stretched.
    return {0, kEndPadding + title + kLineGap + detail + kEndPadding + 1};
}

void FormListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    // The view uses one painter for many rows, so the pen, font and layout direction set here must
    // not carry over.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const bool selected = option.state & QStyle::State_Selected;
    const bool hovered = option.state & QStyle::State_MouseOver;
    const bool rightToLeft = option.direction == Qt::RightToLeft;
    const QRect row = option.rect;
    const QPalette& palette = option.palette;

    // The fill of a selected or hovered row, inset so that the rules and the frame stay clear.
    const QRectF fill = QRectF(row).adjusted(3, 2, -3, -2);
    if (selected || hovered) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(selected ? palette.color(QPalette::Highlight)
                                   : Theme::color(Role::SurfaceHover));
        painter->drawRoundedRect(fill, Style::kRadius, Style::kRadius);
    } else {
        painter->setPen(QPen(Theme::color(Role::Separator), 1));
        // The half pixel centres the 1-wide pen on the row's last pixel line: a row at 0 with
        // height 50 has bottom() 49, so the line at 49.5 covers 49 to 50.
        const qreal y = row.bottom() + 0.5;
        painter->drawLine(QPointF(row.left() + kSidePadding, y),
                          QPointF(row.right() - kSidePadding, y));
    }
    // The current row while the list has the keys, though nothing is selected.
    if ((option.state & QStyle::State_HasFocus) && !selected) {
        painter->setPen(QPen(Theme::color(Role::Link), 2));
        painter->setBrush(Qt::NoBrush);
        // A 2-wide pen reaches 1 to each side of its path, so the inset of 1 keeps the outline
        // within the fill's bounds.
        painter->drawRoundedRect(fill.adjusted(1, 1, -1, -1), Style::kRadius, Style::kRadius);
    }

    const QColor text =
        selected ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::Text);
    const QColor quiet =
        selected ? palette.color(QPalette::HighlightedText) : Theme::color(Role::SecondaryText);
    const QRect inner = row.adjusted(kSidePadding, kEndPadding, -kSidePadding, -kEndPadding - 1);
    // Each line starts where the row does and runs in its own text's direction: an English title
    // in a right-to-left window ends in "…" at its end, not its start.
    const Qt::Alignment start = Qt::AlignAbsolute | (rightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    const auto directionOf = [](const QString& text) {
        return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    };

    const QFont title = titleFont(option);
    const QFontMetrics titleMetrics(title);
    const QRect titleRect(inner.left(), inner.top(), inner.width(), titleMetrics.height());
    const QString titleText = index.data(FormListModel::TitleRole).toString();
    painter->setFont(title);
    painter->setPen(text);
    painter->setLayoutDirection(directionOf(titleText));
    painter->drawText(titleRect, int(start | Qt::AlignVCenter) | Qt::TextSingleLine,
                      titleMetrics.elidedText(titleText, Qt::ElideRight, titleRect.width()));

    // QRect::bottom() is the last pixel inside, hence the + 1: a title at top 8 with height 20
    // ends at 27, and the gap starts at 28.
    const int lineTop = titleRect.bottom() + 1 + kLineGap;
    const int lineHeight = inner.bottom() + 1 - lineTop;
    int used = 0;
    const QString pill = pillText(index);
    if (!pill.isEmpty()) {
        const QFont font = pillFont(option);
        const QFontMetrics metrics(font);
        const int width = metrics.horizontalAdvance(pill) + 2 * kPillPadding;
        const int height = pillHeight(option);
        // Right-to-left, the pill ends on the inner edge: with left 12 and width 200, right() is
        // 211, so a pill 40 wide starts at 172 and covers 172 to 211.
        const int left = rightToLeft ? inner.right() + 1 - width : inner.left();
        const QRectF box(left, lineTop + (lineHeight - height) / 2.0, width, height);
        const bool live = index.data(FormListModel::PublishedRole).toBool();
        painter->setPen(Qt::NoPen);
        painter->setBrush(Theme::color(live ? Role::LivePill : Role::DraftPill));
        painter->drawRoundedRect(box, height / 2.0, height / 2.0);
        painter->setFont(font);
        painter->setPen(Theme::color(live ? Role::OnLivePill : Role::OnDraftPill));
        painter->drawText(box, Qt::AlignCenter, pill);
        // Stays 0 without a pill, so the detail text then gets the whole line.
        used = width + Style::kSpaceS;
    }
    const QFont detailFont = secondaryFont(option);
    const QFontMetrics detailMetrics(detailFont);
    // Both cases are equally wide and only the left edge moves: with 48 used of 200, the text gets
    // 152, starting 48 in when the pill is on the left.
    const QRect detailRect =
        rightToLeft ? QRect(inner.left(), lineTop, inner.width() - used, lineHeight)
                    : QRect(inner.left() + used, lineTop, inner.width() - used, lineHeight);
    const QString detail = detailText(index);
    painter->setFont(detailFont);
    painter->setPen(quiet);
    painter->setLayoutDirection(directionOf(detail));
    painter->drawText(detailRect, int(start | Qt::AlignVCenter) | Qt::TextSingleLine,
                      detailMetrics.elidedText(detail, Qt::ElideRight, detailRect.width()));
    painter->restore();
}
