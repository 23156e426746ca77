/*
 * Tracks whether the desktop prefers light or dark and its text scale factor. The appearance
 * comes, in order, from an environment pin, then the desktop settings portal read over the D-Bus
 * session bus, then the application palette's window lightness. m_effective caches the result so
 * appearanceChanged fires only on a real change. The text scale is read from the portal's
 * interface group and clamped unless the environment pinned it. Portal values are read
 * asynchronously at construction and then followed through SettingChanged, and palette changes
 * arrive through an application event filter.
 */
#include "DesktopAppearance.h"

#include "appearance/AppearanceLog.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kAppearanceGroup = QStringLiteral("org.freedesktop.appearance");
const QString kColorScheme = QStringLiteral("color-scheme");
const QString kInterfaceGroup = QStringLiteral("org.gnome.desktop.interface");
const QString kTextScale = QStringLiteral("text-scaling-factor");

/// The portal's Read wraps the value in one or two variants depending on its version.
QVariant unwrap(QVariant v)
{
    // The loop peels nested QDBusVariant layers until a plain value remains.
    while (v.canConvert<QDBusVariant>() && v.userType() == qMetaTypeId<QDBusVariant>())
        v = v.value<QDBusVariant>().variant();
    return v;
}

Appearance paletteAppearance()
{
    const QColor window = QGuiApplication::palette().color(QPalette::Window);
    // For example, a window lightness of 40 gives dark and 200 gives light.
    return window.lightness() < 128 ? Appearance::dark : Appearance::light;
}
} // namespace

DesktopAppearance::DesktopAppearance(QObject* parent)
    : QObject(parent)
{
    // The value is lowercased so "Dark" also matches; any other value leaves the appearance
    // unpinned.
    const QByteArray pinned = qgetenv("QUILLORA_APPEARANCE").toLower();
    if (pinned == "dark")
        m_pinned = Appearance::dark;
    else if (pinned == "light")
        m_pinned = Appearance::light;
    // Seeding m_effective here means later setState calls emit only when the result differs from
    // this start.
    m_effective = appearance();
    // QUILLORA_TEXT_SCALE=FACTOR pins the text scale (reproducible renders of large text).
    bool scalePinned = false;
    const double scale = qEnvironmentVariable("QUILLORA_TEXT_SCALE").toDouble(&scalePinned);
    if (scalePinned) {
        // This runs before the pinned flag is set, because applyTextScale ignores calls once
        // pinned. A pinned value is still validated and clamped.
        applyTextScale(scale);
        m_textScalePinned = true;
    }
    // The filter is installed only when a GUI application exists.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        app->installEventFilter(this);
    queryPortal();
}

bool DesktopAppearance::eventFilter(QObject* watched, QEvent* event)
{
    // Only palette changes of the application object matter; every event still passes on.
    if (event->type() == QEvent::ApplicationPaletteChange && watched == QCoreApplication::instance())
        setState(appearance());
    return QObject::eventFilter(watched, event);
}

Appearance DesktopAppearance::appearance() const
{
    // Priority: pin, then portal, then palette.
    if (m_pinned)
        return *m_pinned;
    if (m_portal)
        return *m_portal;
    // Without a QGuiApplication instance, the palette is not consulted and light is assumed.
    return QCoreApplication::instance() && qobject_cast<QGuiApplication*>(QCoreApplication::instance())
        ? paletteAppearance()
        : Appearance::light;
}

void DesktopAppearance::setPinnedAppearance(std::optional<Appearance> appearance)
{
    // Passing nullopt removes the pin, so the portal or palette value takes over.
    m_pinned = appearance;
    setState(this->appearance());
}

void DesktopAppearance::setState(Appearance appearance)
{
    if (appearance == m_effective)
        return;
    m_effective = appearance;
    emit appearanceChanged();
}

void DesktopAppearance::queryPortal()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    // Without a session bus, the appearance stays with the pin or palette and the text scale keeps
    // its value.
    if (!bus.isConnected())
        return;
    // The string-based SLOT matches the D-Bus signature of the SettingChanged signal.
    bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
        SLOT(onPortalSettingChanged(QString, QString, QDBusVariant)));
    // Each read is an async call with a 2000 ms timeout. Its watcher is owned by this object and
    // deleted after it finishes. An error or empty reply is only logged at debug level, leaving
    // the state unchanged. apply receives the object as a parameter instead of capturing it.
    const auto read = [&](const QString& group, const QString& key, auto apply) {
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
        call << group << key;
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, 2000), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, apply] {
            watcher->deleteLater();
            const QDBusMessage reply = watcher->reply();
            if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
                qCDebug(lcAppearance) << "portal setting unavailable:" << reply.errorMessage();
                return;
            }
            apply(this, unwrap(reply.arguments().constFirst()));
        });
    };
    read(kAppearanceGroup, kColorScheme,
        [](DesktopAppearance* self, const QVariant& v) { self->applyColorScheme(v.toUInt()); });
    read(kInterfaceGroup, kTextScale,
        [](DesktopAppearance* self, const QVariant& v) { self->applyTextScale(v.toDouble()); });
}

void DesktopAppearance::onPortalSettingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group == kAppearanceGroup && key == kColorScheme)
        applyColorScheme(unwrap(value.variant()).toUInt());
    else if (group == kInterfaceGroup && key == kTextScale)
        applyTextScale(unwrap(value.variant()).toDouble());
}

void DesktopAppearance::applyColorScheme(uint scheme)
{
    // 0 = no preference, 1 = prefer dark, 2 = prefer light.
    if (scheme == 1)
        m_portal = Appearance::dark;
    else if (scheme == 2)
        m_portal = Appearance::light;
    else
        m_portal.reset();
    // Any other scheme clears the portal value, so the palette decides unless the appearance is
    // pinned.
    setState(appearance());
}

void DesktopAppearance::applyTextScale(double factor)
{
    // Pinned, non-finite, zero and negative factors are ignored.
    if (m_textScalePinned || !std::isfinite(factor) || factor <= 0)
        return;
    // For example, 4.0 becomes 3.0 and 0.2 becomes 0.5. A result fuzzily equal to the current
    // scale emits nothing.
    factor = std::clamp(factor, 0.5, 3.0);
    if (qFuzzyCompare(factor, m_textScale))
        return;
    m_textScale = factor;
    emit textScaleChanged();
}
