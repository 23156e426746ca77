#pragma once

#include "app/CommandLine.h"

#include <QObject>
#include <memory>

class EventStoreSingleton;
class ActiveTheme;
class DesktopAppearance;
class GlobalProperties;
class ImageDimensionCacheSingleton;
class AppLifecycle;
class CalendarAuthorization;
class MainViewController;
class PlaceNetwork;
class ReviewPrompt;
class RootSafeAreaInsets;
class WidgetReloader;
class QQmlApplicationEngine;
class QQuickWindow;
class Settings;
class SettingsSuite;

/// The one place that builds the process-wide objects, wires them together and publishes
/// them to QML. Domain classes receive their dependencies from here; nothing reaches for a
/// global instance.
class AppContext : public QObject {
    Q_OBJECT
public:
    explicit AppContext(const CommandLine& commandLine, QObject* parent = nullptr);
    ~AppContext() override;

    SettingsSuite* settingsSuite() const { return m_suite; }
    Settings* settings() const { return m_settings; }
    GlobalProperties* globalProperties() const { return m_global; }
    EventStoreSingleton* eventStore() const { return m_eventStore; }
    ActiveTheme* activeTheme() const { return m_activeTheme; }
    CalendarAuthorization* calendarAuthorization() const { return m_authorization; }
    WidgetReloader* widgetReloader() const { return m_widgetReloader; }
    ReviewPrompt* reviewPrompt() const { return m_reviewPrompt; }
    RootSafeAreaInsets* rootSafeAreaInsets() const { return m_safeArea; }
    MainViewController* mainViewController() const { return m_mainView; }
    PlaceNetwork* placeNetwork() const { return m_placeNetwork; }

    /// Import path, translations and singletons; call before loading any QML.
    void prepareEngine(QQmlApplicationEngine& engine);

    /// Loads the main window; returns it, or nullptr when the QML failed to load. In the app
    /// mode the window then follows the application's lifecycle (foreground, active).
    QQuickWindow* loadMainWindow(QQmlApplicationEngine& engine);

    /// Installs the translations of `localeName` (e.g. "de_DE"), English as the fallback.
    static void installTranslations(const QString& localeName);

private:
    CommandLine m_commandLine;
    SettingsSuite* m_suite = nullptr;
    Settings* m_settings = nullptr;
    GlobalProperties* m_global = nullptr;
    EventStoreSingleton* m_eventStore = nullptr;
    // Appearance: desktop light/dark and text scale, picture sizes, the theme in effect.
    DesktopAppearance* m_desktopAppearance = nullptr;
    ImageDimensionCacheSingleton* m_imageDimensions = nullptr;
    ActiveTheme* m_activeTheme = nullptr;
    CalendarAuthorization* m_authorization = nullptr;
    WidgetReloader* m_widgetReloader = nullptr;
    ReviewPrompt* m_reviewPrompt = nullptr;
    RootSafeAreaInsets* m_safeArea = nullptr;
    MainViewController* m_mainView = nullptr;
    PlaceNetwork* m_placeNetwork = nullptr;
    AppLifecycle* m_lifecycle = nullptr;
};
