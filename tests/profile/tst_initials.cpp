/*
 * Table-driven check of accountInitials, which turns an account's name and email into the one or
 * two letters shown for it. The data function lists rows of name, email and expected letters, and
 * Qt Test runs the test function once for each row, which fetches the three values and makes a
 * single comparison. Rows share no state, so a new case is one more row.
 */
#include "profile/initials.h"

#include <QTest>

class TestInitials : public QObject {
    Q_OBJECT
private slots:
    void initials_data();
    void initials();
};

void TestInitials::initials_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("expected");

    QTest::newRow("two words") << "alpha beta"
                               << "x@y.example"
                               << "AB";
    QTest::newRow("one word") << "alpha"
                              << ""
                              << "A";
    QTest::newRow("only the first two pieces") << "one two three"
                                               << ""
                                               << "OT";
    QTest::newRow("hyphen separates") << "north-east wind"
                                      << ""
                                      << "NE";
    // Both marks split the name into ann, b and c; the first two pieces give A and B.
    QTest::newRow("dot and underscore separate") << "ann.b_c"
                                                 << ""
                                                 << "AB";
    QTest::newRow("leading separator dropped") << "_kilo"
                                               << ""
                                               << "K";
    // The leading blanks and the mixed run in the middle leave no empty pieces: mike and november
    // remain, giving M and N.
    QTest::newRow("runs of separators") << "  mike . -_ november"
                                        << ""
                                        << "MN";
    QTest::newRow("tab does not separate") << "tab\tname"
                                           << ""
                                           << "T";
    // Three blanks hold no name, so the part before the @ is split by the same rules: delta and
    // echo.
    QTest::newRow("blank name uses the email's local part") << "   "
                                                            << "delta.echo@tovrane.example"
                                                            << "DE";
    QTest::newRow("empty name, email without @") << ""
                                                 << "zulu"
                                                 << "Z";
    QTest::newRow("empty name and email") << ""
                                          << ""
                                          << "U";
    // Nothing stands before the @, so the fallback letter U is expected, not T from the domain.
    QTest::newRow("email starting with @") << ""
                                           << "@tovrane.example"
                                           << "U";
    // Unlike a blank name, this one counts as given, so the result is U and not the D of delta.
    QTest::newRow("separators only: the email is not consulted") << "._-"
                                                                 << "delta@tovrane.example"
                                                                 << "U";
    QTest::newRow("beyond ASCII") << QString::fromUtf8("élan vital") << ""
                                  << QString::fromUtf8("ÉV");
    // The ampersand does not separate: A&B is one piece and gives A, then Co gives C.
    QTest::newRow("ampersand") << "A&B Co"
                               << ""
                               << "AC";
    QTest::newRow("markup is text") << "<i>Ann</i> Lee"
                                    << ""
                                    << "<L";
    QTest::newRow("already upper") << "ZED"
                                   << ""
                                   << "Z";
}

void TestInitials::initials() {
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, expected);
    QCOMPARE(accountInitials(name, email), expected);
}

QTEST_APPLESS_MAIN(TestInitials)
#include "tst_initials.moc"
