// Before a save drops questions that have answers: the answers stop showing once the question is
// gone, so the user is asked first.
#include "workspace/mainwindow.h"

#include "document/formdocument.h"
#include "responses/answertext.h"
#include "responses/responsesreply.h"
#include "workspace/plaincursor.h"

#include <QMessageBox>
#include <QSet>
#include <QStringList>

#include <string>
#include <vector>

namespace {

// How many responses answer each question of the table (column q + 1 holds question q's).
std::vector<qint64> answerCounts(const ResponseTable& table) {
    // Column 0 is the submission time, so a table of 4 columns gets 3 counters.
    std::vector<qint64> counts(size_t(table.columnCount() - 1), 0);
    std::string scratch;
    for (int row = 0; row < table.rowCount(); ++row) {
        ResponseTable::RowReader reader(table, row);
        reader.skip(); // when it was submitted
        for (qint64& count : counts) {
            // Cells are read strictly in order, so each must be read even when empty. A cell
            // counts once however much it holds: the result is responses, not choices.
            if (!reader.next(scratch).isEmpty())
                ++count;
        }
    }
    return counts;
}

// Two English sources so English needs no catalogue (see MainWindow::countLine()).
QString answeredLine(const QString& title, int answers) {
    // The title goes in last, so a "%n" or "%1" within it stays as typed.
    return (answers == 1 ? MainWindow::tr("“%1” has %n answer.", nullptr, answers)
                         : MainWindow::tr("“%1” has %n answers.", nullptr, answers))
        .arg(title);
}

} // namespace

// Returns true when the save may go on and false when it must stop. The request is made only if
// the form has responses and a removal isn't confirmed yet; publish is merely passed on for the
// waiting save.
bool MainWindow::confirmRemovals(int publish) {
    const QString id = currentId();
    const qint64 responses = listedResponseCount(id);
    if (responses <= 0)
        return true;
    QSet<QString> kept;
    for (const QuestionContent& question : document->content().questions)
        kept.insert(question.id);
    QJsonArray removed;
    // Matching is by id, so a reworded or moved question isn't removed. With q1, q2, q3 in the
    // base and q3, q1 in the content, only q2 is collected.
    for (const QuestionContent& question : document->base().questions) {
        if (!kept.contains(question.id) && !removalsConfirmed.contains(question.id))
            removed.append(question.toWire());
    }
    if (removed.isEmpty())
        return true;

    const ApiResult result =
        calls.run(QString(), ServiceCalls::Retry::No, [&] { return api.responses(id); });
    // The answer is of no use if another form is current by now.
    if (currentId() != id || result.unauthorized())
        return false;
    // The save could not go through either: it waits, and asks once the service is back.
    if (result.unreachable()) {
        waitForService(publish);
        return false;
    }
    serviceIsBack();
    // The removed questions define the table's columns, so counts[q] below belongs to removed[q].
    // A failed reply gives no table and leads to the general question instead of blocking the
    // save.
    const std::optional<ResponseTable> table =
        result.ok() ? takeResponsesReply(result.raw, removed) : std::nullopt;

    QString question;
    if (!table) {
        // Not counted per question: said for the form as a whole.
        const int n = pluralCount(responses);
        question = n == 1 ? tr("The removed questions may have answers: this form has %n response. "
                               "Saving removes the questions and their answers stop showing. Save "
                               "anyway?",
                               nullptr, n)
                          : tr("The removed questions may have answers: this form has %n "
                               "responses. Saving removes the questions and their answers stop "
                               "showing. Save anyway?",
                               nullptr, n);
    } else {
        const std::vector<qint64> counts = answerCounts(*table);
        QStringList answered;
        // Counts of 0, 3 and 1 list the second and third question only.
        for (int q = 0; q < removed.size(); ++q) {
            if (counts[size_t(q)] > 0)
                answered << answeredLine(questionTitle(removed[q].toObject()),
                                         pluralCount(counts[size_t(q)]));
        }
        if (answered.isEmpty()) {
            // Nothing would be lost, so no box appears; recording the ids spares later saves the
            // request.
            for (const QJsonValue& gone : std::as_const(removed))
                removalsConfirmed.insert(gone.toObject().value(QLatin1String("id")).toString());
            return true;
        }
        question = answered.size() == 1
                       ? answered.first() + QLatin1Char(' ') +
                             tr("Saving removes the question and its answers stop showing. Save "
                                "anyway?")
                       : tr("You removed questions that have answers:") + QLatin1Char('\n') +
                             answered.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                             tr("Saving removes them and their answers stop showing. Save anyway?");
    }

    QMessageBox box(QMessageBox::Warning, tr("Vellora"), question,
                    QMessageBox::Save | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("removeAnsweredBox"));
    // Titles are free text: markup in one must show as typed, and the line feeds must break lines.
    box.setTextFormat(Qt::PlainText);
    // Enter and Escape both keep the edits; only a deliberate Save removes questions.
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    int answer = QMessageBox::Cancel;
    {
        // The block ends the cursor object as soon as the box closes, before any feedback shows.
        const PlainCursor cursor(busy);
        answer = box.exec();
    }
    // Events still run while the box is open, so the form is checked again: a Save meant for one
    // form mustn't go to another.
    if (answer != QMessageBox::Save || currentId() != id) {
        showFeedback(tr("Not saved. Your edits are kept."));
        return false;
    }
    // Every removed question is recorded, also those without answers, so a repeated save doesn't
    // ask about them again. One removed later still does.
    for (const QJsonValue& gone : std::as_const(removed))
        removalsConfirmed.insert(gone.toObject().value(QLatin1String("id")).toString());
    return true;
}
