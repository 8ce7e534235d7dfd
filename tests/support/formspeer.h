#pragma once

#include "support/fakeserver.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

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
