#pragma once

#include "app/CalendarAuthorization.h"
#include "app/GlobalProperties.h"
#include "app/MainViewController.h"
#include "app/Settings.h"
#include "app/SortOption.h"
#include "calendar/EventStoreSingleton.h"
#include "app/ui/RootSafeAreaInsets.h"
#include "platform/ReviewPrompt.h"
#include "platform/WidgetReloader.h"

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

struct CalendarAuthorizationForeign : SingletonInstance<CalendarAuthorization> {
    Q_GADGET
    QML_FOREIGN(CalendarAuthorization)
    QML_NAMED_ELEMENT(CalendarAuthorization)
    QML_SINGLETON
};

struct MainViewControllerForeign : SingletonInstance<MainViewController> {
    Q_GADGET
    QML_FOREIGN(MainViewController)
    QML_NAMED_ELEMENT(MainViewController)
    QML_SINGLETON
};

struct WidgetReloaderForeign : SingletonInstance<WidgetReloader> {
    Q_GADGET
    QML_FOREIGN(WidgetReloader)
    QML_NAMED_ELEMENT(WidgetReloader)
    QML_SINGLETON
};

struct ReviewPromptForeign : SingletonInstance<ReviewPrompt> {
    Q_GADGET
    QML_FOREIGN(ReviewPrompt)
    QML_NAMED_ELEMENT(ReviewPrompt)
    QML_SINGLETON
};

struct RootSafeAreaInsetsForeign : SingletonInstance<RootSafeAreaInsets> {
    Q_GADGET
    QML_FOREIGN(RootSafeAreaInsets)
    QML_NAMED_ELEMENT(RootSafeAreaInsets)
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
