#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QString>
#include <QStringList>

// One form's unsaved edits as kept on this computer.
struct Draft {
    QString formId;
    QDateTime takenAt; // UTC
    QString title;
    QString description;
    QJsonArray fields; // question records as the editor reads them
    // Digest (recordDigest) of the service's record the edits were made on.
    QByteArray baseDigest;
};

// The drafts of one account on one service: a file per form under the user's application data
// folder, readable by the user alone. File and folder names are digests, so neither a form id nor
// an account name from the service can steer where a file goes. Holds no sign-in secret.
class DraftStore {
public:
    DraftStore(const QString& service, const QString& account);

    struct Read {
        enum class Outcome { None, Found, Damaged };
        Outcome outcome = Outcome::None;
        Draft draft;
        // Damaged: where the unreadable file was set aside; empty when it could not be moved.
        QString setAsidePath;
    };

    // The form's draft. A file that cannot be read is renamed to "<name>.damaged" (never deleted).
    Read read(const QString& formId) const;
    // False with errorString() set when the file could not be written.
    bool write(const Draft& draft);
    bool remove(const QString& formId) const;
    // Removes the drafts of forms other than formIds; set-aside files stay.
    void keepOnly(const QStringList& formIds) const;

    QString pathFor(const QString& formId) const;
    QString folder() const { return accountFolder; }
    QString errorString() const { return error; }

    // A digest of a form's content, to tell whether the service's record changed since.
    static QByteArray recordDigest(const QString& title, const QString& description,
                                   const QJsonArray& fields);
    // Where every account's drafts live.
    static QString rootFolder();

    static constexpr int kFormat = 1;

private:
    QString service;
    QString account;
    QString accountFolder;
    QString error;
};
