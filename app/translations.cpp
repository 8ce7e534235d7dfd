#include "app/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace {

// Qt's widgets take their direction from this entry of the catalogue: a translator sets "RTL"
// for a right-to-left language, "LTR" otherwise.
[[maybe_unused]] const char* const kLayoutDirection =
    //: Write RTL for a right-to-left language, LTR otherwise.
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

// Embedded by the build (see translations/CMakeLists.txt).
const QString kCatalogues = QStringLiteral(":/i18n");

// What the last call installed, so the next one can take it back.
QList<QPointer<QTranslator>> installed;

// Loads name_<language> from folder, trying "de_DE" before "de".
bool loadFor(QTranslator& translator, const QString& name, const QString& language,
             const QString& folder) {
    QString code = language;
    code.replace(QLatin1Char('-'), QLatin1Char('_'));
    return translator.load(name + QLatin1Char('_') + code, folder);
}

} // namespace

bool isEnglish(const QString& language) {
    return language == QLatin1String("en") || language.startsWith(QLatin1String("en-")) ||
           language.startsWith(QLatin1String("en_"));
}

QStringList wantedLanguages(const QString& requested) {
    if (!requested.isEmpty())
        return {requested};
    return QLocale::system().uiLanguages();
}

void followRequestedLocale(const QString& requested, const QString& installed) {
    // Only when the texts follow it too: a language without a catalogue stays English, and its
    // dates in the desktop's format.
    if (!requested.isEmpty() && (!installed.isEmpty() || isEnglish(requested)))
        QLocale::setDefault(QLocale(requested));
}

QString installTranslations(const QStringList& languages) {
    auto* app = QCoreApplication::instance();
    for (const QPointer<QTranslator>& translator : std::as_const(installed)) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    installed.clear();
    QString chosen;
    for (const QString& language : languages) {
        if (isEnglish(language))
            break;
        auto* own = new QTranslator(app);
        // "de_AT" falls back to "de"; a language without a catalogue lets the loop go on.
        if (!loadFor(*own, QStringLiteral("vellora"), language, kCatalogues) ||
            own->language().isEmpty()) {
            delete own;
            continue;
        }
        // Qt's own catalogue is a bonus: without it the standard buttons stay English.
        auto* qt = new QTranslator(app);
        if (loadFor(*qt, QStringLiteral("qtbase"), own->language(),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(qt);
            installed << qt;
        } else {
            delete qt;
        }
        // Installed last, so asked first: our words win over Qt's where both have one.
        QCoreApplication::installTranslator(own);
        installed << own;
        chosen = own->language();
        break;
    }
    // Installing and removing tell the application at once: its layout direction already follows
    // the catalogue here, before the first window is built.
    return chosen;
}
