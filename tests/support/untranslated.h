#pragma once

#include <QStringList>

class QWidget;

// With a pseudo-translation installed (every text of the catalogue wrapped in [‼ … ‼]), the texts
// of window and everything in it that did not come from the catalogue: window titles, label and
// button texts, placeholders, tooltips, accessible names, combo items, actions and menus, item
// view headers and cells. A text passes once its wrapped parts, the strings of data (what the
// service sent: titles, names, answers), markup and every character that is not a letter are
// taken out and nothing is left. Qt's standard dialog buttons are Qt's to translate.
//
// Each entry names the widget (class and object name, up to its window) and the text:
//   QLabel "statusLabel" < QWidget "editorPage" < MainWindow: text "Saved"
QStringList untranslatedTexts(QWidget* window, const QStringList& data);
