#pragma once

#include "util/Rgba.h"

#include <QObject>
#include <QString>
#include <array>
#include <optional>

/// The marker colours an event can carry in its notes ("@color:blue"). The raw value of each
/// case is its name; the order of the cases is the order of the colour pattern.
struct MarkerColorEnum {
    Q_GADGET
public:
    enum Value { clear, blue, green, yellow, orange, pink };
    Q_ENUM(Value)

    static constexpr std::array<Value, 6> allCases{clear, blue, green, yellow, orange, pink};

    /// "clear", "blue", … exactly as stored in notes.
    static QString rawValue(Value color);
    /// Accepts exactly the six raw values (case-sensitive).
    static std::optional<Value> fromRaw(const QString& raw);
};

/// The colour shown for a marker: transparent for `clear`, else the colour asset
/// "MarkerBlue", "MarkerGreen", … (its dark variant when `dark`), loaded once at first use.
Rgba markerUIColor(MarkerColorEnum::Value color, bool dark = false);
