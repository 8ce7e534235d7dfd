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

// Whether side holds the items it shares with base in another order.
template <typename K> bool reordered(const QList<K>& base, const QList<K>& side) {
    const QSet<K> inBase(base.begin(), base.end());
    const QSet<K> inSide(side.begin(), side.end());
    QList<K> baseOrder, sideOrder;
    for (const K& key : base) {
        if (inSide.contains(key))
            baseOrder.append(key);
    }
    for (const K& key : side) {
        if (inBase.contains(key))
            sideOrder.append(key);
    }
    return baseOrder != sideOrder;
}

// The order of the kept items: the side that reordered what it shares with the base leads (mine
// when both did, or neither); an item only the other side holds goes right after the item it
// follows there, first when it follows none.
template <typename K>
QList<K> mergedOrder(const QList<K>& base, const QList<K>& mine, const QList<K>& theirs,
                     const QSet<K>& kept) {
    const bool mineLeads = reordered(base, mine) || !reordered(base, theirs);
    const QList<K>& lead = mineLeads ? mine : theirs;
    const QList<K>& other = mineLeads ? theirs : mine;
    QList<K> order;
    for (const K& key : lead) {
        if (kept.contains(key))
            order.append(key);
    }
    QSet<K> placed(order.begin(), order.end());
    for (qsizetype i = 0; i < other.size(); ++i) {
        if (!kept.contains(other[i]) || placed.contains(other[i]))
            continue;
        qsizetype at = 0;
        for (qsizetype before = i - 1; before >= 0; --before) {
            const qsizetype found = order.indexOf(other[before]);
            if (found >= 0) {
                at = found + 1;
                break;
            }
        }
        order.insert(at, other[i]);
        placed.insert(other[i]);
    }
    return order;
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

// The options typed, trimmed, without blank lines (and without a default when none is left).
QStringList listed(const QuestionContent& question) {
    QStringList options;
    if (!choicey(question.type))
        return options;
    for (const QString& line : question.optionsText.split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            options.append(line.trimmed());
    }
    return options;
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

    MergeChoice choose(const MergeConflict& conflict) {
        if (conflicts)
            conflicts->append(conflict);
        const MergeChoice choice = choices.value(next++, MergeChoice::Mine);
        return choice == MergeChoice::Both && !conflict.keepsBoth ? MergeChoice::Mine : choice;
    }

    // Whether theirs is taken; conflict describes the field in case it is one.
    bool takeTheirs(const FieldMerge& field, const MergeConflict& conflict) {
        if (!field.conflict)
            return field.takeTheirs;
        return choose(conflict) == MergeChoice::Theirs;
    }

private:
    const QList<MergeChoice>& choices;
    QList<MergeConflict>* conflicts;
    int next = 0;
};

MergeConflict conflict(Subject subject, const QString& questionId, int number, const QString& what,
                       const QString& mine, const QString& theirs, const QString& base) {
    MergeConflict found;
    found.subject = subject;
    found.questionId = questionId;
    found.questionNumber = number;
    found.what = what;
    found.mine = mine;
    found.theirs = theirs;
    found.base = base;
    found.how = FormMerge::tr("You and the service changed it differently.");
    return found;
}

// An option's text and which occurrence of that text it is in its list.
using OptionKey = QPair<QString, int>;

QList<OptionKey> optionKeys(const QStringList& options) {
    QHash<QString, int> seen;
    QList<OptionKey> keys;
    for (const QString& option : options)
        keys.append({option, seen[option]++});
    return keys;
}

// What an option merges as: the base option's index for one the base holds (kept or renamed on a
// side), or -1 and the side's key for one a side added, the same option when both added it.
using OptionId = QPair<int, OptionKey>;

// What one side did to the base's options, found by text. An option whose text the side still
// holds is kept, wherever it went. The others were removed, or renamed: options are plain texts,
// so a rename is read off the place. A run of base options gone from the side, and a run of the
// side's new options, between the same two neighbours both still hold (or the list's start or
// end), of the same length, are those options renamed one by one. Any other gone option was
// removed, any other new one added.
struct OptionEdits {
    enum class Fate { Kept, Removed, Renamed };
    QList<Fate> fates;     // per base option
    QStringList renamedTo; // per base option, its new text when renamed
    QList<OptionId> order; // the side's options as they merge, in the side's order

    OptionEdits(const QStringList& base, const QStringList& side) {
        const QList<OptionKey> baseKeys = optionKeys(base);
        const QList<OptionKey> sideKeys = optionKeys(side);
        QHash<OptionKey, int> baseAt, sideAt;
        for (int i = 0; i < baseKeys.size(); ++i)
            baseAt.insert(baseKeys[i], i);
        for (int i = 0; i < sideKeys.size(); ++i)
            sideAt.insert(sideKeys[i], i);

        const OptionKey listStart{QString(), -1};
        const OptionKey listEnd{QString(), -2};
        using Anchors = QPair<OptionKey, OptionKey>;
        // The runs of the side's new options by their neighbours: where each starts and its length.
        QHash<Anchors, QPair<int, int>> added;
        for (int i = 0; i < sideKeys.size();) {
            if (baseAt.contains(sideKeys[i])) {
                ++i;
                continue;
            }
            int end = i;
            while (end < sideKeys.size() && !baseAt.contains(sideKeys[end]))
                ++end;
            added.insert({i > 0 ? sideKeys[i - 1] : listStart,
                          end < sideKeys.size() ? sideKeys[end] : listEnd},
                         {i, end - i});
            i = end;
        }

        fates.fill(Fate::Kept, base.size());
        renamedTo.resize(base.size());
        QHash<int, int> renameOf; // side index -> base index
        for (int i = 0; i < baseKeys.size();) {
            if (sideAt.contains(baseKeys[i])) {
                ++i;
                continue;
            }
            int end = i;
            while (end < baseKeys.size() && !sideAt.contains(baseKeys[end]))
                ++end;
            const auto run = added.constFind({i > 0 ? baseKeys[i - 1] : listStart,
                                              end < baseKeys.size() ? baseKeys[end] : listEnd});
            const bool renamed = run != added.constEnd() && run->second == end - i;
            for (int at = i; at < end; ++at) {
                fates[at] = renamed ? Fate::Renamed : Fate::Removed;
                if (renamed) {
                    const int sideIndex = run->first + at - i;
                    renamedTo[at] = side[sideIndex];
                    renameOf.insert(sideIndex, at);
                }
            }
            i = end;
        }

        for (int i = 0; i < sideKeys.size(); ++i) {
            const int inBase = baseAt.value(sideKeys[i], renameOf.value(i, -1));
            order.append(inBase >= 0 ? OptionId{inBase, {}} : OptionId{-1, sideKeys[i]});
        }
    }
};

// The options of a question both sides changed, merged one by one (see OptionEdits).
QStringList mergeOptions(const QStringList& base, const QStringList& mine,
                         const QStringList& theirs, const QString& questionId, int number,
                         Decider& decider) {
    using Fate = OptionEdits::Fate;
    const OptionEdits mineEdits(base, mine);
    const OptionEdits theirsEdits(base, theirs);
    const QString removed = FormMerge::tr("Removed");

    // Both renamed it (keepsBoth), or one removed it and the other renamed it.
    const auto optionConflict = [&](const QString& option, const QString& mineText,
                                    const QString& theirsText, bool keepsBoth) {
        MergeConflict found = conflict(
            Subject::QuestionOption, questionId, number,
            FormMerge::tr("Question %1's option “%2”").arg(QString::number(number), option),
            mineText, theirsText, option);
        found.option = option;
        found.keepsBoth = keepsBoth;
        found.how = keepsBoth
                        ? FormMerge::tr("You and the service renamed this option differently.")
                    : mineText == removed
                        ? FormMerge::tr("You removed this option; it was renamed on the service.")
                        : FormMerge::tr("You renamed this option; it was removed on the service.");
        return decider.choose(found);
    };

    QHash<OptionId, QStringList> texts;
    QList<OptionId> baseOrder;
    for (int i = 0; i < base.size(); ++i) {
        const OptionId id{i, {}};
        baseOrder.append(id);
        const Fate mineFate = mineEdits.fates[i];
        const Fate theirsFate = theirsEdits.fates[i];
        const QString& mineText = mineEdits.renamedTo[i];
        const QString& theirsText = theirsEdits.renamedTo[i];
        QStringList kept;
        if (mineFate == Fate::Removed || theirsFate == Fate::Removed) {
            // Removed, unless the other side renamed it: then the choice keeps one or the other.
            if (mineFate == Fate::Renamed || theirsFate == Fate::Renamed) {
                const MergeChoice choice =
                    optionConflict(base[i], mineFate == Fate::Renamed ? mineText : removed,
                                   theirsFate == Fate::Renamed ? theirsText : removed, false);
                const bool theirsChosen = choice == MergeChoice::Theirs;
                if ((theirsChosen ? theirsFate : mineFate) == Fate::Renamed)
                    kept.append(theirsChosen ? theirsText : mineText);
            }
        } else if (mineFate == Fate::Renamed && theirsFate == Fate::Renamed &&
                   mineText != theirsText) {
            const MergeChoice choice = optionConflict(base[i], mineText, theirsText, true);
            if (choice != MergeChoice::Theirs)
                kept.append(mineText);
            if (choice != MergeChoice::Mine)
                kept.append(theirsText);
        } else if (mineFate == Fate::Renamed) {
            kept.append(mineText);
        } else if (theirsFate == Fate::Renamed) {
            kept.append(theirsText);
        } else {
            kept.append(base[i]);
        }
        if (!kept.isEmpty())
            texts.insert(id, kept);
    }
    for (const OptionEdits* edits : {&mineEdits, &theirsEdits}) {
        for (const OptionId& id : edits->order) {
            if (id.first < 0)
                texts.insert(id, {id.second.first});
        }
    }

    const QList<OptionId> keys = texts.keys();
    const QList<OptionId> order = mergedOrder(baseOrder, mineEdits.order, theirsEdits.order,
                                              QSet<OptionId>(keys.begin(), keys.end()));
    // Never more copies of one text than either side holds: a text one side added and the other
    // put in by a rename is one option.
    QHash<QString, int> room;
    for (const QStringList* side : {&mine, &theirs}) {
        QHash<QString, int> count;
        for (const QString& option : *side)
            ++count[option];
        for (auto it = count.cbegin(); it != count.cend(); ++it)
            room[it.key()] = qMax(room.value(it.key()), it.value());
    }
    QStringList merged;
    for (const OptionId& id : order) {
        for (const QString& option : texts.value(id)) {
            if (room.value(option, 1) > 0) {
                merged.append(option);
                room[option] = room.value(option, 1) - 1;
            }
        }
    }
    return merged;
}

// A question both sides hold; base is null when both added it.
QuestionContent mergeQuestion(const QuestionContent* base, const QuestionContent& mine,
                              const QuestionContent& theirs, int number, Decider& decider) {
    const auto describe = [&](Subject subject, const char* what, const QString& mineText,
                              const QString& theirsText, const QString& baseText) {
        MergeConflict found = conflict(subject, mine.id, number, FormMerge::tr(what).arg(number),
                                       mineText, theirsText, baseText);
        if (!base)
            found.how = FormMerge::tr("You and the service both added this question, differently.");
        return found;
    };
    QuestionContent merged = mine;

    if (decider.takeTheirs(mergeField(base ? &base->label : nullptr, mine.label, theirs.label),
                           describe(Subject::QuestionText,
                                    QT_TRANSLATE_NOOP("FormMerge", "Question %1's text"),
                                    shown(mine.label), shown(theirs.label),
                                    base ? shown(base->label) : QString())))
        merged.label = theirs.label;

    const auto requiredShown = [](bool required) {
        return required ? FormMerge::tr("Required") : FormMerge::tr("Optional");
    };
    if (decider.takeTheirs(
            mergeField(base ? &base->required : nullptr, mine.required, theirs.required),
            describe(Subject::QuestionRequired,
                     QT_TRANSLATE_NOOP("FormMerge", "Question %1: required"),
                     requiredShown(mine.required), requiredShown(theirs.required),
                     base ? requiredShown(base->required) : QString())))
        merged.required = theirs.required;

    // Options are compared as saved, so a type that hides them reads as "no options". When one
    // side hid them by its type and the other changed them, the type and the options conflict as
    // one: taking either alone could drop the options without a word.
    const QStringList baseOptions = base ? base->sentOptions() : QStringList();
    const QStringList mineOptions = mine.sentOptions();
    const QStringList theirsOptions = theirs.sentOptions();
    const FieldMerge options =
        mergeField(base ? &baseOptions : nullptr, mineOptions, theirsOptions);
    if (options.conflict && (!choicey(mine.type) || !choicey(theirs.type))) {
        if (decider.takeTheirs(
                options, describe(Subject::QuestionType,
                                  QT_TRANSLATE_NOOP("FormMerge", "Question %1's type and options"),
                                  typeAndOptionsShown(mine), typeAndOptionsShown(theirs),
                                  base ? typeAndOptionsShown(*base) : QString()))) {
            merged.type = theirs.type;
            merged.optionsText = theirs.optionsText;
        }
        return merged;
    }

    const bool typeFromTheirs = decider.takeTheirs(
        mergeField(base ? &base->type : nullptr, mine.type, theirs.type),
        describe(Subject::QuestionType, QT_TRANSLATE_NOOP("FormMerge", "Question %1's type"),
                 typeLabel(mine.type), typeLabel(theirs.type),
                 base ? typeLabel(base->type) : QString()));
    const QuestionContent& typeSide = typeFromTheirs ? theirs : mine;
    merged.type = typeSide.type;
    if (options.conflict) {
        // Both show options and both changed them. A list left empty is merged as empty, not as
        // the default option it is saved with.
        const QStringList mineListed = listed(mine);
        const QStringList theirsListed = listed(theirs);
        const QStringList both = mergeOptions(base ? listed(*base) : QStringList(), mineListed,
                                              theirsListed, mine.id, number, decider);
        merged.optionsText = both == mineListed     ? mine.optionsText
                             : both == theirsListed ? theirs.optionsText
                                                    : both.join(QLatin1Char('\n'));
        return merged;
    }
    const QuestionContent& optionsSide = options.takeTheirs ? theirs : mine;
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
                                    shown(mine.title), shown(theirs.title), shown(base.title)));
    result.title = titleFromTheirs ? theirs.title : mine.title;
    const bool descriptionFromTheirs = decider.takeTheirs(
        mergeField(&base.description, mine.description, theirs.description),
        conflict(Subject::Description, {}, 0, FormMerge::tr("Description"), shown(mine.description),
                 shown(theirs.description), shown(base.description)));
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
        MergeConflict removal = conflict(
            Subject::QuestionRemoval, held.id, number, FormMerge::tr("Question %1").arg(number),
            m ? questionShown(*m) : FormMerge::tr("Removed"),
            t ? questionShown(*t) : FormMerge::tr("Removed"), questionShown(*b));
        removal.how =
            m ? FormMerge::tr("You changed this question; it was removed on the service.")
              : FormMerge::tr("You removed this question; it was changed on the service.");
        const bool takeTheirs = decider.takeTheirs({true, false}, removal);
        if (m ? !takeTheirs : takeTheirs)
            kept.insert(key, held);
    }

    const QList<Key> keptKeys = kept.keys();
    for (const Key& key :
         mergedOrder(baseKeys, mineKeys, theirsKeys, QSet<Key>(keptKeys.begin(), keptKeys.end())))
        result.questions.append(kept.value(key));
    return result;
}
