#pragma once

#include "document/formdocument.h"
#include "workspace/formeditor.h"
#include "workspace/mainwindow.h"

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
