#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

// One question of the open form as the editor holds it: plain values, no widgets.
struct QuestionContent {
    QString id;
    QString type = QStringLiteral("short_text"); // always a key of kTypes
    QString label;                               // as typed, not trimmed
    bool required = false;
    // As typed, one option per line; kept while the type hides the options.
    QString optionsText;

    bool operator==(const QuestionContent& other) const {
        return id == other.id && type == other.type && label == other.label &&
               required == other.required && optionsText == other.optionsText;
    }
    bool operator!=(const QuestionContent& other) const { return !(*this == other); }

    // The question record the service gets: options trimmed to their non-empty lines ("Option 1"
    // when a type with options has none), and an empty list for the types that carry none.
    QJsonObject toWire() const;
    // The options a save sends for a choice type: the typed lines trimmed, blank ones dropped,
    // "Option 1" when none is left; none for other types.
    QStringList sentOptions() const;
    // The option a choice question left without any is saved with.
    static QString defaultOption();
    // A question record from the service as the editor shows it: an unknown type reads as
    // "short_text", a non-string option as an empty line, a missing id as a new one.
    static QuestionContent fromWire(const QJsonObject& record);
    // Whether two questions would be saved alike (hidden or untrimmed options aside).
    bool sameOnWire(const QuestionContent& other) const { return toWire() == other.toWire(); }
};

// The content of a form that the editor changes and a save sends.
struct FormContent {
    QString title;
    QString description;
    bool published = false;
    QList<QuestionContent> questions;

    bool operator==(const FormContent& other) const {
        return title == other.title && description == other.description &&
               published == other.published && questions == other.questions;
    }
    bool operator!=(const FormContent& other) const { return !(*this == other); }

    // Whether the service would store both alike (hidden or untrimmed options aside).
    bool sameOnWire(const FormContent& other) const {
        return title == other.title && description == other.description &&
               published == other.published && fieldsToWire() == other.fieldsToWire();
    }
    // The questions as the service's "fields".
    QJsonArray fieldsToWire() const;
    // Title, description, published and "fields" of a form record.
    static FormContent fromWire(const QJsonObject& form);
};

// The service's revision of a form record ("revision", a text; a number is read as its digits);
// empty when the record carries none.
QString revisionOf(const QJsonObject& form);

// A new question id: 7 lower-case hexadecimal digits.
QString newQuestionId();
