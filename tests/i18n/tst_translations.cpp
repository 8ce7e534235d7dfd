// The catalogues reach the program (embedded from the widgets library), the language is chosen
// from the desktop's list or the command line, Arabic turns the layout right to left, and the
// question types are shown translated while their keys and the English labels stay as they are.
#include "app/translations.h"
#include "service/questiontypes.h"

#include <QApplication>
#include <QFile>
#include <QTest>

class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { installTranslations({}); }

    void cataloguesAreEmbedded_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("de") << ":/i18n/vellora_de.qm";
        QTest::newRow("ar") << ":/i18n/vellora_ar.qm";
    }
    void cataloguesAreEmbedded() {
        QFETCH(QString, path);
        QVERIFY(QFile::exists(path));
    }

    void choosesLanguage_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("signIn");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("German") << QStringList{"de-DE"} << "de"
                                << "Anmelden" << Qt::LeftToRight;
        QTest::newRow("Arabic mirrors") << QStringList{"ar-EG", "en-US"} << "ar"
                                        << "تسجيل الدخول" << Qt::RightToLeft;
        QTest::newRow("first language with a catalogue")
            << QStringList{"fr-FR", "fr", "de-AT"} << "de"
            << "Anmelden" << Qt::LeftToRight;
        QTest::newRow("English first") << QStringList{"en-GB", "de"} << ""
                                       << "Sign in" << Qt::LeftToRight;
        QTest::newRow("nothing known") << QStringList{"fr", "ja"} << ""
                                       << "Sign in" << Qt::LeftToRight;
        QTest::newRow("none") << QStringList{} << ""
                              << "Sign in" << Qt::LeftToRight;
    }
    void choosesLanguage() {
        QFETCH(QStringList, languages);
        QFETCH(QString, chosen);
        QFETCH(QString, signIn);
        QFETCH(Qt::LayoutDirection, direction);
        // A language set before goes away when another is chosen.
        installTranslations({"ar"});
        QCOMPARE(installTranslations(languages), chosen);
        QCOMPARE(QCoreApplication::translate("LoginDialog", "Sign in"), signIn);
        QCOMPARE(QApplication::layoutDirection(), direction);
    }

    void commandLineWins() {
        QCOMPARE(wantedLanguages("ar"), QStringList{"ar"});
        QCOMPARE(wantedLanguages(QString()), QLocale::system().uiLanguages());
    }

    // A language asked for names the months too; without one the desktop's formats stay.
    void requestedLanguageNamesTheMonths() {
        const QDate day(2026, 12, 14);
        const QString desktop = QLocale().toString(day, QStringLiteral("d MMM yyyy"));
        followRequestedLocale(QString());
        QCOMPARE(QLocale().toString(day, QStringLiteral("d MMM yyyy")), desktop);
        followRequestedLocale(QStringLiteral("de"));
        QCOMPARE(QLocale().toString(day, QStringLiteral("d MMM yyyy")),
                 QStringLiteral("14 Dez. 2026"));
        QLocale::setDefault(QLocale::system());
    }

    void qtsOwnTextsFollow() {
        QCOMPARE(installTranslations({"de"}), QStringLiteral("de"));
        // Standard buttons come from Qt's catalogue.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
    }

    void typeLabelsTranslateKeysStay() {
        const QStringList keys = {"short_text", "long_text", "choice", "checkbox", "dropdown",
                                  "number",     "email",     "date",   "rating"};
        QStringList english;
        for (const auto& type : kTypes)
            english << type.second;
        installTranslations({"de"});
        QStringList shown;
        for (const auto& type : kTypes) {
            shown << typeLabel(type.first);
            QCOMPARE(sourceTypeLabel(type.first), type.second);
        }
        QCOMPARE(shown,
                 QStringList({"Kurze Antwort", "Absatz", "Multiple Choice", "Kontrollkästchen",
                              "Dropdown-Liste", "Zahl", "E-Mail", "Datum", "Bewertung"}));
        QStringList stored;
        for (const auto& type : kTypes)
            stored << type.first;
        QCOMPARE(stored, keys);
        QCOMPARE(english, QStringList({"Short answer", "Paragraph", "Multiple choice", "Checkboxes",
                                       "Dropdown", "Number", "Email", "Date", "Rating"}));
        // A key the table doesn't know shows as it is.
        QCOMPARE(typeLabel("slider"), QStringLiteral("slider"));
        QCOMPARE(sourceTypeLabel("slider"), QStringLiteral("slider"));
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
