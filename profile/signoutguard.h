#pragma once

// Implemented by the window that holds the account button: asked before signing out, so unsaved
// work is saved or deliberately dropped first.
class SignOutGuard {
public:
    virtual ~SignOutGuard() = default;
    // False when the user chose to stay (e.g. cancelled the save prompt).
    virtual bool readyToSignOut() = 0;
};
