#pragma once

class QWidget;

// Forgets this computer's sign-in and restarts the program at the sign-in dialog. The window is
// asked first (SignOutGuard) and may keep the user signed in. Nothing is sent to the service;
// the accent stays.
void signOut(QWidget* window);
