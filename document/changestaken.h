#pragma once

#include "document/formcontent.h"

#include <QStringList>

// What a merge brought into the editor from the service's side: a short phrase for each change
// theirs made since base that turned mine into merged ("the title", "question 2's text",
// "question 5 required", "question 3 added", "“Age” removed"), the questions numbered as in
// merged and in its order. Empty when the merge changed nothing of mine.
QStringList changesTaken(const FormContent& base, const FormContent& mine,
                         const FormContent& theirs, const FormContent& merged);
