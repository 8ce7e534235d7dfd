#pragma once

#include <QString>

// The one or two letters the account button shows: the first letters of the first two pieces of
// the name (or, when the name is blank, of the email's part before "@"), upper-cased; "U" when
// nothing is left.
QString accountInitials(const QString& name, const QString& email);
