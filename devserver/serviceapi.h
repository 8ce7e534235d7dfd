#pragma once

#include "accounts.h"
#include "formsendpoints.h"
#include "formstore.h"
#include "httptypes.h"
#include "publicendpoints.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <vector>

class Database;

// Routes every request to its endpoint and checks the bearer token where one is needed.
class ServiceApi {
public:
    ServiceApi(Database& database, const QString& latestVersion);

    HttpReply handle(const HttpCall& call);

private:
    // account is null on routes that anyone may use.
    using Handler =
        std::function<HttpReply(const HttpCall& call, const Accounts::Account* account)>;
    // One method on one path pattern. A null pattern entry stands for any one non-empty
    // segment. The table both dispatches and lists a path's methods for a 405's Allow.
    struct Route {
        std::vector<const char*> pattern;
        QByteArray method;
        bool needsAccount;
        Handler handler;
    };

    std::vector<Route> routes();
    HttpReply signIn(const QByteArray& body);
    HttpReply me(const Accounts::Account& account);
    HttpReply updates(const HttpCall& call);
    HttpReply download(const QString& appId);

    Accounts m_accounts;
    FormStore m_store;
    FormsEndpoints m_forms;
    PublicEndpoints m_public;
    QString m_latestVersion;
    const std::vector<Route> m_routes;
};
