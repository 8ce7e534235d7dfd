#pragma once

class QWidget;
class ResponsesFetch;

// Starts fetch and waits for it with every event still processed, so the windows stay usable.
// When it takes longer than half a second a progress dialog over parent shows the bytes received
// (of how many, when the service says) and a Cancel button, which cancels the fetch. False when
// the fetch was cancelled; otherwise it has finished.
bool runWithProgress(ResponsesFetch& fetch, QWidget* parent);
