#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The nine question types: (key the service stores, label the user sees), in type-box order.
// The first entry is the fallback for keys that are not in the table.
extern const QList<QPair<QString, QString>> kTypes;

// The label of key, or key itself when the table does not hold it.
QString typeLabel(const QString& key);
// True for the types that carry options: "choice", "checkbox" and "dropdown".
bool choicey(const QString& key);
