/*
 * Makes an asynchronous fetch look like a blocking call by running a local event loop until the
 * fetch finishes or the user cancels. The fetch's signals drive the dialog's label and bar
 * meanwhile, and a single-shot timer decides whether the dialog appears at all. The connections
 * are made before the fetch starts, so that no signal is missed.
 */
#include "responses/fetchprogress.h"

#include "responses/responsesfetch.h"

#include <QEventLoop>
#include <QLocale>
#include <QProgressDialog>
#include <QTimer>

#include <limits>

namespace {

// Replies shorter than this open without any progress shown.
constexpr int kQuietMs = 500;

} // namespace

bool runWithProgress(ResponsesFetch& fetch, QWidget* parent) {
    QEventLoop loop;
    bool cancelled = false;
    QProgressDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("responsesProgress"));
    dialog.setWindowTitle(QProgressDialog::tr("Responses"));
    dialog.setAccessibleName(QProgressDialog::tr("Loading the responses"));
    dialog.setWindowModality(Qt::WindowModal);
    // Otherwise a bar that reaches its maximum would reset and hide the dialog, though reading the
    // reply may still follow.
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    // It shows when the quiet time is over, never by its own estimate.
    dialog.setMinimumDuration(std::numeric_limits<int>::max());
    dialog.setMinimumWidth(360);
    dialog.setLabelText(QProgressDialog::tr("Loading the responses…"));
    // An empty range shows a busy bar, which stays until a total is known.
    dialog.setRange(0, 0);

    QTimer quiet;
    quiet.setSingleShot(true);
    QObject::connect(&quiet, &QTimer::timeout, &dialog, &QProgressDialog::show);
    // Closing the dialog emits canceled as well. The flag is what tells this end of the loop from
    // a finished fetch.
    QObject::connect(&dialog, &QProgressDialog::canceled, &loop, [&] {
        cancelled = true;
        fetch.cancel();
        loop.quit();
    });
    QObject::connect(&fetch, &ResponsesFetch::progress, &dialog,
                     [&dialog](qint64 received, qint64 total) {
                         const QLocale locale;
                         const QString got = locale.formattedDataSize(received);
                         // Without a positive total there is no share to show, and the division
                         // below would fail on 0.
                         if (total > 0) {
                             dialog.setLabelText(QProgressDialog::tr("Received %1 of %2")
                                                     .arg(got, locale.formattedDataSize(total)));
                             // Per mille: byte counts overflow the bar's int range.
                             dialog.setRange(0, 1000);
                             // Multiplied in 64 bits before dividing: 3,000,000 of 12,000,000
                             // bytes gives 250.
                             dialog.setValue(int(received * 1000 / total));
                         } else {
                             dialog.setLabelText(QProgressDialog::tr("Received %1").arg(got));
                         }
                     });
    QObject::connect(&fetch, &ResponsesFetch::reading, &dialog, [&dialog] {
        dialog.setLabelText(QProgressDialog::tr("Reading the responses…"));
        // Back to the busy bar, as the share of bytes received says nothing about reading.
        dialog.setRange(0, 0);
    });
    QObject::connect(&fetch, &ResponsesFetch::finished, &loop, &QEventLoop::quit);

    // If the loop ends first, the timer goes with this function and the dialog is never shown.
    quiet.start(kQuietMs);
    fetch.start();
    loop.exec();
    return !cancelled;
}
