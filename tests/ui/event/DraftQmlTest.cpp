/*
 * Checks that the draft event types work when they are created and edited purely from QML, the way
 * a dialog uses them, against a real event store in a temporary environment. The QML object
 * initialises a new draft, sets a monthly recurrence by weekday position and toggles a reminder
 * checkbox. The C++ side then reads the draft back and compares its rule with an equivalent
 * RecurrenceRule built by hand.
 */
#include "calendar/EventStoreSingleton.h"
#include "calendar/ui/CalendarSingletons.h"
#include "event/DraftEvent.h"
#include "settings/Settings.h"
#include "settings/SettingsSuite.h"

#include "TestEnvironment.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <gtest/gtest.h>

// Declared here and called once, below, to register the module's QML types.
void qml_register_types_Quillora();

namespace {

// A dialog's use of the draft types, without views: made, edited and read back in QML.
const QByteArray dialogModel = R"(
    import QtQml
    import Quillora
    QtObject {
        property DraftEvent draft: DraftEvent { store: EventStoreSingleton }
        property ReminderCheckboxDraft box: ReminderCheckboxDraft { eventEditableObject: draft }
        property int titleChanges: 0
        property Connections watch: Connections { target: draft; function onTitleChanged() { titleChanges++ } }
        function edit() {
            draft.initForNewEvent(new Date(2026, 11, 20))
            draft.title = "From QML"
            draft.draftRecurrenceRule.frequency = 2
            draft.draftRecurrenceRule.monthRecurrenceMode = MonthRecurrenceMode.daysOfWeek
            draft.draftRecurrenceRule.weekdays = [6]
            draft.draftRecurrenceRule.setPositionsList = [-1]
            draft.hasRecurrenceRules = true
            box.toggle()
            return draft.hasCustomRecurrence()
        }
    })";

TEST(DraftQml, DialogsMakeAndEditDraftsInQml)
{
    // The static initialiser makes registration run only once per process, however often the test
    // body runs.
    static const bool registered = [] {
        qml_register_types_Quillora();
        return true;
    }();
    Q_UNUSED(registered);
    TestEnvironment env;
    SettingsSuite suite(env.configHome() + QStringLiteral("/settings.json"));
    Settings settings(&suite);
    EventStore::Options options;
    options.localRoot = env.dataHome() + QStringLiteral("/quillora/calendars");
    options.refreshIntervalMs = 0;
    EventStoreSingleton store(options, &settings);
    // The QML EventStoreSingleton resolves to this store; the draft's store property is compared
    // against it below.
    EventStoreSingletonForeign::instance = &store;

    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/"));
    QQmlComponent component(&engine);
    component.setData(dialogModel, QUrl(QStringLiteral("qrc:/test/Test.qml")));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();

    QVariant custom;
    // edit() returns hasCustomRecurrence() through a QVariant; the monthly rule by weekday
    // position is expected to count as custom.
    ASSERT_TRUE(QMetaObject::invokeMethod(root.get(), "edit", Q_RETURN_ARG(QVariant, custom)));
    EXPECT_TRUE(custom.toBool());
    auto* draft = root->property("draft").value<DraftEvent*>();
    ASSERT_TRUE(draft);
    EXPECT_EQ(draft->store(), &store);
    EXPECT_EQ(draft->title(), QStringLiteral("From QML"));
    // Exactly one titleChanged signal reached the Connections handler.
    EXPECT_EQ(root->property("titleChanges").toInt(), 1);
    EXPECT_TRUE(draft->isChecked());
    RecurrenceRule lastFriday;
    lastFriday.frequency = RecurrenceRule::Frequency::Monthly;
    // These fields mirror the QML weekdays [6] and setPositionsList [-1] set in edit().
    lastFriday.daysOfTheWeek = { RecurrenceRule::DayOfWeek { 6, 0 } };
    lastFriday.setPositions = { -1 };
    EXPECT_EQ(draft->draftRecurrenceRule().toRule(), lastFriday);
}

} // namespace
