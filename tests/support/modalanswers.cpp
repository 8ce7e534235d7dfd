#include "modalanswers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QTest>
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

void pressIn(QWidget* modal, const char* name) {
    if (auto* button = modal->findChild<QAbstractButton*>(QLatin1String(name))) {
        button->click();
        return;
    }
    const QByteArray what = QByteArray("no ") + name + " in the modal " +
                            modal->metaObject()->className() + " “" +
                            modal->windowTitle().toUtf8() + "”";
    modal->close();
    QTest::qFail(what.constData(), __FILE__, __LINE__);
}

// A modal window that shows up with no answer waiting for it would block its test until the
// program's time is up: after a short while it fails the test and is closed, so the program goes
// on. Watched in every program that answers modals this way.
namespace {

// Long enough for a modal the program closes by itself (a sign-in that is under way), far below
// the program's time limit.
constexpr qint64 kUnansweredMs = 5000;

void watchModals() {
    auto* watchdog = new QTimer(QCoreApplication::instance());
    auto* since = new QElapsedTimer;
    auto* seen = new QPointer<QWidget>;
    QObject::connect(watchdog, &QTimer::timeout, watchdog, [since, seen] {
        QWidget* modal = QApplication::activeModalWidget();
        // One answered stays up while its answer works.
        if (!modal || modalAnswersPending() || modal == modalQueue().lastAnswered) {
            *seen = nullptr;
            return;
        }
        if (modal != *seen) {
            *seen = modal;
            since->restart();
        } else if (since->elapsed() > kUnansweredMs) {
            const QByteArray what = QByteArray("a modal ") + modal->metaObject()->className() +
                                    " that nobody answered was closed";
            *seen = nullptr;
            modal->close();
            QTest::qFail(what.constData(), __FILE__, __LINE__);
        }
    });
    QObject::connect(watchdog, &QObject::destroyed, [since, seen] {
        delete since;
        delete seen;
    });
    watchdog->start(100);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchModals)
