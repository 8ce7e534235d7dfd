#pragma once

#include "service/replyjudgement.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QWidget;

// Sends one authorized request (GET, or POST with an empty body) to the service path without
// waiting, on the account's connection. window is the handler's context, so a reply that
// finishes after the window is gone runs nothing. The handler gets the reply judged as every
// other call's (a JSON object expected).
void sendToService(QWidget* window, const QByteArray& method, const QString& path,
                   std::function<void(const ApiResult&)> handler);
