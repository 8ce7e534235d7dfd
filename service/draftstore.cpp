/*
 * Stores unsaved form edits as JSON files, one per form, in a folder per service and account.
 * write puts the format, service, account and form id into the file, and read accepts a file only
 * when all four match what it expects; a file that fails is moved aside and reported as damaged.
 * The path is worked out afresh from the form id on each call, so nothing has to be indexed or
 * remembered between calls.
 */
#include "service/draftstore.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>

#include <optional>

namespace {

const QLatin1String kSuffix(".json");
// Added after ".json", so the "*.json" pattern in keepOnly does not match set-aside files.
const QLatin1String kDamagedSuffix(".damaged");
// Far beyond any form the editor can hold; a larger file is not read into memory.
constexpr qint64 kMaxFileSize = 256 * 1024 * 1024;

QString hexDigest(const QString& text) {
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// The folder for drafts, created owner-only (also when it was there before with wider rights).
bool makePrivateFolder(const QString& path) {
    if (!QDir().mkpath(path))
        return false;
    return QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The draft in object, or nothing when it is not one this version wrote for that form.
std::optional<Draft> draftFrom(const QJsonObject& object, const QString& service,
                               const QString& account, const QString& formId) {
    const auto text = [&object](const char* key) { return object.value(QLatin1String(key)); };
    // A missing format becomes -1 and fails against kFormat. The types of title, description,
    // fields and base are checked because toString and toArray turn a wrong type into an empty
    // value, and a broken file would then pass for a form the user had emptied.
    if (text("format").toInt(-1) != DraftStore::kFormat || text("service") != service ||
        text("account") != account || text("form") != formId || !text("title").isString() ||
        !text("description").isString() || !text("fields").isArray() || !text("base").isString())
        return std::nullopt;
    Draft draft;
    draft.formId = formId;
    draft.takenAt = QDateTime::fromString(text("taken").toString(), Qt::ISODateWithMs);
    // A missing or malformed time parses to an invalid QDateTime, so the draft is refused as a
    // whole.
    if (!draft.takenAt.isValid())
        return std::nullopt;
    draft.takenAt = draft.takenAt.toUTC();
    draft.title = text("title").toString();
    draft.description = text("description").toString();
    draft.fields = text("fields").toArray();
    for (const QJsonValue& field : std::as_const(draft.fields)) {
        if (!field.isObject())
            return std::nullopt;
    }
    draft.baseDigest = text("base").toString().toLatin1();
    return draft;
}

// Moves an unreadable file out of the way under a name nothing else uses; empty on failure.
QString setAside(const QString& path) {
    // For "x.json" this tries "x.json.damaged", then "x.json.2.damaged" and so on up to
    // "x.json.999.damaged". QFile::rename does not overwrite, so if that last name is taken too
    // the rename fails and the result is empty.
    QString target = path + kDamagedSuffix;
    for (int n = 2; QFileInfo::exists(target) && n < 1000; ++n)
        target = QStringLiteral("%1.%2%3").arg(path, QString::number(n), kDamagedSuffix);
    return QFile::rename(path, target) ? target : QString();
}

} // namespace

// The newline keeps the two parts apart in the digest: without it "ab" with "c" and "a" with "bc"
// would share a folder.
DraftStore::DraftStore(const QString& service, const QString& account)
    : service(service), account(account),
      accountFolder(rootFolder() + QLatin1Char('/') +
                    hexDigest(service + QLatin1Char('\n') + account)) {}

QString DraftStore::rootFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/drafts");
}

QString DraftStore::pathFor(const QString& formId) const {
    return accountFolder + QLatin1Char('/') + hexDigest(formId) + kSuffix;
}

// QJsonObject keeps its keys sorted, so equal content gives equal bytes and the same digest. The
// order of the fields array does count: moving a question changes the digest.
QByteArray DraftStore::recordDigest(const QString& title, const QString& description,
                                    const QJsonArray& fields) {
    const QJsonObject record{{QStringLiteral("title"), title},
                             {QStringLiteral("description"), description},
                             {QStringLiteral("fields"), fields}};
    return QCryptographicHash::hash(QJsonDocument(record).toJson(QJsonDocument::Compact),
                                    QCryptographicHash::Sha256)
        .toHex();
}

DraftStore::Read DraftStore::read(const QString& formId) const {
    Read result;
    const QString path = pathFor(formId);
    QFile file(path);
    if (!file.exists())
        return result;
    std::optional<Draft> draft;
    // A file that is too large or cannot be opened leaves draft empty and ends up as Damaged
    // below, just like one with bad JSON.
    if (file.size() <= kMaxFileSize && file.open(QIODevice::ReadOnly)) {
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
        // Closed before setAside may rename it, since some platforms refuse to rename an open
        // file.
        file.close();
        if (document.isObject())
            draft = draftFrom(document.object(), service, account, formId);
    }
    if (draft) {
        result.outcome = Read::Outcome::Found;
        result.draft = *draft;
        return result;
    }
    result.outcome = Read::Outcome::Damaged;
    result.setAsidePath = setAside(path);
    return result;
}

bool DraftStore::write(const Draft& draft) {
    error.clear();
    if (!makePrivateFolder(rootFolder()) || !makePrivateFolder(accountFolder)) {
        error = QCoreApplication::translate("DraftStore", "Couldn't create the folder %1.")
                    .arg(accountFolder);
        return false;
    }
    const QJsonObject object{
        {QStringLiteral("format"), kFormat},
        {QStringLiteral("service"), service},
        {QStringLiteral("account"), account},
        {QStringLiteral("form"), draft.formId},
        {QStringLiteral("taken"), draft.takenAt.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("base"), QString::fromLatin1(draft.baseDigest)},
        {QStringLiteral("title"), draft.title},
        {QStringLiteral("description"), draft.description},
        {QStringLiteral("fields"), draft.fields}};
    // QSaveFile writes to a temporary file and replaces the real one on commit, so a failure at
    // any step leaves the previous draft as it was.
    QSaveFile file(pathFor(draft.formId));
    // Owner-only before a byte is written, so the edits are never readable by others.
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(QJsonDocument(object).toJson(QJsonDocument::Compact)) < 0 || !file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

// A draft that does not exist counts as removed.
bool DraftStore::remove(const QString& formId) const {
    QFile file(pathFor(formId));
    return !file.exists() || file.remove();
}

// A digest cannot be turned back into a form id, so the ids are turned into file names and those
// are compared. An empty list removes every draft of the account.
void DraftStore::keepOnly(const QStringList& formIds) const {
    QSet<QString> kept;
    for (const QString& id : formIds)
        kept.insert(hexDigest(id) + kSuffix);
    const QStringList names =
        QDir(accountFolder).entryList({QStringLiteral("*") + kSuffix}, QDir::Files);
    for (const QString& name : names) {
        if (!kept.contains(name))
            QFile::remove(accountFolder + QLatin1Char('/') + name);
    }
}
