/*
 * Saves ICU's default locale, installs the given one and restores the saved one on destruction.
 * Each switch calls DateUtils::currentCalendarChanged so date code follows it, and copying is
 * removed so the restore runs once.
 */
#pragma once

#include "util/DateUtils.h"

#include <unicode/locid.h>

/// Switches ICU's default locale for one test and restores it afterwards.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* locale)
        : m_previous(icu::Locale::getDefault())
    {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(locale), status);
        DateUtils::currentCalendarChanged();
    }
    ~ScopedLocale()
    {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(m_previous, status);
        DateUtils::currentCalendarChanged();
    }
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    icu::Locale m_previous;
};
