// The development service's password check: the key comparison and verifyPassword.
#include "credentials.h"

#include <QCryptographicHash>
#include <QPasswordDigestor>
#include <QSet>
#include <QTest>

namespace {
const QString kRight = QStringLiteral("correct horse 7");

// A hash in hashPassword's format with a single iteration, so that hundreds of checks are quick.
QString quickHash(const QString& password, const QByteArray& salt) {
    const QByteArray key = QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256,
                                                              password.toUtf8(), salt, 1, 32);
    return QStringLiteral("pbkdf2-sha256$1$%1$%2")
        .arg(QLatin1String(salt.toBase64()), QLatin1String(key.toBase64()));
}

// Passwords one edit away from password: each character dropped, doubled, replaced by every
// printable ASCII character or swapped with the next one; and each such character added at
// either end. Over a thousand, so a comparison that missed a byte's difference would let some
// of them in.
QSet<QString> nearMisses(const QString& password) {
    QSet<QString> out;
    for (qsizetype i = 0; i < password.size(); ++i) {
        out.insert(QString(password).remove(i, 1));
        out.insert(QString(password).insert(i, password[i]));
        for (char c = ' '; c <= '~'; ++c)
            out.insert(QString(password).replace(i, 1, QLatin1Char(c)));
        if (i + 1 < password.size()) {
            QString swapped = password;
            std::swap(swapped[i], swapped[i + 1]);
            out.insert(swapped);
        }
    }
    for (char c = ' '; c <= '~'; ++c) {
        out.insert(password + QLatin1Char(c));
        out.insert(QLatin1Char(c) + password);
    }
    out.remove(password);
    return out;
}
} // namespace

class TestCredentials : public QObject {
    Q_OBJECT

private slots:
    void keyComparison_data();
    void keyComparison();
    void nearMissPasswordsAreRefused();
    void hashedPasswordVerifies();
};

void TestCredentials::keyComparison_data() {
    QTest::addColumn<QByteArray>("a");
    QTest::addColumn<QByteArray>("b");
    QTest::addColumn<bool>("equal");

    const QByteArray key = QCryptographicHash::hash("key", QCryptographicHash::Sha256);
    const auto flipped = [&](qsizetype at, char bits) {
        QByteArray other = key;
        other[at] = char(other[at] ^ bits);
        return other;
    };
    QTest::newRow("same") << key << QByteArray(key) << true;
    QTest::newRow("both empty") << QByteArray() << QByteArray() << true;
    QTest::newRow("first byte, low bit") << key << flipped(0, 0x01) << false;
    QTest::newRow("first byte, high bit") << key << flipped(0, char(0x80)) << false;
    QTest::newRow("middle byte") << key << flipped(16, 0x10) << false;
    QTest::newRow("last byte") << key << flipped(31, 0x01) << false;
    QTest::newRow("all but the last byte") << key << QByteArray(31, '\0') + key.right(1) << false;
    QTest::newRow("one shorter") << key << key.chopped(1) << false;
    QTest::newRow("one empty") << key << QByteArray() << false;
}

void TestCredentials::keyComparison() {
    QFETCH(QByteArray, a);
    QFETCH(QByteArray, b);
    QFETCH(bool, equal);
    QCOMPARE(Credentials::constantTimeEquals(a, b), equal);
    QCOMPARE(Credentials::constantTimeEquals(b, a), equal);
}

void TestCredentials::nearMissPasswordsAreRefused() {
    const QString stored = quickHash(kRight, "fixed salt 16 by");
    QVERIFY(Credentials::verifyPassword(kRight, stored));
    const QSet<QString> wrong = nearMisses(kRight);
    QVERIFY(wrong.size() > 1000);
    for (const QString& password : wrong)
        QVERIFY2(!Credentials::verifyPassword(password, stored), qPrintable(password));
}

void TestCredentials::hashedPasswordVerifies() {
    const QString stored = Credentials::hashPassword(kRight);
    QVERIFY(Credentials::verifyPassword(kRight, stored));
    QVERIFY(!Credentials::verifyPassword(kRight.chopped(1), stored));
    QVERIFY(stored != Credentials::hashPassword(kRight)); // a fresh salt each time
}

QTEST_GUILESS_MAIN(TestCredentials)
#include "tst_credentials.moc"
