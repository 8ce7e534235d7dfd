#pragma once

#include <QNetworkInformation>
#include <QObject>
#include <QTimer>

#include <chrono>

// When to try the service again while it can't be reached. After a failure it waits, then says
// retryDue; each failure after a retry waits twice as long as the one before, from the first
// interval up to the longest. Each wait is spread at random around that nominal interval, so that
// many clients losing the service together don't all come back at the same moment. A success
// resets it. When the platform reports the network back
// (QNetworkInformation, where a backend exists) a pending retry is due at once; without a backend
// the timer alone drives it. It only schedules: the owner makes the call and reports the outcome.
class ReconnectSchedule : public QObject {
    Q_OBJECT
public:
    struct Intervals {
        std::chrono::milliseconds first = std::chrono::seconds(5);
        std::chrono::milliseconds longest = std::chrono::minutes(1);
    };

    // A wait is drawn uniformly from the nominal interval ± this fraction of it (so one at the
    // longest interval may wait up to that much longer), and never shorter than kShortestWait, so
    // a zero or tiny interval never becomes a busy loop.
    static constexpr int kSpreadPercent = 20;
    static constexpr std::chrono::milliseconds kShortestWait{5};

    explicit ReconnectSchedule(QObject* parent = nullptr);
    explicit ReconnectSchedule(Intervals intervals, QObject* parent = nullptr);

    // Takes effect at once: a pending retry waits the new first interval (spread as any wait).
    void setIntervals(Intervals chosen);

    // A call found the service unreachable: schedules a retry, unless one is already pending
    // (several calls failing together wait once).
    void failed();
    // A call got through, or nothing is left to retry: no retry pending, not offline, and the next
    // failure waits the first interval again.
    void reset();

    // From the first failure until reset.
    bool offline() const { return isOffline; }
    bool retryPending() const { return timer.isActive(); }
    // The wait the pending retry was scheduled with, spread included; zero when none is pending.
    std::chrono::milliseconds pendingWait() const;
    // Whether the platform reports reachability (asked from the first failure on); without it
    // only the timer brings retries.
    bool watchesNetwork() const { return networkWatched; }

    // What the platform reports (connected to QNetworkInformation; tests call it): any reachability
    // better than "disconnected" makes a pending retry due at once.
    void reachabilityChanged(QNetworkInformation::Reachability reachability);

signals:
    // Time to try again. Comes once per pending retry; the owner then calls failed() or reset().
    void retryDue();
    void offlineChanged(bool offline);

private:
    Intervals intervals;
    std::chrono::milliseconds nextWait; // nominal: doubled and capped, before the spread
    std::chrono::milliseconds scheduledWait{0};
    QTimer timer;
    bool isOffline = false;
    void schedule(std::chrono::milliseconds nominal);
    void watchNetwork();
    bool networkTried = false;
    bool networkWatched = false;
};
