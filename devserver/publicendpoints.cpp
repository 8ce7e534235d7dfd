/*
 * Answers requests that need no account: a form's fill page, the responses sent from it, and a few
 * plain pages. fillPage and submit both look the form up by its share token and turn away one that
 * is missing or unpublished. The HTML pages go through page(), which adds their headers, while
 * submit builds its replies without them. downloadPath and downloadPage are two halves of one
 * link: the first builds the path, the second takes its file name apart again, and both test the
 * app name with the same pattern.
 */
#include "publicendpoints.h"

#include "answercheck.h"
#include "credentials.h"
#include "database.h"
#include "formstore.h"
#include "pages.h"

#include <QJsonObject>
#include <QRegularExpression>

namespace {
// A page answer with a fresh script nonce and the headers that keep it to itself.
HttpReply page(const QByteArray& nonce, const QByteArray& html, int status) {
    // html must have been made with this same nonce: a browser refuses an inline script whose
    // nonce the policy doesn't name.
    HttpReply reply = htmlReply(html, status);
    reply.addHeader("Content-Security-Policy", Pages::contentSecurityPolicy(nonce));
    reply.addHeader("X-Content-Type-Options", "nosniff");
    reply.addHeader("Referrer-Policy", "no-referrer");
    reply.addHeader("Cache-Control", "no-store");
    return reply;
}

QByteArray newNonce() {
    return Credentials::randomToken(16).toLatin1();
}

HttpReply message(const QString& heading, const QString& text, int status) {
    // Kept in a local because the markup and the header need the same value; two calls to newNonce
    // would not match.
    const QByteArray nonce = newNonce();
    return page(nonce, Pages::messagePage(heading, text, nonce), status);
}

const QRegularExpression& appIdPattern() {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
    return pattern;
}
} // namespace

HttpReply PublicEndpoints::fillPage(const QString& shareToken) {
    const auto form = m_store.findByShareToken(shareToken);
    // An unpublished form gets the same 404 as an unknown token, so the answer doesn't reveal that
    // the form exists.
    if (!form || !form->published) {
        return message(QStringLiteral("This form isn't available"),
                       QStringLiteral("The link may be incomplete, or the form is no longer "
                                      "accepting responses."),
                       404);
    }
    // The browser gets these four members and nothing else of the form; form->id, for one, stays
    // here.
    QJsonObject visible;
    visible.insert(QStringLiteral("title"), form->title);
    visible.insert(QStringLiteral("description"), form->description);
    visible.insert(QStringLiteral("token"), form->shareToken);
    visible.insert(QStringLiteral("fields"), form->fields);
    const QByteArray nonce = newNonce();
    return page(nonce, Pages::fillPage(visible, nonce), 200);
}

HttpReply PublicEndpoints::submit(const QString& shareToken, const QByteArray& body) {
    const auto form = m_store.findByShareToken(shareToken);
    // Tested here as well as in fillPage, since a form can be unpublished after its page was
    // loaded.
    if (!form || !form->published)
        return errorReply(404, QStringLiteral("This form is not accepting responses."));
    const JsonBody request = parseJsonBody(body);
    if (!request.ok)
        return request.error;

    QJsonObject stored;
    AnswerCheck::Problem problem;
    // What gets saved below is stored, which check fills, and not the answers as they were sent.
    if (!AnswerCheck::check(form->fields, request.object.value(QLatin1String("answers")), &stored,
                            &problem)) {
        QJsonObject extra;
        if (!problem.field.isEmpty())
            extra.insert(QStringLiteral("field"), problem.field);
        return errorReply(400, problem.detail, extra);
    }
    if (!m_store.addResponse(form->id, stored, Database::nowText()))
        return errorReply(500, QStringLiteral("Your response could not be stored. Try again."));
    QJsonObject reply;
    reply.insert(QStringLiteral("ok"), true);
    return jsonReply(reply, 201);
}

HttpReply PublicEndpoints::downloadPage(const QString& fileName, const QString& latestVersion) {
    QString appId = fileName;
    if (!appId.endsWith(QLatin1String(".html")))
        return notFoundPage();
    // Drops the five characters of “.html”: “notes.html” becomes “notes”. A bare “.html” leaves an
    // empty name, which the pattern refuses.
    appId.chop(5);
    if (!appIdPattern().match(appId).hasMatch())
        return notFoundPage();
    return message(QStringLiteral("Vellora %1").arg(latestVersion),
                   QStringLiteral("This is the download page of the development service. "
                                  "Builds of “%1” are made from the source tree here; there is "
                                  "nothing to download.")
                       .arg(appId),
                   200);
}

HttpReply PublicEndpoints::indexPage() {
    return message(QStringLiteral("Vellora development service"),
                   QStringLiteral("The service is running. Point the app at this address with "
                                  "TOVRANE_API."),
                   200);
}

HttpReply PublicEndpoints::notFoundPage() {
    return message(QStringLiteral("Page not found"),
                   QStringLiteral("There is nothing at this address."), 404);
}

QString PublicEndpoints::downloadPath(const QString& appId) {
    // “notes” gives “/downloads/qt/notes.html”. ServiceApi also relies on the empty result as its
    // test for a bad app name.
    if (!appIdPattern().match(appId).hasMatch())
        return QString();
    return QStringLiteral("/downloads/qt/%1.html").arg(appId);
}
