#pragma once

#include "accounts.h"
#include "formsendpoints.h"
#include "formstore.h"
#include "httptypes.h"
#include "publicendpoints.h"

#include <QString>

class Database;

// Routes every request to its endpoint and checks the bearer token where one is needed.
class ServiceApi {
public:
    ServiceApi(Database& database, const QString& latestVersion);

    HttpReply handle(const HttpCall& call);

private:
    HttpReply handleApi(const HttpCall& call);
    HttpReply signIn(const QByteArray& body);
    HttpReply me(const Accounts::Account& account);
    HttpReply updates(const HttpCall& call);
    HttpReply download(const QString& appId);

    Accounts m_accounts;
    FormStore m_store;
    FormsEndpoints m_forms;
    PublicEndpoints m_public;
    QString m_latestVersion;
};
