#include "document/formmerge.h"

#include "service/questiontypes.h"

#include <QHash>
#include <QPair>
#include <QSet>

namespace {

using Subject = MergeConflict::Subject;

// A question's id and which occurrence of that id it is: records from elsewhere may repeat an id.
using Key = QPair<QString, int>;

QList<Key> keysOf(const QList<QuestionContent>& questions) {
    QHash<QString, int> seen;
    QList<Key> keys;
    for (const QuestionContent& question : questions)
        keys.append({question.id, seen[question.id]++});
    return keys;
}

// Whether side holds the questions it shares with base in another order.
bool reordered(const QList<Key>& base, const QList<Key>& side) {
    const QSet<Key> inBase(base.begin(), base.end());
    const QSet<Key> inSide(side.begin(), side.end());
    QList<Key> baseOrder, sideOrder;
    for (const Key& key : base) {
        if (inSide.contains(key))
            baseOrder.append(key);
    }
    for (const Key& key : side) {
        if (inBase.contains(key))
            sideOrder.append(key);
    }
    return baseOrder != sideOrder;
}

// How one field merges; base is null when the field is new on both sides.
struct FieldMerge {
    bool conflict = false;
    bool takeTheirs = false;
};

template <typename T> FieldMerge mergeField(const T* base, const T& mine, const T& theirs) {
    if (mine == theirs)
        return {};
    if (base && mine == *base)
        return {false, true};
    if (base && theirs == *base)
        return {};
    return {true, false};
}

QString shown(const QString& text) {
    return text.isEmpty() ? FormMerge::tr("(empty)") : text;
}

// The options as saved; an empty list for the types that carry none.
QJsonArray wireOptions(const QuestionContent& question) {
    return QJsonArray::fromStringList(question.sentOptions());
}

QString optionsShown(const QuestionContent& question) {
    const QStringList lines = question.sentOptions();
    return lines.isEmpty() ? FormMerge::tr("(no options)") : lines.join(QLatin1Char('\n'));
}

QString typeAndOptionsShown(const QuestionContent& question) {
    if (!choicey(question.type))
        return typeLabel(question.type);
    return FormMerge::tr("%1 with the options:\n%2")
        .arg(typeLabel(question.type), optionsShown(question));
}

QString questionShown(const QuestionContent& question) {
    return FormMerge::tr("“%1” (%2)").arg(shown(question.label), typeLabel(question.type));
}

// Hands out the choice for each conflict in the order the conflicts are met, and records them.
class Decider {
public:
    Decider(const QList<MergeChoice>& choices, QList<MergeConflict>* conflicts)
        : choices(choices), conflicts(conflicts) {}

    // Whether theirs is taken; conflict describes the field in case it is one.
    bool takeTheirs(const FieldMerge& field, const MergeConflict& conflict) {
        if (!field.conflict)
            return field.takeTheirs;
        if (conflicts)
            conflicts->append(conflict);
        return choices.value(next++, MergeChoice::Mine) == MergeChoice::Theirs;
    }

private:
    const QList<MergeChoice>& choices;
    QList<MergeConflict>* conflicts;
    int next = 0;
};

MergeConflict conflict(Subject subject, const QString& questionId, int number, const QString& what,
                       const QString& mine, const QString& theirs) {
    return MergeConflict{subject, questionId, number, what, mine, theirs};
}

// A question both sides hold; base is null when both added it.
QuestionContent mergeQuestion(const QuestionContent* base, const QuestionContent& mine,
                              const QuestionContent& theirs, int number, Decider& decider) {
    const auto describe = [&](Subject subject, const char* what, const QString& mineText,
                              const QString& theirsText) {
        return conflict(subject, mine.id, number, FormMerge::tr(what).arg(number), mineText,
                        theirsText);
    };
    QuestionContent merged = mine;

    if (decider.takeTheirs(mergeField(base ? &base->label : nullptr, mine.label, theirs.label),
                           describe(Subject::QuestionText,
                                    QT_TRANSLATE_NOOP("FormMerge", "Question %1's text"),
                                    shown(mine.label), shown(theirs.label))))
        merged.label = theirs.label;

    const auto requiredShown = [](bool required) {
        return required ? FormMerge::tr("Required") : FormMerge::tr("Optional");
    };
    if (decider.takeTheirs(
            mergeField(base ? &base->required : nullptr, mine.required, theirs.required),
            describe(Subject::QuestionRequired,
                     QT_TRANSLATE_NOOP("FormMerge", "Question %1: required"),
                     requiredShown(mine.required), requiredShown(theirs.required))))
        merged.required = theirs.required;

    // Options are compared as saved, so a type that hides them reads as "no options". When one
    // side hid them by its type and the other changed them, the type and the options conflict as
    // one: taking either alone could drop the options without a word.
    const QJsonArray baseOptions = base ? wireOptions(*base) : QJsonArray();
    const FieldMerge options =
        mergeField(base ? &baseOptions : nullptr, wireOptions(mine), wireOptions(theirs));
    if (options.conflict && (!choicey(mine.type) || !choicey(theirs.type))) {
        if (decider.takeTheirs(
                options, describe(Subject::QuestionType,
                                  QT_TRANSLATE_NOOP("FormMerge", "Question %1's type and options"),
                                  typeAndOptionsShown(mine), typeAndOptionsShown(theirs)))) {
            merged.type = theirs.type;
            merged.optionsText = theirs.optionsText;
        }
        return merged;
    }

    const bool typeFromTheirs = decider.takeTheirs(
        mergeField(base ? &base->type : nullptr, mine.type, theirs.type),
        describe(Subject::QuestionType, QT_TRANSLATE_NOOP("FormMerge", "Question %1's type"),
                 typeLabel(mine.type), typeLabel(theirs.type)));
    const bool optionsFromTheirs = decider.takeTheirs(
        options,
        describe(Subject::QuestionOptions, QT_TRANSLATE_NOOP("FormMerge", "Question %1's options"),
                 optionsShown(mine), optionsShown(theirs)));
    const QuestionContent& typeSide = typeFromTheirs ? theirs : mine;
    const QuestionContent& optionsSide = optionsFromTheirs ? theirs : mine;
    merged.type = typeSide.type;
    merged.optionsText = optionsSide.optionsText;
    // The options came from a side that only hid them by its type, yet the type taken shows them:
    // the type's side holds them as they were.
    if (choicey(typeSide.type) && !choicey(optionsSide.type))
        merged.optionsText = typeSide.optionsText;
    return merged;
}

} // namespace

FormMerge::FormMerge(const FormContent& base, const FormContent& mine, const FormContent& theirs)
    : base(base), mine(mine), theirs(theirs) {
    run({}, &found);
}

FormContent FormMerge::merged() const {
    return run({}, nullptr);
}

FormContent FormMerge::resolved(const QList<MergeChoice>& choices) const {
    return run(choices, nullptr);
}

FormContent FormMerge::run(const QList<MergeChoice>& choices,
                           QList<MergeConflict>* conflicts) const {
    Decider decider(choices, conflicts);
    FormContent result;

    const bool titleFromTheirs =
        decider.takeTheirs(mergeField(&base.title, mine.title, theirs.title),
                           conflict(Subject::Title, {}, 0, FormMerge::tr("Title"),
                                    shown(mine.title), shown(theirs.title)));
    result.title = titleFromTheirs ? theirs.title : mine.title;
    const bool descriptionFromTheirs =
        decider.takeTheirs(mergeField(&base.description, mine.description, theirs.description),
                           conflict(Subject::Description, {}, 0, FormMerge::tr("Description"),
                                    shown(mine.description), shown(theirs.description)));
    result.description = descriptionFromTheirs ? theirs.description : mine.description;
    // Two sides can't change a yes/no to different values.
    result.published = mine.published == base.published ? theirs.published : mine.published;

    const QList<Key> baseKeys = keysOf(base.questions);
    const QList<Key> mineKeys = keysOf(mine.questions);
    const QList<Key> theirsKeys = keysOf(theirs.questions);
    QHash<Key, int> inBase, inMine, inTheirs;
    for (int i = 0; i < baseKeys.size(); ++i)
        inBase.insert(baseKeys[i], i);
    for (int i = 0; i < mineKeys.size(); ++i)
        inMine.insert(mineKeys[i], i);
    for (int i = 0; i < theirsKeys.size(); ++i)
        inTheirs.insert(theirsKeys[i], i);

    // Mine's questions first, then those only theirs holds: the order the conflicts are listed in.
    QList<Key> walk = mineKeys;
    for (const Key& key : theirsKeys) {
        if (!inMine.contains(key))
            walk.append(key);
    }

    QHash<Key, QuestionContent> kept;
    for (const Key& key : walk) {
        const int baseAt = inBase.value(key, -1);
        const int mineAt = inMine.value(key, -1);
        const int theirsAt = inTheirs.value(key, -1);
        const QuestionContent* b = baseAt >= 0 ? &base.questions[baseAt] : nullptr;
        const QuestionContent* m = mineAt >= 0 ? &mine.questions[mineAt] : nullptr;
        const QuestionContent* t = theirsAt >= 0 ? &theirs.questions[theirsAt] : nullptr;
        const int number = (m ? mineAt : theirsAt) + 1;

        if (m && t) {
            kept.insert(key, mergeQuestion(b, *m, *t, number, decider));
            continue;
        }
        const QuestionContent& held = m ? *m : *t;
        if (!b) { // added on one side
            kept.insert(key, held);
            continue;
        }
        if (held.sameOnWire(*b)) // removed on the other side, untouched here
            continue;
        // Removed on one side, changed on the other.
        const bool takeTheirs = decider.takeTheirs(
            {true, false}, conflict(Subject::QuestionRemoval, held.id, number,
                                    FormMerge::tr("Question %1").arg(number),
                                    m ? questionShown(*m) : FormMerge::tr("Removed"),
                                    t ? questionShown(*t) : FormMerge::tr("Removed")));
        if (m ? !takeTheirs : takeTheirs)
            kept.insert(key, held);
    }

    const bool mineLeads = reordered(baseKeys, mineKeys) || !reordered(baseKeys, theirsKeys);
    const QList<Key>& lead = mineLeads ? mineKeys : theirsKeys;
    const QList<Key>& other = mineLeads ? theirsKeys : mineKeys;
    QList<Key> order;
    for (const Key& key : lead) {
        if (kept.contains(key))
            order.append(key);
    }
    QSet<Key> placed(order.begin(), order.end());
    for (int i = 0; i < other.size(); ++i) {
        if (!kept.contains(other[i]) || placed.contains(other[i]))
            continue;
        qsizetype at = 0;
        for (int before = i - 1; before >= 0; --before) {
            const qsizetype found = order.indexOf(other[before]);
            if (found >= 0) {
                at = found + 1;
                break;
            }
        }
        order.insert(at, other[i]);
        placed.insert(other[i]);
    }
    for (const Key& key : order)
        result.questions.append(kept.value(key));
    return result;
}
