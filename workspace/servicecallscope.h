#pragma once

#include "workspace/servicecallhost.h"

// Holds the window's service call for one action: begins it on construction and ends it when the
// scope closes (or on release()). Converts to false when another call was already under way, in
// which case the action must not start.
class ServiceCallScope {
public:
    explicit ServiceCallScope(ServiceCallHost* window)
        : window(window), held(window->beginServiceCall()) {}
    ~ServiceCallScope() { release(); }
    ServiceCallScope(const ServiceCallScope&) = delete;
    ServiceCallScope& operator=(const ServiceCallScope&) = delete;

    explicit operator bool() const { return held; }
    // Ends the call early, e.g. before telling the user about a failure.
    void release() {
        if (held) {
            held = false;
            window->endServiceCall();
        }
    }

private:
    ServiceCallHost* window;
    bool held;
};
