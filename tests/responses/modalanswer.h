#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <utility>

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
