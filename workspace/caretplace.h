#pragma once

#include <QString>

#include <algorithm>

// Where the caret goes when `to` replaces `from` in a field: after the part that differs, as a
// text editor leaves it after an undo or a redo.
inline int caretAfterChange(const QString& from, const QString& to) {
    const qsizetype shorter = std::min(from.size(), to.size());
    qsizetype prefix = 0;
    while (prefix < shorter && from[prefix] == to[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           from[from.size() - 1 - suffix] == to[to.size() - 1 - suffix])
        ++suffix;
    return int(to.size() - suffix);
}
