#pragma once

#include <QSqlDatabase>
#include <QString>

// The one SQLite data file behind the service: opens it and keeps its schema current.
class Database {
public:
    Database();
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Opens (creating when needed) the file and its tables. On failure sets error.
    bool open(const QString& path, QString* error);
    QSqlDatabase connection() const;

    // A named value kept in the file (e.g. whether the demo data was added).
    QString meta(const QString& key) const;
    bool setMeta(const QString& key, const QString& value);

    // The current time as the service writes it: ISO 8601 UTC, e.g. "2026-12-13T10:04:05Z".
    static QString nowText();

private:
    QString m_name;
};
