#include "modalanswers.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// Answers wait in line; each is given the next modal widget that was not answered before.
struct ModalQueue {
    QList<std::function<void(QWidget*)>> answers;
    QPointer<QWidget> lastAnswered;
    QTimer poll;
    QElapsedTimer waiting;

    ModalQueue() {
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, &poll, [this] { tick(); });
    }
    void tick() {
        QWidget* modal = QApplication::activeModalWidget();
        const bool fresh = modal && !(modal == lastAnswered && modal->isVisible());
        if (!fresh) {
            if (waiting.elapsed() > 10000) {
                qWarning("no modal widget showed up for a waiting answer");
                answers.clear();
                poll.stop();
            }
            return;
        }
        const auto answer = answers.takeFirst();
        lastAnswered = modal;
        if (answers.isEmpty())
            poll.stop();
        waiting.restart();
        answer(modal);
    }
};

ModalQueue& modalQueue() {
    static ModalQueue* queue = new ModalQueue;
    return *queue;
}

} // namespace

void whenModal(const std::function<void(QWidget*)>& answer) {
    ModalQueue& queue = modalQueue();
    queue.answers.append(answer);
    if (!queue.poll.isActive()) {
        queue.waiting.restart();
        queue.poll.start();
    }
}

bool modalAnswersPending() {
    return !modalQueue().answers.isEmpty();
}
