/*
 * Registers the three appearance objects as QML singletons under their own type names. Each gadget
 * pairs QML_FOREIGN and QML_NAMED_ELEMENT with QML_SINGLETON over SingletonInstance of that type,
 * so QML code refers to them without creating them.
 */
#pragma once

#include "ActiveTheme.h"
#include "DesktopAppearance.h"
#include "ImageDimensionCacheSingleton.h"
#include "util/ui/SingletonInstance.h"

/// The appearance objects built by AppContext, published to QML as singletons.
struct ActiveThemeForeign : SingletonInstance<ActiveTheme> {
    Q_GADGET
    QML_FOREIGN(ActiveTheme)
    QML_NAMED_ELEMENT(ActiveTheme)
    QML_SINGLETON
};

struct DesktopAppearanceForeign : SingletonInstance<DesktopAppearance> {
    Q_GADGET
    QML_FOREIGN(DesktopAppearance)
    QML_NAMED_ELEMENT(DesktopAppearance)
    QML_SINGLETON
};

struct ImageDimensionCacheSingletonForeign : SingletonInstance<ImageDimensionCacheSingleton> {
    Q_GADGET
    QML_FOREIGN(ImageDimensionCacheSingleton)
    QML_NAMED_ELEMENT(ImageDimensionCacheSingleton)
    QML_SINGLETON
};
