/*
 * Paints push buttons, kinded tool buttons, item view frames, brand bars and cards itself and
 * passes everything else to the base style. A widget's look is read from its dynamic properties on
 * every call, so the style holds no state of its own. Sizes and painting have to agree:
 * sizeFromContents, pixelMetric and subControlRect reserve the room that the draw methods then use
 * for padding, arrow, edge and band. Colours are fetched from Theme while painting, so a repaint
 * is enough to pick up a changed palette.
 */
#include "style/appstyle.h"

#include "style/metrics.h"
#include "style/theme.h"

#include <QAbstractItemView>
#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <QVariant>

namespace Style {

namespace {

enum class Kind { None, Primary, Secondary, Destructive, Quiet };

// None is returned for a null widget and for an unset or empty property. Callers treat it
// differently: a push button then becomes Secondary, a tool button is left to the base style.
Kind kindOf(const QWidget* widget) {
    if (!widget)
        return Kind::None;
    const QString kind = widget->property("kind").toString();
    if (kind.isEmpty())
        return Kind::None;
    if (kind == QLatin1String("primary"))
        return Kind::Primary;
    if (kind == QLatin1String("destructive"))
        return Kind::Destructive;
    if (kind == QLatin1String("quiet"))
        return Kind::Quiet;
    // Any other text ends here, so a misspelt kind still gets a panel.
    return Kind::Secondary;
}

// A push button without a kind is a secondary one.
Kind pushKind(const QWidget* widget) {
    const Kind kind = kindOf(widget);
    return kind == Kind::None ? Kind::Secondary : kind;
}

// Between the panel's edge and its text.
int sidePadding(Kind kind) {
    // sizeFromContents adds this padding on both sides and the draw methods take it off again;
    // changing it in just one of them would clip or misplace the label.
    return kind == Kind::Quiet ? kGrid : 3 * kGrid;
}

// The panel of a button of kind in state: fill, edge, and the focus ring.
void drawPanel(QPainter* painter, const QRect& rect, Kind kind, QStyle::State state) {
    const Palette& palette = Theme::instance()->palette();
    // Hover, press and focus all require enabled, so a disabled button keeps one still look
    // whatever the mouse does.
    const bool enabled = state & QStyle::State_Enabled;
    const bool hovered = enabled && (state & QStyle::State_MouseOver);
    // State_On makes a checked button look the same as one held down.
    const bool pressed = enabled && (state & (QStyle::State_Sunken | QStyle::State_On));
    // Qt sets State_KeyboardFocusChange once focus has been moved by the keyboard, so a mere click
    // brings up no ring.
    const bool focused =
        enabled && (state & QStyle::State_HasFocus) && (state & QStyle::State_KeyboardFocusChange);
    QColor fill;
    QColor edge;
    switch (kind) {
    case Kind::Primary:
        fill = !enabled             ? palette.color(Role::DisabledSurface)
               : hovered || pressed ? palette.color(Role::BrandHover)
                                    : palette.color(Role::Brand);
        edge = fill;
        break;
    case Kind::Quiet:
        fill = hovered || pressed ? palette.color(Role::SurfaceHover) : QColor(Qt::transparent);
        edge = QColor(Qt::transparent);
        break;
    // Destructive gets the same panel as Secondary. None doesn't come from either caller; it is
    // listed to keep the switch complete.
    case Kind::None:
    case Kind::Secondary:
    case Kind::Destructive:
        fill =
            hovered || pressed ? palette.color(Role::SurfaceHover) : palette.color(Role::Surface);
        edge = enabled ? palette.color(Role::Border) : palette.color(Role::Separator);
        break;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // A 1 px pen is centred on its path, so half a pixel of inset makes it cover whole pixels: in
    // a 100 px wide rect the path runs from 0.5 to 99.5 and the line fills 0 to 1 and 99 to 100.
    const QRectF box = QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5);
    // A transparent edge, as Quiet has, means no pen at all.
    painter->setPen(edge.alpha() ? QPen(edge, 1) : QPen(Qt::NoPen));
    painter->setBrush(fill);
    painter->drawRoundedRect(box, kRadius, kRadius);
    if (focused) {
        // Primary: a ring in the text colour, which stands out from the window and the fill.
        const QColor ring =
            kind == Kind::Primary ? palette.color(Role::Text) : palette.color(Role::Link);
        painter->setPen(QPen(ring, 2));
        painter->setBrush(Qt::NoBrush);
        // Inset by 1 because the pen is 2 px wide: the ring covers the outer two pixels and stays
        // inside rect, over the edge drawn before.
        painter->drawRoundedRect(QRectF(rect).adjusted(1, 1, -1, -1), kRadius, kRadius);
    }
    painter->restore();
}

enum class CardLook { None, Plain, Head };

// Any valid value makes a card, even an empty text, unlike "kind", where empty means none. Only
// "head" adds the band.
CardLook cardOf(const QWidget* widget) {
    if (!widget)
        return CardLook::None;
    const QVariant card = widget->property("card");
    if (!card.isValid())
        return CardLook::None;
    return card.toString() == QLatin1String("head") ? CardLook::Head : CardLook::Plain;
}

// A card's fill and edge, and a head card's band along the top inside the rounded corners.
void drawCard(QPainter* painter, const QRect& rect, CardLook look) {
    const Palette& palette = Theme::instance()->palette();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), kCardRadius, kCardRadius);
    painter->fillPath(shape, palette.color(Role::Surface));
    painter->strokePath(shape, QPen(palette.color(Role::Border), 1));
    if (look == CardLook::Head) {
        // Over the top edge, as wide as the card, in its rounded corners.
        QPainterPath outline;
        // Without the half pixel inset of shape, so that the band also covers the border line at
        // the top and sides.
        outline.addRoundedRect(QRectF(rect), kCardRadius, kCardRadius);
        // Without the clip the band's square corners would stick out of the rounded card. The
        // restore below lifts it again.
        painter->setClipPath(outline);
        painter->fillRect(QRect(rect.left(), rect.top(), rect.width(), kCardBand),
                          palette.color(Role::Brand));
    }
    painter->restore();
}

bool isBrandBar(const QWidget* widget) {
    return widget && widget->property("look").toString() == QLatin1String("brandBar");
}

} // namespace

// QProxyStyle takes ownership of base.
AppStyle::AppStyle(QStyle* base) : QProxyStyle(base) {}

void AppStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const {
    // CE_PushButton stands for the whole button, so the panel and the label are both drawn here
    // and the base style's bevel never appears.
    if (element == CE_PushButton && qobject_cast<const QPushButton*>(widget)) {
        if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
            const Kind kind = pushKind(widget);
            drawPanel(painter, button->rect, kind, button->state);
            // A copy, since the option belongs to the caller and is const.
            QStyleOptionButton label = *button;
            const int pad = sidePadding(kind);
            label.rect = button->rect.adjusted(pad, 1, -pad, -1);
            // The label without the base style's own focus frame or bevel.
            label.state &= ~(State_HasFocus | State_Sunken | State_On);
            label.features &= ~QStyleOptionButton::Flat;
            QProxyStyle::drawControl(CE_PushButtonLabel, &label, painter, widget);
            return;
        }
    }
    if (element == CE_ShapedFrame && cardOf(widget) != CardLook::None) {
        drawCard(painter, option->rect, cardOf(widget));
        return;
    }
    // drawPrimitive has the same fill for PE_PanelToolBar, so the bar is flat whichever of the two
    // elements is asked for.
    if ((element == CE_ToolBar) && isBrandBar(widget)) {
        painter->fillRect(option->rect, Theme::color(Role::Brand));
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void AppStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                  QPainter* painter, const QWidget* widget) const {
    if (control == CC_ToolButton && kindOf(widget) != Kind::None) {
        if (const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(option)) {
            const Kind kind = kindOf(widget);
            drawPanel(painter, tool->rect, kind, tool->state);
            QStyleOptionToolButton label = *tool;
            const bool menu = tool->features & QStyleOptionToolButton::HasMenu;
            // The same 2 * kGrid that sizeFromContents adds for a button with a menu.
            const int arrow = menu ? 2 * kGrid : 0;
            const int pad = sidePadding(Kind::Quiet);
            const bool rightToLeft = tool->direction == Qt::RightToLeft;
            // The arrow's room comes off the trailing side: the right, or the left in a
            // right-to-left layout.
            label.rect = tool->rect.adjusted(pad + (rightToLeft ? arrow : 0), 1,
                                             -pad - (rightToLeft ? 0 : arrow), -1);
            // The panel already shows these states; a base style might otherwise shift or restyle
            // the label for them.
            label.state &= ~(State_HasFocus | State_Sunken | State_On | State_Raised);
            QProxyStyle::drawControl(CE_ToolButtonLabel, &label, painter, widget);
            if (menu) {
                QStyleOption indicator = *tool;
                // The + 1 is there because QRect::right() is the last pixel inside. In a button
                // from 0 to 99 the arrow starts at 100 - pad - arrow and leaves pad pixels free
                // after it.
                const int left =
                    rightToLeft ? tool->rect.left() + pad : tool->rect.right() - pad - arrow + 1;
                indicator.rect = QRect(left, tool->rect.center().y() - arrow / 2, arrow, arrow);
                QProxyStyle::drawPrimitive(PE_IndicatorArrowDown, &indicator, painter, widget);
            }
            return;
        }
    }
    if (control == CC_GroupBox && cardOf(widget) != CardLook::None) {
        // No title, no check box: the card is the whole box.
        drawCard(painter, option->rect, cardOf(widget));
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QRect AppStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                               SubControl part, const QWidget* widget) const {
    if (control == CC_GroupBox && cardOf(widget) != CardLook::None) {
        const QRect whole = option->rect;
        switch (part) {
        case SC_GroupBoxFrame:
            return whole;
        case SC_GroupBoxContents:
            // Inside the edge; the padding (and a head card's band) are the layout's margins.
            return whole.adjusted(1, 1, -1, -1);
        // Title and check box get an empty rectangle and so take up no room.
        default:
            return {};
        }
    }
    return QProxyStyle::subControlRect(control, option, part, widget);
}

void AppStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                             QPainter* painter, const QWidget* widget) const {
    if (element == PE_PanelToolBar && isBrandBar(widget)) {
        painter->fillRect(option->rect, Theme::color(Role::Brand));
        return;
    }
    // The cast also fails for a null widget, so widget can be used below.
    if (element == PE_Frame && qobject_cast<const QAbstractItemView*>(widget)) {
        // Where the keys are shows even while no row is current.
        const bool focused = widget->hasFocus();
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setBrush(Qt::NoBrush);
        if (focused) {
            // The ring is as wide as the frame width pixelMetric gives item views, so it doesn't
            // cover the rows, and they don't move when focus changes.
            painter->setPen(QPen(Theme::color(Role::Link), 2));
            painter->drawRoundedRect(QRectF(option->rect).adjusted(1, 1, -1, -1), kRadius, kRadius);
        } else {
            painter->setPen(QPen(Theme::color(Role::Border), 1));
            painter->drawRoundedRect(QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5), kRadius,
                                     kRadius);
        }
        painter->restore();
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QSize AppStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                 const QSize& contents, const QWidget* widget) const {
    if (type == CT_PushButton && qobject_cast<const QPushButton*>(widget)) {
        const Kind kind = pushKind(widget);
        // The last 2 is one pixel of edge on each side.
        int width = contents.width() + 2 * sidePadding(kind) + 2;
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        // The minimum width is for buttons with text; Quiet and icon-only buttons stay as narrow
        // as their contents.
        if (kind != Kind::Quiet && button && !button->text.isEmpty())
            width = std::max(width, 16 * kGrid);
        return {width, kButtonHeight};
    }
    if (type == CT_ToolButton && kindOf(widget) != Kind::None) {
        const auto* tool = qstyleoption_cast<const QStyleOptionToolButton*>(option);
        // An option of another type leaves tool null, and then no arrow room is added.
        const bool menu = tool && (tool->features & QStyleOptionToolButton::HasMenu);
        return {contents.width() + 2 * sidePadding(Kind::Quiet) + 2 + (menu ? 2 * kGrid : 0),
                kButtonHeight};
    }
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

int AppStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                          const QWidget* widget) const {
    // Room for the focus ring of an item view.
    if (metric == PM_DefaultFrameWidth && qobject_cast<const QAbstractItemView*>(widget))
        return 2;
    switch (metric) {
    case PM_DefaultFrameWidth:
        // A card's edge (a frame's: a group box's edge is its contents rectangle's).
        if (qobject_cast<const QFrame*>(widget) && cardOf(widget) != CardLook::None)
            return 1;
        break;
    // A layout asks for these margins only while it has none set explicitly; setting contents
    // margins on a card's layout replaces this padding, band included.
    case PM_LayoutTopMargin:
        // The band lies over the top padding.
        if (const CardLook look = cardOf(widget); look != CardLook::None)
            return kCardPadding + (look == CardLook::Head ? kCardBand : 0);
        break;
    case PM_LayoutLeftMargin:
    case PM_LayoutRightMargin:
    case PM_LayoutBottomMargin:
        if (cardOf(widget) != CardLook::None)
            return kCardPadding;
        break;
    default:
        break;
    }
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void AppStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // Their rings and hover fills follow the mouse and the keys.
    if (qobject_cast<QPushButton*>(widget) || qobject_cast<QToolButton*>(widget))
        widget->setAttribute(Qt::WA_Hover);
    // Installing the filter again on a view polished twice leaves just one, as Qt drops the
    // earlier entry first.
    if (qobject_cast<QAbstractItemView*>(widget))
        widget->installEventFilter(this);
}

// Undoes polish in reverse order, so a view no longer reports to this style once another one takes
// over.
void AppStyle::unpolish(QWidget* widget) {
    if (qobject_cast<QAbstractItemView*>(widget))
        widget->removeEventFilter(this);
    QProxyStyle::unpolish(widget);
}

// polish installs this filter on item views alone, which is what the cast to QWidget relies on.
// The event is not consumed here; the base class decides the result.
bool AppStyle::eventFilter(QObject* watched, QEvent* event) {
    // The frame's ring comes and goes with the focus.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
        static_cast<QWidget*>(watched)->update();
    return QProxyStyle::eventFilter(watched, event);
}

} // namespace Style
