#pragma once

#include <QObject>
#include <QString>
#include <optional>

/// The tabs of the main view; raw values are stable and used as identities.
struct TabEnum {
    Q_GADGET
public:
    enum Value { yearView = 0, monthView = 1, weekView = 2, dayView = 3, overdue = 4, search = 5, settings = 6 };
    Q_ENUM(Value)

    static std::optional<Value> fromRaw(int raw)
    {
        if (raw < yearView || raw > settings)
            return std::nullopt;
        return static_cast<Value>(raw);
    }
    static QString identity(Value v) { return QString::number(int(v)); }
};
