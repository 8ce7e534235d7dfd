#pragma once

#include "style/palette.h"

#include <QIcon>

namespace Style {

// The icons the windows show. Each is the desktop icon theme's icon of that name while the
// appearance in force is the desktop's own (its icons are drawn for its palette), else ours: a
// line drawing bundled under :/icons, drawn in the palette's colour of a role at paint time, so
// it follows the appearance live.
enum class Icon {
    Add,       // list-add
    Refresh,   // view-refresh
    Undo,      // edit-undo
    Redo,      // edit-redo
    Delete,    // edit-delete
    Duplicate, // edit-copy
    Link,      // insert-link
    Publish,   // document-send
    Responses, // view-statistics
    Export,    // document-save-as
    MoveUp,    // go-up
    MoveDown,  // go-down
    Find,      // edit-find
    Form,      // x-office-document
    // The question types. Desktop themes have no icons for them, so ours show everywhere.
    ShortAnswer,
    Paragraph,
    MultipleChoice,
    Checkboxes,
    Dropdown,
    Number,
    Email,
    Date,
    Rating,
};

// The icon, its bundled drawing in the colour of role (disabled: DisabledText).
QIcon icon(Icon which, Role role = Role::Text);
// The desktop theme's name of the icon, and the resource of its bundled drawing.
const char* themeName(Icon which);
QString bundledPath(Icon which);

} // namespace Style
