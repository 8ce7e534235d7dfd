#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The nine question types: (key the service stores, English label), in type-box order. The
// first entry is the fallback for keys that are not in the table. The labels are the source
// texts of the catalogue (context "QuestionType"): show them through typeLabel(), never as they
// are.
extern const QList<QPair<QString, QString>> kTypes;

// The label of key in the user's language, for the screen; key itself when the table does not
// hold it.
QString typeLabel(const QString& key);
// The English label of key, for what leaves the screen (files, the service); key itself when
// the table does not hold it.
QString sourceTypeLabel(const QString& key);
// True for the types that carry options: "choice", "checkbox" and "dropdown".
bool choicey(const QString& key);
