#pragma once

#include <functional>

// Implemented by the window that holds the account button: asked before signing out, so unsaved
// work is saved or deliberately dropped first.
class SignOutGuard {
public:
    virtual ~SignOutGuard() = default;
    // go runs once the account may sign out (at once when nothing is unsaved, after a save on
    // the way); never when the user chose to stay (e.g. cancelled the save prompt).
    virtual void whenReadyToSignOut(const std::function<void()>& go) = 0;
};
