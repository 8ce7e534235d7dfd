#pragma once

#include "service/apicall.h"
#include "session/formsession.h"
#include "session/servicecalls.h"
#include "workspace/mainwindow.h"

#include <QCoreApplication>
#include <QTest>

// Waits until the window has no call under way, no save and no sign-in; false after timeoutMs.
// Twice, with the posted events between: what a finished call queued runs too.
inline bool settle(MainWindow& window, int timeoutMs = 15000) {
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
