// The per-question summary of the responses window, on small fixtures.
#include "responsestesting.h"

#include "responses/responsesummary.h"

#include <QLocale>
#include <QStringList>
#include <QTest>

namespace {

// One line per question: its title, then what its panel shows.
QString describe(const QuestionSummary& summary) {
    // Brackets around each option or sample keep empty texts and edge spaces visible: an empty
    // piece shows as "[]". Both the Counts and the List rows below depend on this format.
    QString text = summary.title + QStringLiteral(": ");
    switch (summary.kind) {
    case QuestionSummary::Kind::Counts: {
        QStringList rows;
        // Rows are written in the order the summary holds them, so the expected strings check the
        // order as well as the counts.
        for (const auto& [option, count] : summary.counts)
            rows << QStringLiteral("[%1]=%2").arg(option).arg(count);
        // With no rows at all the join is empty and two spaces remain before "max", as in
        // "Multiple choice:  max 1".
        text += rows.join(QLatin1Char(' ')) + QStringLiteral(" max %1").arg(summary.maximum);
        break;
    }
    // The line comes from averageLine() itself, so its wording, its one decimal and its singular
    // or plural are compared too.
    case QuestionSummary::Kind::Average:
        text += averageLine(summary);
        break;
    // "none" is this helper's own word for an empty sample list, which keeps it apart from a list
    // holding one empty text.
    case QuestionSummary::Kind::List:
        text +=
            summary.samples.isEmpty()
                ? QStringLiteral("none")
                : QLatin1Char('[') + summary.samples.join(QStringLiteral("] [")) + QLatin1Char(']');
        break;
    }
    return text;
}

// Runs questions and responses through tableOf() and summarizeResponses(), then joins one
// description per question with " | ", in the order the summaries come back.
QString describeAll(const QJsonArray& questions, const QJsonArray& responses) {
    QStringList lines;
    for (const QuestionSummary& summary :
         summarizeResponses(questions, tableOf(questions, responses)))
        lines << describe(summary);
    return lines.join(QStringLiteral(" | "));
}

} // namespace

// Qt Test runs the private slots in the order they are declared, with initTestCase() before the
// others. A slot named like a test with "_data" behind it supplies that test's rows, so the two
// names must be changed together.
class TestResponseSummary : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void summary_data();
    void summary();

    void header_data();
    void header();

    void sharesAndAnswered_data();
    void sharesAndAnswered();
    void summaryOfSomeRows();
    void summaryHeaderText_data();
    void summaryHeaderText();

    void largeForm();
};

// The locale set here stays in force for every test below. A German reading would also group 12345
// as "12.345" and take "2,5" for a number, and rows below expect neither.
void TestResponseSummary::initTestCase() {
    // Numbers are never localized: a German default locale must not turn 4.5 into "4,5".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

// Each row gives a form's questions and its responses as JSON, and the exact line describeAll()
// must make of them. Counts rows end in "max", the summary's maximum.
void TestResponseSummary::summary_data() {
    QTest::addColumn<QByteArray>("questions");
    QTest::addColumn<QByteArray>("responses");
    QTest::addColumn<QString>("expected");

    const QByteArray checkbox =
        R"([{"id":"c","type":"checkbox","label":"Colours","options":["Red","Blue","Green"]}])";
    // One answer adds to two rows, while Green, which nobody chose, keeps its place with 0.
    QTest::newRow("checkbox answer splits at comma-space")
        << checkbox << QByteArray(R"([{"answers":{"c":"Red, Blue"}}])")
        << "Colours: [Red]=1 [Blue]=1 [Green]=0 max 1";
    // "Red, " splits into "Red" and an empty text. The empty piece is no option, so it gets its
    // own row after the options, and Red reaches 2 with the second response.
    QTest::newRow("trailing comma-space counts an empty piece")
        << checkbox << QByteArray(R"([{"answers":{"c":"Red, "}},{"answers":{"c":"Red"}}])")
        << "Colours: [Red]=2 [Blue]=0 [Green]=0 []=1 max 2";
    // The split does not look at the options first: "Yes, please" becomes "Yes" and "please", 2
    // each from two responses, and the option with that full text stays at 0.
    QTest::newRow("option holding comma-space is never counted whole")
        << QByteArray(
               R"([{"id":"p","type":"choice","label":"Dessert","options":["Yes, please","No"]}])")
        << QByteArray(R"([{"answers":{"p":"Yes, please"}},{"answers":{"p":"Yes, please"}}])")
        << "Dessert: [Yes, please]=0 [No]=0 [Yes]=2 [please]=2 max 2";
    // The options are not sorted, and the maximum is 1 although every count is 0.
    QTest::newRow("options in the form's order, no responses")
        << QByteArray(R"([{"id":"d","type":"dropdown","label":"L","options":["b","a","C"]}])")
        << QByteArray("[]") << "L: [b]=0 [a]=0 [C]=0 max 1";
    // Capitals come before small letters by code unit: C is 0x43, a is 0x61 and b is 0x62. Sorting
    // by locale or ignoring case would put C last.
    QTest::newRow("answers outside the options by code unit")
        << QByteArray(R"([{"id":"d","type":"dropdown","label":"L","options":["x"]}])")
        << QByteArray(R"([{"answers":{"d":"b"}},{"answers":{"d":"a"}},{"answers":{"d":"C"}}])")
        << "L: [x]=0 [C]=1 [a]=1 [b]=1 max 1";
    // UTF-16 puts characters beyond U+FFFF (surrogate pairs) before U+E000-U+FFFF.
    QTest::newRow("rows by code unit beyond ASCII")
        << QByteArray(R"([{"id":"d","type":"choice","label":"L","options":["\uff21","\u00e9"]}])")
        << QByteArray(R"([{"answers":{"d":"\ud83d\ude00, \uff21"}},{"answers":{"d":"z"}},
                          {"answers":{"d":"\ue000"}},{"answers":{"d":"\u4e2d, \ud83d\ude00"}}])")
        << QString::fromUtf8("L: [Ａ]=1 [é]=0 [z]=1 [中]=1 [😀]=2 []=1 max 2");
    // The extra row follows the form's own options, which stay listed with 0.
    QTest::newRow("answer outside the options gets a row")
        << QByteArray(R"([{"id":"d","type":"choice","label":"L","options":["Yes","No"]}])")
        << QByteArray(R"([{"answers":{"d":"Maybe"}}])") << "L: [Yes]=0 [No]=0 [Maybe]=1 max 1";
    // The second "A" adds no row, and the number 3 among the options reads as an empty text, which
    // leaves the rows "A" and "".
    QTest::newRow("equal options collapse; a non-string option is empty")
        << QByteArray(R"([{"id":"d","type":"choice","label":"L","options":["A","A",3]}])")
        << QByteArray("[]") << "L: [A]=0 []=0 max 1";
    // 3 and 3.0 both have the text "3" and share one row with 2. The array, the null and the empty
    // text leave no row behind, not even an empty one.
    QTest::newRow("numbers and booleans count by text; arrays, null, empty do not")
        << QByteArray(R"([{"id":"d","type":"dropdown","label":"L"}])")
        << QByteArray(R"([{"answers":{"d":3}},{"answers":{"d":true}},{"answers":{"d":["x"]}},
                          {"answers":{"d":null}},{"answers":{"d":""}},{"answers":{"d":3.0}}])")
        << "L: [3]=2 [true]=1 max 2";
    // The third answer splits into =1+2 and "q" with its quotes. No guard or doubled quote may
    // show up in the texts, and the rows sort by their first characters: the quote (0x22), the
    // equals sign (0x3D), then S (0x53).
    QTest::newRow("quotes and formula signs count as typed")
        << QByteArray(R"([{"id":"d","type":"dropdown","label":"L"}])")
        << QByteArray(R"([{"answers":{"d":"Say \"hi\""}},{"answers":{"d":"Say \"hi\""}},
                          {"answers":{"d":"=1+2, \"q\""}}])")
        << "L: [\"q\"]=1 [=1+2]=1 [Say \"hi\"]=2 max 2";

    // "x" is left out of the sum and of the count: (4 + 5) / 2 = 4.5 over 2 responses.
    QTest::newRow("average of numbers and numeric text, other text left out")
        << QByteArray(R"([{"id":"r","type":"rating","label":"Stars"}])")
        << QByteArray(R"([{"answers":{"r":4}},{"answers":{"r":5}},{"answers":{"r":"x"}}])")
        << "Stars: Average 4.5 · 2 responses";
    // A number given as text counts as a number. The average keeps its decimal even when whole,
    // and a count of one takes the singular.
    QTest::newRow("one numeric answer")
        << QByteArray(R"([{"id":"n","type":"number","label":"N"}])")
        << QByteArray(R"([{"answers":{"n":"7"}}])") << "N: Average 7.0 · 1 response";
    // 13 / 3 = 4.333..., shown as 4.3.
    QTest::newRow("one decimal")
        << QByteArray(R"([{"id":"n","type":"number","label":"N"}])")
        << QByteArray(R"([{"answers":{"n":4}},{"answers":{"n":4}},{"answers":{"n":5}}])")
        << "N: Average 4.3 · 3 responses";
    // "+4" is 4 and "-007" is -7, while "-" and "9x" are no numbers. The exact mean of the three
    // others is 4115226300411522629. Doubles of that size lie 512 apart, and the expected value is
    // the nearest one.
    QTest::newRow("whole numbers as text: signs, zeros, too long to be exact")
        << QByteArray(R"([{"id":"n","type":"number","label":"N"}])")
        << QByteArray(R"([{"answers":{"n":"+4"}},{"answers":{"n":"-007"}},{"answers":{"n":"-"}},
                          {"answers":{"n":"12345678901234567890"}},{"answers":{"n":"9x"}}])")
        << "N: Average 4115226300411522560.0 · 3 responses";
    // -3 - 7 - 2 + 4 + 13 = 5, over 5 responses. A sign lost on any of the negative answers would
    // change the average.
    QTest::newRow("negative short whole numbers keep their sign")
        << QByteArray(R"([{"id":"n","type":"number","label":"N"}])")
        << QByteArray(R"([{"answers":{"n":"-3"}},{"answers":{"n":"-007"}},{"answers":{"n":-2}},
                          {"answers":{"n":"+4"}},{"answers":{"n":"13"}}])")
        << "N: Average 1.0 · 5 responses";
    // 5 + 10 + 2.5 = 17.5, and 17.5 / 3 shows as 5.8. Spaces around a number are accepted, but
    // "2,5" is left out even though the default locale is German here.
    QTest::newRow("numeric text: spaces, exponent, point")
        << QByteArray(R"([{"id":"n","type":"number","label":"N"}])")
        << QByteArray(R"([{"answers":{"n":" 5 "}},{"answers":{"n":"1e1"}},{"answers":{"n":"2.5"}},
                          {"answers":{"n":"2,5"}}])")
        << "N: Average 5.8 · 3 responses";
    // A boolean is not taken as 1 or 0, so neither answer is numeric.
    QTest::newRow("nothing numeric")
        << QByteArray(R"([{"id":"n","type":"number","label":"N"}])")
        << QByteArray(R"([{"answers":{"n":"abc"}},{"answers":{"n":true}}])")
        << "N: No numeric responses.";
    // A question nobody answered reads the same as one with only non-numeric answers.
    QTest::newRow("no answers to a number question")
        << QByteArray(R"([{"id":"n","type":"rating","label":"N"}])")
        << QByteArray(R"([{"answers":{}}])") << "N: No numeric responses.";

    // The empty text and the array take up none of the eight places, so a1 to a8 are shown and a9
    // and a10 are dropped.
    QTest::newRow("list shows the first eight non-empty answers")
        << QByteArray(R"([{"id":"s","type":"short_text","label":"Name"}])")
        << QByteArray(R"([{"answers":{"s":"a1"}},{"answers":{"s":""}},{"answers":{"s":"a2"}},
            {"answers":{"s":["x"]}},{"answers":{"s":"a3"}},{"answers":{"s":"a4"}},
            {"answers":{"s":"a5"}},{"answers":{"s":"a6"}},{"answers":{"s":"a7"}},
            {"answers":{"s":"a8"}},{"answers":{"s":"a9"}},{"answers":{"s":"a10"}}])")
        << "Name: [a1] [a2] [a3] [a4] [a5] [a6] [a7] [a8]";
    // Quotes, a line break and a leading minus reach the samples unchanged.
    QTest::newRow("list answers as typed")
        << QByteArray(R"([{"id":"s","type":"long_text","label":"Note"}])")
        << QByteArray(R"([{"answers":{"s":"a \"b\"\nc"}},{"answers":{"s":"-x"}}])")
        << "Note: [a \"b\"\nc] [-x]";
    // A type the summary does not know is shown as a list rather than skipped, and the boolean
    // appears as its text.
    QTest::newRow("true in a list, any unknown type lists")
        << QByteArray(R"([{"id":"s","type":"foo","label":"F"}])")
        << QByteArray(R"([{"answers":{"s":true}}])") << "F: [true]";
    QTest::newRow("no responses") << QByteArray(R"([{"id":"s","type":"email","label":"E"}])")
                                  << QByteArray("[]") << "E: none";
    // A response that is no object, or whose "answers" is no object, counts as having no answers.
    // The "s" inside the array is not picked up, so only the last response gives a sample.
    QTest::newRow("malformed responses have no answers")
        << QByteArray(R"([{"id":"s","type":"date","label":"D"}])")
        << QByteArray(R"([1,"x",{"answers":5},{"answers":[{"s":"no"}]},{"answers":{"s":"yes"}}])")
        << "D: [yes]";

    // An empty label is treated like a missing one. "choice" then gets its type's label, while the
    // unknown "foo" has none and shows as itself.
    QTest::newRow("titles: label, else the type's label, else the key")
        << QByteArray(R"([{"id":"a","type":"choice","label":""},{"id":"b","type":"foo"},
                          {"id":"c","type":"date","label":"When?"}])")
        << QByteArray("[]") << "Multiple choice:  max 1 | foo: none | When?: none";
    // Both questions with the id "x" read the answers "3" and "5": one lists them, the other
    // averages them to 4.0. "gone" and "zz" belong to no question and are ignored.
    QTest::newRow("questions sharing an id both see its answers; removed questions ignored")
        << QByteArray(R"([{"id":"x","type":"short_text","label":"One"},
                          {"id":"x","type":"number","label":"Two"},
                          {"id":"y","type":"short_text","label":"New"}])")
        << QByteArray(R"([{"answers":{"gone":"old","x":"3"}},{"answers":{"x":"5","zz":"1"}}])")
        << "One: [3] [5] | Two: Average 4.0 · 2 responses | New: none";
}

// One string comparison per row covers the titles, the kind of panel, the row order, the counts
// and the maximum together.
void TestResponseSummary::summary() {
    QFETCH(QByteArray, questions);
    QFETCH(QByteArray, responses);
    QFETCH(QString, expected);
    QCOMPARE(describeAll(jsonArray(questions.constData()), jsonArray(responses.constData())),
             expected);
}

// Only 1 takes the singular; 0 takes the plural.
void TestResponseSummary::header_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "<b>0 responses</b>";
    QTest::newRow("1") << 1 << "<b>1 response</b>";
    QTest::newRow("2") << 2 << "<b>2 responses</b>";
    QTest::newRow("thousands, not grouped") << 12345 << "<b>12345 responses</b>";
}

void TestResponseSummary::header() {
    QFETCH(int, count);
    QFETCH(QString, text);
    QCOMPARE(responseCountHeader(count), text);
}

// Each row holds a single question, because the test reads only the first summary.
void TestResponseSummary::sharesAndAnswered_data() {
    QTest::addColumn<QByteArray>("questions");
    QTest::addColumn<QByteArray>("responses");
    QTest::addColumn<QString>("expected"); // answered line, then what the rows or ratings show

    // Three of the four responses answer the question. Shares are taken of those 3, so Red's 2 is
    // 67%; taken of all 4 it would be 50%.
    const QByteArray four = R"([{"answers":{"q":"Red"}},{"answers":{"q":"Red"}},
                                {"answers":{"q":"Blue"}},{"answers":{}}])";
    QTest::newRow("choice: shares of those who answered")
        << QByteArray(R"([{"id":"q","type":"choice","options":["Red","Blue","Green"]}])") << four
        << "3 of 4 answered; Red 2 · 67%, Blue 1 · 33%, Green 0 · 0%";
    // Blue is missing from the options but still counts as an answer, so the shares add up to
    // 100%.
    QTest::newRow("dropdown: an answer outside the options has its share")
        << QByteArray(R"([{"id":"q","type":"dropdown","options":["Red"]}])") << four
        << "3 of 4 answered; Red 2 · 67%, Blue 1 · 33%";
    // The empty answer does not count as answered, which leaves 2 respondents. Red has 2 of 2 and
    // Blue 1 of 2, so the shares come to 150% together.
    QTest::newRow("checkbox: shares of respondents, above 100% together")
        << QByteArray(R"([{"id":"q","type":"checkbox","options":["Red","Blue"]}])")
        << QByteArray(R"([{"answers":{"q":"Red, Blue"}},{"answers":{"q":"Red"}},
                          {"answers":{"q":""}}])")
        << "2 of 3 answered, several; Red 2 · 100%, Blue 1 · 50%";
    // 5 and "5" both land in the fifth step and 2 in the second. 4.5 fits no step but is averaged:
    // 16.5 / 4 = 4.125, shown as 4.1. "x" counts only as answered, which makes 5 of 6.
    QTest::newRow("rating: distribution of 1 to 5, other values only averaged")
        << QByteArray(R"([{"id":"q","type":"rating"}])")
        << QByteArray(R"([{"answers":{"q":5}},{"answers":{"q":"5"}},{"answers":{"q":2}},
                          {"answers":{"q":4.5}},{"answers":{"q":"x"}},{"answers":{}}])")
        << "5 of 6 answered; ratings 0 1 0 0 2; Average 4.1 · 4 responses";
    // "many" counts as answered but not towards the average, so the two counts differ. A number
    // question has no ratings part, unlike a rating question.
    QTest::newRow("number: non-numeric answers still answered")
        << QByteArray(R"([{"id":"q","type":"number"}])")
        << QByteArray(R"([{"answers":{"q":3}},{"answers":{"q":"many"}},{"answers":{}}])")
        << "2 of 3 answered; Average 3.0 · 1 response";
    // The answered count goes on past the eight samples: of 11 responses only the empty one is
    // left out.
    QTest::newRow("list: every answer counted, eight shown")
        << QByteArray(R"([{"id":"q","type":"short_text"}])")
        << QByteArray(R"([{"answers":{"q":"1"}},{"answers":{"q":"2"}},{"answers":{"q":"3"}},
            {"answers":{"q":"4"}},{"answers":{"q":"5"}},{"answers":{"q":"6"}},
            {"answers":{"q":"7"}},{"answers":{"q":"8"}},{"answers":{"q":"9"}},
            {"answers":{"q":""}},{"answers":{"q":"10"}}])")
        << "10 of 11 answered; 8 shown";
    // With nobody answering, the share is 0% instead of a division by zero.
    QTest::newRow("no responses") << QByteArray(R"([{"id":"q","type":"choice","options":["A"]}])")
                                  << QByteArray("[]") << "0 of 0 answered; A 0 · 0%";
}

void TestResponseSummary::sharesAndAnswered() {
    QFETCH(QByteArray, questions);
    QFETCH(QByteArray, responses);
    QFETCH(QString, expected);
    const QJsonArray questionList = jsonArray(questions.constData());
    // Held by value on purpose: first() refers into a temporary list that is gone once this
    // statement ends, so a reference would dangle.
    const QuestionSummary summary =
        summarizeResponses(questionList, tableOf(questionList, jsonArray(responses.constData())))
            .first();
    QString text = answeredLine(summary);
    // Appended only when the flag is set, so the choice and dropdown rows also check that it is
    // not set for them.
    if (summary.severalChoices)
        text += QStringLiteral(", several");
    QStringList parts;
    switch (summary.kind) {
    case QuestionSummary::Kind::Counts: {
        QStringList rows;
        // The base of the share is the number who answered, not the number of responses.
        for (const auto& [option, count] : summary.counts)
            rows << option + QLatin1Char(' ') + countWithShare(count, summary.answered);
        parts << rows.join(QStringLiteral(", "));
        break;
    }
    case QuestionSummary::Kind::Average:
        // The list is empty for number questions, and the part is then left out altogether.
        // Otherwise it holds one count per step, lowest rating first.
        if (!summary.ratings.isEmpty()) {
            QStringList steps;
            for (const int count : summary.ratings)
                steps << QString::number(count);
            parts << QStringLiteral("ratings ") + steps.join(QLatin1Char(' '));
        }
        parts << averageLine(summary);
        break;
    case QuestionSummary::Kind::List:
        parts << QStringLiteral("%1 shown").arg(summary.samples.size());
        break;
    }
    QCOMPARE(text + QStringLiteral("; ") + parts.join(QStringLiteral("; ")), expected);
}

// Over a filter, only the given rows count; the split into halves follows the rows, not the table.
void TestResponseSummary::summaryOfSomeRows() {
    const QJsonArray questions = jsonArray(R"([{"id":"c","type":"choice","options":["A","B"]},
                                               {"id":"s","type":"short_text"}])");
    QJsonArray responses;
    // Every third response, starting with 0, answers "A" and the others "B". "s" holds the
    // response's own number, so the samples show which rows were read.
    for (int i = 0; i < 6000; ++i)
        responses.append(QJsonObject{
            {"answers", QJsonObject{{"c", i % 3 == 0 ? "A" : "B"}, {"s", QString::number(i)}}}});
    const ResponseTable table = tableOf(questions, responses);
    std::vector<int> rows;
    // These 2000 rows, 0 to 5997, all answer "A".
    for (int i = 0; i < 6000; i += 3)
        rows.push_back(i);
    // 5999 leaves a remainder of 2 when divided by 3, so it answers "B". This single row at the
    // end shows that the last given row is counted, and makes 2001 in all.
    rows.push_back(5999);
    const QList<QuestionSummary> summaries = summarizeResponses(questions, table, &rows);
    QCOMPARE(describe(summaries.at(0)), QStringLiteral("Multiple choice: [A]=2000 [B]=1 max 2000"));
    QCOMPARE(answeredLine(summaries.at(0)), QStringLiteral("2001 of 2001 answered"));
    // The samples are the first eight of the given rows, not rows 0 to 7 of the table.
    QCOMPARE(summaries.at(1).samples, QStringList({"0", "3", "6", "9", "12", "15", "18", "21"}));
    // A pointer to an empty list means no rows at all, unlike leaving the argument out, which
    // summarizes the whole table. The options still appear, with 0.
    const std::vector<int> none;
    QCOMPARE(describe(summarizeResponses(questions, table, &none).at(0)),
             QStringLiteral("Multiple choice: [A]=0 [B]=0 max 1"));
}

// The flag, not the two numbers, decides on the "of" form, so a filter that keeps everything still
// reads "5 of 5". The noun follows the total: "0 of 1 response".
void TestResponseSummary::summaryHeaderText_data() {
    QTest::addColumn<int>("summarized");
    QTest::addColumn<int>("total");
    QTest::addColumn<bool>("filtered");
    QTest::addColumn<QString>("text");
    QTest::newRow("all") << 5 << 5 << false << "Summary of 5 responses";
    QTest::newRow("one") << 1 << 1 << false << "Summary of 1 response";
    QTest::newRow("filtered") << 3 << 5 << true << "Summary of 3 of 5 responses";
    QTest::newRow("filter keeping all") << 5 << 5 << true << "Summary of 5 of 5 responses";
    QTest::newRow("filter keeping none") << 0 << 1 << true << "Summary of 0 of 1 response";
}

void TestResponseSummary::summaryHeaderText() {
    QFETCH(int, summarized);
    QFETCH(int, total);
    QFETCH(bool, filtered);
    QFETCH(QString, text);
    QCOMPARE(summaryHeader(summarized, total, filtered), text);
}

// Repeated answer texts are counted whole and split once; the totals still come out per piece.
// The two halves of the table are read apart and come together as one.
void TestResponseSummary::largeForm() {
    const QJsonArray questions = jsonArray(R"([
        {"id":"c","type":"checkbox","label":"C","options":["Red","Blue","Yes, please"]},
        {"id":"r","type":"rating","label":"R"},
        {"id":"s","type":"short_text","label":"S"},
        {"id":"d","type":"choice","label":"D","options":["z"]}])");
    // Each text comes 10000 times in 50000 responses. Red and Blue get 20000 each, alone and
    // together, and "Green, " also gives 10000 empty pieces.
    const char* const colours[] = {"Red", "Blue", "Red, Blue", "Yes, please", "Green, "};
    // Distinct texts, some in both halves, in an order that UTF-8 bytes would get wrong.
    const QString prefixes[] = {QStringLiteral("\U0001F600"), QStringLiteral("\uE000"),
                                QStringLiteral("b"), QStringLiteral("A")};
    // Counts the expected rows independently of the summary. QMap keeps its QString keys in
    // code-unit order, the same order the rows must have.
    QMap<QString, int> distinct{{QStringLiteral("z"), 0}};
    QJsonArray responses;
    for (int i = 0; i < 50000; ++i) {
        // Every seventh rating is the text "4", the others are the numbers 0 to 4. The sum is
        // 114286, which over 50000 responses gives 2.28572, shown as 2.3.
        QJsonObject answers{{"c", colours[i % 5]}, {"r", i % 7 == 0 ? QJsonValue("4") : i % 5}};
        // Row 25000 is the middle of the table, so two of the eight samples come from before it
        // and six from after it. They must still join up in row order.
        if (i >= 24998) // the list fills from the second half onwards
            answers.insert("s", QStringLiteral("s%1").arg(i));
        // 20000 is a multiple of 4, so each number always meets the same prefix and there are
        // 20000 distinct texts. Numbers below 10000 come three times and the rest twice, hence the
        // maximum of 3.
        const QString text = prefixes[i % 4] + QString::number(i % 20000);
        answers.insert("d", text);
        ++distinct[text];
        responses.append(QJsonObject{{"answers", answers}});
    }
    const QList<QuestionSummary> summaries =
        summarizeResponses(questions, tableOf(questions, responses));
    // The option first, then the other answers in code-unit order.
    QList<QPair<QString, int>> expected{{QStringLiteral("z"), 0}};
    // The option already stands first in the expected list; left in the map, it would be added a
    // second time among the other answers.
    distinct.remove(QStringLiteral("z"));
    for (auto it = distinct.cbegin(); it != distinct.cend(); ++it)
        expected.append({it.key(), it.value()});
    // Compared as a list, so a row out of order fails just as a wrong count does.
    QCOMPARE(summaries.at(3).counts, expected);
    QCOMPARE(summaries.at(3).maximum, 3);
    QCOMPARE(describe(summaries.at(0)) + " | " + describe(summaries.at(1)) + " | " +
                 describe(summaries.at(2)),
             QStringLiteral("C: [Red]=20000 [Blue]=20000 [Yes, please]=0 []=10000 [Green]=10000 "
                            "[Yes]=10000 [please]=10000 max 20000"
                            " | R: Average 2.3 · 50000 responses"
                            " | S: [s24998] [s24999] [s25000] [s25001] [s25002] [s25003]"
                            " [s25004] [s25005]"));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestResponseSummary)
#include "tst_responsesummary.moc"
