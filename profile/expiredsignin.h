#pragma once

#include <functional>

// Implemented by the window that holds the account button: the profile menu's requests hand an
// expired sign-in (HTTP 401) to it, so it is handled the way the window's own calls handle it.
class ExpiredSignIn {
public:
    virtual ~ExpiredSignIn() = default;
    // Runs the window's sign-in again; done gets true when the user signed in again and the
    // request may be repeated, false when they cancelled.
    virtual void signInAfterExpiry(const std::function<void(bool signedIn)>& done) = 0;
};
