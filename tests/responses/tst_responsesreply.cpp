// Reading the responses reply straight from its bytes: what it accepts and every cell's text,
// held against Qt's own JSON reading of the same bytes.
#include "responsestesting.h"

#include "responses/responsesreply.h"
#include "responses/responsetable.h"

#include <QJsonValue>
#include <QLocale>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <random>

namespace {

// How Qt reads a reply: the response records, or nothing when it is no object with the array.
std::optional<QJsonArray> qtRecords(const QByteArray& reply) {
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    const QJsonValue records = document.object().value(QLatin1String("responses"));
    if (!document.isObject() || !records.isArray())
        return std::nullopt;
    return records.toArray();
}

// Qt's text as UTF-8 holds it: half a surrogate pair reads as U+FFFD.
QString asUtf8Holds(const QString& text) {
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    return QString::fromUtf8(encoder.encode(text));
}

// An answer's text the way the window defines it: the value as a variant, as text.
QString qtText(const QJsonValue& value) {
    return value.isString() || value.isDouble() || value.isBool()
               ? asUtf8Holds(value.toVariant().toString())
               : QString();
}

// Piece sizes to read with: whole, cut between every two records, and a few records a piece.
constexpr size_t kPieceSizes[] = {SIZE_MAX, 0, 4096};

void compareWithQt(const QByteArray& reply, const QJsonArray& questions, size_t pieceBytes) {
    const std::optional<ResponseTable> table = readResponsesReply(reply, questions, pieceBytes);
    const std::optional<QJsonArray> records = qtRecords(reply);
    QVERIFY(table && records);
    QCOMPARE(table->rowCount(), records->size());
    QCOMPARE(table->columnCount(), questions.size() + 1);
    for (int row = 0; row < table->rowCount(); ++row) {
        const QJsonObject record = records->at(row).toObject();
        const QJsonValue at = record.value(QLatin1String("at"));
        QCOMPARE(table->text(row, 0), at.isString() ? asUtf8Holds(at.toString()) : QString());
        const QJsonObject answers = record.value(QLatin1String("answers")).toObject();
        for (int q = 0; q < questions.size(); ++q) {
            const QString id = questions.at(q)[QLatin1String("id")].toString();
            QCOMPARE(table->text(row, q + 1), qtText(answers.value(id)));
        }
    }
}

// Every cell of the table must read as Qt reads the same reply, whatever the piece size.
void compareWithQt(const QByteArray& reply, const QJsonArray& questions) {
    for (const size_t pieceBytes : kPieceSizes) {
        compareWithQt(reply, questions, pieceBytes);
        if (QTest::currentTestFailed())
            return;
    }
}

QByteArray quoted(const QByteArray& text) {
    return '"' + text + '"';
}

} // namespace

class TestResponsesReply : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void readsWellFormedRepliesOnly_data();
    void readsWellFormedRepliesOnly();

    void answerText_data();
    void answerText();

    void textsAndEscapes();
    void irregularRecordsReadAsQtReadsThem_data();
    void irregularRecordsReadAsQtReadsThem();
    void deepNestingIsRefusedNotCrashed();
    void everyCutOffReplyIsRefused();
};

void TestResponsesReply::initTestCase() {
    // Numbers are never localized: a German default locale must not turn 4.5 into "4,5".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
}

void TestResponsesReply::readsWellFormedRepliesOnly_data() {
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<bool>("read");
    const struct {
        const char* name;
        const char* reply;
        bool read;
    } rows[] = {
        {"well-formed", R"({"responses":[{"at":"x","answers":{"a":1}}],"count":1})", true},
        {"spaces everywhere", " \r\n\t{ \"responses\" : [ { \"answers\" : { } } , 5 ] } \n", true},
        {"byte-order mark", "\xEF\xBB\xBF{\"responses\":[]}", true},
        {"later responses member wins", R"({"responses":[{},{}],"responses":[{}]})", true},
        {"later member not an array", R"({"responses":[{}],"responses":null})", false},
        {"four-byte character", "{\"responses\":[{\"at\":\"\xF0\x9F\x98\x80\"}]}", true},
        {"empty body", "", false},
        {"not JSON", "<html>oops</html>", false},
        {"array", "[]", false},
        {"string", R"("responses")", false},
        {"no responses", R"({"forms":[]})", false},
        {"responses not an array", R"({"responses":{"a":1}})", false},
        {"trailing garbage", R"({"responses":[]} x)", false},
        {"second document", R"({"responses":[]}{})", false},
        {"truncated", R"({"responses":[{"at":"x")", false},
        {"missing comma", R"({"responses":[{} {}]})", false},
        {"trailing comma in array", R"({"responses":[{},]})", false},
        {"trailing comma in object", R"({"responses":[],})", false},
        {"unquoted key", R"({responses:[]})", false},
        {"single quotes", R"({'responses':[]})", false},
        {"unterminated string", R"({"responses":[{"at":"x}]})", false},
        {"short unicode escape", R"({"responses":[{"at":"\u41"}]})", false},
        {"non-hex unicode escape", R"({"responses":[{"at":"\u00g1"}]})", false},
        {"stray continuation byte", "{\"responses\":[{\"at\":\"\x80\"}]}", false},
        {"overlong encoding", "{\"responses\":[{\"at\":\"\xC0\xAF\"}]}", false},
        {"encoded surrogate", "{\"responses\":[{\"at\":\"\xED\xA0\x80\"}]}", false},
        {"beyond U+10FFFF", "{\"responses\":[{\"at\":\"\xF4\x90\x80\x80\"}]}", false},
        {"sequence cut short", "{\"responses\":[{\"at\":\"\xE2\x82\"}]}", false},
        {"leading zero", R"({"responses":[{"answers":{"a":01}}]})", false},
        {"plus sign", R"({"responses":[{"answers":{"a":+1}}]})", false},
        {"lone minus", R"({"responses":[{"answers":{"a":-}}]})", false},
        {"exponent without digits", R"({"responses":[{"answers":{"a":1e}}]})", false},
        {"number too large", R"({"responses":[{"answers":{"a":1e400}}]})", false},
        {"NaN", R"({"responses":[{"answers":{"a":NaN}}]})", false},
        {"misspelt literal", R"({"responses":[{"answers":{"a":tru}}]})", false},
        {"bad value in a skipped member", R"({"other":[1,},"responses":[]})", false},
        {"bad value in an unknown answer", R"({"responses":[{"answers":{"zz":[1 2]}}]})", false},
        // Qt's reader lets these pass; they are not JSON and no service sends them.
        {"unknown escape", R"({"responses":[{"at":"\x41"}]})", false},
        {"point without digits", R"({"responses":[{"answers":{"a":1.}}]})", false},
        {"point first", R"({"responses":[{"answers":{"a":.5}}]})", false},
        {"control character in a string", "{\"responses\":[{\"at\":\"a\x01\tb\"}]}", false},
        // Well-formed, though beyond what simdjson holds: read as Qt reads them.
        {"integer beyond 64 bits", R"({"responses":[{"answers":{"a":123456789012345678901234}}]})",
         true},
        {"negative integer beyond 64 bits",
         R"({"responses":[{"answers":{"a":-123456789012345678901234567890}}]})", true},
        {"half a surrogate pair", R"({"responses":[{"at":"half \ud800 pair"}]})", true},
        {"low half alone", R"({"responses":[{"answers":{"a":"\udc00 x \ud800\ud800"}}]})", true},
        {"half a pair in a key", R"({"responses":[{"answers":{"\ud800":1,"a":"b"}}]})", true},
        {"big integer and a bad escape",
         R"({"responses":[{"answers":{"a":123456789012345678901234,"b":"\x41"}}]})", false},
        {"big integer and a point without digits",
         R"({"responses":[{"answers":{"a":123456789012345678901234,"b":1.}}]})", false},
        {"half a pair and a bad escape", R"({"responses":[{"at":"\ud800","answers":{"\x":1}}]})",
         false},
        {"half a pair and a point first", R"({"responses":[{"at":"\ud800","answers":{"a":-.5}}]})",
         false},
        {"half a pair and an unknown escape in a skipped member",
         R"({"other":"\q","responses":[{"at":"\ud800"}]})", false},
        {"big integer and a structural fault",
         R"({"responses":[{"answers":{"a":123456789012345678901234,"b":[1 2]}}]})", false},
        // Qt refuses a number too small for a double; it reads as 0 here.
        {"number too small", R"({"responses":[{"answers":{"a":-1e-400}}]})", true},
        // Large replies are cut into pieces at "},{" (cut here wherever they stand): where that
        // is not between two records, or the reply is not JSON, it is read whole.
        {"pieces", R"({"responses":[{"at":"1"},{"at":"2"},{"at":"3"}],"count":3})", true},
        {"pieces with spaces", " {\"responses\":[ {} ,\n {\"at\":\"y\"}\t,{}] } ", true},
        {"cut inside a string", R"({"responses":[{"at":"},{"},{"at":"},{\"},{"}]})", true},
        {"cut inside an answer", R"({"responses":[{"answers":{"a":[{},{}]}},{}]})", true},
        {"cut in a member before", R"({"other":[{},{}],"responses":[{},{}]})", true},
        {"cut in a member after", R"({"responses":[{},{}],"other":[{},{}],"x":[{},{}]})", true},
        {"cut array then responses", R"({"responses":[{},{}],"x":[{},{}],"responses":[{}]})", true},
        {"cut in a nested responses", R"({"a":{"responses":[{},{}]},"responses":[{}]})", true},
        {"pieces, bad record", R"({"responses":[{},{"at":x},{}]})", false},
        {"pieces, unclosed array", R"({"responses":[{},{}})", false},
        {"pieces, root closed early", R"({"responses":[{}]},{}]})", false},
        {"pieces, root closed in the middle", R"({"responses":[{},{}]},{"responses":[{},{}]})",
         false},
        {"pieces, unclosed string", R"({"responses":[{"at":"},{"},{"at":"x}]})", false},
        {"pieces, top-level array", R"([{},{},{}])", false},
        {"pieces, big integer",
         R"({"responses":[{},{"answers":{"a":123456789012345678901234}},{}]})", true},
        {"pieces, unknown escape", R"({"responses":[{},{"at":"\q"},{}]})", false},
    };
    for (const auto& row : rows)
        QTest::newRow(row.name) << QByteArray(row.reply) << row.read;
}

// What is read, is read as Qt reads it.
void TestResponsesReply::readsWellFormedRepliesOnly() {
    QFETCH(QByteArray, reply);
    QFETCH(bool, read);
    const QJsonArray questions = jsonArray(R"([{"id":"a"}])");
    for (const size_t pieceBytes : kPieceSizes)
        QCOMPARE(readResponsesReply(reply, questions, pieceBytes).has_value(), read);
    if (read && qtRecords(reply))
        compareWithQt(reply, questions);
}

void TestResponsesReply::answerText_data() {
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("text");
    const char* const rows[][2] = {
        {R"("Red")", "Red"},
        {R"("<b>x</b>")", "<b>x</b>"},
        {R"("")", ""},
        {"4", "4"},
        {"-2", "-2"},
        {"-0", "0"},
        {"4.5", "4.5"},
        {"0.1", "0.1"},
        {"4.0", "4"},
        {"-0.0", "0"},
        {"2.50", "2.5"},
        {"1e2", "100"},
        {"1E+2", "100"},
        {"1e-7", "1e-07"},
        {"0.0001", "1e-04"},
        {"0.00012", "0.00012"},
        {"-0.00001", "-1e-05"},
        {"5e-324", "5e-324"},
        {"0.30000000000000004", "0.30000000000000004"},
        {"1e21", "1e+21"},
        {"1.5e300", "1.5e+300"},
        {"123456789.123456789", "123456789.12345679"},
        {"9007199254740993", "9007199254740993"},
        {"999999999999999999", "999999999999999999"},
        {"9223372036854775807", "9223372036854775807"},
        {"-9223372036854775808", "-9223372036854775808"},
        {"9223372036854775808", "9223372036854776000"},
        {"123456789012345678901234.0", "1.2345678901234569e+23"},
        {"123456789012345678901234567890", "1.2345678901234568e+29"},
        {"18446744073709551616", "18446744073709552000"},
        {"-9223372036854775809", "-9223372036854775808"},
        {R"("\ud800")", "\xEF\xBF\xBD"},
        {R"("a\udc00\u0041\ud83d")", "a\xEF\xBF\xBD"
                                     "A\xEF\xBF\xBD"},
        {"1e-400", "0"},
        {"true", "true"},
        {"false", "false"},
        {"null", ""},
        {R"(["Red"])", ""},
        {R"({"a":1})", ""},
    };
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QByteArray(row[0]) << QString::fromUtf8(row[1]);
}

void TestResponsesReply::answerText() {
    QFETCH(QByteArray, json);
    QFETCH(QString, text);
    const QByteArray reply = R"({"responses":[{"answers":{"a":)" + json + "}}]}";
    const std::optional<ResponseTable> table =
        readResponsesReply(reply, jsonArray(R"([{"id":"a"}])"));
    QVERIFY(table);
    QCOMPARE(table->text(0, 1), text);
    // The same as a variant of Qt's reading prints it (Qt refuses numbers below a double's range).
    if (qtRecords(reply))
        compareWithQt(reply, jsonArray(R"([{"id":"a"}])"));
}

void TestResponsesReply::textsAndEscapes() {
    const QJsonArray questions = jsonArray(R"([{"id":"a"},{"id":"b"},{"id":"c"},{"id":"d"}])");
    const QByteArray reply = R"({"responses":[
        {"at":"\"quoted\" \\ \/ \b\f\n\r\t","answers":{"a":"caf\u00e9 \ud83d\ude00 \u20ac",
         "b":"zo\u00eb vs zoë","c":"\ud83d\ude00\ud83d\ude00","d":"nul \u0000 end"}},
        {"at":"=1+2","answers":{"a":"-","b":"-2","c":"'=x","d":"\"\""}}]})";
    std::optional<ResponseTable> table = readResponsesReply(reply, questions);
    QVERIFY(table);
    QCOMPARE(table->text(0, 0), QStringLiteral("\"quoted\" \\ / \b\f\n\r\t"));
    QCOMPARE(table->text(0, 1), QStringLiteral("café 😀 €"));
    QCOMPARE(table->text(0, 2), QStringLiteral("zoë vs zoë"));
    QCOMPARE(table->text(0, 3), QStringLiteral("😀😀"));
    QCOMPARE(table->text(0, 4), QString::fromUtf8("nul \0 end", 9));
    // Formula guards and doubled quotes belong to the file, not to the texts.
    QCOMPARE(table->text(1, 0), QStringLiteral("=1+2"));
    QCOMPARE(table->text(1, 1), QStringLiteral("-"));
    QCOMPARE(table->text(1, 2), QStringLiteral("-2"));
    QCOMPARE(table->text(1, 3), QStringLiteral("'=x"));
    QCOMPARE(table->text(1, 4), QStringLiteral("\"\""));
    QVERIFY(table->csvLines().endsWith("\"'=1+2\",\"'-\",\"-2\",\"'=x\",\"\"\"\"\"\"\n"));
}

void TestResponsesReply::irregularRecordsReadAsQtReadsThem_data() {
    QTest::addColumn<int>("questionCount");
    QTest::addColumn<int>("recordCount");
    QTest::newRow("few questions") << 5 << 400;
    QTest::newRow("many questions") << 40 << 400;
    // Enough records for the table to be built in two halves.
    QTest::newRow("many records") << 12 << 5001;
}

// Keys in any order, answers skipped, repeated or to questions no longer in the form, shared
// ids, records and members of the wrong type: every cell reads as Qt reads it.
void TestResponsesReply::irregularRecordsReadAsQtReadsThem() {
    QFETCH(int, questionCount);
    QFETCH(int, recordCount);
    QRandomGenerator random(7);
    QJsonArray questions;
    for (int q = 0; q < questionCount; ++q) {
        // Every fifth question shares the id of the one before it.
        const int id = q % 5 == 4 ? q - 1 : q;
        questions.append(QJsonObject{{"id", QStringLiteral("id%1").arg(id)}});
    }
    const QByteArray values[] = {R"("text")",
                                 R"("with \"quotes\", commas\nand lines")",
                                 R"j("=SUM(A1)")j",
                                 R"("caf\u00e9 ünï")",
                                 "42",
                                 "-3.25",
                                 "1e3",
                                 "true",
                                 "false",
                                 "null",
                                 R"([1,"x",{"y":[]}])",
                                 R"({"nested":{"a":"b"}})",
                                 R"("")"};
    QByteArray reply = "{\"before\":{\"responses\":1},\"responses\":[";
    for (int r = 0; r < recordCount; ++r) {
        if (r)
            reply += ',';
        const int shape = random.bounded(20);
        if (shape == 0) {
            reply += "\"not a record\"";
            continue;
        }
        QList<QByteArray> answers;
        // The last three ids are not questions; some answers come twice.
        for (int q = 0; q < questionCount + 3; ++q) {
            if (random.bounded(4) == 0)
                continue;
            const QByteArray key = quoted("id" + QByteArray::number(q));
            const int repeats = random.bounded(10) == 0 ? 2 : 1;
            for (int i = 0; i < repeats; ++i)
                answers.append(key + ':' + values[random.bounded(int(std::size(values)))]);
        }
        // Mostly in question order, now and then shuffled.
        if (random.bounded(5) == 0)
            std::shuffle(answers.begin(), answers.end(), std::mt19937(random.generate()));
        QList<QByteArray> members;
        members.append(shape == 1   ? QByteArray(R"("at":7)")
                       : shape == 2 ? QByteArray(R"("at":null)")
                                    : R"("at":"r)" + QByteArray::number(r) + '"');
        members.append(shape == 3 ? QByteArray(R"("answers":["a"])")
                                  : R"("answers":{)" + answers.join(',') + '}');
        members.append(R"("extra":{"answers":{"id0":"no"}})");
        if (shape == 4)
            members.append(R"("answers":{"id0":"replaced"})");
        if (random.bounded(2) == 0)
            std::reverse(members.begin(), members.end());
        reply += '{' + members.join(',') + '}';
    }
    reply += "]}";
    compareWithQt(reply, questions);
    // Handed over, with or without room behind it, whole or in pieces, it reads the same.
    const QByteArray expected = readResponsesReply(reply, questions)->csvLines();
    for (const size_t pieceBytes : kPieceSizes) {
        QByteArray exact(reply.constData(), reply.size());
        exact.squeeze();
        QCOMPARE(takeResponsesReply(std::move(exact), questions, pieceBytes)->csvLines(), expected);
        QByteArray roomy = "\xEF\xBB\xBF" + reply;
        roomy.reserve(roomy.size() + 64);
        const std::optional<ResponseTable> table =
            takeResponsesReply(std::move(roomy), questions, pieceBytes);
        QCOMPARE(table->csvLines(), expected);
        // Row by row, too, across the parts the halves were built in.
        QByteArray lines;
        for (int row = 0; row < table->rowCount(); ++row)
            lines += table->csvLine(row);
        QCOMPARE(lines, expected);
    }
}

// Arrays in an answer may nest as deep as Qt's reader allows, and no deeper.
void TestResponsesReply::deepNestingIsRefusedNotCrashed() {
    const QJsonArray questions = jsonArray(R"([{"id":"a"}])");
    const auto nested = [](int depth) {
        return R"({"responses":[{"answers":{"a":)" + QByteArray(depth, '[') +
               QByteArray(depth, ']') + "}}]}";
    };
    compareWithQt(nested(1020), questions);
    QVERIFY(!qtRecords(nested(1021)));
    QVERIFY(!readResponsesReply(nested(1021), questions));
    QVERIFY(!readResponsesReply(nested(1000000), questions));
}

// A reply that stops anywhere short of its end is refused, and nothing past its end is read.
void TestResponsesReply::everyCutOffReplyIsRefused() {
    const QByteArray reply = R"({"a":[1,{"b":null}],"responses":[ {"at":"x\"y","answers":)"
                             R"({"a":-1.5e3,"b":[true,false],"c":"caf\u00e9 \ud83d\ude00 ü"}},)"
                             R"({"at":"},{"} , {"at":7},"z",{"answers":{"a":"q"}}]})";
    const QJsonArray questions = jsonArray(R"([{"id":"a"},{"id":"c"}])");
    for (const size_t pieceBytes : kPieceSizes) {
        QVERIFY(readResponsesReply(reply, questions, pieceBytes));
        for (qsizetype size = 0; size < reply.size(); ++size) {
            // Exactly size bytes, with no terminating zero behind them.
            const std::unique_ptr<char[]> copy(new char[size_t(size)]);
            std::memcpy(copy.get(), reply.constData(), size_t(size));
            QVERIFY2(!readResponsesReply(QByteArrayView(copy.get(), size), questions, pieceBytes),
                     qPrintable(QString::number(size)));
        }
    }
}

QTEST_GUILESS_MAIN(TestResponsesReply)
#include "tst_responsesreply.moc"
