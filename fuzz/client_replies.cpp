// The client's reading of service replies on any body: the body decoded as the client decodes it,
// then every member of the form summaries, form and question records, account reply and update
// reply read the way the windows read them, through the shared helpers.
#include "fuzzsupport.h"
#include "profile/initials.h"
#include "responses/answertext.h"
#include "service/questiontypes.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// The reads cast to void check only that no body makes them crash; a member that is missing or of
// another type yields a default instead of an error.
void readQuestion(const QJsonObject& question) {
    const QString type =
        question.value(QLatin1String("type")).toString(QStringLiteral("short_text"));
    // A missing or non-string type has become short_text, so only a type sent as an empty text may
    // have an empty label; an unknown type still has to give one.
    FUZZ_CHECK(!typeLabel(type).isEmpty() || type.isEmpty());
    (void)choicey(type);
    (void)questionTitle(question);
    (void)question.value(QLatin1String("id")).toString();
    (void)question.value(QLatin1String("required")).toBool();
    for (const QJsonValue& option : question.value(QLatin1String("options")).toArray())
        (void)option.toString();
}

void readFormRecord(const QJsonObject& form) {
    (void)form.value(QLatin1String("id")).toString();
    (void)form.value(QLatin1String("title")).toString();
    (void)form.value(QLatin1String("description")).toString();
    (void)form.value(QLatin1String("published")).toBool();
    (void)form.value(QLatin1String("token")).toString();
    // An entry that is no object becomes an empty one, so readQuestion also meets questions
    // without any member.
    for (const QJsonValue& question : form.value(QLatin1String("fields")).toArray())
        readQuestion(question.toObject());
}

void readFormSummaries(const QJsonObject& reply) {
    for (const QJsonValue& value : reply.value(QLatin1String("forms")).toArray()) {
        // A response count that is missing, not a number or not whole reads as 0.
        const QJsonObject summary = value.toObject();
        (void)summary.value(QLatin1String("response_count")).toInteger(0);
        (void)summary.value(QLatin1String("title")).toString();
        (void)summary.value(QLatin1String("id")).toString();
    }
}

void readAccount(const QJsonObject& account) {
    const QJsonObject user = account.value(QLatin1String("user")).toObject();
    const QString initials = accountInitials(user.value(QLatin1String("name")).toString(),
                                             user.value(QLatin1String("email")).toString());
    // Must hold even when name and email are both missing. size() counts UTF-16 units, so two
    // characters outside the basic plane already use all 4.
    FUZZ_CHECK(!initials.isEmpty() && initials.size() <= 4);
    (void)account.value(QLatin1String("plan_label")).toString();
    (void)account.value(QLatin1String("tovrane"))
        .toObject()
        .value(QLatin1String("included"))
        .toBool();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ensureFuzzApplication();
    // Bytes that are no JSON, or JSON with an array at the top, give an empty object, so the
    // readers still run. They share this one object, which lets a single input mix members of
    // several replies.
    const QJsonObject reply = QJsonDocument::fromJson(fuzzBytes(data, size)).object();
    readFormSummaries(reply);
    readFormRecord(reply);
    readAccount(reply);
    (void)reply.value(QLatin1String("version")).toString(); // the update reply
    (void)reply.value(QLatin1String("url")).toString();     // the download reply
    (void)numberText(reply.value(QLatin1String("number")).toDouble());
    return 0;
}
