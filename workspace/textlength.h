#pragma once

#include <limits>

// Line edits that show service data take any length the records can hold; QLineEdit's default of
// 32,767 characters would cut longer texts on open and save them shortened.
constexpr int kAnyTextLength = std::numeric_limits<int>::max();
