#include "EventsListFixture.h"

#include "appearance/ui/ActiveTheme.h"
#include "calendar/EventStoreSingleton.h"
#include "pages/ui/DayEventsModel.h"
#include "pages/ui/VisualTextLines.h"
#include "settings/GlobalProperties.h"
#include "settings/Settings.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QPointingDevice>
#include <QScopeGuard>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

using F = EventsListFixture;

/// Monday 2 March 2026 in two calendars: three events (one with a pink marker, one all-day)
/// and two tasks.
void addDay(const VdirFixture& vdir)
{
    vdir.addCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#3366CC"));
    vdir.addCalendar(QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("#CC3333"));
    vdir.addEvent(QStringLiteral("work"), QStringLiteral("standup"), QStringLiteral("Standup"),
                  QStringLiteral("20260302T093000"), QStringLiteral("20260302T094500"));
    vdir.addEvent(QStringLiteral("work"), QStringLiteral("review"), QStringLiteral("Review"),
                  QStringLiteral("20260302T140000"), QStringLiteral("20260302T150000"),
                  QStringLiteral("@color:pink\nbring slides"));
    vdir.addEvent(QStringLiteral("home"), QStringLiteral("trip"), QStringLiteral("Trip"), QStringLiteral("20260302"),
                  QStringLiteral("20260303"));
    vdir.addEvent(QStringLiteral("home"), QStringLiteral("milk"), QStringLiteral("Buy milk"),
                  QStringLiteral("20260302T080000"), QStringLiteral("20260302T081500"),
                  QStringLiteral("@task:unfinished\n@color:green\nsemi-skimmed"));
    vdir.addEvent(QStringLiteral("home"), QStringLiteral("bins"), QStringLiteral("Bins out"),
                  QStringLiteral("20260302T190000"), QStringLiteral("20260302T191500"),
                  QStringLiteral("@task:completed\n"));
}

QStringList rowTexts(QQuickItem* list)
{
    QStringList out;
    for (QQuickItem* r : F::rows(list))
        out << r->property("rowText").toString();
    return out;
}

/// Runs `onRecord` for each signal connected to `record()`.
class Recorder : public QObject {
    Q_OBJECT
public:
    std::function<void()> onRecord;
public slots:
    void record()
    {
        if (onRecord)
            onRecord();
    }
};

/// The window's pixel under `point` of `item`.
QColor pixelAt(const QImage& image, const QQuickItem* item, QPointF point)
{
    return image.pixelColor(item->mapToScene(point).toPoint());
}

/// The centre of a row's bullet, from the row's left edge (its right one when mirrored).
QPointF bulletCentre(const QQuickItem* row)
{
    const QPointF c = row->property("bulletRect").toRectF().center();
    return row->property("mirrored").toBool() ? QPointF(row->width() - c.x(), c.y()) : c;
}

bool showsCheckbox(QQuickItem* row)
{
    const QQuickItem* box = F::find(row, QStringLiteral("checkbox"));
    return box && box->isVisible();
}

TEST(EventsList, RowsStandOnTheRuledLinesOfTheRealFont)
{
    F f;
    addDay(f.vdir);
    // A title too long for one line: its row takes two rulings.
    f.vdir.addEvent(QStringLiteral("work"), QStringLiteral("long"),
                    QStringLiteral("Planning meeting for the spring catalogue with the whole design team"),
                    QStringLiteral("20260302T160000"), QStringLiteral("20260302T170000"));
    ASSERT_TRUE(f.openStore());
    QQuickItem* list = f.loadList("fontSize: 17; verticalSpacing: 15; bulletPadding: 12");
    ASSERT_TRUE(list);
    ASSERT_TRUE(F::waitFor([&] { return F::rows(list).size() == 6; }));
    auto* metrics = list->property("metrics").value<QObject*>();
    const qreal pitch = metrics->property("rowPitch").toReal();
    const qreal ascent = metrics->property("ascent").toReal();
    EXPECT_GT(metrics->property("capHeight").toReal(), 8);   // Noto Sans at 17 px
    EXPECT_LT(metrics->property("capHeight").toReal(), ascent);
    EXPECT_LT(metrics->property("descent").toReal(), 0);

    const auto* lines = qobject_cast<VisualTextLines*>(F::find(list, QStringLiteral("ruledLines")));
    ASSERT_TRUE(lines);
    const QList<qreal> ys = lines->lineYs();
    ASSERT_GE(ys.size(), 5);
    const QList<QQuickItem*> rows = F::rows(list);
    int line = 0; // the ruled line the row's first line of text stands on
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        QQuickItem* row = rows.at(i);
        const int textLines = row->property("lineCount").toInt();
        if (row->property("rowText").toString().contains(QStringLiteral("Planning")))
            EXPECT_GE(textLines, 2);
        else
            EXPECT_EQ(textLines, 1);
        EXPECT_DOUBLE_EQ(row->height(), textLines * pitch);
        EXPECT_DOUBLE_EQ(row->width(), list->width() - 1);
        // The text's baseline and the bullet's square (one point around its dot) stand on this
        // row's ruled line.
        const qreal baseline = row->mapToItem(lines, QPointF(0, row->baselineOffset())).y();
        EXPECT_NEAR(baseline, ys.at(line), 1.0);
        const QRectF bullet = row->property("bulletRect").toRectF();
        EXPECT_NEAR(row->mapToItem(lines, bullet.bottomLeft()).y(), ys.at(line), 0.01);
        line += textLines;
    }
    // The wrapped title's second line stands on the next ruled line too.
    QQuickItem* wrapped = F::row(list, QStringLiteral("whole design team"));
    ASSERT_TRUE(wrapped);
    const QImage image = f.window->grabWindow();
    const int secondBaseline = int(wrapped->mapToScene(QPointF(0, wrapped->baselineOffset() + pitch)).y());
    const int textX = int(wrapped->mapToScene(QPointF(wrapped->property("textX").toReal(), 0)).x());
    int inkAbove = 0;
    int inkBelow = 0;
    for (int x = textX; x < textX + 120; ++x) {
        for (int dy = 1; dy <= 8; ++dy) {
            inkAbove += qGray(image.pixel(x, secondBaseline - dy)) < 100;
            inkBelow += qGray(image.pixel(x, secondBaseline + dy + 1)) < 100;
        }
    }
    EXPECT_GT(inkAbove, 5 * inkBelow) << "the second line's letters do not stand on its ruled line";
    // The lines keep s + c + p from both sides of the list.
    const qreal inset = 15 + metrics->property("capHeight").toReal() + 12;
    EXPECT_DOUBLE_EQ(lines->x(), inset);
    EXPECT_DOUBLE_EQ(lines->width(), list->width() - 2 * inset);

    // The order of the day, the times of the locale, the marker band of the pink event.
    EXPECT_EQ(rowTexts(list).first(), QStringLiteral("Trip"));
    EXPECT_TRUE(rowTexts(list).at(2).endsWith(QStringLiteral(" Standup")));
    // Above the letters, at the start of the text: the band's colour, or the paper's.
    QQuickItem* review = F::row(list, QStringLiteral("Review"));
    const QPointF bandCorner(review->property("textX").toReal() + 1, metrics->property("textTop").toReal() + 1);
    const QColor marker = review->property("markerColor").value<QColor>();
    EXPECT_NE(marker.alpha(), 0);
    EXPECT_EQ(pixelAt(image, review, bandCorner), pixelAt(image, review, bandCorner + QPointF(2, 0)));
    EXPECT_NE(pixelAt(image, review, bandCorner), pixelAt(image, F::row(list, QStringLiteral("Standup")), bandCorner));
    // A completed task's box is filled from the start, without a spring on the way.
    QQuickItem* done = F::find(F::row(list, QStringLiteral("Bins out")), QStringLiteral("checkbox"));
    QQuickItem* fill = F::find(done, QStringLiteral("checkFill"));
    EXPECT_NEAR(fill->width(), 2 * (0.8 * done->width() / 2 - 1), 0.01);
    EXPECT_FALSE(F::find(F::row(list, QStringLiteral("Buy milk")), QStringLiteral("checkFill"))->isVisible());
    if (qEnvironmentVariableIsSet("QUILLORA_SHOTS"))
        f.window->grabWindow().save(qEnvironmentVariable("QUILLORA_SHOTS") + "/events-list-day.png");
}

TEST(EventsList, CheckboxClickRewritesTheNotesInTheFile)
{
    F f;
    addDay(f.vdir);
    const QString file = f.vdir.root() + QStringLiteral("/home/milk.ics");
    ASSERT_TRUE(f.openStore());
    QQuickItem* list = f.loadList();
    ASSERT_TRUE(F::waitFor([&] { return F::row(list, QStringLiteral("Buy milk")); }));
    QQuickItem* row = F::row(list, QStringLiteral("Buy milk"));
    QQuickItem* box = F::find(row, QStringLiteral("checkbox"));
    ASSERT_TRUE(box->isVisible());
    EXPECT_FALSE(box->property("checked").toBool());

    QQuickItem* fill = F::find(box, QStringLiteral("checkFill"));
    EXPECT_FALSE(fill->isVisible()); // an unfinished task's box is empty from the start
    const qreal r = box->width() / 2;

    f.click(box);
    // At once: the box fills and the text is struck through; the file is written on the
    // next turn of the event loop.
    EXPECT_TRUE(box->property("checked").toBool());
    EXPECT_TRUE(row->property("isCompleted").toBool());
    ASSERT_TRUE(F::waitFor([&] { return VdirFixture::readFile(file).contains("@task:completed"); }));
    EXPECT_TRUE(VdirFixture::readFile(file).contains("DESCRIPTION:@task:completed\\n@color:green\\nsemi-skimmed"));
    // The store's change made the list fetch again; the row (and its box) stayed.
    EXPECT_EQ(F::row(list, QStringLiteral("Buy milk")), row);
    EXPECT_TRUE(box->property("checked").toBool());
    // The fill springs out to a fifth of the radius and one point inside the ring.
    ASSERT_TRUE(F::waitFor([&] { return std::abs(fill->width() - 2 * (r - 0.2 * r - 1)) < 0.2; }));

    // And back: the completed task is reopened and the strike-through goes at once.
    f.click(box);
    EXPECT_FALSE(row->property("isCompleted").toBool());
    ASSERT_TRUE(F::waitFor([&] { return VdirFixture::readFile(file).contains("@task:unfinished"); }));
    EXPECT_FALSE(VdirFixture::readFile(file).contains("@task:completed"));
}

TEST(EventsList, RefusedSavePutsTheBoxBackAndSaysWhy)
{
    F f;
    Recorder recorder;
    addDay(f.vdir);
    // A file whose text is not UTF-8 is shown but never written back: the store refuses
    // every save of it as read-only.
    const QString file = f.vdir.root() + QStringLiteral("/home/latin.ics");
    const QByteArray latin = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//T//EN\r\nBEGIN:VEVENT\r\nUID:latin\r\n"
                             "DTSTAMP:20240101T000000Z\r\nDTSTART;TZID=Europe/Berlin:20260302T110000\r\n"
                             "DTEND;TZID=Europe/Berlin:20260302T113000\r\nSUMMARY:Caf\xe9 order\r\n"
                             "DESCRIPTION:@task:unfinished\\nbeans\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    VdirFixture::writeFile(file, latin);
    ASSERT_TRUE(f.openStore());
    QQuickItem* list = f.loadList();
    ASSERT_TRUE(F::waitFor([&] { return F::row(list, QStringLiteral(" order")); }));
    QQuickItem* row = F::row(list, QStringLiteral(" order"));
    QQuickItem* box = F::find(row, QStringLiteral("checkbox"));
    EXPECT_FALSE(F::find(list, QStringLiteral("saveRefusal")));

    // The box fills at once, and empties again when the store refuses the save.
    QList<bool> shown;
    QObject::connect(box, SIGNAL(checkedChanged()), &recorder, SLOT(record()));
    recorder.onRecord = [&] { shown << box->property("checked").toBool(); };
    f.click(box);
    ASSERT_TRUE(F::waitFor([&] { return shown.size() == 2; }));
    EXPECT_EQ(shown, (QList<bool>{true, false}));
    EXPECT_FALSE(row->property("isCompleted").toBool());
    EXPECT_EQ(VdirFixture::readFile(file), latin);
    ASSERT_TRUE(F::waitFor([&] { return F::find(list, QStringLiteral("saveRefusal")); }));
    QQuickItem* refusal = F::find(list, QStringLiteral("saveRefusal"));
    QQuickItem* refusalText = F::find(list, QStringLiteral("saveRefusalText"));
    EXPECT_TRUE(refusal->isVisible());
    const QString message = refusalText->property("text").toString();
    EXPECT_TRUE(message.contains(QStringLiteral(" order")));
    EXPECT_TRUE(message.contains(QStringLiteral("cannot be changed"))) << message.toStdString();
    EXPECT_EQ(refusalText->property("maximumLineCount").toInt(), 1);
    // It sits at the bottom of the list.
    EXPECT_NEAR(refusal->mapToItem(list, QPointF(0, refusal->height())).y(), list->height(), 2.5);
    // A screen reader hears it as an alert, with the store's own account as its description.
    QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(refusal);
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
    EXPECT_EQ(alert->text(QAccessible::Name), message);
    EXPECT_TRUE(alert->text(QAccessible::Description).contains(QStringLiteral("latin.ics")));
    // It goes away by itself after a while.
    EXPECT_TRUE(F::waitFor([&] { return !F::find(list, QStringLiteral("saveRefusal")); }, 9000));
    if (qEnvironmentVariableIsSet("QUILLORA_SHOTS"))
        f.window->grabWindow().save(qEnvironmentVariable("QUILLORA_SHOTS") + "/events-list-refused.png");
}

TEST(EventsList, FilterShowsOnlyTasksOrOnlyEvents)
{
    F f;
    addDay(f.vdir);
    ASSERT_TRUE(f.openStore());
    QQuickItem* list = f.loadList();
    ASSERT_TRUE(F::waitFor([&] { return F::rows(list).size() == 5; }));

    f.global->setEventFilter(EventFilter::tasks);
    ASSERT_TRUE(F::waitFor([&] { return F::rows(list).size() == 2; }));
    for (QQuickItem* r : F::rows(list)) {
        EXPECT_TRUE(showsCheckbox(r));
        EXPECT_TRUE(r->property("isTask").toBool());
    }
    EXPECT_TRUE(rowTexts(list).at(0).endsWith(QStringLiteral("Buy milk")));

    f.global->setEventFilter(EventFilter::events);
    ASSERT_TRUE(F::waitFor([&] { return F::rows(list).size() == 3; }));
    for (QQuickItem* r : F::rows(list)) {
        EXPECT_FALSE(showsCheckbox(r));
        EXPECT_FALSE(r->property("isTask").toBool());
    }

    // The demo replaces the store's rows at once; the filter still applies to it.
    f.global->setIsDemo(true);
    f.global->setEventFilter(EventFilter::tasks);
    ASSERT_TRUE(F::waitFor([&] { return F::rows(list).isEmpty(); })); // no demo task on a Monday
    f.global->setEventFilter(EventFilter::both);
    ASSERT_TRUE(F::waitFor([&] { return F::rows(list).size() == 5; }));
    EXPECT_TRUE(rowTexts(list).first().startsWith(QStringLiteral("Ruvia")));
}

TEST(EventsList, EmptyDayIsRuledPaperToTheBottom)
{
    F f;
    f.vdir.addCalendar(QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("#CC3333"));
    ASSERT_TRUE(f.openStore());
    QQuickItem* list = f.loadList({}, QSize(300, 400));
    ASSERT_TRUE(list);
    auto* flick = F::find(list, QStringLiteral("eventsFlickable"));
    const auto* lines = qobject_cast<VisualTextLines*>(F::find(list, QStringLiteral("ruledLines")));
    EXPECT_TRUE(F::rows(list).isEmpty());
    EXPECT_DOUBLE_EQ(flick->property("contentHeight").toReal(), 400);
    EXPECT_DOUBLE_EQ(lines->height(), 400);
    const qreal pitch = list->property("metrics").value<QObject*>()->property("rowPitch").toReal();
    const QList<qreal> ys = lines->lineYs();
    ASSERT_FALSE(ys.isEmpty());
    EXPECT_LE(ys.last(), 400);
    EXPECT_GT(ys.last() + pitch, 400); // no room left for another line

    // The lines are drawn: a pixel on a line is darker than one between lines.
    const QImage image = f.window->grabWindow();
    const QPointF onLine = lines->mapToScene(QPointF(lines->width() / 2, ys.at(2)));
    int darkest = 255;
    for (int dy = -1; dy <= 1; ++dy)
        darkest = std::min(darkest, qGray(image.pixel(int(onLine.x()), int(onLine.y()) + dy)));
    const QPoint between = lines->mapToScene(QPointF(lines->width() / 2, ys.at(2) + pitch / 2)).toPoint();
    EXPECT_LT(darkest, qGray(image.pixel(between)));

    // "showEventLines" off: no lines.
    f.settings->setShowEventLines(false);
    EXPECT_FALSE(lines->isVisible());
}

TEST(EventsList, MoreRowsThanFitGrowTheColumnAndScroll)
{
    F f;
    f.vdir.addCalendar(QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("#CC3333"));
    for (int i = 0; i < 30; ++i) {
        const QTime time(6 + i / 2, i % 2 ? 30 : 0);
        const QString start = QStringLiteral("20260302T") + time.toString(QStringLiteral("HHmmss"));
        const QString end = QStringLiteral("20260302T") + time.addSecs(900).toString(QStringLiteral("HHmmss"));
        f.vdir.addEvent(QStringLiteral("home"), QStringLiteral("e%1").arg(i), QStringLiteral("Item %1").arg(i), start, end);
    }
    ASSERT_TRUE(f.openStore());
    QQuickItem* list = f.loadList({}, QSize(390, 300));
    ASSERT_TRUE(F::waitFor([&] { return F::rows(list).size() == 30; }));
    auto* flick = F::find(list, QStringLiteral("eventsFlickable"));
    const qreal pitch = list->property("metrics").value<QObject*>()->property("rowPitch").toReal();
    EXPECT_DOUBLE_EQ(flick->property("contentHeight").toReal(), 30 * pitch);
    const auto* lines = qobject_cast<VisualTextLines*>(F::find(list, QStringLiteral("ruledLines")));
    EXPECT_DOUBLE_EQ(lines->height(), 30 * pitch); // the ruled lines extend with the rows
    EXPECT_GE(lines->lineYs().size(), 30);

    // The wheel scrolls the list.
    const QPoint centre = list->mapToScene(QPointF(list->width() / 2, list->height() / 2)).toPoint();
    QWheelEvent wheel(centre, f.window->mapToGlobal(centre), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(f.window.get(), &wheel);
    ASSERT_TRUE(F::waitFor([&] { return flick->property("contentY").toReal() > 0; }));
}

TEST(EventsList, RowsScrolledOutOfSightStayHiddenAlsoInALayer)
{
    // A turning leaf draws its page through a layer: the rows below a full list's bottom
    // must stay hidden there as on the still page.
    for (const bool layered : {false, true}) {
        SCOPED_TRACE(layered ? "in a layer" : "on the window");
        F f;
        f.vdir.addCalendar(QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("#CC3333"));
        for (int i = 0; i < 30; ++i) {
            const QString start = QStringLiteral("20260302T%1").arg(600 + i * 10, 4, 10, QLatin1Char('0')) + "00";
            f.vdir.addEvent(QStringLiteral("home"), QStringLiteral("e%1").arg(i), QStringLiteral("Item %1").arg(i), start,
                            start);
        }
        ASSERT_TRUE(f.openStore());
        QQuickItem* page = f.load(QByteArray("import QtQuick\nimport Quillora\nRectangle {\n  color: \"white\"\n"
                                             "  Item {\n    width: parent.width\n    height: 150\n"
                                             "    layer.enabled: ")
                                      + (layered ? "true" : "false")
                                      + "\n    EventsList { objectName: \"list\"; anchors.fill: parent; "
                                        "date: new Date(2026, 2, 2) }\n  }\n}\n",
                                  QSize(390, 300));
        ASSERT_TRUE(page);
        QQuickItem* list = F::find(page, QStringLiteral("list"));
        ASSERT_TRUE(F::waitFor([&] { return F::rows(list).size() == 30; }));
        const QImage image = f.window->grabWindow();
        int inkInside = 0;
        int markedBelow = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const int gray = qGray(image.pixel(x, y));
                if (y < 150 && gray < 100)
                    ++inkInside;
                else if (y >= 151 && gray < 250)
                    ++markedBelow;
            }
        }
        EXPECT_GT(inkInside, 0);
        EXPECT_EQ(markedBelow, 0);
    }
}

TEST(EventsList, KeyboardMovesBetweenRowsAndActivatesThem)
{
    F f;
    addDay(f.vdir);
    for (int i = 0; i < 20; ++i)
        f.vdir.addEvent(QStringLiteral("work"), QStringLiteral("late%1").arg(i), QStringLiteral("Late %1").arg(i),
                        QStringLiteral("20260302T220000"), QStringLiteral("20260302T230000"));
    ASSERT_TRUE(f.openStore());
    QQuickItem* list = f.loadList({}, QSize(390, 200));
    ASSERT_TRUE(F::waitFor([&] { return F::rows(list).size() == 25; }));
    QSignalSpy activated(list, SIGNAL(eventActivated(QVariant)));
    const QList<QQuickItem*> rows = F::rows(list);

    // Each row is a button named by what it shows; tasks say so, markers too.
    EXPECT_EQ(rows.at(0)->property("accessibleName").toString(), QStringLiteral("Trip, all day"));
    const QString milk = F::row(list, QStringLiteral("Buy milk"))->property("accessibleName").toString();
    EXPECT_TRUE(milk.endsWith(QStringLiteral("Buy milk, task, green marker"))) << milk.toStdString();
    EXPECT_TRUE(F::row(list, QStringLiteral("Bins out"))
                    ->property("accessibleName")
                    .toString()
                    .endsWith(QStringLiteral("completed task")));
    QAccessibleInterface* a11y = QAccessible::queryAccessibleInterface(rows.at(0));
    ASSERT_TRUE(a11y);
    EXPECT_EQ(a11y->role(), QAccessible::Button);
    EXPECT_EQ(a11y->text(QAccessible::Name), QStringLiteral("Trip, all day"));
    QQuickItem* box = F::find(F::row(list, QStringLiteral("Buy milk")), QStringLiteral("checkbox"));
    QAccessibleInterface* boxA11y = QAccessible::queryAccessibleInterface(box);
    ASSERT_TRUE(boxA11y);
    EXPECT_EQ(boxA11y->role(), QAccessible::CheckBox);
    EXPECT_FALSE(boxA11y->state().checked);

    f.window->requestActivate();
    EXPECT_TRUE(QTest::qWaitForWindowActive(f.window.get()));
    rows.at(0)->forceActiveFocus();
    ASSERT_TRUE(rows.at(0)->hasActiveFocus());
    QTest::keyClick(f.window.get(), Qt::Key_Down);
    EXPECT_TRUE(rows.at(1)->hasActiveFocus());
    // Space on a task toggles it; the screen reader sees the state change.
    QTest::keyClick(f.window.get(), Qt::Key_Space);
    EXPECT_TRUE(box->property("checked").toBool());
    EXPECT_TRUE(boxA11y->state().checked);
    // Down to the last row scrolls it into view; Up goes back.
    auto* flick = F::find(list, QStringLiteral("eventsFlickable"));
    for (int i = 1; i < rows.size() - 1; ++i)
        QTest::keyClick(f.window.get(), Qt::Key_Down);
    EXPECT_TRUE(rows.last()->hasActiveFocus());
    const qreal bottom = rows.last()->mapToItem(flick, QPointF(0, rows.last()->height())).y();
    EXPECT_LE(bottom, flick->height() + 0.5);
    EXPECT_GT(flick->property("contentY").toReal(), 0);
    QTest::keyClick(f.window.get(), Qt::Key_Up);
    EXPECT_TRUE(rows.at(rows.size() - 2)->hasActiveFocus());

    // Enter activates the focused row with its event; so does a tap on a row's text. Each
    // opens the event's dialog, which Escape closes again.
    const auto closeDialog = [&] {
        const auto open = [&] {
            for (QObject* o : list->children())
                if (o->property("editAvailable").isValid() && o->property("visible").toBool())
                    return true;
            return false;
        };
        ASSERT_TRUE(F::waitFor([&] { return open(); }));
        QTest::keyClick(f.window.get(), Qt::Key_Escape);
        ASSERT_TRUE(F::waitFor([&] { return !open(); }));
    };
    QTest::keyClick(f.window.get(), Qt::Key_Return);
    ASSERT_EQ(activated.count(), 1);
    EXPECT_TRUE(activated.first().first().value<EventPtr>() != nullptr);
    closeDialog();
    f.click(rows.last());
    ASSERT_EQ(activated.count(), 2);
    closeDialog();
    EXPECT_TRUE(activated.at(1).first().value<EventPtr>()->title->startsWith(QStringLiteral("Late ")));
    // And a finger.
    static QPointingDevice* finger = QTest::createTouchDevice();
    const QPoint p = rows.at(rows.size() - 2)->mapToScene(QPointF(60, 5)).toPoint();
    QTest::touchEvent(f.window.get(), finger).press(0, p, f.window.get());
    QTest::touchEvent(f.window.get(), finger).release(0, p, f.window.get());
    ASSERT_EQ(activated.count(), 3);
}

/// The sample day's list over the page background of `theme`, once its five rows are there;
/// nothing when it cannot be shown.
QQuickItem* showDayOnPaper(F& f, const char* theme)
{
    addDay(f.vdir);
    if (!f.openStore())
        return nullptr;
    f.settings->setTheme(QString::fromLatin1(theme));
    QQuickItem* root = f.load(R"(
        import QtQuick
        import Quillora
        Item {
            ThemeBackground { anchors.fill: parent }
            EventsList { objectName: "list"; anchors.fill: parent; date: new Date(2026, 2, 2) }
        })",
                              QSize(300, 260));
    QQuickItem* list = root ? F::find(root, QStringLiteral("list")) : nullptr;
    return list && F::waitFor([&] { return F::rows(list).size() == 5; }) ? list : nullptr;
}

TEST(EventsList, DrawsInTheColoursOfTheTheme)
{
    struct Case {
        const char* theme;
        bool lightBackground; // the check box gets its darker outer ring
    };
    // A plain theme, a light and a dark picture theme, and the custom colours (whose default
    // background is light).
    const Case cases[] = {{"dynamicDefault", false}, {"lightLeopard", true}, {"darkSpace", false}, {"customColor", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.theme);
        F f;
        QQuickItem* list = showDayOnPaper(f, c.theme);
        ASSERT_TRUE(list);
        EXPECT_EQ(f.theme->lightBackground(), c.lightBackground);
        QQuickItem* standup = F::row(list, QStringLiteral("Standup"));
        EXPECT_EQ(standup->property("color").value<QColor>(), f.theme->fontColor());
        auto* lines = qobject_cast<VisualTextLines*>(F::find(list, QStringLiteral("ruledLines")));
        EXPECT_EQ(lines->color(), f.theme->lineColor());
        const QImage image = f.window->grabWindow();
        EXPECT_EQ(pixelAt(image, standup, bulletCentre(standup)).rgb(), QColor(0x33, 0x66, 0xCC).rgb());

        QQuickItem* box = F::find(F::row(list, QStringLiteral("Buy milk")), QStringLiteral("checkbox"));
        const QColor tint(0xCC, 0x33, 0x33);
        const QColor rim = QColor::fromRgbF(tint.redF() * 0.5f, tint.greenF() * 0.5f, tint.blueF() * 0.5f);
        const QColor ring = box->property("border").value<QObject*>()->property("color").value<QColor>();
        EXPECT_EQ(ring.rgb(), (c.lightBackground ? rim : tint).rgb());
        if (qEnvironmentVariableIsSet("QUILLORA_SHOTS"))
            f.window->grabWindow().save(qEnvironmentVariable("QUILLORA_SHOTS") + "/events-list-" + c.theme + ".png");
    }
}

/// The rows of `row` (from its top) drawn in `ink` over nine tenths of its text's width or
/// more, that were not before: a line through the text.
QList<int> linesThroughText(const QImage& before, const QImage& after, QQuickItem* row, const QColor& ink)
{
    const auto inked = [&](const QImage& image, QPoint p) {
        const QColor c = image.pixelColor(p);
        return std::max({std::abs(c.red() - ink.red()), std::abs(c.green() - ink.green()),
                         std::abs(c.blue() - ink.blue())})
            < 80;
    };
    const qreal textX = row->property("textX").toReal();
    const qreal width = row->property("contentWidth").toReal();
    QList<int> lines;
    for (int y = 0; y < int(row->height()); ++y) {
        int inkedBefore = 0;
        int inkedAfter = 0;
        for (int x = int(textX) + 1; x < int(textX + width); ++x) {
            const QPoint p = row->mapToScene(QPointF(x, y)).toPoint();
            inkedBefore += inked(before, p);
            inkedAfter += inked(after, p);
        }
        if (inkedAfter >= 0.9 * width && inkedBefore < 0.6 * width)
            lines << y;
    }
    return lines;
}

TEST(EventsList, CompletedTaskIsStruckOutOnEveryPaper)
{
    // A plain page and a picture one.
    for (const char* theme : {"dynamicDefault", "lightLeopard"}) {
        SCOPED_TRACE(theme);
        F f;
        QQuickItem* list = showDayOnPaper(f, theme);
        ASSERT_TRUE(list);
        QQuickItem* milk = F::row(list, QStringLiteral("Buy milk"));
        const QImage open = f.window->grabWindow();

        milk->setProperty("isCompleted", true);
        const QImage done = f.window->grabWindow();
        const QColor ink = f.theme->fontColor();
        const QList<int> lines = linesThroughText(open, done, milk, ink);
        ASSERT_FALSE(lines.isEmpty()) << "no line through the done task's text";
        // Through the letters, between the baseline and the top of the capitals.
        auto* metrics = list->property("metrics").value<QObject*>();
        const qreal baseline = milk->baselineOffset();
        EXPECT_GT(lines.first(), baseline - metrics->property("capHeight").toReal());
        EXPECT_LT(lines.last(), baseline);

        milk->setProperty("isCompleted", false);
        EXPECT_TRUE(linesThroughText(open, f.window->grabWindow(), milk, ink).isEmpty());
    }
}

TEST(EventsList, MirrorsForRightToLeftLanguages)
{
    F f;
    addDay(f.vdir);
    ASSERT_TRUE(f.openStore());
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    const auto restore = qScopeGuard([] { QGuiApplication::setLayoutDirection(Qt::LeftToRight); });
    QQuickItem* list = f.loadList({}, QSize(300, 300));
    ASSERT_TRUE(F::waitFor([&] { return F::rows(list).size() == 5; }));
    QQuickItem* standup = F::row(list, QStringLiteral("Standup"));
    const QImage image = f.window->grabWindow();
    // The bullet stands at the right in the calendar's colour, the text ends left of it.
    EXPECT_GT(standup->mapToItem(list, bulletCentre(standup)).x(), 250);
    EXPECT_EQ(pixelAt(image, standup, bulletCentre(standup)).rgb(), QColor(0x33, 0x66, 0xCC).rgb());
    const qreal textX = standup->property("metrics").value<QObject*>()->property("textX").toReal();
    const qreal textRight = standup->width() - textX;
    const qreal baseline = standup->baselineOffset();
    const auto inkIn = [&](QQuickItem* row, qreal from, qreal to) {
        int ink = 0;
        for (qreal x = from; x < to; ++x) {
            for (qreal y = baseline - 6; y < baseline; ++y)
                ink += qGray(pixelAt(image, row, QPointF(x, y)).rgb()) < 128;
        }
        return ink;
    };
    EXPECT_GT(inkIn(standup, textRight - 8, textRight), 0);
    const qreal bulletLeft = standup->width() - standup->property("bulletRect").toRectF().right();
    EXPECT_EQ(inkIn(standup, textRight, bulletLeft - 1), 0);
    EXPECT_EQ(inkIn(standup, 0, textRight - standup->property("contentWidth").toReal() - 1), 0);
    // The marker band ends where the text does.
    QQuickItem* review = F::row(list, QStringLiteral("Review"));
    const qreal aboveLetters = review->property("metrics").value<QObject*>()->property("textTop").toReal() + 1;
    const QColor paper = pixelAt(image, review, QPointF(textRight + 3, aboveLetters));
    EXPECT_NE(pixelAt(image, review, QPointF(textRight - 2, aboveLetters)), paper);
    EXPECT_EQ(pixelAt(image, review, QPointF(textRight + 2, aboveLetters)), paper);
    // A tap on the lead, now at the right, toggles the task.
    QQuickItem* milk = F::row(list, QStringLiteral("Buy milk"));
    QQuickItem* box = F::find(milk, QStringLiteral("checkbox"));
    EXPECT_GT(box->mapToItem(list, QPointF(0, 0)).x(), 250);
    f.click(box);
    EXPECT_TRUE(box->property("checked").toBool());
    if (qEnvironmentVariableIsSet("QUILLORA_SHOTS"))
        f.window->grabWindow().save(qEnvironmentVariable("QUILLORA_SHOTS") + "/events-list-rtl.png");
}

} // namespace

#include "EventsListTest.moc"
