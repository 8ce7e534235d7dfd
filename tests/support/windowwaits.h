#pragma once

class MainWindow;

// Waits until the window has no call under way, no save and no sign-in; false after timeoutMs.
// Twice, with the posted events between: what a finished call queued runs too.
bool settle(MainWindow& window, int timeoutMs = 15000);
