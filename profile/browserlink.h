#pragma once

class QUrl;
class QWidget;

// Opens url in the desktop's browser. When no browser can be started, says so in a box (child of
// window) that shows the link, selectable, with a button that copies it.
void openInBrowser(QWidget* window, const QUrl& url);
