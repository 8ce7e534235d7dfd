/*
 * Wraps one call with an empty body; callers get no handle to cancel or wait on.
 */
#include "profile/asyncrequest.h"

#include "service/apicall.h"

#include <QWidget>

void sendToService(QWidget* window, const QByteArray& method, const QString& path,
                   std::function<void(const ApiResult&)> handler) {
    (new ApiCall(method, path, QByteArray(), Expect::Object))->then(window, std::move(handler));
}
