#pragma once

#include <QList>
#include <QString>

// One piece of a text cut into words, signs (quotes, brackets, stops: each a piece) and the white
// space between them.
struct WordPiece {
    QString text;
    // Whether the piece is new against the text compared with: a word the other text doesn't
    // hold at this place, or the space between two such words.
    bool changed = false;

    bool operator==(const WordPiece& other) const {
        return text == other.text && changed == other.changed;
    }
};

// text cut into pieces (joined, they give text back), each word or sign marked changed
// unless it is one of the longest run of words text shares with against, in order. Long texts
// that differ throughout are compared in their first and last words only: the rest between is
// marked changed as a whole rather than compared word by word.
QList<WordPiece> wordDiff(const QString& text, const QString& against);
