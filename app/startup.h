#pragma once

// Restores the stored sign-in (or asks for one), then runs the main window until it is closed.
// Needs the application object; returns the process exit code.
int startVellora();
