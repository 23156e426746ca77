#pragma once

#include "app/GlobalProperties.h"
#include "app/Settings.h"
#include "app/SortOption.h"
#include "calendar/EventStoreSingleton.h"

#include <QJSEngine>
#include <QQmlEngine>

/// Publishes the process-wide objects built by `AppContext` to QML as singletons. The
/// objects stay owned by C++; `AppContext` sets the instances before any QML is loaded.
template<typename T>
struct SingletonInstance {
    static inline T* instance = nullptr;
    static T* create(QQmlEngine*, QJSEngine*)
    {
        Q_ASSERT_X(instance, "SingletonInstance", "AppContext must publish the instance before QML loads");
        QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
        return instance;
    }
};

struct SettingsForeign : SingletonInstance<Settings> {
    Q_GADGET
    QML_FOREIGN(Settings)
    QML_NAMED_ELEMENT(Settings)
    QML_SINGLETON
};

struct GlobalPropertiesForeign : SingletonInstance<GlobalProperties> {
    Q_GADGET
    QML_FOREIGN(GlobalProperties)
    QML_NAMED_ELEMENT(GlobalProperties)
    QML_SINGLETON
};

struct EventStoreSingletonForeign : SingletonInstance<EventStoreSingleton> {
    Q_GADGET
    QML_FOREIGN(EventStoreSingleton)
    QML_NAMED_ELEMENT(EventStoreSingleton)
    QML_SINGLETON
};

// The enumerations reach QML as namespaces so their values read as EventFilter.tasks etc.
namespace EventFilterForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(EventFilter)
QML_NAMED_ELEMENT(EventFilter)
} // namespace EventFilterForeign

namespace TabEnumForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(TabEnum)
QML_NAMED_ELEMENT(TabEnum)
} // namespace TabEnumForeign

namespace SortOptionForeign {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(SortOption)
QML_NAMED_ELEMENT(SortOption)
} // namespace SortOptionForeign
