#pragma once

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
