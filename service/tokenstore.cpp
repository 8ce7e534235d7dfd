#include "service/tokenstore.h"

#include "service/settingsstore.h"

#include <QEventLoop>
#include <QSettings>
#include <qt6keychain/keychain.h>

namespace {

const QString kTokenKey = QStringLiteral("token");

// Runs a keychain job to completion and gives its result.
QKeychain::Error run(QKeychain::Job& job) {
    job.setAutoDelete(false);
    job.setKey(kTokenKey);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
    return job.error();
}

} // namespace

QString TokenStore::load() {
    QKeychain::ReadPasswordJob read(serviceName);
    QString token = run(read) == QKeychain::NoError ? read.textData() : QString();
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
    return run(write) == QKeychain::NoError;
}

bool TokenStore::remove() {
    QSettings(kSettingsOrg, kSettingsApp).remove(kTokenKey);
    QKeychain::DeletePasswordJob erase(serviceName);
    const QKeychain::Error error = run(erase);
    // Without a secret store there is nothing it could still hold.
    return error == QKeychain::NoError || error == QKeychain::EntryNotFound ||
           error == QKeychain::NoBackendAvailable;
}
