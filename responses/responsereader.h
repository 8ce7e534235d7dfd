#pragma once

#include <QCborArray>
#include <QCborMap>
#include <QCborValue>
#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QString>

#include <vector>

// Reads response records one at a time and pairs each response's answers with the questions.
//
// A form can have a hundred thousand responses, so a response is read by walking its "answers"
// object once instead of looking every question up in it, and answers stay in the reply's own
// storage (QCborArray shares the parsed JSON): nothing is copied or turned into text until asked.
class ResponseReader {
public:
    ResponseReader(const QJsonArray& questions, const QJsonArray& responses);

    qsizetype rowCount() const { return rows.size(); }
    qsizetype questionCount() const { return qsizetype(slotOfQuestion.size()); }

    // Makes response index (0 ≤ index < rowCount()) the current one.
    void read(qsizetype index);
    // Of the current response: its "at", and its answer to question (question order), Undefined
    // when it has none.
    QCborValue at() const;
    QCborValue answer(qsizetype question) const;

private:
    int findSlot(const QCborValue& key) const;

    QCborArray rows;
    QList<QCborValue> slotIds;       // distinct question ids
    QHash<QString, int> slotOfId;    // id → slot, for forms with many questions
    std::vector<int> slotOfQuestion; // question index → slot (ids need not be unique)
    std::vector<int> nextSlot;       // learned key order: the slot that followed each slot

    QCborMap response;
    QCborMap answers;
    // Where in answers each slot's answer is; valid when its stamp is the current one.
    std::vector<qsizetype> position;
    std::vector<quint64> stampOfSlot;
    quint64 stamp = 0;
};
