#pragma once

#include "document/formdocument.h"
#include "workspace/formeditor.h"
#include "workspace/mainwindow.h"
#include "workspace/optionlist.h"

#include <QLineEdit>
#include <QToolButton>

#include <QJsonArray>
#include <QList>

// The open form of a window and the editor's view of it, as tests reach them.

inline FormDocument& documentOf(MainWindow& window) {
    return *window.findChild<FormDocument*>();
}

inline FormEditor& editorOf(MainWindow& window) {
    return *window.findChild<FormEditor*>();
}

inline int rowCount(MainWindow& window) {
    return editorOf(window).rowCount();
}

inline FieldRow rowAt(MainWindow& window, int row) {
    return editorOf(window).row(row);
}

inline QList<FieldRow> rowsOf(MainWindow& window) {
    QList<FieldRow> rows;
    for (int i = 0; i < rowCount(window); ++i)
        rows.append(rowAt(window, i));
    return rows;
}

// The open form's questions as a save sends them.
inline QJsonArray fieldsOf(MainWindow& window) {
    return documentOf(window).content().fieldsToWire();
}

// Puts text over a question's options as a user does who removes all but the first and pastes a
// list into it: one option per line.
inline void putOptions(OptionList* options, const QString& text) {
    while (options->count() > 1)
        options->removeButton(options->count() - 1)->click();
    options->optionEdit(0)->setText(text);
}
