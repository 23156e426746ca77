#pragma once

#include "util/Rgba.h"

#include <QString>
#include <memory>

/// Where calendars come from: the local calendars on this device, a further vdir root, the
/// contacts (their birthdays), or (later) a CalDAV account. Its title groups calendars in the
/// choosers.
struct CalendarSource {
    enum class Kind { Local, Vdir, CalDav, Contacts };

    QString sourceIdentifier; ///< stable across runs (for vdir roots: the absolute root path)
    QString title;
    Kind kind = Kind::Local;
};
using CalendarSourcePtr = std::shared_ptr<CalendarSource>;

/// One calendar. Objects are the store's: compare identity by `calendarIdentifier`.
struct Calendar {
    enum class Type { Local, CalDav, Subscription, Birthday };

    QString calendarIdentifier; ///< stable across runs
    QString title;
    Rgba color;
    bool allowsContentModifications = true;
    CalendarSourcePtr source;
    Type type = Type::Local;
};
using CalendarPtr = std::shared_ptr<Calendar>;
