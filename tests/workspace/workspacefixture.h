#pragma once

#include "modalanswers.h"

#include "editortesting.h"

#include "support/fakeserver.h"
#include "workspace/mainwindow.h"

#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>

// A small forms service on the scriptable peer: forms kept in memory, answered the way the real
// service answers. Routes set with server.on(...) take precedence, so a test scripts failures on
// top of it.
class FormsPeer {
public:
    FormsPeer();

    // Adds a form; fields and published as given, token "tok-<id>".
    void addForm(const QString& id, const QString& title, int responseCount = 0,
                 const QJsonArray& fields = {}, bool published = false,
                 const QString& description = QString());
    QJsonObject form(const QString& id) const;
    // The form changed elsewhere: the members given replace the record's.
    void changeForm(const QString& id, const QJsonObject& members);
    // New responses arrived elsewhere.
    void setResponseCount(const QString& id, int count) { counts.insert(id, count); }
    bool hasForm(const QString& id) const;

    // What the in-memory service answers, for routes that should fall back to it.
    FakeServer::Reply serve(const FakeServer::Request& request);

    FakeServer server;
    // Like the service: records carry a "revision", and a save whose If-Match names another one
    // gets 412 with the current record. Off: a service that keeps no revisions.
    bool keepsRevisions = true;
    // The token a successful sign-in hands out.
    QString signInToken = QStringLiteral("fresh-token");

private:
    QList<QString> order;
    QHash<QString, QJsonObject> forms;
    QJsonObject withRevision(const QString& id) const;

    QHash<QString, int> counts;
    QHash<QString, int> revisions;
    int created = 0;
};

// Ways a call fails, by name: "no connection" (the peer drops it), "500 with detail" (detail
// "Something broke."), "500" (no body), "garbage body" (200 with HTML), "timeout" (no answer; the
// fixture keeps the transfer timeout short).
FakeServer::Reply failing(const QString& kind);
// The failure kinds every call is tried with.
QStringList failureKinds();

// Index of the editor stack: 0 placeholder, 1 editor.
int editorStackIndex(MainWindow& window);

// Requests of the given method and path, counted.
int countRequests(const FakeServer& server, const QByteArray& method, const QString& path);

// count questions "q1" to "qN", not required, with the options Yes and No: question n of the type
// typeOf(n), labelled label with n for %1.
QJsonArray numberedQuestions(int count, const std::function<QString(int)>& typeOf,
                             const QString& label = QStringLiteral("Question number %1"));

// A window on the peer, shown and exposed.
std::unique_ptr<MainWindow> showWindow();

template <typename T> T* child(QWidget* parent, const char* name) {
    return parent->findChild<T*>(QLatin1String(name));
}

// Clicks the window's push button of that object name.
void click(MainWindow& window, const char* name);
// Clicks row of the form list, as a user picks a form.
void clickRow(MainWindow& window, int row);

// The text of list row i (title, line feed, count line).
QString listText(MainWindow& window, int row);

// What a message box said, and the button it was answered with.
struct SeenBox {
    bool shown = false;
    QString title;
    QString text;
};
// Answers the next modal message box by pressing button; records what it said in seen.
void answerBox(QMessageBox::StandardButton button, SeenBox* seen = nullptr);

// Answers the next modal sign-in dialog: records its message, then signs in (or cancels when
// email is empty).
void answerSignIn(const QString& email, QString* message = nullptr);

// Notches of the wheel over widget, as the mouse sends them (positive: down the page).
void turnWheel(QWidget* widget, int notches);

// One row's widgets by object name.
template <typename T> T* rowChild(MainWindow& window, int row, const char* name) {
    return rowAt(window, row).box->findChild<T*>(QLatin1String(name));
}

// Registers a test object for the shared main.
void registerWorkspaceTest(std::function<QObject*()> make);
#define WORKSPACE_TEST(Class)                                                                      \
    static const bool registered##Class = [] {                                                     \
        registerWorkspaceTest([] { return new Class; });                                           \
        return true;                                                                               \
    }();
