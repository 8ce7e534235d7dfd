#pragma once

#include <QString>

// Keeps the bearer token in the OS secret store (Secret Service, Keychain, Credential Manager),
// never in the settings file. Every call blocks until the store has answered.
class TokenStore {
public:
    // The remembered token, or empty. A token left in the settings file by an older install is
    // moved into the secret store and removed from the file.
    static QString load();
    // Remembers token; false when no secret store could be used.
    static bool save(const QString& token);
    // Forgets the token, also any copy left in the settings file; false when the secret store
    // could not remove it.
    static bool remove();

    // The name the secret store files the token under.
    static inline QString serviceName = QStringLiteral("Vellora");
};
