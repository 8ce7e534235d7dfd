#pragma once

#include <QCborArray>
#include <QCborValue>
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QString>

#include <vector>

// Reads response records row by row and pairs each response's answers with the questions.
//
// A form can have a hundred thousand responses, so rows are read by walking each "answers"
// object once instead of looking every question up in it, and answers stay in the reply's own
// storage (QCborArray shares the parsed JSON; nothing is copied or turned into text here).
class ResponseReader {
public:
    ResponseReader(const QJsonArray& questions, const QJsonArray& responses);

    qsizetype rowCount() const { return rows.size(); }
    qsizetype questionCount() const { return slotOfQuestion.size(); }

    // One response: its "at" and, per question in question order, the answer (Undefined when
    // the response has none).
    struct Row {
        QCborValue at;
        std::vector<QCborValue> answers;
    };
    // Fills row with response index (0 ≤ index < rowCount()).
    void read(qsizetype index, Row& row) const;

private:
    int findSlot(const QCborValue& key) const;

    QCborArray rows;
    QList<QCborValue> slotIds;         // distinct question ids
    QHash<QString, int> slotOfId;      // id → slot, for forms with many questions
    std::vector<int> slotOfQuestion;   // question index → slot (ids need not be unique)
    bool sharedIds = false;            // some questions share an id
    mutable std::vector<int> nextSlot; // learned key order: the slot that followed each slot
    mutable std::vector<QCborValue> slotValues; // per slot, when ids are shared
};
