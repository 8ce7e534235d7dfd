/*
 * Ties a fetch's signals to a progress dialog and to the caller's callback. The dialog is built
 * hidden, and a timer shows it once the quiet time has passed. Progress and reading signals update
 * its text and bar; finishing or cancelling schedules its deletion and then runs the callback.
 */
#include "responses/fetchprogress.h"

#include "responses/responsesfetch.h"

#include <QLocale>
#include <QProgressDialog>
#include <QTimer>

#include <functional>

#include <limits>

namespace {

// Replies shorter than this open without any progress shown.
constexpr int kQuietMs = 500;

} // namespace

void startWithProgress(ResponsesFetch* fetch, QWidget* parent,
                       const std::function<void(bool finished)>& done) {
    // Goes with the fetch, so a fetch dropped by its owner takes its progress along.
    auto* dialog = new QProgressDialog(parent);
    QObject::connect(fetch, &QObject::destroyed, dialog, &QObject::deleteLater);
    dialog->setObjectName(QStringLiteral("responsesProgress"));
    dialog->setWindowTitle(QProgressDialog::tr("Responses"));
    dialog->setAccessibleName(QProgressDialog::tr("Loading the responses"));
    // Reaching the maximum would otherwise reset and hide the dialog, though reading still follows
    // the last byte.
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    // It shows when the quiet time is over, never by its own estimate.
    dialog->setMinimumDuration(std::numeric_limits<int>::max());
    dialog->setMinimumWidth(360);
    dialog->setLabelText(QProgressDialog::tr("Loading the responses…"));
    // An empty range makes the bar a busy indicator until a total is known.
    dialog->setRange(0, 0);

    // A child of the dialog, so a fetch that ends early takes the pending show with it.
    auto* quiet = new QTimer(dialog);
    quiet->setSingleShot(true);
    QObject::connect(quiet, &QTimer::timeout, dialog, &QProgressDialog::show);
    QObject::connect(dialog, &QProgressDialog::canceled, fetch, [fetch, dialog, done] {
        fetch->cancel();
        dialog->deleteLater();
        done(false);
    });
    QObject::connect(fetch, &ResponsesFetch::progress, dialog,
                     [dialog](qint64 received, qint64 total) {
                         const QLocale locale;
                         const QString got = locale.formattedDataSize(received);
                         if (total > 0) {
                             dialog->setLabelText(QProgressDialog::tr("Received %1 of %2")
                                                      .arg(got, locale.formattedDataSize(total)));
                             // Per mille: byte counts overflow the bar's int range.
                             dialog->setRange(0, 1000);
                             // Multiplied first, in 64 bits: 1,500,000 of 6,000,000 bytes gives
                             // 250, where dividing first would give 0.
                             dialog->setValue(int(received * 1000 / total));
                         } else {
                             dialog->setLabelText(QProgressDialog::tr("Received %1").arg(got));
                         }
                     });
    QObject::connect(fetch, &ResponsesFetch::reading, dialog, [dialog] {
        dialog->setLabelText(QProgressDialog::tr("Reading the responses…"));
        dialog->setRange(0, 0);
    });
    // With fetch as the context, the callback cannot run after the fetch is destroyed.
    QObject::connect(fetch, &ResponsesFetch::finished, fetch, [dialog, done] {
        dialog->deleteLater();
        done(true);
    });

    quiet->start(kQuietMs);
    // Started last, so that even a signal emitted during start() finds its connection.
    fetch->start();
}
