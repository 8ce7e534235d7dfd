#pragma once

// The colours the windows share, named once. Style sheets take them through QString::arg.
namespace Colors {

// The brand: toolbar, primary buttons, the sign-in banner.
inline constexpr char kBrand[] = "#7C3AED";
// The accent while none is stored (the first of the profile menu's accents).
inline constexpr char kDefaultAccent[] = "#2F6FED";
// Secondary text on the window background: hints, feedback, the draft badge.
inline constexpr char kMutedText[] = "#7C7C8A";
// Secondary lines of the profile menu (made lighter on a dark menu).
inline constexpr char kMenuSecondaryText[] = "#777777";
// Buttons that delete.
inline constexpr char kDanger[] = "#C0362C";
// Disabled buttons with colours of their own: the fill, and the text.
inline constexpr char kDisabledFill[] = "#E3E1E8";
inline constexpr char kDisabledText[] = "#A19FAB";

} // namespace Colors
