#include "document/worddiff.h"

#include <QStringList>

#include <vector>

namespace {

// Above this many word pairs the middle of two texts is not compared word by word.
constexpr qsizetype kMostPairs = 250000;

// What a piece is made of: a word runs on over letters, digits and marks; a space over white
// space; any other character (a quote, a bracket, a stop) is a piece of its own.
enum class Kind { Word, Space, Sign };

Kind kindOf(QChar c) {
    if (c.isSpace())
        return Kind::Space;
    return c.isLetterOrNumber() || c.isMark() ? Kind::Word : Kind::Sign;
}

// Words, signs and the spaces between them, in order.
QStringList pieces(const QString& text) {
    QStringList cut;
    qsizetype start = 0;
    for (qsizetype i = 1; i <= text.size(); ++i) {
        // A surrogate pair stays whole, read by its first half's kind.
        if (i < text.size() && text[i].isLowSurrogate())
            continue;
        const Kind kind = kindOf(text[start]);
        if (i == text.size() || kind == Kind::Sign || kindOf(text[i]) != kind) {
            cut.append(text.mid(start, i - start));
            start = i;
        }
    }
    return cut;
}

QStringList words(const QStringList& cut) {
    QStringList found;
    for (const QString& piece : cut) {
        if (!piece.front().isSpace())
            found.append(piece);
    }
    return found;
}

// For each word of a, whether it is in a longest common subsequence with b.
QList<bool> common(const QStringList& a, const QStringList& b) {
    QList<bool> kept(a.size(), false);
    qsizetype head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        kept[head++] = true;
    qsizetype tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        kept[a.size() - 1 - tail++] = true;
    const qsizetype n = a.size() - head - tail;
    const qsizetype m = b.size() - head - tail;
    if (n == 0 || m == 0 || n * m > kMostPairs)
        return kept;
    // lengths[i][j]: the longest common run of a's middle from i and b's middle from j.
    std::vector<std::vector<int>> lengths(size_t(n + 1), std::vector<int>(size_t(m + 1), 0));
    for (qsizetype i = n - 1; i >= 0; --i) {
        for (qsizetype j = m - 1; j >= 0; --j) {
            lengths[size_t(i)][size_t(j)] = a[head + i] == b[head + j]
                                                ? lengths[size_t(i + 1)][size_t(j + 1)] + 1
                                                : std::max(lengths[size_t(i + 1)][size_t(j)],
                                                           lengths[size_t(i)][size_t(j + 1)]);
        }
    }
    for (qsizetype i = 0, j = 0; i < n && j < m;) {
        if (a[head + i] == b[head + j]) {
            kept[head + i] = true;
            ++i;
            ++j;
        } else if (lengths[size_t(i + 1)][size_t(j)] >= lengths[size_t(i)][size_t(j + 1)]) {
            ++i;
        } else {
            ++j;
        }
    }
    return kept;
}

} // namespace

QList<WordPiece> wordDiff(const QString& text, const QString& against) {
    const QStringList cut = pieces(text);
    const QList<bool> kept = common(words(cut), words(pieces(against)));
    QList<WordPiece> diff;
    qsizetype word = 0;
    for (const QString& piece : cut) {
        const bool space = piece.front().isSpace();
        diff.append({piece, !space && !kept[word]});
        if (!space)
            ++word;
    }
    // A space between two changed words is part of the change, so the change reads as one.
    for (qsizetype i = 1; i + 1 < diff.size(); ++i) {
        if (diff[i].text.front().isSpace() && diff[i - 1].changed && diff[i + 1].changed)
            diff[i].changed = true;
    }
    return diff;
}
