#pragma once

#include <QString>

class Database;

// The demo account and its forms, added once per data file.
namespace DemoSeed {

inline constexpr const char* kEmail = "demo@vellora.example";
inline constexpr const char* kPassword = "demo-password";
inline constexpr const char* kName = "Demo User";

// Adds the demo account, three forms (all nine question types; one published) and a few dozen
// responses. Does nothing when this data file was seeded before. On failure sets error.
bool seed(Database& database, QString* error);

} // namespace DemoSeed
