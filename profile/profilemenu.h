#pragma once

#include <QCoreApplication>
#include <QString>

#include <functional>

class QWidget;

// The circular account button of the toolbar and its profile menu.
struct ProfileMenu {
    Q_DECLARE_TR_FUNCTIONS(ProfileMenu)

public:
    struct Accent {
        const char* name;
        const char* color;
    };
    static const Accent kAccents[7];

    // The account's profile is edited on the account service, never in the client; this page is
    // not on the forms service, so TOVRANE_API does not move it.
    static constexpr const char* kProfileSettingsUrl = "https://account.tovrane.example/";

    // The version of this build; the update check compares the service's newest with it.
    static QString runningVersion() { return QStringLiteral(VELLORA_VERSION); }

    // Builds the button and its menu, starts the account request and returns the button. parent
    // is the main window: it owns the button, is the context of every reply, and parents the
    // messages. Only tests pass a currentVersion of their own.
    static QWidget* makeButton(QWidget* parent, const QString& settingsApp, const QString& appId,
                               const QString& currentVersion = runningVersion());

    // Puts the accent and the appearance stored for settingsApp in force for every window (before
    // the first window shows; makeButton does it too).
    static void applyStoredLooks(const QString& settingsApp);

    // After signing in again (perhaps as another account): asks the service for the account
    // anew and refills the header and the button's initials. parent as for makeButton.
    static void refreshAccount(QWidget* parent, QWidget* button);

    // Starts the fresh instance after sign-out; tests replace it to observe the restart.
    static inline std::function<void()> restart;
};
