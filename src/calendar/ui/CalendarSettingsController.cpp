/*
 * Gives the QML settings pages the local calendars, the added vdir folders and the user's e-mail
 * addresses, and carries out their edits. `store()` finds the store lazily from the published
 * singleton. The first time it does, it connects the store and settings signals, so the list
 * properties are notified again when those change. Each list is rebuilt as maps on every read.
 * Each edit returns a translated message, which is empty on success, for the page to show.
 */
#include "CalendarSettingsController.h"

#include "calendar/EmailAddress.h"
#include "calendar/EventStoreSingleton.h"
#include "calendar/ui/CalendarSingletons.h"
#include "calendar/vdir/VdirRootCheck.h"
#include "settings/Settings.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {
// Any colour spec, such as HSV, is turned into RGB components first. The alpha is always stored as
// 1.0, so a translucent pick becomes opaque.
Rgba toRgba(const QColor& c)
{
    const QColor rgb = c.toRgb();
    return Rgba{rgb.redF(), rgb.greenF(), rgb.blueF(), 1.0};
}

// Empty on success. ReadOnly and NotFound get fixed texts, and every other kind shows the store's
// own message inside a generic one.
QString storeErrorText(const StoreResult& r)
{
    if (succeeded(r))
        return {};
    const StoreError& e = std::get<StoreError>(r);
    switch (e.kind) {
    case StoreError::Kind::ReadOnly:
        return qtTrId("CALENDAR_READ_ONLY");
    case StoreError::Kind::NotFound:
        return qtTrId("CALENDAR_GONE");
    default:
        return qtTrId("CALENDAR_NOT_SAVED").arg(e.message);
    }
}

// Returns an empty text for `None`; each problem has its own message naming the path.
QString folderProblemText(VdirRootProblem problem, const QString& path)
{
    switch (problem) {
    case VdirRootProblem::None:
        return {};
    case VdirRootProblem::Missing:
        return qtTrId("FOLDER_MISSING").arg(path);
    case VdirRootProblem::NotAFolder:
        return qtTrId("FOLDER_NOT_A_FOLDER").arg(path);
    case VdirRootProblem::NotReadable:
        return qtTrId("FOLDER_NOT_READABLE").arg(path);
    case VdirRootProblem::InsideLocalCalendars:
        return qtTrId("FOLDER_INSIDE_LOCAL").arg(path);
    case VdirRootProblem::AlreadyAdded:
        return qtTrId("FOLDER_ALREADY_ADDED").arg(path);
    }
    return {};
}
} // namespace

CalendarSettingsController::CalendarSettingsController(QObject* parent) : QObject(parent) {}

// Clearing `m_connected` lets `connectStore` make its connections to the newly set store.
void CalendarSettingsController::setStore(EventStoreSingleton* store)
{
    m_store = store;
    m_connected = false;
    connectStore();
}

// `const` so that property getters can call it; the first call also fills `m_store` and connects
// the signals.
EventStoreSingleton* CalendarSettingsController::store() const
{
    if (!m_store)
        m_store = EventStoreSingletonForeign::instance;
    const_cast<CalendarSettingsController*>(this)->connectStore();
    return m_store;
}

void CalendarSettingsController::connectStore()
{
    // Connects only once per store: without this guard every property read would add another
    // connection and repeat each notification.
    if (m_connected || !m_store)
        return;
    m_connected = true;
    // A store change can alter both lists, because `folders` also shows the titles of the
    // calendars under each root.
    connect(m_store, &EventStoreSingleton::storeChanged, this, [this] {
        emit localCalendarsChanged();
        emit foldersChanged();
    });
    connect(m_store->settings(), &Settings::vdirRootsChanged, this, &CalendarSettingsController::foldersChanged);
    connect(m_store->settings(), &Settings::userEmailAddressesChanged, this,
            &CalendarSettingsController::emailAddressesChanged);
}

QVariantList CalendarSettingsController::localCalendars() const
{
    QVariantList out;
    EventStoreSingleton* s = store();
    if (!s)
        return out;
    EventStore* es = s->eventStore();
    const auto groups = EventStoreSingleton::groupBySource(es->calendars(), false);
    for (auto it = groups.begin(); it != groups.end(); ++it) {
        for (const CalendarPtr& c : it.value()) {
            // Only calendars from the local source are listed; calendars without a source are
            // skipped.
            if (!c->source || c->source->kind != CalendarSource::Kind::Local)
                continue;
            out << QVariantMap{{QStringLiteral("calendarIdentifier"), c->calendarIdentifier},
                               {QStringLiteral("title"), c->title},
                               {QStringLiteral("color"), QColor::fromRgbF(float(c->color.r), float(c->color.g),
                                                                          float(c->color.b))},
                               {QStringLiteral("eventCount"), es->eventCount(c)}};
        }
    }
    return out;
}

QVariantList CalendarSettingsController::folders() const
{
    QVariantList out;
    EventStoreSingleton* s = store();
    if (!s)
        return out;
    const QList<CalendarPtr> calendars = s->eventStore()->calendars();
    for (const QString& root : s->settings()->vdirRoots()) {
        // Roots are matched to calendar sources by their cleaned absolute path. For example,
        // "cals/./work" read from the directory "/home/a" becomes "/home/a/cals/work".
        const QString clean = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
        QStringList titles;
        for (const CalendarPtr& c : calendars)
            if (c->source && c->source->sourceIdentifier == clean)
                titles << c->title;
        // A root with no loaded calendars still appears, with an empty title list.
        titles.sort(Qt::CaseInsensitive);
        out << QVariantMap{{QStringLiteral("path"), root}, {QStringLiteral("calendars"), titles}};
    }
    return out;
}

QStringList CalendarSettingsController::emailAddresses() const
{
    EventStoreSingleton* s = store();
    return s ? s->settings()->userEmailAddresses() : QStringList();
}

QString CalendarSettingsController::createCalendar(const QString& title, const QColor& color)
{
    EventStoreSingleton* s = store();
    if (!s)
        return qtTrId("CALENDAR_READ_ONLY");
    // A title of spaces alone is refused, but a valid title is stored with its surrounding spaces;
    // only the "taken" message trims it.
    if (title.trimmed().isEmpty())
        return qtTrId("CALENDAR_NAME_EMPTY");
    EventStore* es = s->eventStore();
    CalendarPtr calendar = es->newCalendar();
    calendar->title = title;
    calendar->color = toRgba(color);
    const StoreResult r = es->saveCalendar(calendar);
    // The store reports a title already in use as a Conflict.
    if (!succeeded(r) && std::get<StoreError>(r).kind == StoreError::Kind::Conflict)
        return qtTrId("CALENDAR_NAME_TAKEN").arg(title.trimmed());
    return storeErrorText(r);
}

QString CalendarSettingsController::renameCalendar(const QString& calendarIdentifier, const QString& title)
{
    EventStoreSingleton* s = store();
    const CalendarPtr current = s ? s->eventStore()->calendarWithIdentifier(calendarIdentifier) : nullptr;
    if (!current)
        return qtTrId("CALENDAR_GONE");
    if (title.trimmed().isEmpty())
        return qtTrId("CALENDAR_NAME_EMPTY");
    // The store's calendar objects are shared with every list: change a copy.
    auto changed = std::make_shared<Calendar>(*current);
    changed->title = title;
    const StoreResult r = s->eventStore()->saveCalendar(changed);
    if (!succeeded(r) && std::get<StoreError>(r).kind == StoreError::Kind::Conflict)
        return qtTrId("CALENDAR_NAME_TAKEN").arg(title.trimmed());
    return storeErrorText(r);
}

QString CalendarSettingsController::recolorCalendar(const QString& calendarIdentifier, const QColor& color)
{
    EventStoreSingleton* s = store();
    const CalendarPtr current = s ? s->eventStore()->calendarWithIdentifier(calendarIdentifier) : nullptr;
    if (!current)
        return qtTrId("CALENDAR_GONE");
    // A copy, as in `renameCalendar`, so the shared calendar object stays unchanged unless the
    // save goes through.
    auto changed = std::make_shared<Calendar>(*current);
    changed->color = toRgba(color);
    return storeErrorText(s->eventStore()->saveCalendar(changed));
}

int CalendarSettingsController::eventCount(const QString& calendarIdentifier) const
{
    EventStoreSingleton* s = store();
    // Without a store the count is 0.
    return s ? s->eventStore()->eventCount(s->eventStore()->calendarWithIdentifier(calendarIdentifier)) : 0;
}

QString CalendarSettingsController::deleteCalendar(const QString& calendarIdentifier)
{
    EventStoreSingleton* s = store();
    const CalendarPtr current = s ? s->eventStore()->calendarWithIdentifier(calendarIdentifier) : nullptr;
    if (!current)
        return qtTrId("CALENDAR_GONE");
    return storeErrorText(s->eventStore()->removeCalendar(current));
}

QString CalendarSettingsController::addFolder(const QVariant& folder)
{
    EventStoreSingleton* s = store();
    if (!s)
        return {};
    QString path;
    if (folder.canConvert<QUrl>() && folder.toUrl().isLocalFile())
        path = folder.toUrl().toLocalFile();
    else
        path = folder.toString();
    if (path.startsWith(QLatin1String("file:")))
        path = QUrl(path).toLocalFile();
    QStringList roots = s->settings()->vdirRoots();
    // The path is checked against the local calendars' root and the roots already added.
    const VdirRootCheck check = checkVdirRoot(path, s->eventStore()->localRoot(), roots);
    if (check.problem != VdirRootProblem::None) {
        qInfo().noquote() << "Folder refused:" << path << int(check.problem);
        return folderProblemText(check.problem, path);
    }
    // The canonical path is stored, not the typed one, so `removeFolder` must be given the stored
    // string.
    roots << check.canonicalPath;
    s->settings()->setVdirRoots(roots);
    return {};
}

void CalendarSettingsController::removeFolder(const QString& path)
{
    EventStoreSingleton* s = store();
    if (!s)
        return;
    QStringList roots = s->settings()->vdirRoots();
    // An exact, case-sensitive match. The settings are not written when the path is not listed.
    if (roots.removeAll(path) > 0)
        s->settings()->setVdirRoots(roots);
}

QString CalendarSettingsController::addEmailAddress(const QString& typed)
{
    EventStoreSingleton* s = store();
    if (!s)
        return {};
    const std::optional<QString> address = normalizedEmailAddress(typed);
    if (!address)
        return qtTrId("EMAIL_INVALID").arg(typed.trimmed());
    QStringList addresses = s->settings()->userEmailAddresses();
    for (const QString& a : addresses)
        if (a.compare(*address, Qt::CaseInsensitive) == 0)
            return qtTrId("EMAIL_ALREADY_ADDED").arg(*address);
    addresses << *address;
    s->settings()->setUserEmailAddresses(addresses);
    return {};
}

void CalendarSettingsController::removeEmailAddress(const QString& address)
{
    EventStoreSingleton* s = store();
    if (!s)
        return;
    QStringList addresses = s->settings()->userEmailAddresses();
    // An exact, case-sensitive match against the stored addresses. Nothing is written when the
    // address is not listed.
    if (addresses.removeAll(address) > 0)
        s->settings()->setUserEmailAddresses(addresses);
}
