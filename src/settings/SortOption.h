#pragma once

#include <QObject>
#include <optional>

/// The four criteria a day's events can be sorted by; stored as raw values in settings.
struct SortOption {
    Q_GADGET
public:
    enum Value { startTime = 0, calendar = 1, tasksFirst = 2, alphabetical = 3 };
    Q_ENUM(Value)

    static std::optional<Value> fromRaw(int raw)
    {
        if (raw < startTime || raw > alphabetical)
            return std::nullopt;
        return static_cast<Value>(raw);
    }
};
