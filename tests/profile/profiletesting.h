#pragma once

#include "fakeserver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QList>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWidget>

// Catches what the client hands to the desktop's browser, so no real browser is ever started.
class BrowserCatcher : public QObject {
    Q_OBJECT
public:
    BrowserCatcher() {
        QDesktopServices::setUrlHandler(QStringLiteral("http"), this, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open");
    }
    ~BrowserCatcher() override {
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    QList<QUrl> opened;

public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// Answers every message box as soon as it is the active modal widget, and records what it said.
class BoxAnswerer : public QObject {
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QWidget* parent = nullptr;
    };

    explicit BoxAnswerer(QMessageBox::StandardButton answer = QMessageBox::Ok) : answer(answer) {
        qApp->installEventFilter(this);
    }

    QMessageBox::StandardButton answer;
    QList<Seen> seen;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched))
            QTimer::singleShot(0, this, [this] { answerActive(); });
        return false;
    }

private:
    void answerActive() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen.append({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                     box->parentWidget()});
        if (QAbstractButton* button = box->button(answer))
            button->click();
        else
            box->reject();
    }
};

// Sends a request of the test's own to server and waits for its answer: whatever the client sent
// before has arrived by then, so what has not arrived was never sent. False when no answer came.
inline bool settle(FakeServer& server) {
    server.on("GET", QStringLiteral("/marker"), FakeServer::Reply::json("{}"));
    QNetworkAccessManager manager;
    QNetworkReply* marker = manager.get(QNetworkRequest(QUrl(server.url() + "/marker")));
    return QTest::qWaitFor([marker] { return marker->isFinished(); });
}
