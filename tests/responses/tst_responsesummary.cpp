// Answer texts, the per-question summary and the row reader, on small fixtures.
#include "responsestesting.h"

#include "responses/answertext.h"
#include "responses/responsereader.h"
#include "responses/responsesummary.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

namespace {

// One line per question: its title, then what its panel shows.
QString describe(const QuestionSummary& summary) {
    QString text = summary.title + QStringLiteral(": ");
    switch (summary.kind) {
    case QuestionSummary::Kind::Counts: {
        QStringList rows;
        for (auto it = summary.counts.cbegin(); it != summary.counts.cend(); ++it)
            rows << QStringLiteral("[%1]=%2").arg(it.key()).arg(it.value());
        text += rows.join(QLatin1Char(' ')) + QStringLiteral(" max %1").arg(summary.maximum);
        break;
    }
    case QuestionSummary::Kind::Average:
        text += averageLine(summary);
        break;
    case QuestionSummary::Kind::List:
        text +=
            summary.samples.isEmpty()
                ? QStringLiteral("none")
                : QLatin1Char('[') + summary.samples.join(QStringLiteral("] [")) + QLatin1Char(']');
        break;
    }
    return text;
}

QString describeAll(const QJsonArray& questions, const QJsonArray& responses) {
    QStringList lines;
    for (const QuestionSummary& summary : summarizeResponses(questions, responses))
        lines << describe(summary);
    return lines.join(QStringLiteral(" | "));
}

} // namespace

class TestResponseSummary : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void answerText_data();
    void answerText();

    void summary_data();
    void summary();

    void header_data();
    void header();

    void largeForm();

    void readerMatchesLookups_data();
    void readerMatchesLookups();
};

void TestResponseSummary::initTestCase() {
    // Numbers are never localized: a German default locale must not turn 4.5 into "4,5".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestResponseSummary::answerText_data() {
    QTest::addColumn<QString>("json");
    QTest::addColumn<QString>("text");

    QTest::newRow("string") << R"("Red")"
                            << "Red";
    QTest::newRow("markup stays text") << R"("<b>x</b>")"
                                       << "<b>x</b>";
    QTest::newRow("empty string") << R"("")"
                                  << "";
    QTest::newRow("integer") << "4"
                             << "4";
    QTest::newRow("negative") << "-2"
                              << "-2";
    QTest::newRow("fraction") << "4.5"
                              << "4.5";
    QTest::newRow("shortest round trip") << "0.1"
                                         << "0.1";
    QTest::newRow("integral double") << "4.0"
                                     << "4";
    QTest::newRow("large exponent") << "1e21"
                                    << "1e+21";
    QTest::newRow("integer beyond doubles") << "9007199254740993"
                                            << "9007199254740993";
    QTest::newRow("true") << "true"
                          << "true";
    QTest::newRow("false") << "false"
                           << "false";
    QTest::newRow("null") << "null"
                          << "";
    QTest::newRow("array") << R"(["Red"])"
                           << "";
    QTest::newRow("object") << R"({"a":1})"
                            << "";
}

void TestResponseSummary::answerText() {
    QFETCH(QString, json);
    QFETCH(QString, text);
    // As the reply carries it: inside a parsed document.
    const QJsonArray holder = jsonArray(qPrintable(QLatin1Char('[') + json + QLatin1Char(']')));
    QCOMPARE(::answerText(holder.at(0)), text);
    QCOMPARE(::answerText(QCborArray::fromJsonArray(holder).at(0)), text);
    if (holder.at(0).isDouble())
        QCOMPARE(text, holder.at(0).toVariant().toString());
}

void TestResponseSummary::summary_data() {
    QTest::addColumn<QByteArray>("questions");
    QTest::addColumn<QByteArray>("responses");
    QTest::addColumn<QString>("expected");

    const QByteArray checkbox =
        R"([{"id":"c","type":"checkbox","label":"Colours","options":["Red","Blue","Green"]}])";
    QTest::newRow("checkbox answer splits at comma-space")
        << checkbox << QByteArray(R"([{"answers":{"c":"Red, Blue"}}])")
        << "Colours: [Blue]=1 [Green]=0 [Red]=1 max 1";
    QTest::newRow("trailing comma-space counts an empty piece")
        << checkbox << QByteArray(R"([{"answers":{"c":"Red, "}},{"answers":{"c":"Red"}}])")
        << "Colours: []=1 [Blue]=0 [Green]=0 [Red]=2 max 2";
    QTest::newRow("option holding comma-space is never counted whole")
        << QByteArray(
               R"([{"id":"p","type":"choice","label":"Dessert","options":["Yes, please","No"]}])")
        << QByteArray(R"([{"answers":{"p":"Yes, please"}},{"answers":{"p":"Yes, please"}}])")
        << "Dessert: [No]=0 [Yes]=2 [Yes, please]=0 [please]=2 max 2";
    QTest::newRow("rows by code unit, no responses")
        << QByteArray(R"([{"id":"d","type":"dropdown","label":"L","options":["b","a","C"]}])")
        << QByteArray("[]") << "L: [C]=0 [a]=0 [b]=0 max 1";
    QTest::newRow("answer outside the options gets a row")
        << QByteArray(R"([{"id":"d","type":"choice","label":"L","options":["Yes","No"]}])")
        << QByteArray(R"([{"answers":{"d":"Maybe"}}])") << "L: [Maybe]=1 [No]=0 [Yes]=0 max 1";
    QTest::newRow("equal options collapse; a non-string option is empty")
        << QByteArray(R"([{"id":"d","type":"choice","label":"L","options":["A","A",3]}])")
        << QByteArray("[]") << "L: []=0 [A]=0 max 1";
    QTest::newRow("numbers and booleans count by text; arrays, null, empty do not")
        << QByteArray(R"([{"id":"d","type":"dropdown","label":"L"}])")
        << QByteArray(R"([{"answers":{"d":3}},{"answers":{"d":true}},{"answers":{"d":["x"]}},
                          {"answers":{"d":null}},{"answers":{"d":""}},{"answers":{"d":3.0}}])")
        << "L: [3]=2 [true]=1 max 2";

    QTest::newRow("average of numbers and numeric text, other text left out")
        << QByteArray(R"([{"id":"r","type":"rating","label":"Stars"}])")
        << QByteArray(R"([{"answers":{"r":4}},{"answers":{"r":5}},{"answers":{"r":"x"}}])")
        << "Stars: Average 4.5 · 2 responses";
    QTest::newRow("one numeric answer")
        << QByteArray(R"([{"id":"n","type":"number","label":"N"}])")
        << QByteArray(R"([{"answers":{"n":"7"}}])") << "N: Average 7.0 · 1 response";
    QTest::newRow("one decimal")
        << QByteArray(R"([{"id":"n","type":"number","label":"N"}])")
        << QByteArray(R"([{"answers":{"n":4}},{"answers":{"n":4}},{"answers":{"n":5}}])")
        << "N: Average 4.3 · 3 responses";
    QTest::newRow("whole numbers as text: signs, zeros, too long to be exact")
        << QByteArray(R"([{"id":"n","type":"number","label":"N"}])")
        << QByteArray(R"([{"answers":{"n":"+4"}},{"answers":{"n":"-007"}},{"answers":{"n":"-"}},
                          {"answers":{"n":"12345678901234567890"}},{"answers":{"n":"9x"}}])")
        << "N: Average 4115226300411522560.0 · 3 responses";
    QTest::newRow("numeric text: spaces, exponent, point")
        << QByteArray(R"([{"id":"n","type":"number","label":"N"}])")
        << QByteArray(R"([{"answers":{"n":" 5 "}},{"answers":{"n":"1e1"}},{"answers":{"n":"2.5"}},
                          {"answers":{"n":"2,5"}}])")
        << "N: Average 5.8 · 3 responses";
    QTest::newRow("nothing numeric")
        << QByteArray(R"([{"id":"n","type":"number","label":"N"}])")
        << QByteArray(R"([{"answers":{"n":"abc"}},{"answers":{"n":true}}])")
        << "N: No numeric responses.";
    QTest::newRow("no answers to a number question")
        << QByteArray(R"([{"id":"n","type":"rating","label":"N"}])")
        << QByteArray(R"([{"answers":{}}])") << "N: No numeric responses.";

    QTest::newRow("list shows the first eight non-empty answers")
        << QByteArray(R"([{"id":"s","type":"short_text","label":"Name"}])")
        << QByteArray(R"([{"answers":{"s":"a1"}},{"answers":{"s":""}},{"answers":{"s":"a2"}},
            {"answers":{"s":["x"]}},{"answers":{"s":"a3"}},{"answers":{"s":"a4"}},
            {"answers":{"s":"a5"}},{"answers":{"s":"a6"}},{"answers":{"s":"a7"}},
            {"answers":{"s":"a8"}},{"answers":{"s":"a9"}},{"answers":{"s":"a10"}}])")
        << "Name: [a1] [a2] [a3] [a4] [a5] [a6] [a7] [a8]";
    QTest::newRow("true in a list, any unknown type lists")
        << QByteArray(R"([{"id":"s","type":"foo","label":"F"}])")
        << QByteArray(R"([{"answers":{"s":true}}])") << "F: [true]";
    QTest::newRow("no responses") << QByteArray(R"([{"id":"s","type":"email","label":"E"}])")
                                  << QByteArray("[]") << "E: none";
    QTest::newRow("malformed responses have no answers")
        << QByteArray(R"([{"id":"s","type":"date","label":"D"}])")
        << QByteArray(R"([1,"x",{"answers":5},{"answers":[{"s":"no"}]},{"answers":{"s":"yes"}}])")
        << "D: [yes]";

    QTest::newRow("titles: label, else the type's label, else the key")
        << QByteArray(R"([{"id":"a","type":"choice","label":""},{"id":"b","type":"foo"},
                          {"id":"c","type":"date","label":"When?"}])")
        << QByteArray("[]") << "Multiple choice:  max 1 | foo: none | When?: none";
    QTest::newRow("questions sharing an id both see its answers; removed questions ignored")
        << QByteArray(R"([{"id":"x","type":"short_text","label":"One"},
                          {"id":"x","type":"number","label":"Two"},
                          {"id":"y","type":"short_text","label":"New"}])")
        << QByteArray(R"([{"answers":{"gone":"old","x":"3"}},{"answers":{"x":"5","zz":"1"}}])")
        << "One: [3] [5] | Two: Average 4.0 · 2 responses | New: none";
}

void TestResponseSummary::summary() {
    QFETCH(QByteArray, questions);
    QFETCH(QByteArray, responses);
    QFETCH(QString, expected);
    QCOMPARE(describeAll(jsonArray(questions.constData()), jsonArray(responses.constData())),
             expected);
}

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

// Repeated answer texts are counted whole and split once; the totals still come out per piece.
void TestResponseSummary::largeForm() {
    const QJsonArray questions = jsonArray(R"([
        {"id":"c","type":"checkbox","label":"C","options":["Red","Blue","Yes, please"]},
        {"id":"r","type":"rating","label":"R"},
        {"id":"s","type":"short_text","label":"S"}])");
    const char* const colours[] = {"Red", "Blue", "Red, Blue", "Yes, please", "Green, "};
    QJsonArray responses;
    for (int i = 0; i < 50000; ++i) {
        QJsonObject answers{{"c", colours[i % 5]}, {"r", i % 7 == 0 ? QJsonValue("4") : i % 5}};
        if (i >= 24998) // the list fills from the second half onwards
            answers.insert("s", QStringLiteral("s%1").arg(i));
        responses.append(QJsonObject{{"answers", answers}});
    }
    QCOMPARE(describeAll(questions, responses),
             QStringLiteral("C: []=10000 [Blue]=20000 [Green]=10000 [Red]=20000 "
                            "[Yes]=10000 [Yes, please]=0 [please]=10000 max 20000"
                            " | R: Average 2.3 · 50000 responses"
                            " | S: [s24998] [s24999] [s25000] [s25001] [s25002] [s25003]"
                            " [s25004] [s25005]"));
}

void TestResponseSummary::readerMatchesLookups_data() {
    QTest::addColumn<int>("questionCount");
    QTest::newRow("few questions") << 5;
    QTest::newRow("many questions") << 40;
}

// Rows with answers missing, extra keys and shared ids read the same as looking each id up.
void TestResponseSummary::readerMatchesLookups() {
    QFETCH(int, questionCount);
    QRandomGenerator random(7);
    QJsonArray questions;
    for (int q = 0; q < questionCount; ++q) {
        // Every fifth question shares the id of the one before it.
        const int id = q % 5 == 4 ? q - 1 : q;
        questions.append(QJsonObject{{"id", QStringLiteral("id%1").arg(id)}});
    }
    QJsonArray responses;
    for (int r = 0; r < 300; ++r) {
        QJsonObject answers;
        for (int q = 0; q < questionCount + 3; ++q) // the last three ids are not questions
            if (random.bounded(4) != 0)
                answers.insert(QStringLiteral("id%1").arg(q),
                               QStringLiteral("r%1q%2").arg(r).arg(q));
        responses.append(QJsonObject{{"at", QString::number(r)}, {"answers", answers}});
    }

    ResponseReader reader(questions, responses);
    QCOMPARE(reader.rowCount(), responses.size());
    for (qsizetype r = 0; r < responses.size(); ++r) {
        reader.read(r);
        const QJsonObject response = responses.at(r).toObject();
        QCOMPARE(reader.at().toString(), response.value("at").toString());
        const QJsonObject answers = response.value("answers").toObject();
        for (qsizetype q = 0; q < questions.size(); ++q) {
            const QJsonValue expected = answers.value(questions.at(q)["id"].toString());
            QCOMPARE(::answerText(reader.answer(q)), ::answerText(expected));
            QCOMPARE(reader.answer(q).isUndefined(), expected.isUndefined());
        }
    }
}

QTEST_GUILESS_MAIN(TestResponseSummary)
#include "tst_responsesummary.moc"
