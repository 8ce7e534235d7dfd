// The catalogues reach the program (embedded from the widgets library), the language is chosen
// from the desktop's list or the command line, Arabic turns the layout right to left, and the
// question types are shown translated while their keys and the English labels stay as they are,
// and counted texts take the plural form each language needs.
#include "app/translations.h"
#include "responses/responsesdialog.h"
#include "responses/responsesreply.h"
#include "responses/responsesummary.h"
#include "service/questiontypes.h"
#include "workspace/answerpreview.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QTest>

// Installs the catalogue for a list of languages, then checks the texts, layout direction and
// formats the program shows. The state involved is process-wide: the installed translators, the
// layout direction and the default QLocale. Qt Test runs init() and cleanup() around each data
// row, so a row starts from the English source texts whatever the one before installed. The
// default locale is not reset there; the slots that change it set it back themselves.
class TestTranslations : public QObject {
    Q_OBJECT
private slots:
    // A translation that leaves out a placeholder makes QString::arg() warn.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("[Aa]rgument missing"))); }
    // An empty list takes away the installed language and brings back English and left to right,
    // as the "none" row below shows. It runs after a failed row too.
    void cleanup() { installTranslations({}); }

    void cataloguesAreEmbedded_data() {
        QTest::addColumn<QString>("path");
        QTest::newRow("de") << ":/i18n/vellora_de.qm";
        QTest::newRow("ar") << ":/i18n/vellora_ar.qm";
    }
    void cataloguesAreEmbedded() {
        QFETCH(QString, path);
        // A path that starts with ":/" is looked up in the resources built into the program, so a
        // catalogue lying on disk doesn't count.
        QVERIFY(QFile::exists(path));
    }

    void choosesLanguage_data() {
        QTest::addColumn<QStringList>("languages");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("signIn");
        QTest::addColumn<Qt::LayoutDirection>("direction");
        // The region is dropped: "de-DE" finds the "de" catalogue.
        QTest::newRow("German") << QStringList{"de-DE"} << "de"
                                << "Anmelden" << Qt::LeftToRight;
        QTest::newRow("Arabic mirrors") << QStringList{"ar-EG", "en-US"} << "ar"
                                        << "تسجيل الدخول" << Qt::RightToLeft;
        // Languages without a catalogue are passed over: "fr-FR" and "fr" have none, so "de-AT"
        // decides.
        QTest::newRow("first language with a catalogue")
            << QStringList{"fr-FR", "fr", "de-AT"} << "de"
            << "Anmelden" << Qt::LeftToRight;
        // English needs no catalogue but still ends the search. With "en-GB" ahead of "de" the
        // result is empty, not "de".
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
        // Returns the name of the catalogue chosen, or an empty string when the English source
        // texts are used.
        QCOMPARE(installTranslations(languages), chosen);
        // translate() hands back the source text when no installed catalogue has it, hence "Sign
        // in" in the English rows.
        QCOMPARE(QCoreApplication::translate("LoginDialog", "Sign in"), signIn);
        // Arabic was installed just before, so a left-to-right row also proves that the mirroring
        // was undone.
        QCOMPARE(QApplication::layoutDirection(), direction);
    }

    void commandLineWins() {
        QCOMPARE(wantedLanguages("ar"), QStringList{"ar"});
        // A null string means that no language was asked for, and the desktop's list is taken as
        // it is.
        QCOMPARE(wantedLanguages(QString()), QLocale::system().uiLanguages());
    }

    // The responses window fits a 640-pixel screen in each language.
    void responsesWindowFitsSmallScreens_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << "en";
        QTest::newRow("German") << "de";
        QTest::newRow("Arabic") << "ar";
    }
    void responsesWindowFitsSmallScreens() {
        QFETCH(QString, language);
        installTranslations({language});
        const QJsonArray questions =
            QJsonDocument::fromJson(R"([{"id":"a","type":"choice","label":"Colour",
                                         "options":["Red","Blue"]}])")
                .array();
        std::optional<ResponseTable> table = readResponsesReply(
            R"({"responses":[{"at":"2026-12-14T12:00:00Z","answers":{"a":"Red"}}]})", questions);
        // Checked before the table is taken out of the optional, which is empty if the reply
        // couldn't be read.
        QVERIFY(table);
        // The table is moved into the dialog, so it must not be used after this line.
        ResponsesDialog dialog(questions, std::move(*table), QStringLiteral("Survey"));
        // The size hint comes from the layout, so the window needn't be shown. On failure the
        // message gives the actual width.
        QVERIFY2(dialog.minimumSizeHint().width() <= 640,
                 qPrintable(QString::number(dialog.minimumSizeHint().width())));
    }

    // A language asked for names the months too, when Vellora speaks it; otherwise, or without
    // one, the desktop's formats stay.
    void requestedLanguageNamesTheMonths() {
        const QDate day(2026, 12, 14);
        // Makes a new QLocale on each call, so it picks up the default locale of that moment.
        const auto shown = [&day] { return QLocale().toString(day, QStringLiteral("d MMM yyyy")); };
        QLocale::setDefault(QLocale(QStringLiteral("fr"))); // the desktop's formats
        // The first argument is the language asked for, the second the catalogue found for it;
        // here both are empty.
        followRequestedLocale(QString(), QString());
        QCOMPARE(shown(), QStringLiteral("14 déc. 2026"));
        followRequestedLocale(QStringLiteral("ja"), QString()); // no catalogue
        QCOMPARE(shown(), QStringLiteral("14 déc. 2026"));
        followRequestedLocale(QStringLiteral("de"), QStringLiteral("de"));
        QCOMPARE(shown(), QStringLiteral("14 Dez. 2026"));
        // The catalogue is empty here as it was for "ja", yet the months change, because English
        // counts as spoken without one.
        followRequestedLocale(QStringLiteral("en-GB"), QString());
        QCOMPARE(shown(), QStringLiteral("14 Dec 2026"));
        QLocale::setDefault(QLocale::system());
    }

    // A date question's card shows the parts of a date in the order the desktop writes them,
    // with the letters of the language shown, and says so to screen readers.
    void dateHintFollowsLanguageAndOrder_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("hint");
        // This row and the next have the same letters and differ only in order, which comes from
        // the locale and not from the language.
        QTest::newRow("English, US order") << ""
                                           << "en_US"
                                           << "mm/dd/yyyy";
        QTest::newRow("English, British order") << ""
                                                << "en_GB"
                                                << "dd/mm/yyyy";
        QTest::newRow("German") << "de"
                                << "de_DE"
                                << "TT.MM.JJJJ";
        // The expected text carries a right-to-left mark (U+200F) before each slash.
        QTest::newRow("Arabic") << "ar"
                                << "ar_EG" << QStringLiteral(u"يوم\u200F/شهر\u200F/سنة");
        // The letters come from the German catalogue, while the order and the closing "г." come
        // from the Bulgarian locale.
        QTest::newRow("quoted text stays") << "de"
                                           << "bg_BG"
                                           << "TT.MM.JJJJ г.";
    }
    void dateHintFollowsLanguageAndOrder() {
        QFETCH(QString, language);
        QFETCH(QString, locale);
        QFETCH(QString, hint);
        // No language must become an empty list, not a list holding an empty string.
        installTranslations(language.isEmpty() ? QStringList() : QStringList{language});
        // Set before the card is built, since the hint takes its order from the default locale.
        QLocale::setDefault(QLocale(locale));
        QWidget card;
        AnswerPreview preview(&card);
        preview.setType(QStringLiteral("date"));
        // Set back before the check, because a failing check returns at once and would leave the
        // foreign locale for later tests.
        QLocale::setDefault(QLocale::system());
        const QString description = preview.accessibleDescription();
        // Only the end is compared, so the translated words before the colon may change freely.
        QVERIFY2(description.endsWith(QStringLiteral(": ") + hint), qPrintable(description));
    }

    void qtsOwnTextsFollow() {
        QCOMPARE(installTranslations({"de"}), QStringLiteral("de"));
        // Standard buttons come from Qt's catalogue.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
    }

    void typeLabelsTranslateKeysStay() {
        // Written out here instead of being read from kTypes, so renaming or reordering a key in
        // the table makes the test fail.
        const QStringList keys = {"short_text", "long_text", "choice", "checkbox", "dropdown",
                                  "number",     "email",     "date",   "rating"};
        QStringList english;
        for (const auto& type : kTypes)
            english << type.second;
        installTranslations({"de"});
        QStringList shown;
        for (const auto& type : kTypes) {
            shown << typeLabel(type.first);
            // Must give the English label even while German is installed.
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

    // n = 0, 1, 2, 3, 11, 100 reach all six Arabic forms (zero, one, two, few, many, other);
    // German has one and other; English needs no catalogue.
    void countsTakeThePluralForm_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("summary");
        QTest::addColumn<QString>("shown");
        // Names each row after its language and count, such as "ar 11".
        const auto row = [](const char* language, int n, const QString& header,
                            const QString& summary, const QString& shown) {
            QTest::addRow("%s %d", language, n)
                << QString(language) << n << header << summary << shown;
        };
        // The last text shows n / 2 out of n, rounded down: 3 gives "1 of 3" and 11 gives "5 of
        // 11". The plural follows the total, so n = 1 reads "0 of 1 response".
        row("en", 0, "<b>0 responses</b>", "Summary of 0 responses", "<b>0 of 0 responses</b>");
        row("en", 1, "<b>1 response</b>", "Summary of 1 response", "<b>0 of 1 response</b>");
        row("en", 2, "<b>2 responses</b>", "Summary of 2 responses", "<b>1 of 2 responses</b>");
        row("de", 0, "<b>0 Antworten</b>", "Übersicht über 0 Antworten",
            "<b>0 von 0 Antworten</b>");
        row("de", 1, "<b>1 Antwort</b>", "Übersicht über 1 Antwort", "<b>0 von 1 Antwort</b>");
        row("de", 2, "<b>2 Antworten</b>", "Übersicht über 2 Antworten",
            "<b>1 von 2 Antworten</b>");
        row("de", 3, "<b>3 Antworten</b>", "Übersicht über 3 Antworten",
            "<b>1 von 3 Antworten</b>");
        row("de", 11, "<b>11 Antworten</b>", "Übersicht über 11 Antworten",
            "<b>5 von 11 Antworten</b>");
        row("de", 100, "<b>100 Antworten</b>", "Übersicht über 100 Antworten",
            "<b>50 von 100 Antworten</b>");
        // In Arabic the zero form of the header has no digit, while the other two texts keep the
        // 0.
        row("ar", 0, "<b>لا ردود</b>", "ملخص 0 ردّ", "<b>0 من أصل 0 ردّ</b>");
        row("ar", 1, "<b>ردّ واحد</b>", "ملخص ردّ واحد", "<b>0 من أصل ردّ واحد</b>");
        // One and two are written as words without a digit, and the word for two ends differently
        // in the header than in the two phrases.
        row("ar", 2, "<b>ردّان</b>", "ملخص ردّين", "<b>1 من أصل ردّين</b>");
        row("ar", 3, "<b>3 ردود</b>", "ملخص 3 ردود", "<b>1 من أصل 3 ردود</b>");
        row("ar", 11, "<b>11 ردًّا</b>", "ملخص 11 ردًّا", "<b>5 من أصل 11 ردًّا</b>");
        row("ar", 100, "<b>100 ردّ</b>", "ملخص 100 ردّ", "<b>50 من أصل 100 ردّ</b>");
    }
    void countsTakeThePluralForm() {
        QFETCH(QString, language);
        QFETCH(int, n);
        QFETCH(QString, header);
        QFETCH(QString, summary);
        QFETCH(QString, shown);
        // English reports no catalogue, so an empty name is expected for it.
        QCOMPARE(installTranslations({language}), language == "en" ? QString() : language);
        QCOMPARE(responseCountHeader(n), header);
        QCOMPARE(summaryHeader(n, n, false), summary);
        // Integer division, matching the rounded-down numbers in the table.
        QCOMPARE(shownCountHeader(n / 2, n), shown);
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
