#pragma once

#include <QString>

class QFont;

namespace Style {

class Palette;

// The application's style sheet for palette and a body font of body: the button kinds, text
// roles, status pills, the brand toolbar, the forms list's frame and the separators. Looks are
// chosen by the properties setKind, setTextRole, setPill and setSeparator set; other widgets draw
// with the Qt palette alone.
QString applicationStyleSheet(const Palette& palette, const QFont& body);

} // namespace Style
