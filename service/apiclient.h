#pragma once

#include "service/apiresult.h"
#include "service/replyjudgement.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// One blocking operation per endpoint of the forms service. Stateless: every call builds its own
// request, waits for the reply in a local event loop and hands back the outcome with the body.
class ApiClient {
public:
    ApiResult me();
    // Reply member "forms": the account's form summaries.
    ApiResult listForms();
    ApiResult getForm(const QString& id);
    ApiResult createForm(const QString& title);
    // publish < 0 says nothing about the published state; 1 publishes; any other value >= 0
    // unpublishes. With a revision (the form record's "revision" the edit is based on) the
    // service stores the form only if it is still at that revision (If-Match); otherwise it
    // answers 412 and ApiResult::changedElsewhere() holds, with the current record in body "form".
    // A revision that can't be a header value (a line break) is refused without sending.
    ApiResult saveForm(const QString& id, const QString& title, const QString& description,
                       const QJsonArray& fields, int publish, const QString& revision = QString());
    // Succeeds when the form is gone, also when it already was (404); the body is not read.
    ApiResult deleteForm(const QString& id);
    // Reply member "responses": the form's response records in submission order. A successful
    // reply is left unparsed in raw (a large form's list is read straight from its bytes).
    ApiResult responses(const QString& id);

    // The public fill link of a published form; computed locally.
    QString shareUrl(const QString& shareToken) const;

    // Sends method to the base URL followed by path (already encoded), with body as indented JSON,
    // and judges the reply by what the call expects; ifMatch, when not empty, is sent as the
    // If-Match header. An empty path is refused without sending anything.
    ApiResult reqObj(const char* method, const QString& path, const QJsonObject* body,
                     Expect expect = Expect::Object, const QByteArray& ifMatch = QByteArray());

    // "/api/forms/<id>" + suffix with the id as one percent-encoded segment; empty (so refused by
    // reqObj) for an id that must never be sent ("", "." or "..").
    static QString formPath(const QString& id, const QString& suffix = QString());
};
