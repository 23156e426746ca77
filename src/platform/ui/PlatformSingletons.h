/*
 * Publishes WidgetReloader and ReviewPrompt to QML as singletons, each through a foreign-type
 * wrapper built on SingletonInstance.
 */
#pragma once

#include "platform/ReviewPrompt.h"
#include "platform/WidgetReloader.h"
#include "util/ui/SingletonInstance.h"

/// The platform services, published to QML as singletons.
struct WidgetReloaderForeign : SingletonInstance<WidgetReloader> {
    // Q_GADGET gives the wrapper the meta-object the QML macros need.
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
