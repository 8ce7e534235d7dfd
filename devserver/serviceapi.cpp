/*
 * Answers each request by comparing its path segments and method with a route table built once in
 * the constructor. handle() first settles 404 and 405, then looks up the bearer token if the route
 * asks for an account, and finally calls the route's lambda. The lambdas pass the call to the form
 * endpoints, the public endpoints or the small handlers at the end, and failures travel back as
 * ordinary replies. Both endpoint objects work on the one m_store.
 */
#include "serviceapi.h"

#include <QByteArrayList>
#include <QJsonObject>
#include <QStringList>
#include <QUrl>

namespace {
// HTTP requires an Allow header on a 405, so callers pass the full comma-separated list of the
// path's methods.
HttpReply methodNotAllowed(const QByteArray& allowed) {
    HttpReply reply = errorReply(405, QStringLiteral("This method is not allowed here."));
    reply.addHeader("Allow", allowed);
    return reply;
}

// HTTP requires a WWW-Authenticate challenge on a 401. A missing token and one that matches no
// account both end here.
HttpReply unauthorized() {
    HttpReply reply = errorReply(401, QStringLiteral("Sign in to continue."));
    reply.addHeader("WWW-Authenticate", "Bearer");
    return reply;
}

// The token of an "Authorization: Bearer <token>" header, or empty.
QString bearerToken(const QByteArray& header) {
    // The scheme name is compared without regard to case, and 7 is the length of "bearer " with
    // its space. "BEARER  abc " yields "abc", while "Bearer " trims to six bytes and yields an
    // empty token.
    const QByteArray value = header.trimmed();
    if (value.size() <= 7 || value.left(7).toLower() != "bearer ")
        return QString();
    return QString::fromUtf8(value.mid(7).trimmed());
}

// The counts must be equal, so a pattern never matches as a mere prefix: {"api", "forms", nullptr}
// takes /api/forms/x but neither /api/forms nor /api/forms/x/responses. An entry of "" is compared
// literally, which is how the root route matches its one empty segment.
bool matches(const QStringList& segments, const std::vector<const char*>& pattern) {
    if (segments.size() != qsizetype(pattern.size()))
        return false;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const char* part = pattern[size_t(i)];
        // nullptr stands for any one non-empty segment.
        if (part ? segments[i] != QLatin1String(part) : segments[i].isEmpty())
            return false;
    }
    return true;
}
} // namespace

// Members are initialized in the order the class declares them: m_store has to precede the two
// endpoint objects that receive it, and m_routes comes last. The table's lambdas capture this, so
// they are usable only while this object lives at the same address.
ServiceApi::ServiceApi(Database& database, const QString& latestVersion)
    : m_accounts(database), m_store(database), m_forms(m_store), m_public(m_store),
      m_latestVersion(latestVersion), m_routes(routes()) {}

std::vector<ServiceApi::Route> ServiceApi::routes() {
    const bool anyone = false;
    const bool account = true;
    using Account = const Accounts::Account*;
    // A handler may index call.segments without a check because matches() has already compared the
    // count with its pattern; the index is the position of the nullptr entry. The root handler is
    // the exception: its call.segments can be empty, since handle() substitutes the empty segment
    // only in its own copy.
    return {
        {{""}, "GET", anyone, [this](const HttpCall&, Account) { return m_public.indexPage(); }},
        {{"forms", "fill.html"},
         "GET",
         anyone,
         [this](const HttpCall& call, Account) {
             // FullyDecoded is needed because the default decoding of queryItemValue can leave
             // some percent escapes in place, and the token would then differ from the one in the
             // link.
             return m_public.fillPage(
                 call.query.queryItemValue(QStringLiteral("t"), QUrl::FullyDecoded));
         }},
        {{"downloads", "qt", nullptr},
         "GET",
         anyone,
         [this](const HttpCall& call, Account) {
             return m_public.downloadPage(call.segments[2], m_latestVersion);
         }},
        {{"api", "auth", "native-login"},
         "POST",
         anyone,
         [this](const HttpCall& call, Account) { return signIn(call.body); }},
        {{"api", "public", "forms", nullptr, "responses"},
         "POST",
         anyone,
         [this](const HttpCall& call, Account) {
             return m_public.submit(call.segments[3], call.body);
         }},
        {{"api", "me"}, "GET", account, [this](const HttpCall&, Account a) { return me(*a); }},
        {{"api", "updates"},
         "GET",
         account,
         [this](const HttpCall& call, Account) { return updates(call); }},
        {{"api", "download", "qt", nullptr},
         "POST",
         account,
         [this](const HttpCall& call, Account) { return download(call.segments[3]); }},
        {{"api", "forms"},
         "GET",
         account,
         [this](const HttpCall&, Account a) { return m_forms.list(a->id); }},
        {{"api", "forms"},
         "POST",
         account,
         [this](const HttpCall& call, Account a) { return m_forms.create(a->id, call.body); }},
        {{"api", "forms", nullptr},
         "GET",
         account,
         [this](const HttpCall& call, Account a) {
             return m_forms.get(a->id, call.segments[2], call.ifNoneMatch);
         }},
        {{"api", "forms", nullptr},
         "PUT",
         account,
         [this](const HttpCall& call, Account a) {
             // The optional header is handed on whole, so the endpoint can still tell an absent
             // If-Match from an empty one.
             return m_forms.save(a->id, call.segments[2], call.body, call.ifMatch);
         }},
        {{"api", "forms", nullptr},
         "DELETE",
         account,
         [this](const HttpCall& call, Account a) {
             return m_forms.remove(a->id, call.segments[2]);
         }},
        {{"api", "forms", nullptr, "responses"},
         "GET",
         account,
         [this](const HttpCall& call, Account a) {
             return m_forms.responses(a->id, call.segments[2]);
         }},
    };
}

HttpReply ServiceApi::handle(const HttpCall& call) {
    // An empty path is the root, like "/".
    const QStringList segments = call.segments.isEmpty() ? QStringList{QString()} : call.segments;
    // The route is found before the token is looked at, so that an unknown path is a 404 and
    // a wrong method a 405 whoever asks.
    const Route* found = nullptr;
    QByteArrayList allowed;
    // The loop keeps going after a hit because a 405 needs every method of the path. A PATCH on
    // /api/forms/x collects "GET, PUT, DELETE" and leaves found null. Methods are compared
    // case-sensitively.
    for (const Route& route : m_routes) {
        if (!matches(segments, route.pattern))
            continue;
        allowed.append(route.method);
        if (!found && route.method == call.method)
            found = &route;
    }
    // No pattern fitted the path. Paths under "api" get a JSON error and others get a page;
    // first() is valid because segments holds at least the substituted empty piece.
    if (allowed.isEmpty()) {
        return segments.first() == QLatin1String("api")
                   ? errorReply(404, QStringLiteral("Not found."))
                   : m_public.notFoundPage();
    }
    if (!found)
        return methodNotAllowed(allowed.join(", "));
    // Handlers of open routes receive a null account. Those that dereference it rely on their
    // table row saying account, so the flag and the lambda must be changed together.
    if (!found->needsAccount)
        return found->handler(call, nullptr);
    const auto account = m_accounts.byToken(bearerToken(call.authorization));
    if (!account)
        return unauthorized();
    // The account belongs to this call: handlers may use the pointer until they return but must
    // not store it.
    return found->handler(call, &*account);
}

HttpReply ServiceApi::signIn(const QByteArray& body) {
    const JsonBody request = parseJsonBody(body);
    if (!request.ok)
        return request.error;
    const QJsonValue email = request.object.value(QLatin1String("email"));
    const QJsonValue password = request.object.value(QLatin1String("password"));
    // A missing member or one that is not a string is a malformed request, hence 400. Empty
    // strings pass this test and are left to the account check.
    if (!email.isString() || !password.isString())
        return errorReply(400, QStringLiteral("Enter your email and password."));
    bool storeFailed = false;
    const QString token = m_accounts.signIn(email.toString(), password.toString(), &storeFailed);
    // This test comes before the one for an empty token; otherwise a storage failure that left the
    // token empty would be reported as a wrong password.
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

// The client is judged before the app, so an unknown client gets 404 whatever app it names.
// downloadPath() serves here only to recognise the app; the version in the answer is the same for
// each known one.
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

// Replies with the link as JSON rather than with the file. Known apps are decided by the same
// downloadPath() that updates() uses, so the two agree on which names exist.
HttpReply ServiceApi::download(const QString& appId) {
    const QString path = PublicEndpoints::downloadPath(appId);
    if (path.isEmpty())
        return errorReply(404, QStringLiteral("There is no download for that app."));
    QJsonObject reply;
    reply.insert(QStringLiteral("url"), path);
    return jsonReply(reply);
}
