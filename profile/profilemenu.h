#pragma once

#include <QString>

#include <functional>

class QWidget;

// The circular account button of the toolbar and its profile menu.
struct ProfileMenu {
    struct Accent {
        const char* name;
        const char* color;
    };
    static const Accent kAccents[7];

    // Builds the button and its menu, starts the account request and returns the button.
    static QWidget* makeButton(QWidget* parent, const QString& settingsApp, const QString& appId,
                               const QString& currentVersion);

    // Starts the fresh instance after sign-out; tests replace it to observe the restart.
    static inline std::function<void()> restart;
};
