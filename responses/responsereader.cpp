#include "responses/responsereader.h"

#include <QCborMap>
#include <QJsonObject>
#include <QJsonValue>

namespace {
// Up to this many distinct ids a miss is resolved by comparing keys in place; above it by a hash
// lookup, which has to copy the key out first.
constexpr int kLinearSlots = 16;
} // namespace

ResponseReader::ResponseReader(const QJsonArray& questions, const QJsonArray& responses)
    : rows(QCborArray::fromJsonArray(responses)) {
    slotOfQuestion.reserve(questions.size());
    for (const QJsonValue& question : questions) {
        const QString id = question.toObject().value(QLatin1String("id")).toString();
        auto it = slotOfId.constFind(id);
        if (it == slotOfId.constEnd()) {
            it = slotOfId.insert(id, int(slotIds.size()));
            slotIds.append(QCborValue(id));
        }
        slotOfQuestion.push_back(it.value());
    }
    // Index slotIds.size() stands for "start of the answers object".
    nextSlot.assign(slotIds.size() + 1, -1);
    sharedIds = slotIds.size() < qsizetype(slotOfQuestion.size());
}

int ResponseReader::findSlot(const QCborValue& key) const {
    if (slotIds.size() <= kLinearSlots) {
        for (qsizetype slot = 0; slot < slotIds.size(); ++slot)
            if (key == slotIds.at(slot))
                return int(slot);
        return -1;
    }
    return key.isString() ? slotOfId.value(key.toString(), -1) : -1;
}

void ResponseReader::read(qsizetype index, Row& row) const {
    const QCborMap response = rows.at(index).toMap();
    row.at = response.value(QLatin1String("at"));
    const QCborMap answers = response.value(QLatin1String("answers")).toMap();

    // With distinct ids (the usual case) slots are question indexes: read straight into the row.
    std::vector<QCborValue>& values = sharedIds ? slotValues : row.answers;
    values.resize(slotIds.size());
    for (QCborValue& value : values)
        value = QCborValue(QCborValue::Undefined);

    // Responses of one form mostly carry the same keys in the same order: guess each key from the
    // one before it, and learn the order again on a miss.
    const int slotCount = int(slotIds.size());
    int previous = slotCount;
    for (auto it = answers.constBegin(); it != answers.constEnd(); ++it) {
        const QCborValue key = it.key();
        int slot = nextSlot[previous];
        if (slot < 0 || !(key == slotIds.at(slot))) {
            slot = findSlot(key);
            if (slot < 0)
                continue; // an answer to a question that is not in the form (any more)
            nextSlot[previous] = slot;
        }
        values[slot] = it.value();
        previous = slot;
    }

    if (sharedIds) {
        row.answers.resize(slotOfQuestion.size());
        for (size_t question = 0; question < slotOfQuestion.size(); ++question)
            row.answers[question] = slotValues[slotOfQuestion[question]];
    }
}
