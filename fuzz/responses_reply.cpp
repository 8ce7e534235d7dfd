// The responses reply read into the table (whole and in pieces alike), then summarised, shown and
// exported.
//
// Input: a JSON array of question records on the first line (the nine types when it is not
// one), then the reply body.
#include "fuzzsupport.h"
#include "responses/csvexport.h"
#include "responses/responsesreply.h"
#include "responses/responsestablemodel.h"
#include "responses/responsesummary.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
QJsonArray nineTypes() {
    QJsonArray questions;
    int n = 0;
    for (const char* type : {"short_text", "long_text", "choice", "checkbox", "dropdown", "number",
                             "email", "date", "rating"}) {
        questions.append(QJsonObject{{"id", QString(QChar('a' + n++))},
                                     {"type", type},
                                     {"label", type},
                                     {"options", QJsonArray{"x", "y"}}});
    }
    return questions;
}

// The size of the "responses" array as Qt's own reader sees it, or -1.
qsizetype qtRecordCount(const QByteArray& reply) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return -1;
    const QJsonValue responses = document.object().value(QLatin1String("responses"));
    return responses.isArray() ? responses.toArray().size() : -1;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ensureFuzzApplication();
    const QByteArray input = fuzzBytes(data, size);
    qsizetype lineEnd = input.indexOf('\n');
    if (lineEnd < 0)
        lineEnd = -1;
    QJsonArray questions = QJsonDocument::fromJson(input.left(lineEnd < 0 ? 0 : lineEnd)).array();
    if (questions.isEmpty())
        questions = nineTypes();
    const QByteArray reply = input.mid(lineEnd + 1);

    const std::optional<ResponseTable> table = readResponsesReply(reply, questions, SIZE_MAX);
    // Read in pieces cut between every two records, the reply reads the same.
    const std::optional<ResponseTable> inPieces = readResponsesReply(reply, questions, 0);
    FUZZ_CHECK(table.has_value() == inPieces.has_value());
    if (!table)
        return 0;
    FUZZ_CHECK(table->csvLines() == inPieces->csvLines());
    // Where Qt reads a plain reply (no escapes, one "responses" key) as a list of records too,
    // the table has one row per record. (Qt also takes some malformed numbers such as -.3 that
    // the table reader rightly refuses, so only this direction holds.)
    const bool plain = !reply.contains('\\') && reply.count("\"responses\"") == 1;
    const qsizetype records = qtRecordCount(reply);
    if (plain && records >= 0)
        FUZZ_CHECK(table->rowCount() == records);
    FUZZ_CHECK(table->columnCount() == questions.size() + 1);

    (void)summarizeResponses(questions, *table);
    const ResponsesTableModel model(questions, *table);
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < model.columnCount(); ++column)
            (void)model.cellText(row, column);
    }
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    FUZZ_CHECK(writeCsv(csv, model));
    FUZZ_CHECK(csv.data().count('\n') >= model.rowCount() + 1);
    return 0;
}
