/*
 * Derives and checks password hashes, and makes random tokens and their digests. hashPassword
 * packs scheme, iteration count, salt and key into one text, which verifyPassword takes apart to
 * repeat the derivation with the same salt and count. Passwords go through slow, salted PBKDF2,
 * while a token gets one plain SHA-256, which is the same each time and so can be looked up.
 */
#include "credentials.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace Credentials {

namespace {
// Stored hashes carry their own count, so changing this affects new hashes only.
constexpr int kIterations = 100000;
constexpr int kSaltBytes = 16;
// verifyPassword refuses keys of another length, so changing this invalidates the hashes already
// stored.
constexpr int kKeyBytes = 32;
const char kScheme[] = "pbkdf2-sha256";

QByteArray randomBytes(int count) {
    QByteArray bytes(count, Qt::Uninitialized);
    QRandomGenerator* source = QRandomGenerator::system();
    for (int i = 0; i < count; ++i)
        bytes[i] = char(source->bounded(256));
    return bytes;
}

QByteArray derive(const QString& password, const QByteArray& salt, int iterations) {
    return QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, password.toUtf8(), salt,
                                              iterations, kKeyBytes);
}

const QByteArray::Base64Options kUrlSafe =
    QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
} // namespace

QString randomToken(int bytes) {
    return QString::fromLatin1(randomBytes(bytes).toBase64(kUrlSafe));
}

QString hashPassword(const QString& password) {
    const QByteArray salt = randomBytes(kSaltBytes);
    const QByteArray key = derive(password, salt, kIterations);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(QLatin1String(kScheme))
        .arg(kIterations)
        .arg(QLatin1String(salt.toBase64()), QLatin1String(key.toBase64()));
}

bool verifyPassword(const QString& password, const QString& stored) {
    // Base64 never contains "$", so a well-formed hash splits into exactly four parts.
    const QStringList parts = stored.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != QLatin1String(kScheme))
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    if (!ok || iterations < 1 || iterations > 10000000)
        return false;
    const QByteArray salt = QByteArray::fromBase64(parts[2].toLatin1());
    const QByteArray expected = QByteArray::fromBase64(parts[3].toLatin1());
    if (salt.isEmpty() || expected.size() != kKeyBytes)
        return false;
    return constantTimeEquals(derive(password, salt, iterations), expected);
}

void spendVerificationTime(const QString& password) {
    // The salt is made once and the derived key dropped; only the work matters.
    static const QByteArray salt = randomBytes(kSaltBytes);
    derive(password, salt, kIterations);
}

QByteArray tokenDigest(const QString& token) {
    return QCryptographicHash::hash(token.toUtf8(), QCryptographicHash::Sha256).toHex();
}

bool constantTimeEquals(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size())
        return false;
    // Differences are gathered without leaving early, so the time does not show where the first
    // one lies.
    unsigned char diff = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace Credentials
