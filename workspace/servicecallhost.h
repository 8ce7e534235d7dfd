#pragma once

class QWidget;

// What the window's service calls need of the window they run for: its one-call-at-a-time guard
// and the way it signs in again after a 401.
class ServiceCallHost {
public:
    // False when a call is already under way: the caller must not start.
    virtual bool beginServiceCall() = 0;
    virtual void endServiceCall() = 0;
    virtual bool callUnderWay() const = 0;
    // The sign-in dialog with the expiry message (never two at a time); true when signed in.
    virtual bool askToSignInAgain() = 0;
    // After signing in again (with the call held): reloads the list for the account now signed
    // in. False unless the open form (if any) is in it.
    virtual bool reloadAfterSignIn() = 0;
    // Where message boxes about the calls show.
    virtual QWidget* messageParent() = 0;
    // Tells, where the user is looking and without a box, that what failed because the service
    // can't be reached; false when there is no such place (the box is shown instead).
    virtual bool tellUnreachable(const QString& what) = 0;

protected:
    ~ServiceCallHost() = default;
};
