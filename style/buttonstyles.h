#pragma once

#include <QString>

// Style sheets of the buttons with colours of their own. Each gives the button a disabled look:
// a colour set by a style sheet would otherwise stay the same on a disabled button.
namespace ButtonStyles {

// Filled with color, white bold text: the main action of a window or panel.
QString filled(const char* color);
// The usual button with its text in color (Delete, Add question).
QString coloured(const char* color);

} // namespace ButtonStyles
