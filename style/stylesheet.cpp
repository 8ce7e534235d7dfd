/*
 * Fills a style sheet template with the colours of one palette and sizes taken from one body font.
 * Names in braces stand in the template, a table maps each name to its text, and one pass over the
 * template copies it with the names replaced. Nothing is remembered between calls but the compiled
 * pattern, so a new palette or font takes effect only when the sheet is built and set again.
 */
#include "style/stylesheet.h"

#include "style/metrics.h"
#include "style/palette.h"

#include <QFont>
#include <QFontMetrics>
#include <QHash>
#include <QRegularExpression>

namespace Style {

namespace {

// A push button's box: a one pixel border and a pixel of padding normally, a two pixel focus ring
// and none when focused, so that every kind keeps kButtonHeight in every state.
constexpr int kBorderedContent = kButtonHeight - 4;
// Above and below a status pill's text.
constexpr int kPillPadding = 3;

// One decimal in the C locale, whatever the user's language: 12.34 gives "12.3pt". A decimal comma
// would make the size invalid in a style sheet.
QString points(qreal size) {
    return QString::number(size, 'f', 1) + QStringLiteral("pt");
}

} // namespace

// Rules of equal weight are settled by order: QPushButton[kind="quiet"] comes after
// QPushButton:focus and overrides its padding and border colour, so each kind restates in its own
// :focus or :disabled rule what it has overridden. Widening the border must take the same from the
// padding, or the text shifts on focus: 1 + 12 = 2 + 11 at the sides, 1 + 4 = 2 + 3 for quiet
// buttons, 1 + 6 = 2 + 5 for tool buttons.
QString applicationStyleSheet(const Palette& palette, const QFont& body) {
    // Written with role names in braces, filled in below.
    QString sheet = QStringLiteral(
        "QToolBar#brandBar{background:{Brand};border:none;spacing:8px;padding:4px 12px;}"
        "QToolBar#brandBar > QLabel{color:{OnBrand};}"
        "QLabel[brandBanner]{background:{Brand};color:{OnBrand};padding:12px 16px;}"

        "QPushButton{background:{Surface};color:{Text};border:1px solid {Border};"
        "border-radius:{radius}px;padding:1px 12px;min-height:{content}px;}"
        "QPushButton:hover{background:{SurfaceHover};}"
        "QPushButton:focus{border:2px solid {Link};padding:0px 11px;outline:none;}"
        "QPushButton:disabled{color:{DisabledText};border-color:{Separator};"
        "background:{Surface};}"
        "QPushButton[kind=\"primary\"]{background:{Brand};color:{OnBrand};border-color:{Brand};"
        "font-weight:600;}"
        "QPushButton[kind=\"primary\"]:hover{background:{BrandHover};border-color:{BrandHover};}"
        // A ring in the text colour: it stands out from the window and from the fill.
        "QPushButton[kind=\"primary\"]:focus{border-color:{Text};}"
        "QPushButton[kind=\"primary\"]:disabled{background:{DisabledSurface};color:{DisabledText};"
        "border-color:{DisabledSurface};}"
        "QPushButton[kind=\"destructive\"]{color:{Danger};}"
        "QPushButton[kind=\"destructive\"]:disabled{color:{DisabledText};}"
        "QPushButton[kind=\"quiet\"]{background:transparent;border-color:transparent;"
        "padding:1px 4px;}"
        "QPushButton[kind=\"quiet\"]:hover{background:{SurfaceHover};}"
        "QPushButton[kind=\"quiet\"]:focus{border-color:{Link};padding:0px 3px;}"
        "QPushButton[kind=\"quiet\"]:disabled{background:transparent;border-color:transparent;}"
        "QPushButton[kind=\"quiet\"][textRole=\"link\"]{color:{Link};}"

        "QToolButton[kind]{background:transparent;color:{Text};border:1px solid transparent;"
        "border-radius:{radius}px;padding:1px 6px;min-height:{content}px;max-height:{content}px;}"
        "QToolButton[kind]:hover{background:{SurfaceHover};}"
        "QToolButton[kind]:focus{border:2px solid {Link};padding:0px 5px;}"
        "QToolButton[kind]:disabled{color:{DisabledText};}"
        "QToolButton[kind]::menu-indicator{image:none;width:0px;}"
        "QToolButton[kind=\"secondary\"]{background:{Surface};border-color:{Border};}"

        "QLabel[textRole=\"title\"],QLineEdit[textRole=\"title\"]{font-size:{title};"
        "font-weight:600;}"
        "QLineEdit[textRole=\"title\"]{padding:4px 6px;}"
        "QLabel[textRole=\"section\"]{font-size:{section};font-weight:600;}"
        "QLabel[textRole=\"secondary\"]{color:{SecondaryText};font-size:{secondary};}"
        "QLabel[textRole=\"danger\"]{color:{Danger};font-weight:600;}"
        "QLabel[textRole=\"link\"],QLineEdit[textRole=\"link\"]{color:{Link};}"

        "QLabel[pill]{border-radius:{pillRadius}px;padding:{pillPadding}px 10px;font-weight:600;"
        "font-size:{secondary};}"
        "QLabel[pill=\"draft\"]{background:{DraftPill};color:{OnDraftPill};}"
        "QLabel[pill=\"live\"]{background:{LivePill};color:{OnLivePill};}"
        "QLabel[pill=\"offline\"]{background:{OfflinePill};color:{OnOfflinePill};}"

        "QListView#formList{background:{Surface};border:1px solid {Border};"
        "selection-background-color:{Highlight};selection-color:{OnHighlight};"
        "border-radius:{radius}px;}"
        "QListView#formList:focus{border:2px solid {Link};}"
        "QWidget[emptyCard]{background:{Surface};border:1px dashed {Border};"
        "border-radius:{radius}px;}"
        "QWidget[emptyCard] QLabel{background:transparent;border:none;}"
        "QFrame[separator]{color:{Separator};background:{Separator};border:none;"
        "max-height:1px;min-height:1px;}");

    QHash<QString, QString> values;
    // Counts on the roles being numbered from 0 without gaps. A name in the template must match
    // roleName() exactly, case included.
    for (int role = 0; role < kRoleCount; ++role)
        values.insert(QLatin1String(Palette::roleName(Role(role))), palette.name(Role(role)));
    values.insert(QStringLiteral("radius"), QString::number(kRadius));
    values.insert(QStringLiteral("content"), QString::number(kBorderedContent));
    values.insert(QStringLiteral("title"), points(pointSize(Type::Title, body)));
    values.insert(QStringLiteral("section"), points(pointSize(Type::Section, body)));
    values.insert(QStringLiteral("secondary"), points(pointSize(Type::Secondary, body)));
    // Round ends: a radius of half the pill's height (a larger one leaves the corners square).
    const int pillHeight = QFontMetrics(font(Type::Secondary, body)).height() + 2 * kPillPadding;
    values.insert(QStringLiteral("pillPadding"), QString::number(kPillPadding));
    // Whole-number division rounds down, so the radius can't pass half the height: a text height
    // of 15 gives 15 + 6 = 21 and a radius of 10.
    values.insert(QStringLiteral("pillRadius"), QString::number(pillHeight / 2));

    // A rule's own opening brace doesn't match, because a colon or another brace comes before any
    // closing one: in "{color:{Text};}" just "{Text}" is found.
    static const QRegularExpression placeholder(QStringLiteral("\\{(\\w+)\\}"));
    QString filled;
    filled.reserve(sheet.size() + 512);
    qsizetype from = 0;
    // The template stays unchanged while its matches are walked, which keeps their offsets valid;
    // inserted values aren't searched again. "from" is the first character not yet copied.
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(sheet)) {
        filled += QStringView(sheet).mid(from, match.capturedStart() - from);
        // A name missing from the table stays in the sheet with its braces, where it can be
        // searched for.
        filled += values.value(match.captured(1), match.captured(0));
        from = match.capturedEnd();
    }
    filled += QStringView(sheet).mid(from);
    return filled;
}

} // namespace Style
