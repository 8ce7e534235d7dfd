#pragma once

#include "service/apicall.h"
#include "service/apiresult.h"
#include "service/replyjudgement.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// One call per endpoint of the forms service. Stateless: each starts an ApiCall (it never waits)
// that ends with the outcome and the reply's body.
class ApiClient {
public:
    ApiCall* me();
    // Reply member "forms": the account's form summaries.
    ApiCall* listForms();
    ApiCall* getForm(const QString& id);
    // The form's record only if it is no longer at revision (If-None-Match); while it is, the
    // service answers 304 and ApiResult::unchanged() holds.
    ApiCall* getFormIfChanged(const QString& id, const QString& revision);
    // The reply is the new form's record.
    ApiCall* createForm(const QString& title);
    // publish < 0 says nothing about the published state; 1 publishes; any other value >= 0
    // unpublishes. With a revision (the form record's "revision" the edit is based on) the
    // service stores the form only if it is still at that revision (If-Match); otherwise it
    // answers 412 and ApiResult::changedElsewhere() holds, with the current record in body "form".
    // A revision that can't be a header value (a line break) is refused without sending. The
    // reply is the record as stored.
    ApiCall* saveForm(const QString& id, const QString& title, const QString& description,
                      const QJsonArray& fields, int publish, const QString& revision = QString());
    // Succeeds when the form is gone, also when it already was (404); the body is not read.
    ApiCall* deleteForm(const QString& id);
    // Reply member "responses": the form's response records in submission order. A successful
    // reply is left unparsed in raw (a large form's list is read straight from its bytes).
    ApiCall* responses(const QString& id);

    // The public fill link of a published form; computed locally.
    QString shareUrl(const QString& shareToken) const;

    // Sends method to the base URL followed by path (already encoded), with body as compact JSON,
    // with the further headers, and judges the reply by what the call expects. An empty path, or a
    // header value with a line break, is refused without sending anything.
    ApiCall* reqObj(const char* method, const QString& path, const QJsonObject* body,
                    Expect expect = Expect::Object, const ApiCall::Headers& headers = {});

    // "/api/forms/<id>" + suffix with the id as one percent-encoded segment; empty (so refused by
    // reqObj) for an id that must never be sent ("", "." or "..").
    static QString formPath(const QString& id, const QString& suffix = QString());
};
