/*
 * Keeps one Clock whose optional fixed instant, converted to local time, overrides the system
 * time, and signals when that instant changes.
 */
#include "util/Clock.h"

Clock& Clock::instance()
{
    static Clock clock;
    return clock;
}

QDateTime Clock::now()
{
    const Clock& c = instance();
    return c.m_fixed.isValid() ? c.m_fixed.toLocalTime() : QDateTime::currentDateTime();
}

void Clock::setFixedNow(const QDateTime& instant)
{
    Clock& c = instance();
    // Setting an equal instant, or one invalid value over another, emits nothing.
    if (c.m_fixed == instant && c.m_fixed.isValid() == instant.isValid())
        return;
    c.m_fixed = instant;
    emit c.fixedNowChanged();
}

bool Clock::isFixed()
{
    return instance().m_fixed.isValid();
}
