#include "database.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
// These run on each open, so a statement has to be harmless when its table or index exists.
// Changing a column here does nothing to a table already made; a new column also needs a row in
// kAddedColumns.
const char* const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS users ("
    " id INTEGER PRIMARY KEY,"
    " email TEXT NOT NULL UNIQUE,"
    " name TEXT NOT NULL,"
    " password TEXT NOT NULL,"
    " plan_label TEXT NOT NULL,"
    " included INTEGER NOT NULL DEFAULT 0,"
    " created_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS sessions ("
    " token_digest TEXT PRIMARY KEY,"
    " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
    " created_at TEXT NOT NULL)",
    "CREATE TABLE IF NOT EXISTS forms ("
    " id TEXT PRIMARY KEY,"
    " user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,"
    " title TEXT NOT NULL,"
    " description TEXT NOT NULL,"
    " published INTEGER NOT NULL DEFAULT 0,"
    " share_token TEXT UNIQUE,"
    " fields TEXT NOT NULL,"
    " created_at TEXT NOT NULL,"
    " updated_at TEXT NOT NULL,"
    " revision INTEGER NOT NULL DEFAULT 1)",
    "CREATE INDEX IF NOT EXISTS forms_by_user ON forms(user_id)",
    // Answers are kept as the compact JSON text they are served as.
    "CREATE TABLE IF NOT EXISTS responses ("
    " id INTEGER PRIMARY KEY AUTOINCREMENT,"
    " form_id TEXT NOT NULL REFERENCES forms(id) ON DELETE CASCADE,"
    " at TEXT NOT NULL,"
    " answers TEXT NOT NULL)",
    "CREATE INDEX IF NOT EXISTS responses_by_form ON responses(form_id, id)",
    "CREATE TABLE IF NOT EXISTS meta (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
};

// Columns added since a table was first made, for files made before: table, column, definition.
struct AddedColumn {
    const char* table;
    const char* column;
    const char* definition;
};
// SQLite adds a NOT NULL column only with a non-null default, which the existing rows then take:
// old forms start at revision 1.
const AddedColumn kAddedColumns[] = {
    {"forms", "revision", "INTEGER NOT NULL DEFAULT 1"},
};

bool hasColumn(QSqlQuery& query, const char* table, const char* column) {
    if (!query.exec(QStringLiteral("PRAGMA table_info(%1)").arg(QLatin1String(table))))
        return false;
    while (query.next()) {
        // table_info gives one row per column, with the column's name at index 1.
        if (query.value(1).toString() == QLatin1String(column))
            return true;
    }
    return false;
}

// Each Database needs its own name, because adding a connection under a name in use replaces the
// earlier one.
QString nextConnectionName() {
    static int counter = 0;
    return QStringLiteral("vellora-devservice-%1").arg(++counter);
}
} // namespace

Database::Database() : m_name(nextConnectionName()) {}

Database::~Database() {
    {
        // The inner scope destroys this handle before removeDatabase, which Qt requires. Passing
        // false avoids opening the connection just to close it; it is invalid when open never got
        // as far as adding it.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        if (db.isValid())
            db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

bool Database::open(const QString& path, QString* error) {
    const QFileInfo info(path);
    if (!QDir().mkpath(info.absolutePath())) {
        *error = QStringLiteral("Cannot create the folder %1.").arg(info.absolutePath());
        return false;
    }
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(info.absoluteFilePath());
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
        *error = QStringLiteral("Cannot open %1: %2").arg(path, db.lastError().text());
        return false;
    }
    QSqlQuery query(db);
    // SQLite applies foreign_keys per connection, so without it here the ON DELETE CASCADE clauses
    // would do nothing.
    for (const char* pragma :
         {"PRAGMA foreign_keys = ON", "PRAGMA journal_mode = WAL", "PRAGMA synchronous = NORMAL"}) {
        if (!query.exec(QLatin1String(pragma))) {
            *error = QStringLiteral("Cannot set up %1: %2").arg(path, query.lastError().text());
            return false;
        }
    }
    for (const char* statement : kSchema) {
        if (!query.exec(QLatin1String(statement))) {
            *error = QStringLiteral("Cannot create the tables in %1: %2")
                         .arg(path, query.lastError().text());
            return false;
        }
    }
    // Runs after the schema, so the tables exist; a new file already has the columns and skips the
    // ALTER.
    for (const AddedColumn& added : kAddedColumns) {
        if (hasColumn(query, added.table, added.column))
            continue;
        if (!query.exec(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                            .arg(QLatin1String(added.table), QLatin1String(added.column),
                                 QLatin1String(added.definition)))) {
            *error = QStringLiteral("Cannot update the tables in %1: %2")
                         .arg(path, query.lastError().text());
            return false;
        }
    }
    return true;
}

QSqlDatabase Database::connection() const {
    return QSqlDatabase::database(m_name, false);
}

// A missing key and a failed query both give a null string.
QString Database::meta(const QString& key) const {
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("SELECT value FROM meta WHERE key = ?"));
    query.addBindValue(key);
    if (query.exec() && query.next())
        return query.value(0).toString();
    return QString();
}

bool Database::setMeta(const QString& key, const QString& value) {
    QSqlQuery query(connection());
    query.prepare(QStringLiteral("INSERT OR REPLACE INTO meta (key, value) VALUES (?, ?)"));
    query.addBindValue(key);
    query.addBindValue(value);
    return query.exec();
}

QString Database::nowText() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
}
