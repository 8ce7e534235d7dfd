#include "style/buttonstyles.h"

#include "style/colors.h"

QString ButtonStyles::filled(const char* color) {
    // The focused button trades 2px of padding for a ring in the window's text colour: it stands
    // out from the window (light or dark) and from the fill, and the button keeps its size.
    return QStringLiteral("QPushButton{background:%1;color:white;border:none;border-radius:6px;"
                          "padding:8px 14px;font-weight:600;}"
                          "QPushButton:focus{border:2px solid palette(window-text);outline:none;"
                          "padding:6px 12px;}"
                          "QPushButton:disabled{background:%2;color:%3;}")
        .arg(QLatin1String(color), QLatin1String(Colors::kDisabledFill),
             QLatin1String(Colors::kDisabledText));
}

QString ButtonStyles::coloured(const char* color) {
    return QStringLiteral("QPushButton{color:%1;}QPushButton:disabled{color:%2;}")
        .arg(QLatin1String(color), QLatin1String(Colors::kDisabledText));
}
