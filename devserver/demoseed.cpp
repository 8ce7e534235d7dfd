/*
 * Fills a data file once with a demo account, three forms and made-up answers. seed looks for a
 * marker in the meta table, opens a transaction, finds or adds the account, runs the three form
 * builders and writes the marker just before the commit. Each builder creates a blank form through
 * FormStore, sets its questions on the returned copy and saves it; two of them then add responses
 * keyed by question id. One random generator is passed through those two, so the order and number
 * of draws shape the data that follows.
 */
#include "demoseed.h"

#include "accounts.h"
#include "database.h"
#include "formstore.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

namespace DemoSeed {

namespace {
// Renaming this key would make files that are already seeded be seeded again.
const char kSeededKey[] = "demo_seeded";

// Builds a question in the stored shape, since the seed forms go to the store without passing
// Questions::normalize. Types without choices still get an empty options array. Only the label is
// read as UTF-8, so ids and types must stay plain ASCII.
QJsonObject question(const char* id, const char* type, const char* label, bool required,
                     const QStringList& options = {}) {
    QJsonObject q;
    q.insert(QStringLiteral("id"), QLatin1String(id));
    q.insert(QStringLiteral("type"), QLatin1String(type));
    q.insert(QStringLiteral("label"), QString::fromUtf8(label));
    q.insert(QStringLiteral("required"), required);
    q.insert(QStringLiteral("options"), QJsonArray::fromStringList(options));
    return q;
}

// Submission times spread over the last three weeks, oldest first.
QList<QString> submissionTimes(QRandomGenerator& random, int count) {
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QList<qint64> offsets;
    for (int i = 0; i < count; ++i)
        offsets.append(qint64(random.bounded(21 * 24 * 3600)));
    // Offsets are seconds back from now, so the largest is the oldest and descending order puts it
    // first: 50, 7200, 600 becomes 7200, 600, 50. Responses are served in insertion order, which
    // therefore has to follow time.
    std::sort(offsets.begin(), offsets.end(), std::greater<qint64>());
    QList<QString> times;
    for (qint64 offset : offsets)
        times.append(now.addSecs(-offset).toString(Qt::ISODate));
    return times;
}

// The list must not be empty, as there would be no element to return. The result refers into the
// list and is valid only while the list lives.
template <typename T> const T& pick(QRandomGenerator& random, const QList<T>& list) {
    return list[int(random.bounded(qsizetype(list.size())))];
}

const QStringList kFirstNames = {"Ana",   "Ben",  "Chloé",  "Dev",   "Elif", "Farah",
                                 "Goran", "Hana", "Ivo",    "Jonas", "Kemi", "Lucía",
                                 "Mateo", "Nora", "Oskar",  "Priya", "Rui",  "Sofia",
                                 "Tomás", "Uma",  "Viktor", "Wen",   "Yara", "Zoe"};
const QStringList kLastNames = {"Almeida", "Brandt", "Costa",  "Dubois", "Eriksen",  "Fischer",
                                "García",  "Haddad", "Ito",    "Jensen", "Kowalski", "Lindqvist",
                                "Moreau",  "Novak",  "Okafor", "Petrov", "Rossi",    "Sato"};

// The answer keys below must be the ids of the questions in form->fields; nothing in the store
// checks that they match. An optional question that was skipped has no key at all, rather than an
// empty value.
bool seedFeedback(FormStore& store, qint64 owner, QRandomGenerator& random) {
    const QStringList sources = {"Search engine", "A friend", "Social media", "Advertisement"};
    // Chosen options are joined with ", " into one text, so an option holding a comma would make
    // the answer ambiguous.
    const QStringList enjoyed = {"Food", "Service", "Atmosphere", "Prices"};
    const QStringList locations = {"Downtown", "Riverside", "Airport"};
    const QStringList comments = {
        "The staff were lovely and the food came quickly.",
        "A bit noisy on a Friday night, but we'll be back.",
        "Could you add more vegetarian options?",
        "Best brunch in town. The coffee is excellent.",
        "Parking was hard to find.",
        "Booking online was easy and the table was ready on time.",
        "Portions were smaller than last time.",
        "Great for a birthday dinner, thank you!",
    };

    // create stores the row at revision 1 and returns that revision in the copy, which is what
    // lets the save below match the row and move it to 2.
    auto form = store.create(owner, QStringLiteral("Customer feedback"));
    if (!form)
        return false;
    form->description = QStringLiteral(
        "Tell us about your last visit. It takes about two minutes, and every answer is read by "
        "the team.");
    form->fields = {
        question("3f9a1c2", "short_text", "Your name", true),
        question("b7e4d10", "email", "Email address", false),
        question("c25f8e3", "date", "When did you visit?", false),
        question("d81b6a4", "rating", "How would you rate your visit overall?", true),
        question("e4c07b5", "choice", "How did you hear about us?", false, sources),
        question("f1a9d36", "checkbox", "What did you enjoy?", false, enjoyed),
        question("0a6e2f7", "dropdown", "Which location did you visit?", true, locations),
        question("1d3c8b8", "number", "How many people were in your party?", false),
        question("2b5f9e9", "long_text", "Anything else you'd like to tell us?", false),
    };
    form->published = true;
    // The endpoint code that makes a token on first publishing is not on this path, so it is made
    // here.
    form->shareToken = FormStore::newShareToken();
    if (store.save(*form) != FormStore::SaveOutcome::Saved)
        return false;

    // All 36 times are drawn before the first answer, so changing the count also changes every
    // answer after it.
    const QList<QString> times = submissionTimes(random, 36);
    for (const QString& at : times) {
        const QString first = pick(random, kFirstNames);
        const QString last = pick(random, kLastNames);
        QJsonObject answers;
        answers.insert(QStringLiteral("3f9a1c2"), first + QLatin1Char(' ') + last);
        // Two in three visitors leave an address.
        if (random.bounded(3) != 0) {
            answers.insert(QStringLiteral("b7e4d10"),
                           QStringLiteral("%1.%2@example.com").arg(first, last).toLower());
        }
        // The visit falls 0 to 3 days before the submission: one sent on 2026-12-13 with a draw of
        // 3 gives "2026-12-10".
        answers.insert(QStringLiteral("c25f8e3"), QDateTime::fromString(at, Qt::ISODate)
                                                      .addDays(-qint64(random.bounded(4)))
                                                      .date()
                                                      .toString(Qt::ISODate));
        // Mostly good visits, a few poor ones.
        const int rating =
            std::clamp(3 + int(random.bounded(3)) - (random.bounded(6) == 0 ? 2 : 0), 1, 5);
        // The base is 3 to 5, and one draw in six takes off 2, leaving 1 to 3. The lowest case is
        // 3 + 0 - 2 = 1, so the clamp only matters if these numbers are changed.
        answers.insert(QStringLiteral("d81b6a4"), rating);
        if (random.bounded(5) != 0)
            answers.insert(QStringLiteral("e4c07b5"), pick(random, sources));
        QStringList liked;
        // Each option is kept with an even chance, for example "Food, Prices". With four options,
        // one response in 16 on average picks none and leaves the key out.
        for (const QString& option : enjoyed) {
            if (random.bounded(2) == 0)
                liked.append(option);
        }
        if (!liked.isEmpty())
            answers.insert(QStringLiteral("f1a9d36"), liked.join(QLatin1String(", ")));
        answers.insert(QStringLiteral("0a6e2f7"), pick(random, locations));
        // Three in four give a party size, from 1 to 6.
        if (random.bounded(4) != 0)
            answers.insert(QStringLiteral("1d3c8b8"), 1 + int(random.bounded(6)));
        if (random.bounded(2) == 0)
            answers.insert(QStringLiteral("2b5f9e9"), pick(random, comments));
        // Responses stored so far are not undone here; seed rolls back the whole transaction.
        if (!store.addResponse(form->id, answers, at))
            return false;
    }
    return true;
}

// Runs before seedFeedback on the same generator, so adding or removing a draw here changes the
// feedback answers too.
bool seedOffsite(FormStore& store, qint64 owner, QRandomGenerator& random) {
    const QStringList dates = {"12–13 September", "19–20 September", "26–27 September"};
    const QStringList activities = {"Hiking", "Cooking class", "Escape room", "Sailing"};
    const QStringList diets = {"No restrictions", "Vegetarian", "Vegan", "Gluten-free"};
    const QStringList ideas = {"A session on next year's roadmap.", "More time outdoors.",
                               "Lightning talks from each team.", "Keep the evenings free."};

    auto form = store.create(owner, QStringLiteral("Team offsite planning"));
    if (!form)
        return false;
    form->description = QStringLiteral("Help us pick a weekend and plan the activities.");
    form->fields = {
        question("5c1e7a0", "choice", "Which weekend works best?", true, dates),
        question("6d2f8b1", "checkbox", "Which activities would you join?", false, activities),
        question("7e3a9c2", "dropdown", "Dietary needs", false, diets),
        question("8f4b0d3", "rating", "How useful was last year's offsite?", false),
        question("9a5c1e4", "long_text", "Ideas for the agenda", false),
    };
    // Published once and closed since: the share token stays, but takes no responses.
    form->published = false;
    form->shareToken = FormStore::newShareToken();
    if (store.save(*form) != FormStore::SaveOutcome::Saved)
        return false;

    for (const QString& at : submissionTimes(random, 12)) {
        QJsonObject answers;
        answers.insert(QStringLiteral("5c1e7a0"), pick(random, dates));
        QStringList chosen;
        for (const QString& option : activities) {
            // Each activity has a one in three chance, so 16 of 81 responses on average (two
            // thirds to the fourth power) choose none.
            if (random.bounded(3) == 0)
                chosen.append(option);
        }
        if (!chosen.isEmpty())
            answers.insert(QStringLiteral("6d2f8b1"), chosen.join(QLatin1String(", ")));
        answers.insert(QStringLiteral("7e3a9c2"), pick(random, diets));
        // Ratings run from 2 to 5, and each response has one although the question is optional.
        answers.insert(QStringLiteral("8f4b0d3"), 2 + int(random.bounded(4)));
        if (random.bounded(3) == 0)
            answers.insert(QStringLiteral("9a5c1e4"), pick(random, ideas));
        if (!store.addResponse(form->id, answers, at))
            return false;
    }
    return true;
}

// Takes no generator and adds no responses, so edits here leave the random answers of the other
// forms alone.
bool seedRegistration(FormStore& store, qint64 owner) {
    auto form = store.create(owner, QStringLiteral("Workshop registration"));
    if (!form)
        return false;
    form->description = QStringLiteral("Saturday workshop, 10:00–16:00. Lunch is included.");
    form->fields = {
        question("a06d2f5", "short_text", "Full name", true),
        question("b17e3a6", "email", "Email", true),
        question("c28f4b7", "dropdown", "Session", true,
                 {"Morning: basics", "Afternoon: advanced", "Both"}),
        question("d3905c8", "number", "Years of experience", false),
        question("e4a16d9", "date", "Date of birth", false),
        question("f5b27ea", "long_text", "What do you hope to learn?", false),
    };
    return store.save(*form) == FormStore::SaveOutcome::Saved;
}
} // namespace

bool seed(Database& database, QString* error) {
    // The stored value is the time of seeding, but any non-empty text counts as done.
    if (!database.meta(QLatin1String(kSeededKey)).isEmpty())
        return true;

    // All or nothing: a half-seeded file would be seeded again, doubling its forms.
    QSqlDatabase db = database.connection();
    // FormStore and setMeta query through this same named connection, so their writes belong to
    // this transaction without being told of it.
    if (!db.transaction()) {
        *error = QStringLiteral("Cannot store the demo data.");
        return false;
    }
    Accounts accounts(database);
    // An account that already has this email is used as it is; its password and plan are not
    // reset.
    auto account = accounts.byEmail(QLatin1String(kEmail));
    if (!account) {
        if (!accounts.addOrReset(QLatin1String(kEmail), QLatin1String(kName),
                                 QLatin1String(kPassword), QStringLiteral("Team"), true, error)) {
            db.rollback();
            return false;
        }
        // addOrReset reports only success, so the account is read back for the id that will own
        // the forms.
        account = accounts.byEmail(QLatin1String(kEmail));
    }
    // A fixed seed keeps the demo data the same from one data file to the next.
    QRandomGenerator random(20261213);
    // Ids and share tokens come from randomToken and times count back from now, so those still
    // differ between files.
    FormStore store(database);
    // The chain stops at the first failure, and testing account first guards the uses of
    // account->id. Summaries list the newest form first, so the feedback form, made last, heads
    // the list. The marker is written inside the transaction and so exists only together with the
    // data.
    const bool ok = account && seedRegistration(store, account->id) &&
                    seedOffsite(store, account->id, random) &&
                    seedFeedback(store, account->id, random) &&
                    database.setMeta(QLatin1String(kSeededKey), Database::nowText()) && db.commit();
    if (!ok) {
        // Also reached when the commit itself fails; an account added above is dropped along with
        // the forms.
        db.rollback();
        *error = QStringLiteral("Cannot store the demo data.");
        return false;
    }
    return true;
}

} // namespace DemoSeed
