/*
 * Logs and flushes first, then calls the transport only if one is set; reloadRequested fires on
 * every request.
 */
#include "platform/WidgetReloader.h"

#include <cstdio>

WidgetReloader::WidgetReloader(QObject* parent)
    : QObject(parent)
{
}

void WidgetReloader::requestReload()
{
    std::fputs("Reloading all widget timelines\n", stdout);
    std::fflush(stdout);
    const bool delivered = m_transport && m_transport();
    emit reloadRequested(delivered);
}
