#include "responses/responsereader.h"

#include <QJsonObject>
#include <QJsonValue>

namespace {
// Up to this many distinct ids a miss is resolved by comparing keys in place; above it by a hash
// lookup, which has to copy the key out first.
constexpr int kLinearSlots = 16;
// How many unanswered questions in a row the learned order steps over before looking a key up.
constexpr int kSkips = 2;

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
    position.assign(slotIds.size(), 0);
    stampOfSlot.assign(slotIds.size(), 0);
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

void ResponseReader::read(qsizetype index) {
    response = rows.at(index).toMap();
    answers = response.value(QLatin1String("answers")).toMap();
    ++stamp;

    // Responses of one form mostly carry the same keys in the same order: guess each key from the
    // one before it. A response that skips a question or two still follows the learned order a
    // step or two further on; anything else is looked up and the order learned again.
    const int slotCount = int(slotIds.size());
    int previous = slotCount;
    qsizetype entry = 0;
    const auto end = answers.constEnd();
    for (auto it = answers.constBegin(); it != end; ++it, ++entry) {
        const QCborValue key = it.key();
        int slot = nextSlot[previous];
        bool known = false;
        for (int step = 0; slot >= 0 && step <= kSkips; ++step, slot = nextSlot[slot]) {
            if (key == slotIds.at(slot)) {
                known = true;
                break;
            }
        }
        if (!known) {
            slot = findSlot(key);
            if (slot < 0)
                continue; // an answer to a question that is not in the form (any more)
            nextSlot[previous] = slot;
        }
        position[slot] = entry;
        stampOfSlot[slot] = stamp;
        previous = slot;
    }
}

QCborValue ResponseReader::at() const {
    return response.value(QLatin1String("at"));
}

QCborValue ResponseReader::answer(qsizetype question) const {
    const int slot = slotOfQuestion[size_t(question)];
    if (stampOfSlot[slot] != stamp)
        return QCborValue(QCborValue::Undefined);
    return (answers.constBegin() + position[slot]).value();
}
