#include "serviceapi.h"

#include <QJsonObject>
#include <QStringList>

namespace {
HttpReply methodNotAllowed(const QByteArray& allowed) {
    HttpReply reply = errorReply(405, QStringLiteral("This method is not allowed here."));
    reply.addHeader("Allow", allowed);
    return reply;
}

HttpReply unauthorized() {
    HttpReply reply = errorReply(401, QStringLiteral("Sign in to continue."));
    reply.addHeader("WWW-Authenticate", "Bearer");
    return reply;
}

// The token of an "Authorization: Bearer <token>" header, or empty.
QString bearerToken(const QByteArray& header) {
    const QByteArray value = header.trimmed();
    if (value.size() <= 7 || value.left(7).toLower() != "bearer ")
        return QString();
    return QString::fromUtf8(value.mid(7).trimmed());
}

// allowed is an Allow header value such as "GET, POST".
bool allows(const QByteArray& allowed, const QByteArray& method) {
    for (const QByteArray& entry : allowed.split(',')) {
        if (entry.trimmed() == method)
            return true;
    }
    return false;
}

bool matches(const QStringList& segments, std::initializer_list<const char*> pattern) {
    if (segments.size() != qsizetype(pattern.size()))
        return false;
    int i = 0;
    for (const char* part : pattern) {
        // nullptr stands for any one non-empty segment.
        if (part ? segments[i] != QLatin1String(part) : segments[i].isEmpty())
            return false;
        ++i;
    }
    return true;
}
} // namespace

ServiceApi::ServiceApi(Database& database, const QString& latestVersion)
    : m_accounts(database), m_store(database), m_forms(m_store), m_public(m_store),
      m_latestVersion(latestVersion) {}

HttpReply ServiceApi::handle(const HttpCall& call) {
    const QStringList& s = call.segments;
    if (!s.isEmpty() && s.first() == QLatin1String("api"))
        return handleApi(call);

    const bool get = call.method == "GET";
    if (matches(s, {"forms", "fill.html"}))
        return get ? m_public.fillPage(
                         call.query.queryItemValue(QStringLiteral("t"), QUrl::FullyDecoded))
                   : methodNotAllowed("GET");
    if (matches(s, {"downloads", "qt", nullptr}))
        return get ? m_public.downloadPage(s[2], m_latestVersion) : methodNotAllowed("GET");
    if (s.isEmpty() || matches(s, {""}))
        return get ? m_public.indexPage() : methodNotAllowed("GET");
    return m_public.notFoundPage();
}

HttpReply ServiceApi::handleApi(const HttpCall& call) {
    const QStringList& s = call.segments;
    const QByteArray& method = call.method;

    if (matches(s, {"api", "auth", "native-login"}))
        return method == "POST" ? signIn(call.body) : methodNotAllowed("POST");
    if (matches(s, {"api", "public", "forms", nullptr, "responses"}))
        return method == "POST" ? m_public.submit(s[3], call.body) : methodNotAllowed("POST");

    // Everything else belongs to a signed-in account. The route is found first so that an
    // unknown path is a 404 whoever asks.
    QByteArray allowed;
    if (matches(s, {"api", "me"}) || matches(s, {"api", "updates"}) ||
        matches(s, {"api", "forms", nullptr, "responses"}))
        allowed = "GET";
    else if (matches(s, {"api", "forms"}))
        allowed = "GET, POST";
    else if (matches(s, {"api", "forms", nullptr}))
        allowed = "GET, PUT, DELETE";
    else if (matches(s, {"api", "download", "qt", nullptr}))
        allowed = "POST";
    else
        return errorReply(404, QStringLiteral("Not found."));
    if (!allows(allowed, method))
        return methodNotAllowed(allowed);

    const auto account = m_accounts.byToken(bearerToken(call.authorization));
    if (!account)
        return unauthorized();
    const qint64 owner = account->id;

    if (matches(s, {"api", "me"}))
        return me(*account);
    if (matches(s, {"api", "updates"}))
        return updates(call);
    if (matches(s, {"api", "download", "qt", nullptr}))
        return download(s[3]);
    if (matches(s, {"api", "forms"}))
        return method == "GET" ? m_forms.list(owner) : m_forms.create(owner, call.body);
    if (matches(s, {"api", "forms", nullptr, "responses"}))
        return m_forms.responses(owner, s[2]);
    if (method == "GET")
        return m_forms.get(owner, s[2]);
    if (method == "PUT")
        return m_forms.save(owner, s[2], call.body);
    return m_forms.remove(owner, s[2]);
}

HttpReply ServiceApi::signIn(const QByteArray& body) {
    const JsonBody request = parseJsonBody(body);
    if (!request.ok)
        return request.error;
    const QJsonValue email = request.object.value(QLatin1String("email"));
    const QJsonValue password = request.object.value(QLatin1String("password"));
    if (!email.isString() || !password.isString())
        return errorReply(400, QStringLiteral("Enter your email and password."));
    bool storeFailed = false;
    const QString token = m_accounts.signIn(email.toString(), password.toString(), &storeFailed);
    if (storeFailed)
        return errorReply(500, QStringLiteral("The sign-in could not be completed. Try again."));
    if (token.isEmpty())
        return errorReply(401, QStringLiteral("Incorrect email or password."));
    QJsonObject reply;
    reply.insert(QStringLiteral("token"), token);
    return jsonReply(reply);
}

HttpReply ServiceApi::me(const Accounts::Account& account) {
    QJsonObject user;
    user.insert(QStringLiteral("name"), account.name);
    user.insert(QStringLiteral("email"), account.email);
    QJsonObject suite;
    suite.insert(QStringLiteral("included"), account.included);
    QJsonObject reply;
    reply.insert(QStringLiteral("user"), user);
    reply.insert(QStringLiteral("plan_label"), account.planLabel);
    reply.insert(QStringLiteral("tovrane"), suite);
    return jsonReply(reply);
}

HttpReply ServiceApi::updates(const HttpCall& call) {
    const QString client = call.query.queryItemValue(QStringLiteral("client"));
    const QString app = call.query.queryItemValue(QStringLiteral("app"));
    if (client != QLatin1String("qt"))
        return errorReply(404, QStringLiteral("There are no updates for that client."));
    if (PublicEndpoints::downloadPath(app).isEmpty())
        return errorReply(400, QStringLiteral("Name the app to check with “app”."));
    QJsonObject reply;
    reply.insert(QStringLiteral("version"), m_latestVersion);
    return jsonReply(reply);
}

HttpReply ServiceApi::download(const QString& appId) {
    const QString path = PublicEndpoints::downloadPath(appId);
    if (path.isEmpty())
        return errorReply(404, QStringLiteral("There is no download for that app."));
    QJsonObject reply;
    reply.insert(QStringLiteral("url"), path);
    return jsonReply(reply);
}
