#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

// Checks a submission from the public fill page against the form's questions.
namespace AnswerCheck {

struct Problem {
    QString detail; // for a person, naming the question
    QString field;  // the question id it concerns
};

// On success returns true and sets stored to the answers to keep: one member per answered
// question, in question order, numbers and ratings as JSON numbers and checkbox answers as one
// text joined by ", ". Otherwise returns false and describes the first problem.
bool check(const QJsonArray& questions, const QJsonValue& answers, QJsonObject* stored,
           Problem* problem);

} // namespace AnswerCheck
