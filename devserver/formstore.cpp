/*
 * Keeps forms and their responses in two SQL tables, running a fresh query on m_db's connection
 * for each call and caching no form in between. An edit goes through find, a change to the
 * returned Form, then save, which writes only if the revision the Form carries is still the stored
 * one. Lookups and deletes by form id put the account in the WHERE clause, so a foreign form gives
 * the same result as a missing one. findByShareToken, addResponse and responsesJson take no
 * account and check no ownership themselves.
 */
#include "formstore.h"

#include "credentials.h"
#include "database.h"

#include <QJsonDocument>
#include <QSqlQuery>
#include <QVariant>

namespace {
// At 6 bits a character, 9 bytes (72 bits) fill exactly 12 characters, and 16 bytes (128 bits)
// need 21.3, so 22.
constexpr int kFormIdBytes = 9;      // 12 url-safe characters
constexpr int kShareTokenBytes = 16; // 22 url-safe characters

// formFrom reads these by position, 0 to 7: a column added or moved here has to change there too.
const char kFormColumns[] =
    "id, user_id, title, description, published, share_token, fields, revision";

// The query must already stand on a row selected with kFormColumns.
FormStore::Form formFrom(const QSqlQuery& query) {
    FormStore::Form form;
    form.id = query.value(0).toString();
    form.ownerId = query.value(1).toLongLong();
    form.title = query.value(2).toString();
    form.description = query.value(3).toString();
    form.published = query.value(4).toBool();
    // NULL, stored while there is no token, reads back as an empty string.
    form.shareToken = query.value(5).toString();
    // Text that does not parse as a JSON array gives an empty array, with no error reported.
    form.fields = QJsonDocument::fromJson(query.value(6).toByteArray()).array();
    form.revision = query.value(7).toLongLong();
    return form;
}

QByteArray compact(const QJsonArray& array) {
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}
} // namespace

QJsonArray FormStore::summaries(qint64 ownerId) const {
    QSqlQuery query(m_db.connection());
    query.setForwardOnly(true);
    // The count is a subquery, so a form without responses is still listed, with 0. Ids are
    // random, so the order comes from rowid instead.
    query.prepare(QStringLiteral(
        "SELECT id, title, (SELECT COUNT(*) FROM responses WHERE responses.form_id = forms.id),"
        " published FROM forms WHERE user_id = ? ORDER BY rowid DESC"));
    query.addBindValue(ownerId);
    QJsonArray list;
    // A failed query looks the same to the caller as an account with no forms.
    if (!query.exec())
        return list;
    while (query.next()) {
        QJsonObject summary;
        summary.insert(QStringLiteral("id"), query.value(0).toString());
        summary.insert(QStringLiteral("title"), query.value(1).toString());
        summary.insert(QStringLiteral("response_count"), query.value(2).toLongLong());
        summary.insert(QStringLiteral("published"), query.value(3).toBool());
        list.append(summary);
    }
    return list;
}

std::optional<FormStore::Form> FormStore::find(qint64 ownerId, const QString& id) const {
    QSqlQuery query(m_db.connection());
    query.prepare(QStringLiteral("SELECT %1 FROM forms WHERE id = ? AND user_id = ?")
                      .arg(QLatin1String(kFormColumns)));
    query.addBindValue(id);
    query.addBindValue(ownerId);
    // A query error also ends as nullopt, indistinguishable from a missing form.
    if (query.exec() && query.next())
        return formFrom(query);
    return std::nullopt;
}

std::optional<FormStore::Form> FormStore::findByShareToken(const QString& shareToken) const {
    if (shareToken.isEmpty())
        return std::nullopt;
    QSqlQuery query(m_db.connection());
    query.prepare(QStringLiteral("SELECT %1 FROM forms WHERE share_token = ?")
                      .arg(QLatin1String(kFormColumns)));
    query.addBindValue(shareToken);
    if (query.exec() && query.next())
        return formFrom(query);
    return std::nullopt;
}

std::optional<FormStore::Form> FormStore::create(qint64 ownerId, const QString& title) {
    Form form;
    form.ownerId = ownerId;
    form.title = title;
    form.revision = 1;
    const QString now = Database::nowText();
    // A clash of 72 random bits is not expected; a few tries make it a non-event.
    for (int attempt = 0; attempt < 5; ++attempt) {
        form.id = Credentials::randomToken(kFormIdBytes);
        QSqlQuery query(m_db.connection());
        // The returned Form is not read back from the table, so these literals must agree with the
        // members' defaults and with the revision of 1 set above.
        query.prepare(QStringLiteral(
            "INSERT INTO forms (id, user_id, title, description, published, share_token, fields,"
            " created_at, updated_at, revision) VALUES (?, ?, ?, '', 0, NULL, '[]', ?, ?, 1)"));
        query.addBindValue(form.id);
        query.addBindValue(ownerId);
        query.addBindValue(title);
        query.addBindValue(now);
        query.addBindValue(now);
        // Any failure uses up a try, not just an id clash; after five the caller gets nullopt.
        if (query.exec())
            return form;
    }
    return std::nullopt;
}

// Content is not compared here: saving an unchanged form still moves its revision on, so a caller
// wanting to avoid that asks sameContent first.
FormStore::SaveOutcome FormStore::save(Form& form) {
    // The revision condition makes the check and the write one statement, so two writers that
    // read the same revision (two services on one file) cannot both store.
    QSqlQuery query(m_db.connection());
    // If two callers both read revision 7, the first update stores 8; the second still looks for
    // 7, matches no row and comes back Stale.
    query.prepare(QStringLiteral(
        "UPDATE forms SET title = ?, description = ?, published = ?, share_token = ?,"
        " fields = ?, updated_at = ?, revision = revision + 1"
        " WHERE id = ? AND user_id = ? AND revision = ?"));
    query.addBindValue(form.title);
    query.addBindValue(form.description);
    query.addBindValue(form.published ? 1 : 0);
    // A null QVariant binds as SQL NULL, which formFrom turns back into an empty token.
    query.addBindValue(form.shareToken.isEmpty() ? QVariant() : QVariant(form.shareToken));
    query.addBindValue(QString::fromUtf8(compact(form.fields)));
    query.addBindValue(Database::nowText());
    query.addBindValue(form.id);
    query.addBindValue(form.ownerId);
    query.addBindValue(form.revision);
    if (!query.exec())
        return SaveOutcome::Failed;
    // No row matched: the revision moved on, the form is gone, or it belongs to another account.
    // These are not told apart.
    if (query.numRowsAffected() != 1)
        return SaveOutcome::Stale;
    // Follows the increment done in SQL, so the same Form can be saved again without a new read.
    // On Stale or Failed it keeps the old number.
    ++form.revision;
    return SaveOutcome::Saved;
}

bool FormStore::remove(qint64 ownerId, const QString& id) {
    // The responses go with the form: the schema deletes them in cascade.
    QSqlQuery query(m_db.connection());
    query.prepare(QStringLiteral("DELETE FROM forms WHERE id = ? AND user_id = ?"));
    query.addBindValue(id);
    query.addBindValue(ownerId);
    // False covers both a failed statement and a form this account does not have.
    return query.exec() && query.numRowsAffected() == 1;
}

// The time is stored as given, and responsesJson later splices it unescaped between quotes, so it
// must hold no quote or backslash.
bool FormStore::addResponse(const QString& formId, const QJsonObject& answers, const QString& at) {
    QSqlQuery query(m_db.connection());
    query.prepare(QStringLiteral("INSERT INTO responses (form_id, at, answers) VALUES (?, ?, ?)"));
    query.addBindValue(formId);
    query.addBindValue(at);
    query.addBindValue(QString::fromUtf8(QJsonDocument(answers).toJson(QJsonDocument::Compact)));
    return query.exec();
}

QByteArray FormStore::responsesJson(const QString& formId) const {
    // Each row comes back as one ready JSON object, as a blob so that its UTF-8 bytes are not
    // converted on the way. "at" is written by the service in ISO 8601 and the id is a number,
    // so neither needs escaping; the answers are stored as the JSON text they are served as.
    QSqlQuery query(m_db.connection());
    query.setForwardOnly(true);
    // A row with id 3 and answers {"q":"x"} becomes {"id":"3","at":"...","answers":{"q":"x"}}: the
    // id turns into a string, while the answers stay a nested object.
    query.prepare(QStringLiteral(
        "SELECT CAST('{\"id\":\"' || id || '\",\"at\":\"' || at || '\",\"answers\":' || answers"
        " || '}' AS BLOB) FROM responses WHERE form_id = ? ORDER BY id"));
    query.addBindValue(formId);
    // Empty bytes mean failure; a form without responses gives {"responses":[]} instead.
    if (!query.exec())
        return QByteArray();
    QByteArray out("{\"responses\":[");
    bool first = true;
    while (query.next()) {
        if (!first)
            out += ',';
        first = false;
        out += query.value(0).toByteArray();
    }
    out += "]}";
    return out;
}

QJsonObject FormStore::record(const Form& form) {
    QJsonObject object;
    object.insert(QStringLiteral("id"), form.id);
    object.insert(QStringLiteral("title"), form.title);
    object.insert(QStringLiteral("description"), form.description);
    object.insert(QStringLiteral("published"), form.published);
    object.insert(QStringLiteral("token"), form.shareToken);
    object.insert(QStringLiteral("fields"), form.fields);
    // Sent as a string, "7" rather than 7.
    object.insert(QStringLiteral("revision"), revisionText(form));
    return object;
}

QString FormStore::revisionText(const Form& form) {
    return QString::number(form.revision);
}

// Neither id nor ownerId is compared, so this is meant for two states of one form.
bool FormStore::sameContent(const Form& a, const Form& b) {
    // Questions compare as the text they are stored as.
    return a.title == b.title && a.description == b.description && a.published == b.published &&
           a.shareToken == b.shareToken && compact(a.fields) == compact(b.fields);
}

QString FormStore::newShareToken() {
    return Credentials::randomToken(kShareTokenBytes);
}
