// Find in the form, read from its content: which texts count, in what order, and where finding
// goes on from.
#include "document/formsearch.h"

#include <QTest>

namespace {

using Text = FormDocument::Text;

// The id is the label's first seven characters, such as "Your na", and these differ for the five
// questions in form().
QuestionContent question(const char* type, const char* label, const char* options = "") {
    QuestionContent made;
    made.id = QString::fromLatin1(label).left(7);
    made.type = QLatin1String(type);
    made.label = QString::fromUtf8(label);
    made.optionsText = QString::fromUtf8(options);
    return made;
}

// The expected results count from 0 in these texts, so rewording one shifts its offsets: in "A
// short survey about TEA" the last word starts at 21.
FormContent form() {
    FormContent content;
    content.title = "Tea or coffee";
    content.description = "A short survey about TEA";
    content.questions = {question("short_text", "Your name", "tea\nleaves"), // options hidden
                         question("choice", "Favourite drink", "Tea\nCoffee\nGreen tea"),
                         question("checkbox", "Teatime snacks", "Scones"),
                         question("number", "Cups of tea a day"),
                         question("long_text", "Aaaa, say it")};
    return content;
}

// "label 1 @0+3": which text, of which question, where.
QString describe(const FormMatch& match) {
    const char* which = match.which == Text::Title         ? "title"
                        : match.which == Text::Description ? "description"
                        : match.which == Text::Label       ? "label"
                                                           : "options";
    return QStringLiteral("%1 %2 @%3+%4")
        .arg(QLatin1String(which))
        .arg(match.question)
        .arg(match.start)
        .arg(match.length);
}

QStringList describe(const QList<FormMatch>& matches) {
    QStringList described;
    for (const FormMatch& match : matches)
        described << describe(match);
    return described;
}

} // namespace

class FormSearchTest : public QObject {
    Q_OBJECT
private slots:
    void matches_data() {
        QTest::addColumn<QString>("needle");
        QTest::addColumn<QStringList>("expected");
        // An empty needle finds nothing, rather than matching at every position.
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("none") << "milk" << QStringList();
        // Any case; the options of the short text question are kept but not shown.
        QTest::newRow("every text, in order")
            << "tea" << QStringList{"title 0 @0+3",    "description 0 @21+3", "options 1 @0+3",
                                    "options 1 @17+3", "label 2 @0+3",        "label 3 @8+3"};
        // In "Tea or coffee" the pair starts at 11. In the options, joined by line breaks,
        // "Coffee" starts at 4 and "Green" at 11, which puts their pairs at 8 and 13.
        QTest::newRow("twice in one text")
            << "ee" << QStringList{"title 0 @11+2", "options 1 @8+2", "options 1 @13+2"};
        // The search goes on after the end of a match, so "Aaaa" gives 0 and 2 but not 1.
        QTest::newRow("not overlapping") << "aa" << QStringList{"label 4 @0+2", "label 4 @2+2"};
        // A line break counts as one character: six for "Coffee", one for the break and five for
        // "Green" make 12.
        QTest::newRow("across the lines of the options")
            << "coffee\ngreen" << QStringList{"options 1 @4+12"};
    }
    void matches() {
        QFETCH(QString, needle);
        QFETCH(QStringList, expected);
        QStringList found = describe(findInForm(form(), needle));
        // The title and description carry no question.
        found.replaceInStrings(" -1 @", " 0 @");
        QCOMPARE(found, expected);
    }

    // Where finding goes on from: the first match at or after a place, round to the first.
    void firstFrom_data() {
        // The rows index the six matches of "tea": 0 title, 1 description, 2 and 3 question 1's
        // options, 4 question 2's label, 5 question 3's label.
        QTest::addColumn<int>("which");
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("first");
        QTest::newRow("the title") << int(Text::Title) << -1 << 0;
        QTest::newRow("the description") << int(Text::Description) << -1 << 1;
        QTest::newRow("a question without a match") << int(Text::Label) << 0 << 2;
        QTest::newRow("a question's text, its options after it") << int(Text::Label) << 1 << 2;
        QTest::newRow("past its options") << int(Text::Label) << 2 << 4;
        // Question 2's only match is in its label, which comes before its options, so the next one
        // is question 3's label.
        QTest::newRow("a question's options") << int(Text::Options) << 2 << 5;
        QTest::newRow("past the last: round to the first") << int(Text::Options) << 3 << 0;
    }
    void firstFrom() {
        QFETCH(int, which);
        QFETCH(int, question);
        QFETCH(int, first);
        const QList<FormMatch> matches = findInForm(form(), "tea");
        QCOMPARE(firstMatchFrom(matches, Text(which), question), first);
        // With no matches there is nothing to go round to, and the result is -1 from any place.
        QCOMPARE(firstMatchFrom({}, Text(which), question), -1);
    }
};

// The search needs no widgets or windows, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(FormSearchTest)
#include "tst_formsearch.moc"
