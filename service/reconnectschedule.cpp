#include "service/reconnectschedule.h"

#include <QRandomGenerator>

#include <algorithm>

ReconnectSchedule::ReconnectSchedule(QObject* parent) : ReconnectSchedule(Intervals(), parent) {}

ReconnectSchedule::ReconnectSchedule(Intervals chosen, QObject* parent) : QObject(parent) {
    setIntervals(chosen);
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, [this] {
        scheduledWait = std::chrono::milliseconds(0);
        emit retryDue();
    });
}

void ReconnectSchedule::watchNetwork() {
    // Only once something failed: loading asks the platform (on Linux, NetworkManager over
    // D-Bus), which a window that never goes offline need not wait for at start. Loading is
    // process-wide; later calls find the instance.
    networkTried = true;
    if (QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        networkWatched = true;
        connect(QNetworkInformation::instance(), &QNetworkInformation::reachabilityChanged, this,
                &ReconnectSchedule::reachabilityChanged);
    }
}

void ReconnectSchedule::setIntervals(Intervals chosen) {
    intervals = chosen;
    intervals.first = std::max(intervals.first, std::chrono::milliseconds(0));
    intervals.longest = std::max(intervals.longest, intervals.first);
    nextWait = intervals.first;
    // A retry already waiting keeps to the new intervals too.
    if (timer.isActive())
        schedule(intervals.first);
}

void ReconnectSchedule::schedule(std::chrono::milliseconds nominal) {
    const qint64 spread = nominal.count() * kSpreadPercent / 100;
    const qint64 drawn =
        QRandomGenerator::global()->bounded(nominal.count() - spread, nominal.count() + spread + 1);
    scheduledWait = std::max(std::chrono::milliseconds(drawn), kShortestWait);
    timer.start(scheduledWait);
}

void ReconnectSchedule::failed() {
    if (!networkTried)
        watchNetwork();
    if (!isOffline) {
        isOffline = true;
        emit offlineChanged(true);
    }
    if (timer.isActive())
        return;
    schedule(nextWait);
    nextWait = std::min(nextWait * 2, intervals.longest);
}

void ReconnectSchedule::reset() {
    timer.stop();
    scheduledWait = std::chrono::milliseconds(0);
    nextWait = intervals.first;
    if (isOffline) {
        isOffline = false;
        emit offlineChanged(false);
    }
}

std::chrono::milliseconds ReconnectSchedule::pendingWait() const {
    return scheduledWait;
}

void ReconnectSchedule::reachabilityChanged(QNetworkInformation::Reachability reachability) {
    using Reachability = QNetworkInformation::Reachability;
    if (reachability == Reachability::Unknown || reachability == Reachability::Disconnected)
        return;
    // Through the timer, so the retry always comes from the event loop.
    if (timer.isActive())
        timer.start(0);
}
