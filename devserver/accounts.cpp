/*
 * Keeps users and their sessions in SQL tables, and turns sign-ins into bearer tokens and those
 * tokens back into accounts. addOrReset stores a user under the normalized email, signIn checks
 * the password hash found there and records a session, and byToken follows that session back to
 * its user. The sessions table receives only a token's digest, so the text signIn returns cannot
 * be read back later.
 */
#include "accounts.h"

#include "credentials.h"
#include "database.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
constexpr int kTokenBytes = 32;

Accounts::Account accountFrom(const QSqlQuery& query) {
    Accounts::Account account;
    account.id = query.value(0).toLongLong();
    account.email = query.value(1).toString();
    account.name = query.value(2).toString();
    account.planLabel = query.value(3).toString();
    account.included = query.value(4).toBool();
    return account;
}

// accountFrom reads these by position, 0 to 4, so the order here and there must change together.
const char kAccountColumns[] = "users.id, users.email, users.name, users.plan_label, "
                               "users.included";
} // namespace

QString Accounts::normalizedEmail(const QString& email) {
    return email.trimmed().toLower();
}

bool Accounts::addOrReset(const QString& email, const QString& name, const QString& password,
                          const QString& planLabel, bool included, QString* error) {
    const QString key = normalizedEmail(email);
    if (!key.contains(QLatin1Char('@'))) {
        *error = QStringLiteral("“%1” is not an email address.").arg(email);
        return false;
    }
    if (password.isEmpty()) {
        *error = QStringLiteral("The password for %1 is empty.").arg(key);
        return false;
    }
    QSqlQuery query(m_db.connection());
    // For an existing email only the name and password change; its plan_label, included and
    // created_at keep their first values. The conflict clause relies on email being unique in
    // users.
    query.prepare(QStringLiteral(
        "INSERT INTO users (email, name, password, plan_label, included, created_at)"
        " VALUES (?, ?, ?, ?, ?, ?)"
        " ON CONFLICT(email) DO UPDATE SET name = excluded.name, password = excluded.password"));
    query.addBindValue(key);
    query.addBindValue(name);
    query.addBindValue(Credentials::hashPassword(password));
    query.addBindValue(planLabel);
    query.addBindValue(included ? 1 : 0);
    query.addBindValue(Database::nowText());
    if (!query.exec()) {
        *error =
            QStringLiteral("Cannot store the account %1: %2").arg(key, query.lastError().text());
        return false;
    }
    return true;
}

std::optional<Accounts::Account> Accounts::byEmail(const QString& email) const {
    QSqlQuery query(m_db.connection());
    query.prepare(
        QStringLiteral("SELECT %1 FROM users WHERE email = ?").arg(QLatin1String(kAccountColumns)));
    query.addBindValue(normalizedEmail(email));
    if (query.exec() && query.next())
        return accountFrom(query);
    return std::nullopt;
}

QString Accounts::signIn(const QString& email, const QString& password, bool* storeFailed) {
    *storeFailed = false;
    QSqlQuery query(m_db.connection());
    query.prepare(QStringLiteral("SELECT id, password FROM users WHERE email = ?"));
    query.addBindValue(normalizedEmail(email));
    if (!query.exec()) {
        *storeFailed = true;
        return QString();
    }
    if (!query.next()) {
        // An unknown email costs a key derivation too, so the response time does not tell whether
        // the address has an account.
        Credentials::spendVerificationTime(password);
        return QString();
    }
    const qint64 userId = query.value(0).toLongLong();
    // A wrong password returns an empty string with storeFailed still false, which is how callers
    // tell it from a storage error.
    if (!Credentials::verifyPassword(password, query.value(1).toString()))
        return QString();

    const QString token = Credentials::randomToken(kTokenBytes);
    QSqlQuery insert(m_db.connection());
    insert.prepare(QStringLiteral(
        "INSERT INTO sessions (token_digest, user_id, created_at) VALUES (?, ?, ?)"));
    insert.addBindValue(QString::fromLatin1(Credentials::tokenDigest(token)));
    insert.addBindValue(userId);
    insert.addBindValue(Database::nowText());
    // The token goes out only once its row is stored; otherwise the caller would hold one that
    // byToken cannot find.
    if (!insert.exec()) {
        *storeFailed = true;
        return QString();
    }
    return token;
}

std::optional<Accounts::Account> Accounts::byToken(const QString& token) const {
    if (token.isEmpty())
        return std::nullopt;
    // Looked up by digest, so the stored value never meets the presented token directly.
    QSqlQuery query(m_db.connection());
    // The inner join yields no row for a session whose user is gone, so such a token gives
    // nullopt.
    query.prepare(QStringLiteral("SELECT %1 FROM sessions JOIN users ON users.id = "
                                 "sessions.user_id WHERE sessions.token_digest = ?")
                      .arg(QLatin1String(kAccountColumns)));
    query.addBindValue(QString::fromLatin1(Credentials::tokenDigest(token)));
    if (query.exec() && query.next())
        return accountFrom(query);
    return std::nullopt;
}
