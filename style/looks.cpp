/*
 * Gives widgets their looks by storing a name in a dynamic property and then setting font, palette
 * and margins from it. Kinds, text roles, pills and the brand bar go through setLook(), which
 * writes the property and calls restyle(); that reads the properties back and runs the matching
 * apply function, so the first call and later theme changes share one path. Pills also rely on a
 * shared event filter that paints their fill. Cards only store a property and a frame style, and a
 * separator recolours itself on the theme's signal.
 */
#include "style/looks.h"

#include "style/metrics.h"
#include "style/theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QToolBar>
#include <QVariant>

namespace Style {

namespace {

// A pill's padding, around its text.
constexpr int kPillSide = 10;
constexpr int kPillEnd = 3;

// A property that was never set reads as an empty string, which matches none of the names compared
// below.
QString value(const QWidget* widget, const char* property) {
    return widget->property(property).toString();
}

// Starts from the widget's present palette, so other roles set on it survive. The disabled group
// gets DisabledText whatever colour is asked for, or a disabled button would keep its full colour.
void setColor(QWidget* widget, QPalette::ColorRole role, const QColor& color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    palette.setColor(QPalette::Disabled, role, Theme::color(Role::DisabledText));
    widget->setPalette(palette);
}

// The role a widget's own text is drawn in.
QPalette::ColorRole textRoleOf(const QWidget* widget) {
    // setColor() has to hit the role the widget reads its text from: a colour put in WindowText
    // would not show on a button.
    if (qobject_cast<const QAbstractButton*>(widget))
        return QPalette::ButtonText;
    if (qobject_cast<const QLineEdit*>(widget))
        return QPalette::Text;
    return QPalette::WindowText;
}

void applyKind(QAbstractButton* button) {
    const QString kind = value(button, "kind");
    // Secondary, Quiet and any unknown name share the plain Text colour.
    const Role text = kind == QLatin1String("primary")       ? Role::OnBrand
                      : kind == QLatin1String("destructive") ? Role::Danger
                                                             : Role::Text;
    setColor(button, QPalette::ButtonText, Theme::color(text));
    if (kind == QLatin1String("primary")) {
        QFont bold = button->font();
        bold.setWeight(QFont::DemiBold);
        button->setFont(bold);
    }
    // Semibold text is wider, so the layout has to ask for the size hint again.
    button->updateGeometry();
}

void applyTextRole(QWidget* widget) {
    const QString role = value(widget, "textRole");
    // Sizes are worked out from the application's font, not the widget's own, so restyling does
    // not add up: with a 10 pt body a title is 16 pt each time, while starting from its own 16 pt
    // would give 25.5 the next time.
    const QFont body = QApplication::font();
    QFont font = body;
    Role color = Role::Text;
    if (role == QLatin1String("title") || role == QLatin1String("banner")) {
        font = Style::font(Type::Title, body);
    } else if (role == QLatin1String("section")) {
        font = Style::font(Type::Section, body);
    } else if (role == QLatin1String("secondary")) {
        font = Style::font(Type::Secondary, body);
        color = Role::SecondaryText;
    } else if (role == QLatin1String("danger")) {
        font.setWeight(QFont::DemiBold);
        color = Role::Danger;
    } else if (role == QLatin1String("link")) {
        color = Role::Link;
    }
    // A button keeps the weight its kind gave it.
    if (!qobject_cast<QAbstractButton*>(widget))
        widget->setFont(font);
    if (role == QLatin1String("banner")) {
        color = Role::OnBrand;
        // Only the fill is set here; setColor() at the end reads this palette back and adds the
        // text colour to it.
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, Theme::color(Role::Brand));
        widget->setPalette(palette);
        widget->setAutoFillBackground(true);
        widget->setContentsMargins(kSpaceL, kSpaceM, kSpaceL, kSpaceM);
    }
    if (auto* edit = qobject_cast<QLineEdit*>(widget); edit && role == QLatin1String("title"))
        edit->setTextMargins(kGrid, kGrid / 2, kGrid, kGrid / 2);
    // On a button this replaces the ButtonText that applyKind() set, which is how a quiet button
    // can read as a link.
    setColor(widget, textRoleOf(widget), Theme::color(color));
}

// applyPill() picks the text colours by the same names, so a new pill needs a case in both places;
// a name not listed is filled as a draft.
Role pillFill(const QString& pill) {
    return pill == QLatin1String("live")      ? Role::LivePill
           : pill == QLatin1String("offline") ? Role::OfflinePill
           : pill == QLatin1String("number")  ? Role::Highlight
                                              : Role::DraftPill;
}

// Paints a pill's round fill just before the label paints its text.
class PillPainter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            auto* label = static_cast<QWidget*>(watched);
            // This painter ends with the block, before the label opens its own: two painters can't
            // be active on one widget at once.
            QPainter painter(label);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(Theme::color(pillFill(value(label, "pill"))));
            const QRectF box = QRectF(label->rect());
            // Half the height as the radius makes the ends half circles, and a square badge a full
            // circle.
            painter.drawRoundedRect(box, box.height() / 2, box.height() / 2);
        }
        // False lets the event go on to the label, which then draws its text over the fill.
        return false;
    }
};

void applyPill(QLabel* label) {
    // One filter serves all pills. It is made at the first one and owned by the application
    // object, and it keeps no state: the pill's name is read from the label at each paint.
    static PillPainter* painter = new PillPainter(qApp);
    const QString pill = value(label, "pill");
    QFont font = Style::font(Type::Secondary, QApplication::font());
    font.setWeight(QFont::DemiBold);
    label->setFont(font);
    const bool number = pill == QLatin1String("number");
    // A number is a round badge: as wide as high while it has one or two digits.
    const int side = number ? kPillEnd * 2 : kPillSide;
    label->setContentsMargins(side, kPillEnd, side, kPillEnd);
    // With a font 15 px high the badge is 15 + 2 * 3 = 21 px high and gets 21 px as its least
    // width. The 0 for other pills lifts that limit from a label that was a number before.
    label->setMinimumWidth(number ? QFontMetrics(font).height() + 2 * kPillEnd : 0);
    label->setAlignment(Qt::AlignCenter);
    setColor(label, QPalette::WindowText,
             Theme::color(pill == QLatin1String("live")      ? Role::OnLivePill
                          : pill == QLatin1String("offline") ? Role::OnOfflinePill
                          : number                           ? Role::OnHighlight
                                                             : Role::OnDraftPill));
    // restyle() can come here many times for one label; taking the filter off first keeps it
    // installed once.
    label->removeEventFilter(painter);
    label->installEventFilter(painter);
    // The fill is not part of the label's palette, so a change of it needs a repaint of its own.
    label->update();
}

void applyBrandBar(QToolBar* bar) {
    // A toolbar's background role is Button's: its labels are drawn in ButtonText.
    QPalette palette = bar->palette();
    // No colour group is named here, unlike in setColor() above, so these colours hold for a
    // disabled bar too.
    for (const QPalette::ColorRole fill : {QPalette::Window, QPalette::Button})
        palette.setColor(fill, Theme::color(Role::Brand));
    for (const QPalette::ColorRole text : {QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(text, Theme::color(Role::OnBrand));
    bar->setPalette(palette);
    bar->setAutoFillBackground(true);
    bar->setContentsMargins(kSpaceS, kSpaceXS, kSpaceS, kSpaceXS);
}

// Sets the look's property and applies it; the theme applies it again on every change.
void setLook(QWidget* widget, const char* property, const char* wanted) {
    Theme::instance();
    // Has to be stored before restyle(), which learns the look only from the properties.
    widget->setProperty(property, QString::fromLatin1(wanted));
    restyle(widget);
}

} // namespace

// The order counts where a widget carries several looks: a text role overrides the kind's text
// colour, and a pill overrides the font and colour of a text role. A widget with none of these
// properties is left as it is.
void restyle(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget);
        button && widget->property("kind").isValid())
        applyKind(button);
    if (widget->property("textRole").isValid())
        applyTextRole(widget);
    if (auto* label = qobject_cast<QLabel*>(widget); label && widget->property("pill").isValid())
        applyPill(label);
    if (auto* bar = qobject_cast<QToolBar*>(widget);
        bar && value(widget, "look") == QLatin1String("brandBar"))
        applyBrandBar(bar);
}

void setKind(QAbstractButton* button, ButtonKind kind) {
    const char* name = "secondary";
    switch (kind) {
    case ButtonKind::Primary:
        name = "primary";
        break;
    case ButtonKind::Secondary:
        break;
    case ButtonKind::Destructive:
        name = "destructive";
        break;
    case ButtonKind::Quiet:
        name = "quiet";
        break;
    }
    setLook(button, "kind", name);
    // Between Secondary and Quiet neither font nor text colour changes, so the repaint is asked
    // for here.
    button->update();
}

void setTextRole(QWidget* widget, TextRole role) {
    const char* name = "secondary";
    switch (role) {
    case TextRole::Title:
        name = "title";
        break;
    case TextRole::Section:
        name = "section";
        break;
    case TextRole::Body:
        name = "body";
        break;
    case TextRole::Secondary:
        break;
    case TextRole::Danger:
        name = "danger";
        break;
    case TextRole::Banner:
        name = "banner";
        break;
    case TextRole::Link:
        name = "link";
        break;
    }
    setLook(widget, "textRole", name);
}

void setPill(QLabel* label, Pill pill) {
    setLook(label, "pill",
            pill == Pill::Live      ? "live"
            : pill == Pill::Offline ? "offline"
            : pill == Pill::Number  ? "number"
                                    : "draft");
}

void setBrandBar(QToolBar* bar) {
    bar->setObjectName(QStringLiteral("brandBar"));
    // restyle() tests this property, not the object name.
    setLook(bar, "look", "brandBar");
}

void setCard(QWidget* widget, Card card) {
    // restyle() has no branch for cards: no colour or font is stored on the widget here, so a
    // change of theme leaves nothing to renew.
    widget->setProperty("card", QString::fromLatin1(card == Card::Head ? "head" : "plain"));
    // Its edge is the frame's width (the style's, for a group box); the band lies in the padding.
    if (auto* frame = qobject_cast<QFrame*>(widget))
        frame->setFrameStyle(QFrame::StyledPanel | QFrame::Plain);
}

void setSemibold(QWidget* widget) {
    // Only the weight is the widget's own: the family and size go on coming from its parent.
    QFont weight;
    weight.setWeight(QFont::DemiBold);
    widget->setFont(weight);
}

void setSeparator(QFrame* rule) {
    // Drawn with the frame's foreground.
    const auto paint = [rule] {
        QPalette palette = rule->palette();
        palette.setColor(QPalette::WindowText, Theme::color(Role::Separator));
        rule->setPalette(palette);
    };
    paint();
    // With the rule as its context, the connection goes when the rule is destroyed, so the
    // captured pointer is not used after that.
    QObject::connect(Theme::instance(), &Theme::changed, rule, paint);
}

} // namespace Style
