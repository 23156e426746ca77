#pragma once

#include "calendar/Event.h"

#include <QString>

/// The fields of an event as the text tools print them: times in local time as
/// "YYYY-MM-DD HH:MM", all-day events as dates with the end exclusive, and texts on one line.
namespace AgendaFields {

QString startText(const Event& event);
QString endText(const Event& event);
/// `text` with tabs, line feeds and line or paragraph separators turned into spaces.
QString oneLine(QString text);

} // namespace AgendaFields
