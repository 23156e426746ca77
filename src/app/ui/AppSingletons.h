/*
 * Registers QML foreign singletons so QML sees CalendarAuthorization, MainViewController and
 * RootSafeAreaInsets under their own names. Each wrapper gets its instance through
 * SingletonInstance, whose code decides which object QML receives.
 */
#pragma once

#include "app/CalendarAuthorization.h"
#include "app/MainViewController.h"
#include "app/ui/RootSafeAreaInsets.h"
#include "calendar/ui/CalendarSingletons.h"
#include "platform/ui/PlatformSingletons.h"
#include "settings/ui/SettingsSingletons.h"
#include "util/ui/SingletonInstance.h"

/// The application objects built by `AppContext`, published to QML as singletons.
struct CalendarAuthorizationForeign : SingletonInstance<CalendarAuthorization> {
    // Q_GADGET gives the wrapper the meta-object that the QML registration macros below need,
    // without making it a QObject.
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

struct RootSafeAreaInsetsForeign : SingletonInstance<RootSafeAreaInsets> {
    Q_GADGET
    QML_FOREIGN(RootSafeAreaInsets)
    QML_NAMED_ELEMENT(RootSafeAreaInsets)
    QML_SINGLETON
};
