#pragma once

#include <QJsonArray>
#include <QString>

// What the editor holds of the open form, as it would be saved. The state taken after an open or
// a save is compared with the live one to tell whether there are unsaved edits.
struct EditorState {
    QString title;
    QString description;
    QJsonArray fields; // question records as collectFields gives them

    bool operator==(const EditorState& other) const {
        return title == other.title && description == other.description && fields == other.fields;
    }
    bool operator!=(const EditorState& other) const { return !(*this == other); }
};
