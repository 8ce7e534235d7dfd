#include "formsendpoints.h"

#include "formstore.h"
#include "questions.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {
constexpr int kMaxTitleLength = 500;
constexpr int kMaxDescriptionLength = 20000;

HttpReply notFound() {
    return errorReply(404, QStringLiteral("Form not found."));
}

HttpReply storeFailed() {
    return errorReply(500, QStringLiteral("The form could not be stored. Try again."));
}

// Reads an optional text member; a member of another type or too long is a 400.
bool readText(const QJsonObject& body, const char* key, int maxLength, QString* out, bool* present,
              HttpReply* error) {
    const QJsonValue value = body.value(QLatin1String(key));
    *present = !value.isUndefined();
    if (!*present)
        return true;
    if (!value.isString()) {
        *error = errorReply(400, QStringLiteral("“%1” must be text.").arg(QLatin1String(key)));
        return false;
    }
    if (value.toString().size() > maxLength) {
        *error = errorReply(400, QStringLiteral("“%1” is too long (at most %2 characters).")
                                     .arg(QLatin1String(key))
                                     .arg(maxLength));
        return false;
    }
    *out = value.toString();
    return true;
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
    if (title.trimmed().isEmpty())
        title = QStringLiteral("Untitled form");
    const auto form = m_store.create(ownerId, title);
    if (!form)
        return storeFailed();
    return jsonReply(FormStore::record(*form), 201);
}

HttpReply FormsEndpoints::get(qint64 ownerId, const QString& id) {
    const auto form = m_store.find(ownerId, id);
    return form ? jsonReply(FormStore::record(*form)) : notFound();
}

HttpReply FormsEndpoints::save(qint64 ownerId, const QString& id, const QByteArray& body) {
    auto form = m_store.find(ownerId, id);
    if (!form)
        return notFound();
    const JsonBody request = parseJsonBody(body);
    if (!request.ok)
        return request.error;
    const QJsonObject& in = request.object;

    // Members left out keep their stored values.
    bool present = false;
    HttpReply error;
    QString text;
    if (!readText(in, "title", kMaxTitleLength, &text, &present, &error))
        return error;
    if (present)
        form->title = text;
    if (!readText(in, "description", kMaxDescriptionLength, &text, &present, &error))
        return error;
    if (present)
        form->description = text;

    const QJsonValue fields = in.value(QLatin1String("fields"));
    if (!fields.isUndefined()) {
        QString problem;
        if (!Questions::normalize(fields, &form->fields, &problem))
            return errorReply(400, problem);
    }

    const QJsonValue published = in.value(QLatin1String("published"));
    if (!published.isUndefined()) {
        if (!published.isBool())
            return errorReply(400, QStringLiteral("“published” must be true or false."));
        form->published = published.toBool();
    }
    // The share link is made on first publishing and kept from then on.
    if (form->published && form->shareToken.isEmpty())
        form->shareToken = FormStore::newShareToken();

    if (!m_store.save(*form))
        return storeFailed();
    return jsonReply(FormStore::record(*form));
}

HttpReply FormsEndpoints::remove(qint64 ownerId, const QString& id) {
    if (!m_store.remove(ownerId, id))
        return notFound();
    QJsonObject reply;
    reply.insert(QStringLiteral("ok"), true);
    return jsonReply(reply);
}

HttpReply FormsEndpoints::responses(qint64 ownerId, const QString& id) {
    if (!m_store.find(ownerId, id))
        return notFound();
    HttpReply reply;
    reply.body = m_store.responsesJson(id);
    if (reply.body.isEmpty())
        return errorReply(500, QStringLiteral("The responses could not be read. Try again."));
    return reply;
}
