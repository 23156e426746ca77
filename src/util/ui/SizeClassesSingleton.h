#pragma once

#include "util/FormLayout.h"
#include "util/SizeClasses.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The window size classes for QML, from the window's size:
///     readonly property bool bothRegular: SizeClasses.bothRegular(Window.width, Window.height)
class SizeClassesSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(SizeClasses)
    QML_SINGLETON

public:
    using QObject::QObject;
    Q_INVOKABLE static bool horizontalCompact(double width) { return SizeClasses::horizontalCompact(width); }
    Q_INVOKABLE static bool verticalCompact(double height) { return SizeClasses::verticalCompact(height); }
    Q_INVOKABLE static bool bothRegular(double width, double height) { return SizeClasses::bothRegular(width, height); }
    Q_INVOKABLE static bool bothCompact(double width, double height) { return SizeClasses::bothCompact(width, height); }
    /// A settings-like screen of this width frames its content column with dividers.
    Q_INVOKABLE static bool showsFormDividers(double width) { return FormLayout::showsDividers(width); }
};
