#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <functional>

class QWidget;

// Sends one authorized request (GET, or POST with an empty body) to the service path without
// waiting. The manager is a child of window and window is the handler's context, so a reply that
// finishes after the window is gone runs nothing. The handler gets the reply body as a JSON
// object: empty after a network failure, a timeout or a body that is not a JSON object.
void sendToService(QWidget* window, const QByteArray& method, const QString& path,
                   std::function<void(const QJsonObject&)> handler);
