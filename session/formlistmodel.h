#pragma once

#include <QAbstractListModel>
#include <QJsonArray>
#include <QString>
#include <QStringList>

#include <vector>

// The account's forms as the list last loaded them: each row's title, response count and, where
// the service said, whether it is published. Its display text is the title over the count line;
// screen readers hear the status too.
class FormListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role {
        IdRole = Qt::UserRole,
        ResponseCountRole,
        TitleRole,
        // true (live), false (draft), or no value where the list did not say.
        PublishedRole,
        // The forms whose saves wait for the service: true on their rows.
        WaitingRole,
    };

    explicit FormListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The list reply's "forms" array replaces the rows. A form the reply says nothing about as to
    // publishing keeps the state known of it.
    void setForms(const QJsonArray& forms);
    void clear();

    // A form record the service answered with (one just made, or just saved): a new form's row
    // comes first, as the list shows the newest first; a listed form's row takes its title.
    void takeRecord(const QJsonObject& record);
    // The form is gone: so is its row.
    void removeForm(const QString& id);

    // The row of form id; -1 when id is empty or not listed.
    int rowOf(const QString& id) const;
    QString idAt(int row) const;
    QString titleAt(int row) const;
    // The form's response count as listed; 0 when it isn't listed.
    qint64 responseCount(const QString& id) const;
    // Responses fetched since the list loaded: the row's count follows them.
    void setResponseCount(const QString& id, qint64 count);
    // The form was opened, published or unpublished since the list loaded: its row follows.
    void setPublished(const QString& id, bool published);

    // The forms whose saves wait for the service: their rows say so.
    void setWaiting(const QStringList& ids);

    // The count line of a row ("3 responses").
    static QString countLine(qint64 count);
    // A count as tr()'s plural number (an int; a count beyond it shows as the largest int).
    static int pluralCount(qint64 count);

private:
    struct Row {
        QString id;
        QString title;
        qint64 responses = 0;
        int published = -1; // -1: not said
    };
    std::vector<Row> rows;
    QStringList waiting;
};
