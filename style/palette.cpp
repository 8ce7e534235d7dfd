/*
 * Works out the colour of each role for one appearance and one accent, and carries the result over
 * to Qt. make() fills an array indexed by Role in two steps: first the fixed colours from a table,
 * then the accent's three roles, which are fitted to the surfaces just filled in. toQPalette()
 * spreads the roles over Qt's own and then gives the disabled group its exceptions. pairings()
 * states which role must stand out from which background, and by how much.
 */
#include "style/palette.h"

#include "style/contrast.h"

namespace Style {

namespace {

// Each row names its role, so the order of the table is free. A role that is neither in it nor set
// in make() would stay an invalid QColor.
struct Entry {
    Role role;
    const char* light;
    const char* dark;
};

// The fixed roles of both appearances. Highlight, OnHighlight and Link follow the accent (make()).
constexpr Entry kFixed[] = {
    {Role::Window, "#F4F3F8", "#16151B"},          {Role::Surface, "#FFFFFF", "#211F28"},
    {Role::SurfaceHover, "#ECEAF3", "#2D2A36"},    {Role::Border, "#C9C5D6", "#4A4658"},
    {Role::Separator, "#E4E1EC", "#302D3A"},       {Role::Text, "#1D1B26", "#ECEAF3"},
    {Role::SecondaryText, "#5C5870", "#ABA7BB"},   {Role::DisabledText, "#9A97A8", "#6E6A7E"},
    {Role::DisabledSurface, "#E4E2EA", "#2A2832"}, {Role::Danger, "#B3261E", "#FF8A80"},
    {Role::Brand, "#7C3AED", "#7C3AED"},           {Role::BrandHover, "#6D28D9", "#6D28D9"},
    {Role::OnBrand, "#FFFFFF", "#FFFFFF"},         {Role::DraftPill, "#ECE9F5", "#363244"},
    {Role::OnDraftPill, "#4B4660", "#D6D2E4"},     {Role::LivePill, "#DDF3E6", "#16382A"},
    {Role::OnLivePill, "#11663A", "#86E0AE"},      {Role::OfflinePill, "#FCEBD5", "#3F2D12"},
    {Role::OnOfflinePill, "#844800", "#F4C674"},   {Role::ChartLabel, "#5C5870", "#ABA7BB"},
    {Role::ChartGrid, "#E4E1EC", "#34313E"},       {Role::ToolTip, "#1D1B26", "#ECEAF3"},
    {Role::OnToolTip, "#FFFFFF", "#16151B"},
};

// In the order of enum Role, because roleName() indexes by value. A missing name would still
// compile and leave a null pointer at the end; one too many would not compile.
constexpr const char* kNames[kRoleCount] = {
    "Window",      "Surface",       "SurfaceHover", "Border",          "Separator",
    "Text",        "SecondaryText", "DisabledText", "DisabledSurface", "Danger",
    "Brand",       "BrandHover",    "OnBrand",      "Highlight",       "OnHighlight",
    "Link",        "DraftPill",     "OnDraftPill",  "LivePill",        "OnLivePill",
    "OfflinePill", "OnOfflinePill", "ChartLabel",   "ChartGrid",       "ToolTip",
    "OnToolTip",
};

} // namespace

Palette Palette::make(Appearance appearance, const QColor& accent) {
    Palette palette;
    palette.look = appearance;
    const bool dark = appearance == Appearance::Dark;
    for (const Entry& entry : kFixed)
        palette.colors[size_t(entry.role)] = QColor(QLatin1String(dark ? entry.dark : entry.light));
    // An invalid accent, such as a default QColor, falls back to this blue.
    const QColor chosen = accent.isValid() ? accent : QColor(QStringLiteral("#2F6FED"));
    // Read only after the loop above has set them; before it these colours are invalid.
    const QColor surface = palette.color(Role::Surface);
    const QColor window = palette.color(Role::Window);
    const QColor hover = palette.color(Role::SurfaceHover);
    // As text: readable on every surface it is drawn on.
    const QColor link = readableOn(
        readableOn(readableOn(chosen, surface, kRegularTextContrast), window, kRegularTextContrast),
        hover, kRegularTextContrast);
    // Surface was handled first, then Window, then SurfaceHover. The three are all light or all
    // dark, so each step moves the accent the same way and can't undo the one before. In light
    // they get darker in that order, so each may ask for a little more; in dark Window is the
    // darkest, and only SurfaceHover can add to what Surface needed.
    palette.colors[size_t(Role::Link)] = link;
    if (dark) {
        // A light fill with dark text: a dark accent would vanish into the dark window.
        palette.colors[size_t(Role::Highlight)] = link;
        // Darker than the dark SurfaceHover (#2D2A36), on which the link already reaches 4.5, so
        // the contrast on the highlight is higher still.
        palette.colors[size_t(Role::OnHighlight)] = QColor(QStringLiteral("#15141A"));
    } else {
        const QColor white(Qt::white);
        // Contrast is the same both ways round: a colour that reads as text on white also carries
        // white text. At 4.5 on white it still keeps about 4.1 on Window, above the 3 that
        // pairings() asks of a bar.
        palette.colors[size_t(Role::Highlight)] = readableOn(chosen, white, kRegularTextContrast);
        palette.colors[size_t(Role::OnHighlight)] = white;
    }
    return palette;
}

QPalette Palette::toQPalette() const {
    QPalette qt;
    const auto set = [&qt](QPalette::ColorRole qtRole, const QColor& color) {
        // Writes the active, inactive and disabled groups alike, so the exceptions for Disabled
        // have to come after these calls.
        qt.setColor(QPalette::All, qtRole, color);
    };
    set(QPalette::Window, color(Role::Window));
    set(QPalette::WindowText, color(Role::Text));
    set(QPalette::Base, color(Role::Surface));
    set(QPalette::AlternateBase, color(Role::SurfaceHover));
    set(QPalette::Text, color(Role::Text));
    set(QPalette::Button, color(Role::Surface));
    set(QPalette::ButtonText, color(Role::Text));
    set(QPalette::BrightText, color(Role::OnBrand));
    set(QPalette::Highlight, color(Role::Highlight));
    set(QPalette::HighlightedText, color(Role::OnHighlight));
    set(QPalette::Link, color(Role::Link));
    set(QPalette::LinkVisited, color(Role::Link));
    set(QPalette::PlaceholderText, color(Role::SecondaryText));
    set(QPalette::ToolTipBase, color(Role::ToolTip));
    set(QPalette::ToolTipText, color(Role::OnToolTip));
    // The bevels the style draws edges with.
    const bool dark = look == Appearance::Dark;
    set(QPalette::Light, dark ? color(Role::SurfaceHover) : color(Role::Surface));
    set(QPalette::Midlight, color(Role::Separator));
    set(QPalette::Mid, color(Role::Border));
    set(QPalette::Dark, dark ? color(Role::Window).darker(130) : color(Role::Border).darker(130));
    set(QPalette::Shadow, dark ? QColor(Qt::black) : color(Role::Border).darker(160));
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::PlaceholderText})
        qt.setColor(QPalette::Disabled, role, color(Role::DisabledText));
    qt.setColor(QPalette::Disabled, QPalette::Button, color(Role::DisabledSurface));
    // A selection in a disabled widget drops the accent.
    qt.setColor(QPalette::Disabled, QPalette::Highlight, color(Role::Border));
    return qt;
}

// There is no range check: role must be one of the enum's values.
const char* Palette::roleName(Role role) {
    return kNames[size_t(role)];
}

const QList<Pairing>& Palette::pairings() {
    // Built at the first call and shared by later ones, so callers get a reference and no copy.
    static const QList<Pairing> pairs = [] {
        QList<Pairing> list;
        // Adds one pairing for each background: text(Role::Text, surfaces) adds three.
        const auto text = [&list](Role role, std::initializer_list<Role> backgrounds) {
            for (const Role background : backgrounds)
                list.append({role, background, kRegularTextContrast});
        };
        const auto part = [&list](Role role, std::initializer_list<Role> backgrounds) {
            for (const Role background : backgrounds)
                list.append({role, background, kBoldTextContrast});
        };
        // Link is among the roles that need 4.5 on all three, which is why make() fits it to each
        // of them.
        const auto surfaces = {Role::Window, Role::Surface, Role::SurfaceHover};
        text(Role::Text, surfaces);
        text(Role::SecondaryText, surfaces);
        text(Role::Danger, surfaces);
        text(Role::Link, surfaces);
        text(Role::ChartLabel, {Role::Window, Role::Surface});
        text(Role::OnBrand, {Role::Brand, Role::BrandHover});
        text(Role::OnHighlight, {Role::Highlight});
        text(Role::OnDraftPill, {Role::DraftPill});
        text(Role::OnLivePill, {Role::LivePill});
        text(Role::OnOfflinePill, {Role::OfflinePill});
        text(Role::OnToolTip, {Role::ToolTip});
        // Rings and bars: the highlight fills the count bars and the chart; the link colour draws
        // focus rings.
        part(Role::Highlight, {Role::Window, Role::Surface});
        // Link already has these two backgrounds above, at 4.5, so the same role and background
        // occur twice with different minimums: the two together are no unique key.
        part(Role::Link, {Role::Window, Role::Surface});
        return list;
    }();
    return pairs;
}

} // namespace Style
