#pragma once

#include <QColor>
#include <QList>
#include <QPalette>

#include <array>

namespace Style {

// The two appearances the windows are drawn in.
enum class Appearance { Light, Dark };

// Every colour of the windows, named by what it is for. Nothing outside style/ names a colour:
// it asks the palette of the appearance in force for a role.
enum class Role {
    Window,          // behind everything: windows, dialogs, the editor's page
    Surface,         // lists, fields, cards, secondary buttons
    SurfaceHover,    // a hovered button or row
    Border,          // the edge of a field, a button, the list
    Separator,       // rules between rows and parts
    Text,            // body text
    SecondaryText,   // hints, count lines, captions
    DisabledText,    // controls that are off (no contrast promise, as for any disabled control)
    DisabledSurface, // the fill of a filled button that is off
    Danger,          // deleting actions and failures
    Brand,           // the toolbar, primary buttons, the sign-in banner
    BrandHover,      // a hovered primary button
    OnBrand,         // text on the brand
    Highlight,       // the chosen accent as a fill: selection, count bars, the chart
    OnHighlight,     // text on the highlight
    Link,            // the chosen accent as text and rings: links, focus rings, the chart's line
    DraftPill,       // the "Draft" status pill, and its text
    OnDraftPill,
    LivePill, // the "Live" status pill, and its text
    OnLivePill,
    OfflinePill, // the "Offline" status pill, and its text
    OnOfflinePill,
    ChartLabel, // axis labels of the chart
    ChartGrid,  // the chart's grid lines
    ToolTip,    // a tooltip's fill, and its text
    OnToolTip,
};
inline constexpr int kRoleCount = int(Role::OnToolTip) + 1;

// A text role drawn on a background role, and the contrast it must keep there.
struct Pairing {
    Role text;
    Role background;
    double minimum;
};

// The colours of one appearance with one accent. The accent is adjusted, never replaced: as a fill
// it is darkened (light) or lightened (dark) until its text reads on it and it stands out from the
// window; as text it is moved until it reads on every surface.
class Palette {
public:
    static Palette make(Appearance appearance, const QColor& accent);

    Appearance appearance() const { return look; }
    QColor color(Role role) const { return colors[size_t(role)]; }
    // "#rrggbb".
    QString name(Role role) const { return color(role).name(); }
    // The Qt palette the widgets draw with: window, base, text, highlight, link, placeholder,
    // tooltip and the disabled group, all from the roles.
    QPalette toQPalette() const;

    // The role's name in the code ("SecondaryText"), for messages.
    static const char* roleName(Role role);
    // Every text role and the backgrounds it is drawn on, with the contrast each needs (4.5 for
    // text, 3 for rings and bars). The contrast test walks these.
    static const QList<Pairing>& pairings();

private:
    Appearance look = Appearance::Light;
    std::array<QColor, kRoleCount> colors;
};

} // namespace Style
