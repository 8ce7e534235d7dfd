#pragma once

#include <QFont>

namespace Style {

// The spacing grid: every margin and gap is a multiple of kGrid.
inline constexpr int kGrid = 4;
inline constexpr int kSpaceXS = kGrid;     // inside a line: an icon and its text
inline constexpr int kSpaceS = 2 * kGrid;  // between controls of one group
inline constexpr int kSpaceM = 3 * kGrid;  // between groups; a list row's padding
inline constexpr int kSpaceL = 4 * kGrid;  // a panel's margins
inline constexpr int kSpaceXL = 6 * kGrid; // around an empty state

// Every button kind has this height, whatever its text or icon (pixels, before scaling).
inline constexpr int kButtonHeight = 8 * kGrid;
// The corners of buttons, fields and lists.
inline constexpr int kRadius = 6;
// Cards (the editor's questions and its head card): their corners, the padding inside their edge
// and the brand's band on top of a head card.
inline constexpr int kCardRadius = 8;
inline constexpr int kCardPadding = kSpaceM;
inline constexpr int kCardBand = 2 * kGrid;

// The named type sizes, from the body size (the desktop's font) up and down, so that a larger
// desktop font makes everything larger alike.
enum class Type {
    Title,     // the form's title, a window's heading
    Section,   // a panel's heading, an empty state's first line
    Body,      // everything else
    Secondary, // count lines, hints, captions, status pills
};

// The point size of type for a body font of body.
qreal pointSize(Type type, const QFont& body);
// body at the size and weight of type (titles and sections are semibold).
QFont font(Type type, const QFont& body);

} // namespace Style
