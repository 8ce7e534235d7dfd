#pragma once

#include <QString>

#include <optional>

class Database;

// Accounts and their bearer tokens.
class Accounts {
public:
    struct Account {
        qint64 id = 0;
        QString email;
        QString name;
        QString planLabel;
        bool included = false;
    };

    explicit Accounts(Database& database) : m_db(database) {}

    // Emails are compared trimmed and in lower case.
    static QString normalizedEmail(const QString& email);

    // Adds the account, or gives an existing one this name and password. On failure sets error.
    bool addOrReset(const QString& email, const QString& name, const QString& password,
                    const QString& planLabel, bool included, QString* error);
    std::optional<Account> byEmail(const QString& email) const;

    // A new bearer token when email and password match an account, else an empty string.
    // storeFailed is set when the data file could not be read or the token not kept, so that
    // a failure is not taken for a wrong password.
    QString signIn(const QString& email, const QString& password, bool* storeFailed);
    // The account a bearer token belongs to.
    std::optional<Account> byToken(const QString& token) const;

private:
    Database& m_db;
};
