/*
 * Publishes Settings and GlobalProperties to QML as singletons through foreign types built on
 * SingletonInstance. It also exposes the TabEnum, EventFilter and SortOption cases as singleton
 * objects with one constant int property per case. These constant classes hold no state: each
 * getter returns the C++ enum value converted to int, so QML works with the same raw integers as
 * the C++ code.
 */
#pragma once

#include "settings/EventFilter.h"
#include "settings/GlobalProperties.h"
#include "settings/Settings.h"
#include "settings/SortOption.h"
#include "settings/TabEnum.h"
#include "util/ui/SingletonInstance.h"

/// The settings and the shared state, published to QML as singletons.
struct SettingsForeign : SingletonInstance<Settings> {
    // Q_GADGET gives the struct the meta-object that the QML registration macros need, and
    // QML_FOREIGN attaches the registration to Settings itself under the name Settings.
    Q_GADGET
    QML_FOREIGN(Settings)
    QML_NAMED_ELEMENT(Settings)
    QML_SINGLETON
};

// The same registration pattern, applied to GlobalProperties.
struct GlobalPropertiesForeign : SingletonInstance<GlobalProperties> {
    Q_GADGET
    QML_FOREIGN(GlobalProperties)
    QML_NAMED_ELEMENT(GlobalProperties)
    QML_SINGLETON
};

// The enumerations reach QML as singletons of constants, so their values read as
// TabEnum.weekView, EventFilter.tasks and SortOption.calendar. (QML looks up enumeration
// values only when they start with a capital letter; these cases are lower camel case.)
class TabEnumValues : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(TabEnum)
    QML_SINGLETON
    Q_PROPERTY(int yearView READ yearView CONSTANT)
    Q_PROPERTY(int monthView READ monthView CONSTANT)
    Q_PROPERTY(int weekView READ weekView CONSTANT)
    Q_PROPERTY(int dayView READ dayView CONSTANT)
    Q_PROPERTY(int overdue READ overdue CONSTANT)
    Q_PROPERTY(int search READ search CONSTANT)
    Q_PROPERTY(int settings READ settings CONSTANT)
public:
    using QObject::QObject;
    // Each getter is static and reads the enum directly, so the CONSTANT properties never change
    // and TabEnum.weekView reads as 2 in QML.
    static int yearView() { return TabEnum::yearView; }
    static int monthView() { return TabEnum::monthView; }
    static int weekView() { return TabEnum::weekView; }
    static int dayView() { return TabEnum::dayView; }
    static int overdue() { return TabEnum::overdue; }
    static int search() { return TabEnum::search; }
    static int settings() { return TabEnum::settings; }
};

// The values come from EventFilter's own enum, so they follow that enum if its numbers change.
class EventFilterValues : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(EventFilter)
    QML_SINGLETON
    Q_PROPERTY(int events READ events CONSTANT)
    Q_PROPERTY(int tasks READ tasks CONSTANT)
    Q_PROPERTY(int both READ both CONSTANT)
public:
    using QObject::QObject;
    static int events() { return EventFilter::events; }
    static int tasks() { return EventFilter::tasks; }
    static int both() { return EventFilter::both; }
};

// SortOption.tasksFirst reads as 2 in QML, the same raw value that SortOption::fromRaw accepts and
// that settings store.
class SortOptionValues : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SortOption)
    QML_SINGLETON
    Q_PROPERTY(int startTime READ startTime CONSTANT)
    Q_PROPERTY(int calendar READ calendar CONSTANT)
    Q_PROPERTY(int tasksFirst READ tasksFirst CONSTANT)
    Q_PROPERTY(int alphabetical READ alphabetical CONSTANT)
public:
    using QObject::QObject;
    static int startTime() { return SortOption::startTime; }
    static int calendar() { return SortOption::calendar; }
    static int tasksFirst() { return SortOption::tasksFirst; }
    static int alphabetical() { return SortOption::alphabetical; }
};
