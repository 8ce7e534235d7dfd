/*
 * Polls for one moment when calls, save and sign-in are all idle; each of its two waits may use
 * the full timeoutMs.
 */
#include "windowwaits.h"

#include "service/apicall.h"
#include "session/formsession.h"
#include "session/servicecalls.h"
#include "workspace/mainwindow.h"

#include <QCoreApplication>
#include <QTest>

bool settle(MainWindow& window, int timeoutMs) {
    // Both objects must exist in the window, since idle calls through these pointers.
    const auto* session = window.findChild<FormSession*>(QStringLiteral("formSession"));
    const auto* calls = window.findChild<ServiceCalls*>(QStringLiteral("serviceCalls"));
    const auto idle = [session, calls] {
        return ApiCall::running() == 0 && !session->isSaving() && !calls->signingIn();
    };
    if (!QTest::qWaitFor(idle, timeoutMs))
        return false;
    QCoreApplication::processEvents();
    return QTest::qWaitFor(idle, timeoutMs);
}
