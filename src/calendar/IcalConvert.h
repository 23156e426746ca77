#pragma once

#include "calendar/Event.h"
#include "calendar/IcalItem.h"

#include <libical/ical.h>
#include <optional>

/// Conversions between libical values and the store's model, shared by reader and writer.
namespace IcalConvert {
/// Sets libical's process-wide parser options once (unknown parameters are kept).
void initLibical();

QString addressOf(const QString& calAddress);
QDateTime utcDateTime(icaltimetype t);
std::optional<double> geoNumber(double v);
Event::Availability availabilityOf(icalcomponent* ev);
Event::Status statusOf(icalcomponent* ev);

/// The model form of a rule; false when the model cannot hold it (sub-daily frequencies,
/// BYHOUR/BYMINUTE/BYSECOND parts), in which case the event keeps the rule untouched.
bool toModel(const icalrecurrencetype& rt, RecurrenceRule& out, const ZonePtr& floatingZone, const IcalTimeValue& dtstart);
/// The libical form of a model rule for a series starting at `dtstart`: UNTIL is written as
/// a DATE for all-day series, floating for floating series and in UTC otherwise.
icalrecurrencetype fromModel(const RecurrenceRule& rule, const IcalTimeValue& dtstart, const ZonePtr& floatingZone);

/// A DURATION or relative TRIGGER value with its days kept apart (a malformed one is zero).
NominalDuration durationOf(const icaldurationtype& d);
/// The libical form of a length; one whose parts differ in sign is written as its seconds.
icaldurationtype toIcal(const NominalDuration& d);

/// An icaltimetype (zone-less, wall clock) from wall-clock seconds.
icaltimetype wallTime(qint64 localSecs, bool isDate);
}
