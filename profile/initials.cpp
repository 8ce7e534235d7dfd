#include "profile/initials.h"

#include <QRegularExpression>
#include <QStringList>

QString accountInitials(const QString& name, const QString& email) {
    // Only a blank name falls back to the email; a name of separators alone still counts as a name.
    const QString source = name.trimmed().isEmpty() ? email.section(QLatin1Char('@'), 0, 0) : name;
    static const QRegularExpression separators(QStringLiteral("[ ._-]+"));
    const QStringList pieces = source.split(separators, Qt::SkipEmptyParts);
    QString first = pieces.value(0).left(1);
    if (first.isEmpty())
        first = QStringLiteral("U");
    return (first + pieces.value(1).left(1)).toUpper();
}
