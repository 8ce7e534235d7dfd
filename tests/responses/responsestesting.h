#pragma once

#include "responses/responsesreply.h"
#include "responses/responsetable.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

// A JSON array written as text in a test.
inline QJsonArray jsonArray(const char* text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray(text), &error);
    if (!document.isArray())
        qFatal("bad JSON array in test: %s", qPrintable(error.errorString()));
    return document.array();
}

// The table showResponses builds from a reply that carries these response records.
inline ResponseTable tableOf(const QJsonArray& questions, const QJsonArray& responses) {
    const QByteArray reply =
        QJsonDocument(QJsonObject{{"responses", responses}}).toJson(QJsonDocument::Compact);
    std::optional<ResponseTable> table = readResponsesReply(reply, questions);
    if (!table)
        qFatal("the reply reader refused a reply written by QJsonDocument");
    return std::move(*table);
}

// While it lives, answers the next modal widget of type T to show up (a message box, the sign-in
// dialog, the responses window) with answer. answered() tells whether one did.
template <typename T> class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(T*)> answer) : answer(std::move(answer)) {
        QObject::connect(&poll, &QTimer::timeout, &poll, [this] {
            T* modal = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!modal || !modal->isVisible())
                return;
            poll.stop();
            done = true;
            this->answer(modal);
        });
        poll.start(5);
    }
    bool answered() const { return done; }

private:
    std::function<void(T*)> answer;
    QTimer poll;
    bool done = false;
};
