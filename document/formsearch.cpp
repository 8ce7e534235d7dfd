/*
 * Gathers matches by scanning the form's texts one after another, then picks a starting match by
 * comparing places as (question, text) pairs, which relies on the list still being in the order
 * the scan built.
 */
#include "document/formsearch.h"

#include "service/questiontypes.h"

#include <algorithm>

using Text = FormDocument::Text;

namespace {

void addMatches(QList<FormMatch>& matches, Text which, int question, const QString& text,
                const QString& needle) {
    qsizetype at = 0;
    // Resuming past the whole match keeps matches from overlapping: "aa" in "aaaa" gives starts 0
    // and 2, not 1. An empty needle would never advance, so findInForm returns before this loop.
    while ((at = text.indexOf(needle, at, Qt::CaseInsensitive)) >= 0) {
        matches.append({which, question, int(at), int(needle.size())});
        at += needle.size();
    }
}

// The order texts show in: the title, the description, then each question's text and options.
std::pair<int, int> placeOf(Text which, int question) {
    // Pairs compare by question first, so -1 puts the title and description ahead of question 0.
    switch (which) {
    case Text::Title:
        return {-1, 0};
    case Text::Description:
        return {-1, 1};
    case Text::Label:
        return {question, 0};
    case Text::Options:
        return {question, 1};
    }
    return {-1, 0};
}

} // namespace

QList<FormMatch> findInForm(const FormContent& content, const QString& needle) {
    QList<FormMatch> matches;
    if (needle.isEmpty())
        return matches;
    addMatches(matches, Text::Title, -1, content.title, needle);
    addMatches(matches, Text::Description, -1, content.description, needle);
    for (int q = 0; q < content.questions.size(); ++q) {
        const QuestionContent& question = content.questions.at(q);
        addMatches(matches, Text::Label, q, question.label, needle);
        // Options a type hides are kept for it, but not shown: nothing to go to.
        if (choicey(question.type))
            addMatches(matches, Text::Options, q, question.optionsText, needle);
    }
    return matches;
}

int firstMatchFrom(const QList<FormMatch>& matches, Text which, int question) {
    if (matches.isEmpty())
        return -1;
    const auto from = placeOf(which, question);
    const auto found =
        std::find_if(matches.cbegin(), matches.cend(), [&from](const FormMatch& match) {
            // From the options of question 2, (2, 1), a match in its label, (2, 0), is passed over
            // and one in the next label, (3, 0), is taken.
            return placeOf(match.which, match.question) >= from;
        });
    return found == matches.cend() ? 0 : int(found - matches.cbegin());
}
