#pragma once

#include <functional>

class QWidget;

// Runs answer on the next modal widget to show up (a message box, the sign-in dialog). Calls
// queue up: each answers the next modal that was not answered before. Gives up after ten seconds.
// A modal that shows up with no answer waiting fails the running test after five seconds and is
// closed.
void whenModal(const std::function<void(QWidget*)>& answer);
// True while queued answers have not found their modal.
bool modalAnswersPending();
// Clicks the button (push, radio) of that object name in modal. When it has none (another modal
// than the test expects) the test fails and the modal is closed: a crash here would not end the
// program, and a modal left open would hold it.
void pressIn(QWidget* modal, const char* name);
