/*
 * Undo commands that change a FormDocument. Constructors only record the state before and after; a
 * QUndoStack calls redo on push, and that makes the first change. Commands that edit a question in
 * place keep its id beside its index and do nothing if it is gone. Many share the replay flag, set
 * by their first run, so that later undos and redos ask for the focus where the change shows. Text
 * and type commands can also merge into the one before them, which makes a run of typing one step.
 */
#include "workspace/documentcommands.h"

#include "service/questiontypes.h"

#include <QCoreApplication>

#include <utility>

using Text = FormDocument::Text;
using Place = FormDocument::Place;

namespace {

bool inQuestion(Text which) {
    return which == Text::Label || which == Text::Options;
}

// The question's index now: where it was expected, else wherever its id is.
int locate(const FormDocument* document, int index, const QString& questionId) {
    // The index is tried first, and the id decides: if the question moved from 2 to 4, the check
    // at 2 fails and indexOf finds it. Callers take a negative result as a question that is gone.
    if (index >= 0 && index < document->questionCount() &&
        document->question(index).id == questionId)
        return index;
    return document->indexOf(questionId);
}

Place placeOf(Text which) {
    switch (which) {
    case Text::Title:
        return Place::Title;
    case Text::Description:
        return Place::Description;
    case Text::Label:
        return Place::Label;
    case Text::Options:
        return Place::Options;
    }
    return Place::Title;
}

} // namespace

// To be made before the text changes, since before is read from the document here. The title and
// the description belong to no question and get index -1 and an empty id.
TextCommand::TextCommand(FormDocument* document, Text which, int index, const QString& text,
                         bool startsRun, const QString& what)
    : QUndoCommand(what.isEmpty() ? QCoreApplication::translate("DocumentCommands", "typing")
                                  : what),
      document(document), which(which), index(inQuestion(which) ? index : -1),
      questionId(inQuestion(which) ? document->question(index).id : QString()),
      before(document->text(which, index)), after(text), startsRun(startsRun) {}

bool TextCommand::mergeWith(const QUndoCommand* other) {
    // Qt offers only commands with the same id() for merging, and the cast relies on that.
    const auto* next = static_cast<const TextCommand*>(other);
    if (next->startsRun || next->which != which || next->questionId != questionId)
        return false;
    // Keeps its own before and takes the later after: "a" to "ab" and "ab" to "abc" become "a" to
    // "abc".
    after = next->after;
    // Typed and erased again: nothing to undo.
    setObsolete(after == before);
    return true;
}

void TextCommand::undo() {
    show(before);
}

void TextCommand::redo() {
    show(after);
}

void TextCommand::show(const QString& text) {
    const int at = inQuestion(which) ? locate(document, index, questionId) : -1;
    // For the title and the description -1 is the normal index; only for a question does it mean
    // there is nothing to change.
    if (inQuestion(which) && at < 0)
        return;
    document->setText(which, at, text);
    // exchange gives the old value and sets the flag, so each show after the first asks for the
    // focus.
    if (std::exchange(replay, true))
        document->requestFocus(placeOf(which), at);
}

// The options text is kept with the type, the same before and after, because show writes both
// whichever way it goes.
TypeCommand::TypeCommand(FormDocument* document, int index, const QString& type, bool startsRun)
    : QUndoCommand(QCoreApplication::translate("DocumentCommands", "type change")),
      document(document), index(index), questionId(document->question(index).id),
      typeBefore(document->question(index).type),
      optionsBefore(document->question(index).optionsText), typeAfter(type),
      optionsAfter(optionsBefore), startsRun(startsRun) {}

bool TypeCommand::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const TypeCommand*>(other);
    if (next->startsRun || next->questionId != questionId)
        return false;
    typeAfter = next->typeAfter;
    optionsAfter = next->optionsAfter;
    // Going to another type and back within one run leaves nothing to undo, but only if the
    // options are the same again too.
    setObsolete(typeAfter == typeBefore && optionsAfter == optionsBefore);
    return true;
}

void TypeCommand::undo() {
    show(typeBefore, optionsBefore);
}

void TypeCommand::redo() {
    show(typeAfter, optionsAfter);
}

void TypeCommand::show(const QString& type, const QString& options) {
    const int at = locate(document, index, questionId);
    if (at < 0)
        return;
    // The options first: a view showing the new type finds them in place.
    document->setText(Text::Options, at, options);
    document->setType(at, type);
    if (std::exchange(replay, true))
        document->requestFocus(Place::Type, at);
}

// Only the new value is kept and undo sets its opposite, so this is for a real change: made for a
// question already required, its undo would clear the mark.
RequiredCommand::RequiredCommand(FormDocument* document, int index, bool required)
    : QUndoCommand(QCoreApplication::translate("DocumentCommands", "Required change")),
      document(document), index(index), questionId(document->question(index).id),
      required(required) {}

void RequiredCommand::undo() {
    show(!required);
}

void RequiredCommand::redo() {
    show(required);
}

void RequiredCommand::show(bool value) {
    const int at = locate(document, index, questionId);
    if (at < 0)
        return;
    document->setRequired(at, value);
    if (std::exchange(replay, true))
        document->requestFocus(Place::Required, at);
}

InsertCommand::InsertCommand(FormDocument* document, int index, const QuestionContent& question,
                             const QString& what)
    : QUndoCommand(what), document(document), index(index), question(question) {}

void InsertCommand::undo() {
    const int at = locate(document, index, question.id);
    if (at < 0)
        return;
    document->removeQuestion(at);
    document->requestFocus(Place::WhereRemoved, at);
}

// The index still holds because the stack has undone all later commands by then. There is no
// replay check: a new question gets the focus the first time too.
void InsertCommand::redo() {
    document->insertQuestion(index, question);
    document->requestFocus(Place::Label, index);
}

// The question is copied before it goes, id included, so undo can hand it back whole to commands
// that look for it by id.
RemoveCommand::RemoveCommand(FormDocument* document, int index)
    : QUndoCommand(QCoreApplication::translate("DocumentCommands", "removing a question")),
      document(document), index(index), question(document->question(index)) {}

void RemoveCommand::undo() {
    document->insertQuestion(index, question);
    document->requestFocus(Place::Label, index);
}

void RemoveCommand::redo() {
    const int at = locate(document, index, question.id);
    if (at < 0)
        return;
    document->removeQuestion(at);
    if (std::exchange(replay, true))
        document->requestFocus(Place::WhereRemoved, at);
}

MoveCommand::MoveCommand(FormDocument* document, int from, int to)
    : QUndoCommand(QCoreApplication::translate("DocumentCommands", "moving a question")),
      document(document), from(from), to(to) {}

// Goes by positions alone, which relies on the stack's strict order: a move from 1 to 3 is undone
// by moving 3 to 1. The focus follows the question.
void MoveCommand::undo() {
    document->moveQuestion(to, from);
    document->requestFocus(Place::Label, from);
}

void MoveCommand::redo() {
    document->moveQuestion(from, to);
    if (std::exchange(replay, true))
        document->requestFocus(Place::Label, to);
}

// Takes the document's whole content as before, so it has to be made while the old content is
// still there. Unlike the other commands it asks for no focus.
ContentCommand::ContentCommand(FormDocument* document, const FormContent& content,
                               const QString& what)
    : QUndoCommand(what), document(document), before(document->content()), after(content) {}

void ContentCommand::undo() {
    document->resetContent(before);
}

void ContentCommand::redo() {
    document->resetContent(after);
}
