#include "service/reconnectschedule.h"

#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;
using Reachability = QNetworkInformation::Reachability;
Q_DECLARE_METATYPE(QNetworkInformation::Reachability)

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
        QCOMPARE(waits, (QList<qint64>{5000, 10000, 20000, 40000, 60000, 60000}));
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
        QCOMPARE(waits, (QList<qint64>{10, 20, 35, 35}));
        QCOMPARE(due.count(), 4);
        QCOMPARE(offline.count(), 1);
        QCOMPARE(offline.at(0).at(0).toBool(), true);

        schedule.reset();
        QVERIFY(!schedule.offline());
        QCOMPARE(offline.count(), 2);
        QCOMPARE(offline.at(1).at(0).toBool(), false);
        schedule.failed();
        QCOMPARE(schedule.pendingWait(), 10ms);
    }

    // Calls failing together while a retry is pending wait for that one retry.
    void failuresWhilePendingWaitOnce() {
        ReconnectSchedule schedule({10ms, 1000ms});
        QSignalSpy due(&schedule, &ReconnectSchedule::retryDue);
        schedule.failed();
        schedule.failed();
        schedule.failed();
        QCOMPARE(schedule.pendingWait(), 10ms);
        QVERIFY(due.wait(2000));
        schedule.failed();
        QCOMPARE(schedule.pendingWait(), 20ms);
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
            // Still waiting the full hour.
            QVERIFY(schedule.pendingWait() == 1h);
            QCoreApplication::processEvents();
            QCOMPARE(due.count(), 0);
        }
    }
};

QTEST_GUILESS_MAIN(TestReconnectSchedule)
#include "tst_reconnectschedule.moc"
