/*
 * Checks which parts of a text wordDiff marks as changed when compared with another text. The
 * table of cases gives a text, the one it is compared with and the expected result, and shown()
 * turns the returned pieces into that bracketed form so a failure can be read at a glance. The
 * pieces must also join up to the text again, character for character. A separate case feeds in
 * two texts of about 3000 words and looks at the pieces directly.
 */
#include "document/worddiff.h"

#include <QStringList>
#include <QTest>

namespace {

// The pieces joined, each run of changed pieces in brackets.
QString shown(const QList<WordPiece>& pieces) {
    QString text;
    bool open = false;
    for (const WordPiece& piece : pieces) {
        // The bracket goes in where the flag flips, before the piece itself, so neighbouring
        // changed pieces share one pair: "a", " " and "x" would give "[a x]".
        if (piece.changed != open) {
            text += piece.changed ? QLatin1Char('[') : QLatin1Char(']');
            open = piece.changed;
        }
        text += piece.text;
    }
    // A changed run at the very end has no later piece to close it, as in "Customer feedback
    // [2026]".
    return open ? text + QLatin1Char(']') : text;
}

} // namespace

class TestWordDiff : public QObject {
    Q_OBJECT

private slots:
    void marks_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("against");
        QTest::addColumn<QString>("marked");

        QTest::newRow("the same") << "Order number"
                                  << "Order number"
                                  << "Order number";
        QTest::newRow("a word added at the end") << "Customer feedback 2026"
                                                 << "Customer feedback"
                                                 << "Customer feedback [2026]";
        // "order" doesn't match "Order", so it joins the marked run and just "number" is in
        // common.
        QTest::newRow("words added at the start") << "Your own order number"
                                                  << "Order number"
                                                  << "[Your own order] number";
        QTest::newRow("a word replaced in the middle") << "How did you find us?"
                                                       << "How did you hear about us?"
                                                       << "How did you [find] us?";
        // The result describes the first text alone, so words found only in the second leave no
        // trace in it.
        QTest::newRow("words only removed") << "Order number"
                                            << "Order number (if any)"
                                            << "Order number";
        QTest::newRow("nothing in common") << "Navy"
                                           << "Blue"
                                           << "[Navy]";
        QTest::newRow("against nothing") << "New text"
                                         << ""
                                         << "[New text]";
        QTest::newRow("nothing") << ""
                                 << "Old"
                                 << "";
        QTest::newRow("lines of options") << "Search\nColleague\nFriend\nNewsletter"
                                          << "Search\nFriend\nAdvert"
                                          << "Search\n[Colleague]\nFriend\n[Newsletter]";
        // Two spaces against one is no change, and the spaces at either end stay unmarked too.
        QTest::newRow("spaces kept as they are") << "  Two  spaces\there "
                                                 << "Two spaces"
                                                 << "  Two  spaces\t[here] ";
        // Matching either "the" gives a run in common of the same length; this row settles that
        // the first is kept and the second marked.
        QTest::newRow("a repeated word") << "the the cat"
                                         << "the cat"
                                         << "the [the] cat";
        QTest::newRow("case counts") << "Red"
                                     << "red"
                                     << "[Red]";
        // Quotes, brackets and stops are pieces of their own.
        QTest::newRow("brackets added") << "“Order number (if you have one)” (Number)"
                                        << "“Order number” (Number)"
                                        << "“Order number [(if you have one)]” (Number)";
        QTest::newRow("a stop changed") << "Thanks!"
                                        << "Thanks."
                                        << "Thanks[!]";
        QTest::newRow("Arabic with its marks") << "رقم الطلبِ الجديد"
                                               << "رقم الطلبِ"
                                               << "رقم الطلبِ [الجديد]";
        // The sign takes two UTF-16 units in a QString and must come out whole.
        QTest::newRow("a sign outside the basic plane") << "Great 👍 job"
                                                        << "Great job"
                                                        << "Great [👍] job";
        // The longest run in common, not the first words that match.
        QTest::newRow("the longest common run") << "a x b c d"
                                                << "b c d a"
                                                << "[a x] b c d";
    }
    void marks() {
        QFETCH(QString, text);
        QFETCH(QString, against);
        QFETCH(QString, marked);
        const QList<WordPiece> pieces = wordDiff(text, against);
        QCOMPARE(shown(pieces), marked);
        QString joined;
        for (const WordPiece& piece : pieces)
            joined += piece.text;
        QCOMPARE(joined, text);
    }

    // Two long texts that differ throughout: the ends are still compared, the middle is marked
    // as a whole, and it takes no time or memory to speak of.
    void longTextsDifferingThroughout() {
        QStringList mine{"Start"}, theirs{"Start"};
        for (int i = 0; i < 3000; ++i) {
            mine.append(QStringLiteral("m%1").arg(i));
            theirs.append(QStringLiteral("t%1").arg(i));
        }
        mine.append("end");
        theirs.append("end");
        const QList<WordPiece> pieces = wordDiff(mine.join(' '), theirs.join(' '));
        QCOMPARE(pieces.first(), (WordPiece{"Start", false}));
        QCOMPARE(pieces.last(), (WordPiece{"end", false}));
        // The space beside "Start" and the one beside "end" are left out, so their flags are not
        // pinned down. The index is signed, so a list of fewer than two pieces ends the loop at
        // once instead of wrapping round.
        for (qsizetype i = 2; i < pieces.size() - 2; ++i)
            QVERIFY(pieces[i].changed);
    }
};

QTEST_MAIN(TestWordDiff)
#include "tst_worddiff.moc"
