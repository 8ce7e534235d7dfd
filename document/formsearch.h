#pragma once

#include "document/formcontent.h"
#include "document/formdocument.h"

#include <QList>
#include <QString>

// One place where a text searched for occurs in a form: which text, of which question (-1 for
// the title and the description), and where in it.
struct FormMatch {
    FormDocument::Text which = FormDocument::Text::Title;
    int question = -1;
    int start = 0;
    int length = 0;

    bool operator==(const FormMatch& other) const {
        return which == other.which && question == other.question && start == other.start &&
               length == other.length;
    }
};

// Every occurrence of needle in the form, ignoring case, in the order the editor shows them: the
// title, the description, then each question's text and its options (only where its type shows
// options). Read from the content alone, so a form of thousands of questions costs one pass over
// its texts and no widget. An empty needle matches nothing.
QList<FormMatch> findInForm(const FormContent& content, const QString& needle);

// The first match at or after the text `which` of `question` (question -1: the title or the
// description), wrapping round to the first; -1 when there are none.
int firstMatchFrom(const QList<FormMatch>& matches, FormDocument::Text which, int question);
