/*
 * Keeps two copies of a form, the edited content and the base it is compared with, and works out
 * from them whether anything is unsaved. An edit changes the content, refreshes only the
 * bookkeeping it can affect (a question's mark in the dirty set, the order flag), emits its own
 * signal and ends in updateModified, which joins these marks with a direct comparison of the
 * title, description and published state. When the base is replaced, indexBase has to run before
 * recountAll, because the marks are set by looking base questions up in that index.
 */
#include "document/formdocument.h"

#include "service/draftstore.h"
#include "service/questiontypes.h"

#include <QJsonValue>
#include <QStringList>

#include <utility>

namespace {

// draftFields writes this member and fromDraft looks for it, so both must use the same key.
const QLatin1String kOptionsText("options_text");

// QuestionContent::sameOnWire without building the records: it is asked on every edit and for
// every question when a base is taken.
bool savedAlike(const QuestionContent& a, const QuestionContent& b) {
    if (a == b)
        return true;
    if (a.id != b.id || a.type != b.type || a.label != b.label || a.required != b.required)
        return false;
    // The types are equal here, so asking about one is enough. Typed lines " Yes", "" and "No"
    // match "Yes" and "No", since both send the same two options; for other types a difference in
    // the hidden text counts for nothing.
    return !choicey(a.type) || a.sentOptions() == b.sentOptions();
}

} // namespace

FormDocument::FormDocument(QObject* parent) : QObject(parent) {}

void FormDocument::open(const QString& id, const QJsonObject& record) {
    // Compared before formId is overwritten, or every record would look like the same form read
    // again.
    const bool again = id == formId;
    formId = id;
    token = record.value(QLatin1String("token")).toString();
    baseRevision = revisionOf(record);
    saved = FormContent::fromWire(record);
    FormContent opened = saved;
    // The open form read again (after a save): a question the service holds as shown keeps its
    // options text as typed.
    if (again) {
        // The pointers lead into current.questions, so the map must be done with before current is
        // replaced below.
        QHash<QString, const QuestionContent*> shown;
        shown.reserve(current.questions.size());
        for (const QuestionContent& question : std::as_const(current.questions))
            shown.insert(question.id, &question);
        for (QuestionContent& question : opened.questions) {
            const QuestionContent* before = shown.value(question.id);
            if (before && savedAlike(*before, question))
                question.optionsText = before->optionsText;
        }
    }
    current = opened;
    indexBase();
    recountAll();
    emit contentReset();
    emit publicationChanged();
    updateModified();
}

void FormDocument::forget() {
    formId.clear();
    baseRevision.clear();
    saved = current;
    indexBase();
    recountAll();
    updateModified();
}

void FormDocument::setPublication(bool published, const QString& shareToken) {
    if (published == current.published && published == saved.published && shareToken == token)
        return;
    // Content and base both take the value, so it never counts as an unsaved edit, and the
    // questions need no recount.
    current.published = published;
    saved.published = published;
    token = shareToken;
    emit publicationChanged();
    updateModified();
}

void FormDocument::markSaved(const FormContent& sent) {
    // sent may be older than the content: a question edited since then differs from the new base
    // and is marked again by the recount. The revision is not touched here; setRevision changes
    // it.
    saved = sent;
    indexBase();
    recountAll();
    updateModified();
}

void FormDocument::resetContent(const FormContent& content) {
    current = content;
    // The base and its index still hold, so only the marks are worked out anew.
    recountAll();
    emit contentReset();
    updateModified();
}

void FormDocument::setBase(const FormContent& base) {
    markSaved(base);
}

int FormDocument::indexOf(const QString& questionId) const {
    for (int i = 0; i < current.questions.size(); ++i) {
        if (current.questions[i].id == questionId)
            return i;
    }
    return -1;
}

QString FormDocument::text(Text which, int index) const {
    switch (which) {
    case Text::Title:
        return current.title;
    case Text::Description:
        return current.description;
    case Text::Label:
        return current.questions.at(index).label;
    case Text::Options:
        return current.questions.at(index).optionsText;
    }
    return QString();
}

void FormDocument::setText(Text which, int index, const QString& text) {
    // The parameter hides the method of the same name, hence this->. Returning on equal text also
    // stops a view that writes back what it was just shown from causing another signal.
    if (this->text(which, index) == text)
        return;
    switch (which) {
    case Text::Title:
        current.title = text;
        break;
    case Text::Description:
        current.description = text;
        break;
    case Text::Label:
        current.questions[index].label = text;
        break;
    case Text::Options:
        current.questions[index].optionsText = text;
        break;
    }
    if (which == Text::Label || which == Text::Options)
        noteQuestion(index);
    emit textChanged(which, index);
    updateModified();
}

void FormDocument::setType(int index, const QString& type) {
    if (current.questions.at(index).type == type)
        return;
    current.questions[index].type = type;
    noteQuestion(index);
    emit typeChanged(index);
    updateModified();
}

void FormDocument::setRequired(int index, bool required) {
    if (current.questions.at(index).required == required)
        return;
    current.questions[index].required = required;
    noteQuestion(index);
    emit requiredChanged(index);
    updateModified();
}

void FormDocument::insertQuestion(int index, const QuestionContent& question) {
    current.questions.insert(index, question);
    // The question has to be in place already, as noteQuestion reads it by index. An id the base
    // lacks is marked as differing.
    noteQuestion(index);
    noteOrder();
    emit questionInserted(index);
    updateModified();
}

void FormDocument::removeQuestion(int index) {
    // The id is read while the question still exists. A mark left behind would keep the form
    // modified after a newly added question was removed again.
    dirtyQuestions.remove(current.questions.at(index).id);
    current.questions.removeAt(index);
    noteOrder();
    emit questionRemoved(index);
    updateModified();
}

void FormDocument::moveQuestion(int from, int to) {
    if (from == to)
        return;
    // Marks go by id, not by position, so only the order needs checking after a move.
    current.questions.move(from, to);
    noteOrder();
    emit questionMoved(from, to);
    updateModified();
}

void FormDocument::requestFocus(Place place, int index) {
    emit focusRequested(place, index);
}

QJsonArray FormDocument::draftFields() const {
    QJsonArray fields;
    for (const QuestionContent& question : current.questions) {
        QJsonObject record = question.toWire();
        // toWire trims the options and leaves them out for types without any, so the typed text
        // travels beside them.
        record.insert(kOptionsText, question.optionsText);
        fields.append(record);
    }
    return fields;
}

FormContent FormDocument::fromDraft(const QString& title, const QString& description,
                                    const QJsonArray& fields) {
    // published is not among the inputs and stays at its default, false.
    FormContent content;
    content.title = title;
    content.description = description;
    for (const QJsonValue& field : fields) {
        const QJsonObject record = field.toObject();
        QuestionContent question = QuestionContent::fromWire(record);
        const QJsonValue typed = record.value(kOptionsText);
        if (typed.isString())
            question.optionsText = typed.toString();
        content.questions.append(question);
    }
    return content;
}

QByteArray FormDocument::baseDigest() const {
    // Empty means not worked out yet. The published state is not part of the digest, so
    // setPublication can leave it alone.
    if (digest.isEmpty())
        digest = DraftStore::recordDigest(saved.title, saved.description, saved.fieldsToWire());
    return digest;
}

void FormDocument::indexBase() {
    digest.clear();
    baseIndex.clear();
    baseIndex.reserve(saved.questions.size());
    // The first of two questions with one id is the one compared.
    for (int i = int(saved.questions.size()) - 1; i >= 0; --i)
        baseIndex.insert(saved.questions[i].id, i);
}

// Whether the question at index reads as its base question of the same id.
void FormDocument::noteQuestion(int index) {
    // Works both ways: changing a label marks the question and typing the old one back unmarks it,
    // so undoing can make the form unmodified without a save.
    const QuestionContent& question = current.questions.at(index);
    const auto found = baseIndex.constFind(question.id);
    if (found != baseIndex.constEnd() && savedAlike(saved.questions.at(*found), question))
        dirtyQuestions.remove(question.id);
    else
        dirtyQuestions.insert(question.id);
}

// Only on inserting, removing and moving: compares the question ids in order.
void FormDocument::noteOrder() {
    // A different count settles it and skips the loop, which keeps the index valid in both lists.
    // With equal counts, a, c, b against the base a, b, c stops at index 1.
    orderDiffers = current.questions.size() != saved.questions.size();
    for (int i = 0; i < current.questions.size() && !orderDiffers; ++i)
        orderDiffers = current.questions[i].id != saved.questions[i].id;
}

void FormDocument::recountAll() {
    dirtyQuestions.clear();
    for (int i = 0; i < current.questions.size(); ++i)
        noteQuestion(i);
    noteOrder();
}

void FormDocument::updateModified() {
    const bool now =
        isOpen() &&
        (orderDiffers || !dirtyQuestions.isEmpty() || current.title != saved.title ||
         current.description != saved.description || current.published != saved.published);
    // The new state is stored before the signal goes out, so a slot that asks isModified sees it.
    if (std::exchange(modified, now) != now)
        emit modifiedChanged(now);
}
