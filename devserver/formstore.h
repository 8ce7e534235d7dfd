#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

class Database;

// Forms and their responses, each form belonging to one account.
class FormStore {
public:
    struct Form {
        QString id;
        qint64 ownerId = 0;
        QString title;
        QString description;
        bool published = false;
        QString shareToken; // empty until first published
        QJsonArray fields;
        // Moves on with every stored change of the members above, and only then.
        qint64 revision = 0;
    };

    enum class SaveOutcome {
        Saved,
        Stale, // the form changed or went since it was read: nothing was written
        Failed,
    };

    explicit FormStore(Database& database) : m_db(database) {}

    // The account's forms, newest first: {"id", "title", "response_count"}.
    QJsonArray summaries(qint64 ownerId) const;
    // A form of this account; another account's form is not found.
    std::optional<Form> find(qint64 ownerId, const QString& id) const;
    std::optional<Form> findByShareToken(const QString& shareToken) const;

    std::optional<Form> create(qint64 ownerId, const QString& title);
    // Writes title, description, published, share token and fields of an existing form and
    // moves its revision on, in one step that happens only while the stored revision is still
    // form.revision (the one it was read with). When saved, form.revision is the new one.
    SaveOutcome save(Form& form);
    // Removes the form and its responses.
    bool remove(qint64 ownerId, const QString& id);

    // Stores one submission; answers are kept as compact JSON text.
    bool addResponse(const QString& formId, const QJsonObject& answers, const QString& at);
    // {"responses": [{"id", "at", "answers"}]} in submission order, spliced from the stored
    // texts rather than rebuilt. Empty when the store cannot be read.
    QByteArray responsesJson(const QString& formId) const;

    // The form record the client reads.
    static QJsonObject record(const Form& form);
    // The revision as records carry it.
    static QString revisionText(const Form& form);
    // Whether a and b hold the same stored content (revision aside).
    static bool sameContent(const Form& a, const Form& b);
    // A new random share token.
    static QString newShareToken();

private:
    Database& m_db;
};
