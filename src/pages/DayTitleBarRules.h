#pragma once

#include "appearance/ThemeData.h"

#include <QDateTime>
#include <QString>

/// How a day title bar names its day: "short" is the day number and weekday name in the
/// locale's order, "full" the locale's full date.
enum class DayTitleBarDateStyle { shortStyle, fullStyle };

/// "short" or "full"; anything else reads as short.
DayTitleBarDateStyle dayTitleBarDateStyleFromName(const QString& name);

/// The date in `style` as a screen reader should say it (not upper-cased).
QString dayTitleBarDateText(const QDateTime& date, DayTitleBarDateStyle style);
/// The bar's text: `dayTitleBarDateText` upper-cased by the locale's rules.
QString dayTitleBarText(const QDateTime& date, DayTitleBarDateStyle style);

/// Whether a title bar marks its date as today when it is built. In demo mode the first day
/// of each week (by the calendar's own first weekday) is marked, so demo screenshots always
/// show a marked day; otherwise the day that contains `now`.
bool isTodayMarkedAtStart(const QDateTime& date, bool demo, const QDateTime& now);

/// The colours of a day title bar. "Clear" is fully transparent.
struct DayTitleBarColors {
    ThemeColor fill;
    ThemeColor stroke;
    ThemeColor text;
    ThemeColor plus;
};

/// Today's bar is a clear capsule with an accent outline in the regular layout (`outline`),
/// and filled with the today colours otherwise; other days are always filled with the day
/// header background. `record` is the record in effect with the custom colours already
/// substituted (`effectiveThemeColors`), which gives the custom theme its today colours:
/// the font colour at 0.8 for the fill, and white or black text by the font colour's luminance.
DayTitleBarColors dayTitleBarColors(const ThemeData& record, bool isToday, bool outline);
