#include "service/reconnectschedule.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using Reachability = QNetworkInformation::Reachability;
Q_DECLARE_METATYPE(QNetworkInformation::Reachability)

namespace {
// Whether wait lies in the spread around nominal (integer milliseconds, floor included).
bool inBand(std::chrono::milliseconds wait, qint64 nominal) {
    const qint64 spread = nominal * ReconnectSchedule::kSpreadPercent / 100;
    const qint64 lowest =
        std::max<qint64>(nominal - spread, ReconnectSchedule::kShortestWait.count());
    const qint64 highest =
        std::max<qint64>(nominal + spread, ReconnectSchedule::kShortestWait.count());
    return wait.count() >= lowest && wait.count() <= highest;
}

// Checks each wait against its nominal interval and names the first that strays.
void verifyBands(const QList<qint64>& waits, const QList<qint64>& nominal) {
    QCOMPARE(waits.size(), nominal.size());
    for (qsizetype i = 0; i < waits.size(); ++i) {
        QVERIFY2(inBand(std::chrono::milliseconds(waits[i]), nominal[i]),
                 qPrintable(QStringLiteral("wait %1: %2 ms, nominal %3 ms")
                                .arg(i + 1)
                                .arg(waits[i])
                                .arg(nominal[i])));
    }
}
} // namespace

class TestReconnectSchedule : public QObject {
    Q_OBJECT

private slots:
    // Which platform report the retries follow here, for the log.
    void initTestCase() {
        ReconnectSchedule schedule;
        schedule.failed();
        const bool watched = schedule.watchesNetwork();
        qInfo("network information: %s",
              watched ? qPrintable(QNetworkInformation::instance()->backendName()) : "none");
    }

    void defaultsFromFiveSecondsToAMinute() {
        ReconnectSchedule schedule;
        QList<qint64> waits;
        for (int i = 0; i < 6; ++i) {
            schedule.failed();
            waits.append(schedule.pendingWait().count());
            schedule.reachabilityChanged(Reachability::Online); // due at once, not in seconds
            QSignalSpy due(&schedule, &ReconnectSchedule::retryDue);
            QVERIFY(due.wait(2000));
        }
        verifyBands(waits, {5000, 10000, 20000, 40000, 60000, 60000});
        if (QTest::currentTestFailed())
            return;
    }

    // Each failure after a retry waits twice as long, up to the longest; a success starts over.
    void backsOffAndResets() {
        ReconnectSchedule schedule({10ms, 35ms});
        QSignalSpy due(&schedule, &ReconnectSchedule::retryDue);
        QSignalSpy offline(&schedule, &ReconnectSchedule::offlineChanged);
        QList<qint64> waits;
        for (int i = 0; i < 4; ++i) {
            schedule.failed();
            QVERIFY(schedule.offline());
            QVERIFY(schedule.retryPending());
            waits.append(schedule.pendingWait().count());
            QVERIFY(due.wait(2000));
            QVERIFY(!schedule.retryPending());
            QCOMPARE(schedule.pendingWait(), 0ms);
        }
        verifyBands(waits, {10, 20, 35, 35});
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(due.count(), 4);
        QCOMPARE(offline.count(), 1);
        QCOMPARE(offline.at(0).at(0).toBool(), true);

        schedule.reset();
        QVERIFY(!schedule.offline());
        QCOMPARE(offline.count(), 2);
        QCOMPARE(offline.at(1).at(0).toBool(), false);
        schedule.failed();
        QVERIFY(inBand(schedule.pendingWait(), 10));
    }

    // Clients that lose the service together come back spread out, not at one moment.
    void waitsDifferAcrossSchedules() {
        QSet<qint64> waits;
        for (int i = 0; i < 20; ++i) {
            ReconnectSchedule schedule;
            schedule.failed();
            QVERIFY(inBand(schedule.pendingWait(), 5000));
            waits.insert(schedule.pendingWait().count());
        }
        // 20 draws from 2,001 values: all equal only if the spread is gone.
        QVERIFY2(waits.size() > 1, qPrintable(QString::number(*waits.begin())));
    }

    // Intervals of nothing still leave a moment between retries.
    void zeroIntervalsWaitTheShortest() {
        ReconnectSchedule schedule({0ms, 0ms});
        schedule.failed();
        QCOMPARE(schedule.pendingWait(), ReconnectSchedule::kShortestWait);
    }

    // New intervals take over a pending retry at once, spread as any wait.
    void newIntervalsReschedule() {
        ReconnectSchedule schedule({1h, 1h});
        schedule.failed();
        QVERIFY(inBand(schedule.pendingWait(), 3600000));
        schedule.setIntervals({10s, 1min});
        QVERIFY(schedule.retryPending());
        QVERIFY(inBand(schedule.pendingWait(), 10000));
    }

    // Calls failing together while a retry is pending wait for that one retry.
    void failuresWhilePendingWaitOnce() {
        ReconnectSchedule schedule({10ms, 1000ms});
        QSignalSpy due(&schedule, &ReconnectSchedule::retryDue);
        schedule.failed();
        const auto first = schedule.pendingWait();
        QVERIFY(inBand(first, 10));
        schedule.failed();
        schedule.failed();
        QCOMPARE(schedule.pendingWait(), first);
        QVERIFY(due.wait(2000));
        schedule.failed();
        QVERIFY(inBand(schedule.pendingWait(), 20));
    }

    void resetCancelsThePendingRetry() {
        ReconnectSchedule schedule({10ms, 1000ms});
        QSignalSpy due(&schedule, &ReconnectSchedule::retryDue);
        schedule.failed();
        schedule.reset();
        QVERIFY(!schedule.retryPending());
        // A later failure's retry is the first to come.
        schedule.failed();
        QVERIFY(due.wait(2000));
        QCOMPARE(due.count(), 1);
    }

    void networkBack_data() {
        QTest::addColumn<Reachability>("reachability");
        QTest::addColumn<bool>("dueAtOnce");
        QTest::newRow("online") << Reachability::Online << true;
        QTest::newRow("site") << Reachability::Site << true;
        QTest::newRow("local") << Reachability::Local << true;
        QTest::newRow("disconnected") << Reachability::Disconnected << false;
        QTest::newRow("unknown") << Reachability::Unknown << false;
    }
    void networkBack() {
        QFETCH(Reachability, reachability);
        QFETCH(bool, dueAtOnce);
        ReconnectSchedule schedule({1h, 1h});
        QSignalSpy due(&schedule, &ReconnectSchedule::retryDue);
        // Not offline: nothing to retry.
        schedule.reachabilityChanged(reachability);
        QVERIFY(!schedule.retryPending());

        schedule.failed();
        schedule.reachabilityChanged(reachability);
        QCOMPARE(schedule.retryPending(), true);
        if (dueAtOnce) {
            QVERIFY(due.wait(2000));
            QCOMPARE(due.count(), 1);
            QVERIFY(!schedule.retryPending());
        } else {
            // Still waiting about the full hour.
            QVERIFY(inBand(schedule.pendingWait(), 3600000));
            QCoreApplication::processEvents();
            QCOMPARE(due.count(), 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestReconnectSchedule)
#include "tst_reconnectschedule.moc"
