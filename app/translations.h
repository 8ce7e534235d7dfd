#pragma once

#include <QString>
#include <QStringList>

// Installs Vellora's own catalogue and Qt's (standard buttons, file dialog, command-line help) for
// the first of languages that Vellora is translated to. English is the source: an English entry
// ends the search, and so does the end of the list. Languages are BCP 47 names ("de-DE", "ar").
// Needs the application object; the layout direction follows the catalogue at once (right to
// left for Arabic). Replaces what an earlier call installed. Returns the language installed, or
// an empty string for English.
QString installTranslations(const QStringList& languages);

// Whether a BCP 47 name (or de_DE-style) is English, the source language.
bool isEnglish(const QString& language);

// The languages to try: the one asked for on the command line, else the desktop's
// (QLocale::system().uiLanguages(), which follows LANGUAGE).
QStringList wantedLanguages(const QString& requested);

// Dates and sizes in the language asked for on the command line (requested), so that a run in
// German names German months, when installTranslations() installed it (installed, its result)
// or it is English; otherwise the desktop's regional formats stay.
void followRequestedLocale(const QString& requested, const QString& installed);
