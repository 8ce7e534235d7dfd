#pragma once

#include <functional>

class QWidget;

// Runs answer on the next modal widget to show up (a message box, the sign-in dialog). Calls
// queue up: each answers the next modal that was not answered before. Gives up after ten seconds.
void whenModal(const std::function<void(QWidget*)>& answer);
// True while queued answers have not found their modal.
bool modalAnswersPending();
