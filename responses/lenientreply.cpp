#include "responses/lenientreply.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QRegularExpression>
#include <QStringEncoder>
#include <QVariant>

#include <simdjson.h>

#include <string_view>
#include <utility>

namespace od = simdjson::ondemand;

namespace {

// Whether the escapes of the string whose text starts at text (behind its opening quote) are
// JSON's own: Qt takes "\x" for "x". simdjson has found where the string ends; Qt checks the four
// hex digits of "\u".
bool escapesAreJson(const char* text) {
    for (; *text != '"'; ++text) {
        if (*text == '\\' &&
            std::string_view(R"("\/bfnrtu)").find(*++text) == std::string_view::npos)
            return false;
    }
    return true;
}

// Whether a number token is JSON's own: Qt also takes "1." and "-.5".
bool numberIsJson(std::string_view token) {
    static const QRegularExpression number(
        QStringLiteral(R"(\A-?(?:0|[1-9][0-9]*)(?:\.[0-9]+)?(?:[eE][-+]?[0-9]+)?\s*\z)"));
    return number.match(QString::fromLatin1(token.data(), qsizetype(token.size()))).hasMatch();
}

// Whether every string, key and number in value is written as JSON writes it (the structure Qt
// checks, too). Walked with simdjson's tokens, so that Qt's few lenient readings do not pass.
bool writtenAsJson(od::value value) {
    od::json_type type;
    if (value.type().get(type) != simdjson::SUCCESS)
        return false;
    switch (type) {
    case od::json_type::object: {
        od::object members;
        if (value.get_object().get(members) != simdjson::SUCCESS)
            return false;
        for (auto member : members) {
            od::field field;
            if (std::move(member).get(field) != simdjson::SUCCESS ||
                !escapesAreJson(field.key().raw()) || !writtenAsJson(field.value()))
                return false;
        }
        return true;
    }
    case od::json_type::array: {
        od::array elements;
        if (value.get_array().get(elements) != simdjson::SUCCESS)
            return false;
        for (auto element : elements) {
            od::value item;
            if (std::move(element).get(item) != simdjson::SUCCESS || !writtenAsJson(item))
                return false;
        }
        return true;
    }
    case od::json_type::number:
        return numberIsJson(value.raw_json_token());
    case od::json_type::string:
        return escapesAreJson(value.raw_json_token().data() + 1);
    case od::json_type::boolean:
    case od::json_type::null:
        return true;
    }
    return false;
}

bool writtenAsJson(QByteArrayView reply) {
    const simdjson::padded_string padded(reply.data(), size_t(reply.size()));
    od::parser parser;
    od::document document;
    od::value root;
    return parser.iterate(padded).get(document) == simdjson::SUCCESS &&
           document.get_value().get(root) == simdjson::SUCCESS && writtenAsJson(root);
}

// Text as UTF-8, half a surrogate pair (which Qt keeps from a lone escape) as U+FFFD.
QByteArray utf8(const QString& text) {
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    return encoder.encode(text);
}

// An answer's text as Qt's reading prints it.
QByteArray answerText(const QJsonValue& value) {
    return value.isString() || value.isDouble() || value.isBool()
               ? utf8(value.toVariant().toString())
               : QByteArray();
}

} // namespace

std::optional<ResponseTable> readWellFormedWithQt(QByteArrayView reply,
                                                  const QJsonArray& questions) {
    // The walk's copy and tokens go before Qt's document is built: the two never take memory
    // at once.
    if (!writtenAsJson(reply))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(reply.data(), reply.size()), &error);
    const QJsonValue records = document.object().value(QLatin1String("responses"));
    if (error.error != QJsonParseError::NoError || !records.isArray())
        return std::nullopt;
    QList<QString> ids;
    for (const QJsonValue& question : questions)
        ids.append(question.toObject().value(QLatin1String("id")).toString());
    ResponseTable table(int(ids.size()) + 1);
    for (const QJsonValue& value : records.toArray()) {
        const QJsonObject record = value.toObject();
        const QJsonValue at = record.value(QLatin1String("at"));
        table.addCell(at.isString() ? utf8(at.toString()) : QByteArray());
        const QJsonObject answers = record.value(QLatin1String("answers")).toObject();
        for (const QString& id : std::as_const(ids))
            table.addCell(answerText(answers.value(id)));
        table.endRow();
    }
    return table;
}
