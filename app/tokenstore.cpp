#include "app/tokenstore.h"

#include "app/settingsstore.h"

#include <QEventLoop>
#include <QSettings>
#include <qt6keychain/keychain.h>

namespace {

const QString kTokenKey = QStringLiteral("token");

// Runs a keychain job to completion; true when it succeeded.
bool run(QKeychain::Job& job) {
    job.setAutoDelete(false);
    job.setKey(kTokenKey);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error() == QKeychain::NoError;
}

} // namespace

QString TokenStore::load() {
    QKeychain::ReadPasswordJob read(serviceName);
    QString token = run(read) ? read.textData() : QString();
    if (!token.isEmpty())
        return token;

    QSettings settings(kSettingsOrg, kSettingsApp);
    if (!settings.contains(kTokenKey))
        return QString();
    token = settings.value(kTokenKey).toString();
    // The secret must not stay in the clear; without a secret store it is used for this run only.
    settings.remove(kTokenKey);
    if (!token.isEmpty())
        save(token);
    return token;
}

bool TokenStore::save(const QString& token) {
    QKeychain::WritePasswordJob write(serviceName);
    write.setTextData(token);
    return run(write);
}

void TokenStore::remove() {
    QKeychain::DeletePasswordJob erase(serviceName);
    run(erase);
    QSettings settings(kSettingsOrg, kSettingsApp);
    settings.remove(kTokenKey);
}
