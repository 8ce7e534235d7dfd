/*
 * Answers the owner-side requests on forms: list, create, read, save, delete and read responses.
 * Each method passes the owner id to the form store and turns the outcome into an HttpReply, with
 * errors sent as 400, 404, 412 or 500. Reading hands out the form's revision as an ETag, and a
 * client that sends it back in If-Match gets its save refused if the form has changed since. A
 * save loads the stored form, merges the body into a copy and writes that copy, starting over when
 * the store reports it as stale.
 */
#include "formsendpoints.h"

#include "formstore.h"
#include "questions.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
constexpr int kMaxTitleLength = 500;
constexpr int kMaxDescriptionLength = 20000;
constexpr int kSaveAttempts = 3;

HttpReply notFound() {
    return errorReply(404, QStringLiteral("Form not found."));
}

HttpReply storeFailed() {
    return errorReply(500, QStringLiteral("The form could not be stored. Try again."));
}

// Reads an optional text member; a member of another type or too long is a 400.
bool readText(const QJsonObject& body, const char* key, int maxLength, QString* out, bool* present,
              HttpReply* error) {
    // A missing member leaves out untouched and still counts as success, so callers must look at
    // present before using the text. JSON null is not undefined, so it fails the text test below
    // and gets a 400.
    const QJsonValue value = body.value(QLatin1String(key));
    *present = !value.isUndefined();
    if (!*present)
        return true;
    if (!value.isString()) {
        *error = errorReply(400, QStringLiteral("“%1” must be text.").arg(QLatin1String(key)));
        return false;
    }
    // QString counts UTF-16 units, so a character outside the basic plane, such as most emoji,
    // uses up two of the limit.
    if (value.toString().size() > maxLength) {
        *error = errorReply(400, QStringLiteral("“%1” is too long (at most %2 characters).")
                                     .arg(QLatin1String(key))
                                     .arg(maxLength));
        return false;
    }
    *out = value.toString();
    return true;
}

// Applies a PUT body to form: members left out keep their stored values. On a bad body sets
// error (400) and returns false.
bool applyBody(const QByteArray& body, FormStore::Form* form, HttpReply* error) {
    // Members are written into form one after another, so a 400 for a later one leaves the earlier
    // changes in place. Pass a copy and drop it on failure, as save does.
    const JsonBody request = parseJsonBody(body);
    if (!request.ok) {
        *error = request.error;
        return false;
    }
    const QJsonObject& in = request.object;
    bool present = false;
    QString text;
    if (!readText(in, "title", kMaxTitleLength, &text, &present, error))
        return false;
    if (present)
        form->title = text;
    if (!readText(in, "description", kMaxDescriptionLength, &text, &present, error))
        return false;
    // Without this test a body lacking a description would store the title here, because text is
    // shared by both reads.
    if (present)
        form->description = text;

    const QJsonValue fields = in.value(QLatin1String("fields"));
    if (!fields.isUndefined()) {
        QString problem;
        if (!Questions::normalize(fields, &form->fields, &problem)) {
            *error = errorReply(400, problem);
            return false;
        }
    }

    const QJsonValue published = in.value(QLatin1String("published"));
    if (!published.isUndefined()) {
        if (!published.isBool()) {
            *error = errorReply(400, QStringLiteral("“published” must be true or false."));
            return false;
        }
        form->published = published.toBool();
    }
    // The share link is made on first publishing and kept from then on.
    if (form->published && form->shareToken.isEmpty())
        form->shareToken = FormStore::newShareToken();
    return true;
}

// Sends the stored form along with the 412, so the client can compare it with its own edit without
// another request.
HttpReply preconditionFailed(const FormStore::Form& current) {
    QJsonObject extra;
    extra.insert(QStringLiteral("form"), FormStore::record(current));
    return errorReply(
        412,
        QStringLiteral("The form was changed on the service since the revision this save "
                       "is based on."),
        extra);
}
} // namespace

HttpReply FormsEndpoints::list(qint64 ownerId) {
    QJsonObject reply;
    reply.insert(QStringLiteral("forms"), m_store.summaries(ownerId));
    return jsonReply(reply);
}

HttpReply FormsEndpoints::create(qint64 ownerId, const QByteArray& body) {
    const JsonBody request = parseJsonBody(body);
    if (!request.ok)
        return request.error;
    QString title;
    bool present = false;
    HttpReply error;
    if (!readText(request.object, "title", kMaxTitleLength, &title, &present, &error))
        return error;
    // Covers a missing title as well as a blank one. Any other title goes to the store untrimmed.
    if (title.trimmed().isEmpty())
        title = QStringLiteral("Untitled form");
    const auto form = m_store.create(ownerId, title);
    if (!form)
        return storeFailed();
    return jsonReply(FormStore::record(*form), 201);
}

HttpReply FormsEndpoints::get(qint64 ownerId, const QString& id,
                              const std::optional<QByteArray>& ifNoneMatch) {
    const auto form = m_store.find(ownerId, id);
    if (!form)
        return notFound();
    const QString revision = FormStore::revisionText(*form);
    HttpReply reply;
    if (ifNoneMatch && revisionMatches(*ifNoneMatch, revision, Comparison::Weak))
        reply.status = 304;
    else
        reply = jsonReply(FormStore::record(*form));
    // Set on the 304 as well as on the full reply. The quotes are part of the ETag syntax, and
    // revisionMatches strips them again: revision 7 goes out as "7".
    reply.addHeader("ETag", '"' + revision.toUtf8() + '"');
    return reply;
}

HttpReply FormsEndpoints::save(qint64 ownerId, const QString& id, const QByteArray& body,
                               const std::optional<QByteArray>& ifMatch) {
    // A second try only follows another writer of the same data file storing in between.
    for (int attempt = 0; attempt < kSaveAttempts; ++attempt) {
        const auto stored = m_store.find(ownerId, id);
        if (!stored)
            return notFound();
        // Checked again on each try: if another writer got in between, a save with If-Match
        // normally ends here as a 412, while one without it is merged into the newer form.
        if (ifMatch && !revisionMatches(*ifMatch, FormStore::revisionText(*stored)))
            return preconditionFailed(*stored);
        FormStore::Form form = *stored;
        HttpReply error;
        if (!applyBody(body, &form, &error))
            return error;
        // A body that changes nothing is answered from the stored form without a write.
        if (FormStore::sameContent(form, *stored))
            return jsonReply(FormStore::record(*stored));
        switch (m_store.save(form)) {
        case FormStore::SaveOutcome::Saved:
            return jsonReply(FormStore::record(form));
        case FormStore::SaveOutcome::Failed:
            return storeFailed();
        case FormStore::SaveOutcome::Stale:
            // Continues the for loop, not the switch, so the form is read afresh and the body
            // applied again. After three stale tries the client gets the 500 below.
            continue;
        }
    }
    return storeFailed();
}

bool FormsEndpoints::revisionMatches(const QByteArray& header, const QString& revision,
                                     Comparison comparison) {
    // The header may list several tags; one match is enough, and "*" matches whatever the revision
    // is. With revision 7, W/"7" matches in weak mode, but otherwise keeps its prefix, so its
    // quotes stay on and it fails.
    for (const QByteArray& listed : header.split(',')) {
        QByteArray tag = listed.trimmed();
        if (tag == "*")
            return true;
        if (comparison == Comparison::Weak && tag.startsWith("W/"))
            tag = tag.mid(2);
        if (tag.size() >= 2 && tag.startsWith('"') && tag.endsWith('"'))
            tag = tag.mid(1, tag.size() - 2);
        if (tag == revision.toUtf8())
            return true;
    }
    return false;
}

HttpReply FormsEndpoints::remove(qint64 ownerId, const QString& id) {
    if (!m_store.remove(ownerId, id))
        return notFound();
    QJsonObject reply;
    reply.insert(QStringLiteral("ok"), true);
    return jsonReply(reply);
}

HttpReply FormsEndpoints::responses(qint64 ownerId, const QString& id) {
    // The response lookup below takes only the form id, so this find is what ties the request to
    // the owner.
    if (!m_store.find(ownerId, id))
        return notFound();
    HttpReply reply;
    reply.body = m_store.responsesJson(id);
    // An empty body is taken as a failed read, so the store has to return some JSON text even for
    // a form without responses.
    if (reply.body.isEmpty())
        return errorReply(500, QStringLiteral("The responses could not be read. Try again."));
    return reply;
}
