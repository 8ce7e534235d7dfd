#pragma once

#include <QString>

class QWidget;

// "Check for updates": asks the service for the newest version of appId, tells the user whether
// currentVersion is it, and on consent opens the service's download link in the browser. The
// messages are children of window.
namespace UpdateCheck {

void start(QWidget* window, const QString& appId, const QString& currentVersion);

} // namespace UpdateCheck
