#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class AnswerPreview;
class OptionList;

// The widgets and the id of one question row of the editor. The widgets belong to box; a row
// not built yet (far from the view) has only its id.
struct FieldRow {
    QString id;
    QGroupBox* box = nullptr;
    QLabel* numberBadge = nullptr; // the question's place, from 1
    QLabel* typeIcon = nullptr;    // the icon of the question's type
    QLineEdit* labelEdit = nullptr;
    QComboBox* typeCombo = nullptr;
    QCheckBox* requiredCheck = nullptr;
    AnswerPreview* preview = nullptr;  // what a respondent sees, for types without options
    OptionList* optionsEdit = nullptr; // the options, one row each, for types with options
    QPushButton* upButton = nullptr;
    QPushButton* downButton = nullptr;
    QPushButton* removeButton = nullptr;
    QWidget* dragHandle = nullptr; // the grip at the card's edge
    // Made once the question changed elsewhere in a way that conflicts with the edits here.
    QLabel* changedThereMark = nullptr;
    QHBoxLayout* topLine = nullptr; // the number, the icon, the text (and that mark)
};
