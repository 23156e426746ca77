#pragma once

#include "ActiveTheme.h"
#include "DesktopAppearance.h"
#include "ImageDimensionCache.h"
#include "app/ui/AppSingletons.h"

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

struct ImageDimensionCacheForeign : SingletonInstance<ImageDimensionCache> {
    Q_GADGET
    QML_FOREIGN(ImageDimensionCache)
    QML_NAMED_ELEMENT(ImageDimensionCacheSingleton)
    QML_SINGLETON
};
