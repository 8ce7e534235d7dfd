// The development service's request handling on any request the HTTP server lets through:
// routing, the bearer check, JSON bodies and the public submit endpoint, on a throwaway data
// file with one account and one published form of every question type.
//
// Sign-in is left out: see below.
//
// Input: "METHOD PATH\n", then "token" or anything else as the Authorization, "\n", then the
// body. In the path, "{form}" stands for the form's id and "{share}" for its share token.
#include "accounts.h"
#include "database.h"
#include "fuzzsupport.h"
#include "httptypes.h"
#include "serviceapi.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QUrl>

namespace {
struct Service {
    QTemporaryDir dir;
    Database database;
    std::unique_ptr<ServiceApi> api;
    QByteArray token;
    QByteArray formId;
    QByteArray shareToken;
};

QJsonObject question(const char* id, const char* type, QStringList options = {}) {
    return {{"id", id},
            {"type", type},
            {"label", id},
            {"required", false},
            {"options", QJsonArray::fromStringList(options)}};
}

Service& service() {
    static Service* s = [] {
        ensureFuzzApplication();
        auto* s = new Service;
        QString error;
        if (!s->database.open(s->dir.filePath("fuzz.sqlite"), &error))
            std::abort();
        Accounts accounts(s->database);
        bool storeFailed = false;
        if (!accounts.addOrReset("fuzz@example.com", "Fuzz", "secret", "Free", false, &error))
            std::abort();
        s->token = accounts.signIn("fuzz@example.com", "secret", &storeFailed).toUtf8();
        s->api = std::make_unique<ServiceApi>(s->database, QStringLiteral("1.0.0"));

        // By name: a header member added to the call must not take the body's place.
        HttpCall create;
        create.method = "POST";
        create.segments = {"api", "forms"};
        create.authorization = "Bearer " + s->token;
        create.body = R"({"title":"F"})";
        const QJsonObject created = QJsonDocument::fromJson(s->api->handle(create).body).object();
        s->formId = created.value("id").toString().toUtf8();
        const QJsonArray fields = {question("a", "short_text"),
                                   question("b", "long_text"),
                                   question("c", "choice", {"x", "y"}),
                                   question("d", "checkbox", {"x", "y", "z"}),
                                   question("e", "dropdown", {"x"}),
                                   question("f", "number"),
                                   question("g", "email"),
                                   question("h", "date"),
                                   question("i", "rating")};
        const QJsonObject form{
            {"title", "F"}, {"description", ""}, {"fields", fields}, {"published", true}};
        HttpCall save;
        save.method = "PUT";
        save.segments = {"api", "forms", QString::fromUtf8(s->formId)};
        save.authorization = "Bearer " + s->token;
        save.body = QJsonDocument(form).toJson();
        const QJsonObject saved = QJsonDocument::fromJson(s->api->handle(save).body).object();
        s->shareToken = saved.value("token").toString().toUtf8();
        if (s->formId.isEmpty() || s->shareToken.isEmpty())
            std::abort();
        return s;
    }();
    return *s;
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    service(); // the slow set-up, before the first input
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Service& s = service();
    const QByteArray input = fuzzBytes(data, size);
    const qsizetype lineEnd = input.indexOf('\n');
    const qsizetype authEnd = lineEnd < 0 ? -1 : input.indexOf('\n', lineEnd + 1);
    if (authEnd < 0)
        return 0;
    const QByteArray requestLine = input.left(lineEnd);
    const qsizetype space = requestLine.indexOf(' ');
    if (space < 0)
        return 0;
    QByteArray target = requestLine.mid(space + 1);
    target.replace("{form}", s.formId).replace("{share}", s.shareToken);
    const QUrl url = QUrl::fromEncoded("http://127.0.0.1" + target);

    HttpCall call;
    call.method = requestLine.left(space);
    call.segments = pathSegments(url);
    call.query = QUrlQuery(url);
    const QByteArray auth = input.mid(lineEnd + 1, authEnd - lineEnd - 1);
    call.authorization = auth == "token" ? "Bearer " + s.token : auth;
    call.body = input.mid(authEnd + 1);
    // Each sign-in costs a deliberately slow password derivation, which would leave the fuzzer
    // little time for anything else; its body goes through the same JSON reading as the rest.
    if (call.segments == QStringList{"api", "auth", "native-login"})
        return 0;

    // Every input starts from the same data: what a request changes is undone after it.
    QSqlDatabase connection = s.database.connection();
    FUZZ_CHECK(connection.transaction());
    const HttpReply reply = s.api->handle(call);
    FUZZ_CHECK(connection.rollback());
    FUZZ_CHECK(reply.status >= 200 && reply.status < 600);
    // A server error would be a fault of the service, not of the request.
    FUZZ_CHECK(reply.status != 500);
    if (reply.contentType == "application/json")
        FUZZ_CHECK(QJsonDocument::fromJson(reply.body).isObject());
    return 0;
}
