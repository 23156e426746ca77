#pragma once

#include <QObject>

/// Which events the day, week and month lists show. Never persisted.
struct EventFilter {
    Q_GADGET
public:
    enum Value { events, tasks, both };
    Q_ENUM(Value)
};
