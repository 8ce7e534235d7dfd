#pragma once

class QWidget;

// Tells the user that the sign-in works for this run but couldn't be kept in the secret store.
void tellSignInNotKept(QWidget* parent);
