#pragma once

#include <QString>

// Keeps the bearer token in the OS secret store (Secret Service, Keychain, Credential Manager),
// never in the settings file. Every call blocks until the store has answered.
class TokenStore {
public:
    // The remembered token, or empty. A token left in the settings file by an older install never
    // stays there: it is moved into the secret store (or dropped when the store already holds
    // one). kept, when given, is set to false when such a token could not be moved and lasts for
    // this run only.
    static QString load(bool* kept = nullptr);
    // Remembers token; false when no secret store could be used.
    static bool save(const QString& token);
    // Forgets the token, also any copy left in the settings file; false when the secret store
    // could not remove a token this run found or put there. A store that doesn't answer holds
    // nothing of this run's when sign-in couldn't be kept in it.
    static bool remove();

    // The name the secret store files the token under.
    static inline QString serviceName = QStringLiteral("Vellora");

private:
    // Whether this run read the token from the secret store or put it there.
    static inline bool inStore = false;
};
