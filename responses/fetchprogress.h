#pragma once

#include <functional>

class QWidget;
class ResponsesFetch;

// Starts fetch without waiting for it. When it takes longer than half a second a progress dialog
// over parent shows the bytes received (of how many, when the service says) and a Cancel button,
// which cancels the fetch; the windows stay usable meanwhile. done gets false when the fetch was
// cancelled, true once it has finished; it never runs once fetch is gone.
void startWithProgress(ResponsesFetch* fetch, QWidget* parent,
                       const std::function<void(bool finished)>& done);
