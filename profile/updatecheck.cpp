#include "profile/updatecheck.h"

#include "profile/asyncrequest.h"
#include "profile/browserlink.h"
#include "profile/expiredsignin.h"
#include "profile/profilemenu.h"
#include "service/session.h"

#include <QJsonObject>
#include <QMessageBox>
#include <QUrl>

#include <functional>

namespace {

const QString kTitle = QStringLiteral("Tovrane");

// True for a path into the service's own origin: it begins with "/" but not with "//".
bool isServicePath(const QString& url) {
    return url.startsWith(QLatin1Char('/')) && !url.startsWith(QLatin1String("//"));
}

// A 401 goes to the window's sign-in; signed in again, the request is repeated. False when the
// reply is something else to handle (without such a window a 401 is an ordinary failure).
bool tookExpiry(QWidget* window, const ApiResult& reply, const std::function<void()>& repeat) {
    auto* expired = dynamic_cast<ExpiredSignIn*>(window);
    if (!reply.unauthorized() || !expired)
        return false;
    expired->signInAfterExpiry([repeat](bool signedIn) {
        if (signedIn)
            repeat();
    });
    return true;
}

void requestDownload(QWidget* window, const QString& appId) {
    sendToService(
        window, "POST", QStringLiteral("/api/download/qt/") + appId,
        [window, appId](const ApiResult& reply) {
            if (tookExpiry(window, reply, [window, appId] { requestDownload(window, appId); }))
                return;
            const QString path = reply.body.value(QLatin1String("url")).toString();
            if (!isServicePath(path)) {
                QMessageBox::warning(window, kTitle,
                                     ProfileMenu::tr("Couldn't get the download link "
                                                     "right now."));
                return;
            }
            openInBrowser(window, QUrl(Session::apiBase() + path));
        });
}

} // namespace

namespace UpdateCheck {

void start(QWidget* window, const QString& appId, const QString& currentVersion) {
    sendToService(
        window, "GET", QStringLiteral("/api/updates?client=qt&app=") + appId,
        [window, appId, currentVersion](const ApiResult& reply) {
            if (tookExpiry(window, reply, [window, appId, currentVersion] {
                    start(window, appId, currentVersion);
                }))
                return;
            const QString version = reply.body.value(QLatin1String("version")).toString();
            if (version.isEmpty()) {
                QMessageBox::warning(window, kTitle,
                                     ProfileMenu::tr("Couldn't check for updates right now."));
                return;
            }
            // Exact text comparison: any other version, older ones too, is offered.
            if (version == currentVersion) {
                QMessageBox::information(
                    window, kTitle,
                    ProfileMenu::tr("You're on the latest version (v%1).").arg(currentVersion));
                return;
            }
            const auto answer = QMessageBox::question(
                window, kTitle,
                ProfileMenu::tr("Update available: v%1 (you have v%2).\n\nDownload now?")
                    .arg(version, currentVersion));
            if (answer == QMessageBox::Yes)
                requestDownload(window, appId);
        });
}

} // namespace UpdateCheck
