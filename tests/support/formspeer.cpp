/*
 * Answers requests to a forms API from memory, so client tests can list, create, save and delete
 * forms. The constructor makes serve() the server's fallback for requests without a route of their
 * own. The order list fixes the sequence of the listing, while records, response counts and
 * revisions are looked up by form id. A PUT or changeForm() raises the revision that later
 * conditional requests are compared with.
 */
#include "support/formspeer.h"

namespace {

const QString kFormsPath = QStringLiteral("/api/forms");
const QString kFormPrefix = QStringLiteral("/api/forms/");

} // namespace

FormsPeer::FormsPeer() {
    server.becomeService();
    server.otherwise([this](const FakeServer::Request& request) { return serve(request); });
    // The token is read when the request arrives, so a test may change signInToken after
    // construction.
    server.on("POST", QStringLiteral("/api/auth/native-login"), [this](const FakeServer::Request&) {
        return FakeServer::Reply::json(QJsonObject{{"token", signInToken}});
    });
}

void FormsPeer::addForm(const QString& id, const QString& title, int responseCount,
                        const QJsonArray& fields, bool published, const QString& description) {
    // The id has to be new: order is a plain list, so adding "f1" twice would list it twice.
    order.append(id);
    counts.insert(id, responseCount);
    forms.insert(id, QJsonObject{{"id", id},
                                 {"title", title},
                                 {"description", description},
                                 {"published", published},
                                 {"token", QStringLiteral("tok-") + id},
                                 {"fields", fields}});
}

void FormsPeer::changeForm(const QString& id, const QJsonObject& members) {
    for (auto it = members.begin(); it != members.end(); ++it)
        forms[id].insert(it.key(), it.value());
    // A client that still names the revision from before this change gets 412 on its next save.
    ++revisions[id];
}

QJsonObject FormsPeer::withRevision(const QString& id) const {
    // An id that was never changed has no entry in revisions and reads as 0, so a new form goes
    // out with revision "0".
    QJsonObject record = forms.value(id);
    if (keepsRevisions)
        record.insert("revision", QString::number(revisions.value(id)));
    return record;
}

QJsonObject FormsPeer::form(const QString& id) const {
    return forms.value(id);
}

bool FormsPeer::hasForm(const QString& id) const {
    return forms.contains(id);
}

FakeServer::Reply FormsPeer::serve(const FakeServer::Request& request) {
    using Reply = FakeServer::Reply;
    const Reply notFound = Reply::json(QJsonObject{{"detail", "Form not found."}}, 404);
    if (request.path == kFormsPath) {
        if (request.method == "GET") {
            QJsonArray list;
            for (const QString& id : std::as_const(order)) {
                list.append(QJsonObject{{"id", id},
                                        {"title", forms.value(id).value("title")},
                                        {"response_count", counts.value(id)},
                                        {"published", forms.value(id).value("published")}});
            }
            return Reply::json(QJsonObject{{"forms", list}});
        }
        if (request.method == "POST") {
            // Ids run new1, new2 and so on. Of the body just the title is used.
            const QString id = QStringLiteral("new%1").arg(++created);
            addForm(id, request.json().value("title").toString());
            return Reply::json(withRevision(id), 201);
        }
    }
    if (!request.path.startsWith(kFormPrefix))
        return notFound;
    // All that follows the prefix is the id, so "/api/forms/f1/responses" looks up "f1/responses"
    // and gets 404 unless a test routes it.
    const QString id = request.path.mid(kFormPrefix.size());
    if (!forms.contains(id))
        return notFound;
    QJsonObject& record = forms[id];
    if (request.method == "GET") {
        // Like the service: nothing but "not modified" while the record is at the named one.
        const QByteArray current = '"' + QByteArray::number(revisions.value(id)) + '"';
        if (keepsRevisions && request.header("If-None-Match") == current) {
            Reply unchanged = Reply::raw(QByteArray(), 304, QByteArray());
            unchanged.headers.append({"ETag", current});
            return unchanged;
        }
        Reply reply = Reply::json(withRevision(id));
        if (keepsRevisions)
            reply.headers.append({"ETag", current});
        return reply;
    }
    if (request.method == "PUT") {
        // Compared with the bare number, as in the record's "revision", not the quoted ETag. A
        // save without the header is accepted at whatever revision.
        const QByteArray ifMatch = request.header("If-Match");
        if (keepsRevisions && !ifMatch.isEmpty() &&
            ifMatch != QByteArray::number(revisions.value(id))) {
            return Reply::json(
                QJsonObject{{"detail", "The form changed meanwhile."}, {"form", withRevision(id)}},
                412);
        }
        const QJsonObject body = request.json();
        // Members missing from the body keep their values, and id and token can't be changed by a
        // save.
        for (const char* key : {"title", "description", "fields", "published"}) {
            if (body.contains(QLatin1String(key)))
                record.insert(QLatin1String(key), body.value(QLatin1String(key)));
        }
        // Raised before the reply is built, so a save at revision 0 is answered with revision 1.
        ++revisions[id];
        return Reply::json(withRevision(id));
    }
    if (request.method == "DELETE") {
        // Both must go: an id left in order would still be listed, without its title.
        forms.remove(id);
        order.removeAll(id);
        return Reply::raw(QByteArray(), 204, QByteArray());
    }
    return notFound;
}

FakeServer::Reply failing(const QString& kind) {
    if (kind == QLatin1String("no connection"))
        return FakeServer::Reply::close();
    if (kind == QLatin1String("500 with detail"))
        return FakeServer::Reply::json(QJsonObject{{"detail", "Something broke."}}, 500);
    if (kind == QLatin1String("500"))
        return FakeServer::Reply::raw(QByteArray(), 500, QByteArray());
    if (kind == QLatin1String("garbage body"))
        return FakeServer::Reply::raw("<html>not json</html>", 200, "text/html");
    if (kind == QLatin1String("timeout"))
        return FakeServer::Reply::never();
    // qFatal does not return, so a mistyped kind ends the program.
    qFatal("unknown failure kind");
}

QStringList failureKinds() {
    return {QStringLiteral("no connection"), QStringLiteral("500 with detail"),
            QStringLiteral("garbage body"), QStringLiteral("timeout")};
}
