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

QString TokenStore::load(bool* kept) {
    if (kept)
        *kept = true;
    // The secret must not stay in the clear, whatever the store holds.
    QSettings settings(kSettingsOrg, kSettingsApp);
    const QString leftInFile = settings.value(kTokenKey).toString();
    settings.remove(kTokenKey);
    settings.sync();

    QKeychain::ReadPasswordJob read(serviceName);
    const QString stored = run(read) == QKeychain::NoError ? read.textData() : QString();
    if (!stored.isEmpty()) {
        inStore = true;
        return stored;
    }
    if (!leftInFile.isEmpty() && !save(leftInFile) && kept)
        *kept = false;
    return leftInFile;
}

bool TokenStore::save(const QString& token) {
    QKeychain::WritePasswordJob write(serviceName);
    write.setTextData(token);
    const bool saved = run(write) == QKeychain::NoError;
    inStore = inStore || saved;
    return saved;
}

bool TokenStore::remove() {
    QSettings(kSettingsOrg, kSettingsApp).remove(kTokenKey);
    QKeychain::DeletePasswordJob erase(serviceName);
    const QKeychain::Error error = run(erase);
    // Without a secret store there is nothing it could still hold; a store that doesn't answer
    // holds nothing when this run never reached it with the token.
    const bool gone = error == QKeychain::NoError || error == QKeychain::EntryNotFound ||
                      error == QKeychain::NoBackendAvailable || !inStore;
    if (gone)
        inStore = false;
    return gone;
}
