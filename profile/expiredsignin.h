#pragma once

// Implemented by the window that holds the account button: the profile menu's requests hand an
// expired sign-in (HTTP 401) to it, so it is handled the way the window's own calls handle it.
class ExpiredSignIn {
public:
    virtual ~ExpiredSignIn() = default;
    // Runs the window's sign-in again. True when the user signed in again and the request may be
    // repeated; false when they cancelled or the window can't ask now.
    virtual bool signInAfterExpiry() = 0;
};
