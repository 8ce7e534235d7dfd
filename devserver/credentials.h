#pragma once

#include <QByteArray>
#include <QString>

// Password hashes, random tokens and their comparison.
namespace Credentials {

// Random bytes from the system's secure source, as unpadded base64url text.
QString randomToken(int bytes);

// "pbkdf2-sha256$<iterations>$<salt>$<key>" with a fresh random salt.
QString hashPassword(const QString& password);

// True when password matches a hash made by hashPassword. Runs in time independent of where
// the derived keys differ.
bool verifyPassword(const QString& password, const QString& stored);

// Spends the time of one verification; used when no account matches so that an unknown email
// answers as slowly as a wrong password.
void spendVerificationTime(const QString& password);

// SHA-256 of a bearer token, hex-encoded: what the store keeps instead of the token.
QByteArray tokenDigest(const QString& token);

bool constantTimeEquals(const QByteArray& a, const QByteArray& b);

} // namespace Credentials
