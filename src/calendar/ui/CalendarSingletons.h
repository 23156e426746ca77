#pragma once

#include "calendar/EventStoreSingleton.h"
#include "util/ui/SingletonInstance.h"

/// The calendar store connection, published to QML as a singleton.
struct EventStoreSingletonForeign : SingletonInstance<EventStoreSingleton> {
    Q_GADGET
    QML_FOREIGN(EventStoreSingleton)
    QML_NAMED_ELEMENT(EventStoreSingleton)
    QML_SINGLETON
};
