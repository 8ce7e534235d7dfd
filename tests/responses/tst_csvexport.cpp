// The individual table's cells and headers, and the CSV bytes written from them.
#include "responsestesting.h"

#include "responses/csvexport.h"
#include "responses/csvfield.h"
#include "responses/responsestablemodel.h"

#include <QBuffer>
#include <QLocale>
#include <QTest>

namespace {

// Runs writeCsv into memory. A false return is only logged, and the bytes written so far come
// back, so a failure shows in the caller's comparison. The buffer is opened in text mode, so the
// bare "\n" line ends the tests expect hold where that is the platform's own line end.
QByteArray csvOf(const ResponsesTableModel& model) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly | QIODevice::Text);
    if (!writeCsv(buffer, model))
        qWarning("writeCsv failed");
    return buffer.data();
}

// The table of a reply carrying these response records to these questions.
struct TableOf : ResponsesTableModel {
    TableOf(const QJsonArray& questions, const QJsonArray& responses)
        : ResponsesTableModel(questions, tableOf(questions, responses)) {}
};

// Reads each cell through the model's default display role, the same way a view would, rather than
// through cellText.
QStringList rowTexts(const ResponsesTableModel& model, int row) {
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.index(row, column).data().toString();
    return texts;
}

// The third label is empty, so its header has to come from the question type: long_text reads as
// "Paragraph".
const char* const kQuestions =
    "["
    "    {\"id\":\"a\",\"type\":\"short_text\",\"label\":\"Name\"},"
    "    {\"id\":\"b\",\"type\":\"number\",\"label\":\"Say \\\"hi\\\"\"},"
    "    {\"id\":\"c\",\"type\":\"long_text\",\"label\":\"\"}]";
// One well-formed record, then ones with a wrong shape: no time, an array and a null as answers, a
// string in place of a record, a numeric time, a boolean and an object. Each must still give one
// row.
const char* const kResponses = "["
                               "    {\"at\":\"2025-01-02 10:00\",\"answers\":{\"a\":\"Ann "
                               "\\\"the\\\" best\",\"b\":4.5,\"c\":\"line1\\nline2, more\"}},"
                               "    {\"answers\":{\"a\":\"Zoë\",\"b\":[1,2],\"c\":null}},"
                               "    \"not a response\","
                               "    {\"at\":7,\"answers\":{\"a\":true,\"b\":-2,\"c\":{\"x\":1}}}]";

} // namespace

class TestCsvExport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();

    void tableCellsAndHeaders();
    void csvBytes();
    void headerOnlyWithoutResponses();
    void singleColumnWithoutQuestions();

    void formulaGuard_data();
    void formulaGuard();
    void formulaGuardInFile();

    void manyLinesAndAHugeField();
    void failedWriteIsReported();
};

void TestCsvExport::initTestCase() {
    // French writes 4.5 as "4,5". With this default locale, the "4.5" expected in the cells and in
    // the file shows that number answers are not formatted by the locale. It has to be set before
    // any model is read.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
}

void TestCsvExport::tableCellsAndHeaders() {
    const TableOf model(jsonArray(kQuestions), jsonArray(kResponses));
    // The bare string in the array counts too: it becomes a row of empty cells, so the row numbers
    // match the positions in the reply.
    QCOMPARE(model.rowCount(), 4);
    QCOMPARE(model.columnCount(), 4);
    QStringList headers;
    for (int column = 0; column < model.columnCount(); ++column)
        headers << model.headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, QStringList({"Submitted", "Name", "Say \"hi\"", "Paragraph"}));
    QCOMPARE(model.headerData(0, Qt::Vertical).toInt(), 1); // row numbers as usual
    QCOMPARE(model.headerData(3, Qt::Vertical).toInt(), 4);

    QCOMPARE(rowTexts(model, 0),
             QStringList({"2025-01-02 10:00", "Ann \"the\" best", "4.5", "line1\nline2, more"}));
    // The array answer and the null both read as empty text, and so does the time that the record
    // lacks.
    QCOMPARE(rowTexts(model, 1), QStringList({"", "Zoë", "", ""}));
    QCOMPARE(rowTexts(model, 2), QStringList({"", "", "", ""}));
    // A time that is no string is dropped (7 gives ""), a boolean reads as "true", and an object
    // reads as empty.
    QCOMPARE(rowTexts(model, 3), QStringList({"", "true", "-2", ""}));
    // Reading out of order goes through the same row cache.
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("Ann \"the\" best"));

    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex index = model.index(row, column);
            QVERIFY(index.data().isValid()); // every cell has a text, if only an empty one
            QVERIFY(!(model.flags(index) & Qt::ItemIsEditable));
            QVERIFY(model.flags(index) & Qt::ItemIsSelectable);
        }
    }
}

void TestCsvExport::csvBytes() {
    const TableOf model(jsonArray(kQuestions), jsonArray(kResponses));
    // A quote inside a field is doubled, while the line break in the third answer stays as it is
    // inside the quotes. That one record therefore spans two lines of the file.
    const QByteArray expected = "\"Submitted\",\"Name\",\"Say \"\"hi\"\"\",\"Paragraph\"\n"
                                "\"2025-01-02 10:00\",\"Ann \"\"the\"\" best\",\"4.5\","
                                "\"line1\nline2, more\"\n"
                                "\"\",\"Zo\xc3\xab\",\"\",\"\"\n"
                                "\"\",\"\",\"\",\"\"\n"
                                "\"\",\"true\",\"-2\",\"\"\n";
    QCOMPARE(csvOf(model), expected); // UTF-8, no byte-order mark, every field quoted
}

void TestCsvExport::headerOnlyWithoutResponses() {
    // With no rows the header line is still written, so the file is never empty.
    const TableOf model(jsonArray(kQuestions), QJsonArray());
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(csvOf(model), QByteArray("\"Submitted\",\"Name\",\"Say \"\"hi\"\"\",\"Paragraph\"\n"));
}

void TestCsvExport::singleColumnWithoutQuestions() {
    // The first record answers "a", but there is no such question. Columns come from the
    // questions, so that answer has no place in the table.
    const TableOf model(QJsonArray(),
                        jsonArray(R"([{"at":"t1","answers":{"a":"x"}},{"at":"t2"}])"));
    QCOMPARE(model.columnCount(), 1);
    QCOMPARE(csvOf(model), QByteArray("\"Submitted\"\n\"t1\"\n\"t2\"\n"));
}

void TestCsvExport::formulaGuard_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("guarded");

    // A text is guarded when it begins with =, +, -, @, a tab or a carriage return, unless it is a
    // plain signed number as a whole.
    QTest::newRow("formula") << "=1+2" << true;
    QTest::newRow("plus formula") << "+A1*2" << true;
    QTest::newRow("minus formula") << "-2+3" << true;
    QTest::newRow("at") << "@SUM(A1)" << true;
    QTest::newRow("tab") << "\tcmd" << true;
    // The number exception covers signs only: a leading tab is guarded even when digits follow.
    QTest::newRow("tab before digits") << "\t12" << true;
    QTest::newRow("carriage return") << "\rx" << true;
    QTest::newRow("lone minus") << "-" << true;
    QTest::newRow("lone plus") << "+" << true;
    // An exponent mark with no digits after it does not make a number, so the leading minus counts
    // as a formula start.
    QTest::newRow("exponent without digits") << "-1e" << true;
    QTest::newRow("double sign") << "--1" << true;
    QTest::newRow("grouped digits") << "-1,000" << true;
    QTest::newRow("hexadecimal") << "-0x1A" << true;
    QTest::newRow("infinity") << "-inf" << true;
    // Signed numbers pass unguarded, so a negative answer stays a number in the file.
    QTest::newRow("negative number") << "-2" << false;
    QTest::newRow("signed fraction") << "+1.5" << false;
    QTest::newRow("exponent") << "-2.5e3" << false;
    QTest::newRow("signed exponent") << "-2E-3" << false;
    QTest::newRow("point first") << "-.5" << false;
    QTest::newRow("plain text") << "a=1" << false;
    // Only the first character decides; a space before the equals sign is enough to leave the text
    // alone.
    QTest::newRow("space first") << " =1" << false;
    QTest::newRow("empty") << "" << false;
}

void TestCsvExport::formulaGuard() {
    QFETCH(QString, text);
    QFETCH(bool, guarded);
    QCOMPARE(guardsFormula(text.toUtf8()), guarded);
}

void TestCsvExport::formulaGuardInFile() {
    // Covers headers, times and answers in one file. The guard is an apostrophe put inside the
    // quotes, before the text. The numeric answer -2 and the text "+1" pass as numbers, while the
    // header "-" and the text "-2+3" get the apostrophe.
    const TableOf model(
        jsonArray("[{\"id\":\"a\",\"label\":\"=HYPERLINK(\\\"http://x\\\")\"},"
                  " {\"id\":\"b\",\"label\":\"-\"}]"),
        jsonArray("[{\"at\":\"@now\",\"answers\":{\"a\":\"+1\",\"b\":-2}},"
                  " {\"at\":\"x\",\"answers\":{\"a\":\"\\tcmd\",\"b\":\"-2+3\"}}]"));
    QCOMPARE(csvOf(model), QByteArray("\"Submitted\",\"'=HYPERLINK(\"\"http://x\"\")\",\"'-\"\n"
                                      "\"'@now\",\"+1\",\"-2\"\n"
                                      "\"x\",\"'\tcmd\",\"'-2+3\"\n"));
    // The table itself shows what was typed.
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(),
             QStringLiteral("=HYPERLINK(\"http://x\")"));
    QCOMPARE(rowTexts(model, 1), QStringList({"x", "\tcmd", "-2+3"}));
}

// Many lines and one field larger than a write block come out as quoting each cell would.
void TestCsvExport::manyLinesAndAHugeField() {
    // Each piece is 10 bytes in UTF-8 and 11 once its quote is doubled, so the field takes about
    // 1.65 million bytes. One-, two- and three-byte characters are mixed with quotes, so that a
    // block boundary can fall next to any of them.
    QString huge;
    for (int i = 0; i < 150000; ++i)
        huge += QStringLiteral("ab\"cdé€");
    QJsonArray responses;
    // The huge field sits at row 30000, with short lines before and after it, so the order around
    // it is checked as well.
    for (int i = 0; i < 60000; ++i)
        responses.append(QJsonObject{
            {"at", QString::number(i)},
            {"answers", QJsonObject{{"a", i == 30000 ? huge : QStringLiteral("x\"%1").arg(i)}}}});
    const TableOf model(jsonArray(R"([{"id":"a","label":"A"}])"), responses);

    QByteArray expected;
    // Takes its text by value because replace changes the string in place.
    const auto quoted = [](QString text) {
        return '"' + text.replace(QLatin1Char('"'), QLatin1String("\"\"")).toUtf8() + '"';
    };
    expected += quoted("Submitted") + ',' + quoted("A") + '\n';
    for (int row = 0; row < model.rowCount(); ++row)
        expected += quoted(model.cellText(row, 0)) + ',' + quoted(model.cellText(row, 1)) + '\n';
    // Makes sure the fixture is really large: the huge field plus 60000 short lines come to more
    // than 2 MiB.
    QVERIFY(expected.size() > 2 * 1024 * 1024);
    QVERIFY(csvOf(model) == expected);
}

void TestCsvExport::failedWriteIsReported() {
    const TableOf model(jsonArray(kQuestions), jsonArray(kResponses));
    // A buffer opened for reading refuses the write, which writeCsv has to pass on as false.
    QBuffer readOnly;
    readOnly.open(QIODevice::ReadOnly);
    // The test also fails if this exact warning does not come, so it proves that a write was
    // tried.
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): ReadOnly device");
    QVERIFY(!writeCsv(readOnly, model));
}

// Runs with a core application only, so the table model and the CSV writer must work here without
// a GUI application.
QTEST_GUILESS_MAIN(TestCsvExport)
#include "tst_csvexport.moc"
