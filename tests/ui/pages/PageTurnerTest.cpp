#include "AppearanceFixture.h"

#include "app/ui/AppLifecycle.h"
#include "pages/PagerRules.h"
#include "pages/ui/PagerController.h"
#include "util/Clock.h"
#include "util/DateUtils.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QQmlProperty>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <gtest/gtest.h>

namespace {

QDateTime at(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

std::string text(const QDateTime& d)
{
    return d.toString(Qt::ISODate).toStdString();
}

// A stand-in page: a plain sheet with two controls (a MouseArea and a TapHandler) and its date.
const char* const testPage = R"(
    Rectangle {
        id: page
        property date pageDate
        property bool pageFirst
        property bool pageLeft
        objectName: "testPage"
        color: "#f6f1e7"
        Rectangle {
            objectName: "mouseControl"
            property int clicks: 0
            x: 20; y: 20; width: 120; height: 60
            color: "#3060a0"
            MouseArea { anchors.fill: parent; onClicked: parent.clicks++ }
        }
        Rectangle {
            objectName: "tapControl"
            property int taps: 0
            x: 20; y: 100; width: 120; height: 60
            color: "#a03060"
            TapHandler { onTapped: parent.taps++ }
        }
        Text {
            anchors.centerIn: parent
            text: Qt.formatDate(page.pageDate, "d MMM yyyy") + (page.pageFirst ? " *" : "")
            font.pixelSize: 24
        }
        Repeater {
            model: 10
            Rectangle { x: 20; y: 200 + index * 30; width: page.width - 40; height: 1; color: "#8899aa" }
        }
    })";

/// One of the four tab contents with the stand-in page, in a window of its own.
struct Pages {
    explicit Pages(const QString& view, QSize size = QSize(800, 600), Qt::LayoutDirection direction = Qt::LeftToRight,
        const QDateTime& selected = at(2024, 5, 8))
    {
        Clock::setFixedNow(QDateTime(QDate(2024, 5, 8), QTime(10, 0)));
        PagerRules::setPageTurnInProgress(false);
        f.settings->setFirstWeekday(2);
        f.global->setSelectedDate(selected);
        const QString qml = QStringLiteral(R"(
            import QtQuick
            import Quillora
            %1 {
                pageComponent: Component { %2 }
                layoutDirection: %3
            })")
                                .arg(view, QString::fromUtf8(testPage),
                                    direction == Qt::RightToLeft ? QStringLiteral("Qt.RightToLeft")
                                                                 : QStringLiteral("Qt.LeftToRight"));
        root = f.load(qml.toUtf8(), size);
        if (!root)
            return;
        turner = root->property("turner").value<QQuickItem*>();
        pager = turner->property("controller").value<PagerController*>();
    }

    ~Pages() { Clock::setFixedNow(QDateTime()); }

    QQuickWindow* window() const { return f.window.get(); }

    bool settle() const
    {
        return AppearanceFixture::waitFor([this] { return !pager->turning(); });
    }

    /// The page items alive, after the ones let go of are deleted.
    QList<QQuickItem*> livePages() const
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<QQuickItem*> live;
        for (QQuickItem* item : turner->findChildren<QQuickItem*>(QStringLiteral("testPage"))) {
            if (item->parentItem())
                live << item;
        }
        return live;
    }

    QQuickItem* livePage(const QDateTime& date) const
    {
        for (QQuickItem* page : livePages()) {
            if (page->property("pageDate").toDateTime() == date)
                return page;
        }
        return nullptr;
    }

    QList<QDateTime> shownDates() const
    {
        QList<QDateTime> dates;
        for (const PageIdentifier& page : pager->shownIdentifiers())
            dates << page.date;
        return dates;
    }

    AppearanceFixture f;
    QQuickItem* root = nullptr;
    QQuickItem* turner = nullptr;
    PagerController* pager = nullptr;
};

/// Fingers on the touch screen, moved together.
class Touch {
public:
    Touch(QWindow* window, QPoint start, int fingers)
        : m_window(window)
        , m_fingers(fingers)
        , m_sequence(QTest::touchEvent(window, screen(), false))
    {
        for (int i = 0; i < m_fingers; ++i)
            m_sequence.press(i, spot(i, start), m_window);
        m_sequence.commit();
        m_at = start;
    }

    /// Moves in `steps` even steps of `stepMs` each.
    void moveTo(QPoint to, int steps = 10, int stepMs = 16)
    {
        const QPoint from = m_at;
        for (int s = 1; s <= steps; ++s) {
            const QPoint p = from + (to - from) * s / steps;
            for (int i = 0; i < m_fingers; ++i)
                m_sequence.move(i, spot(i, p), m_window);
            m_sequence.commit();
            QTest::qWait(stepMs);
        }
        m_at = to;
    }

    void release()
    {
        for (int i = 0; i < m_fingers; ++i)
            m_sequence.release(i, spot(i, m_at), m_window);
        m_sequence.commit();
    }

    static QPointingDevice* screen()
    {
        static QPointingDevice* device = QTest::createTouchDevice();
        return device;
    }

private:
    static QPoint spot(int finger, QPoint p) { return p + QPoint(0, finger * 70); }

    QWindow* m_window;
    int m_fingers;
    QTest::QTouchEventSequence m_sequence;
    QPoint m_at;
};

void swipe(QWindow* window, QPoint from, QPoint to, int fingers = 1)
{
    Touch touch(window, from, fingers);
    touch.moveTo(to);
    touch.release();
}

void tap(QWindow* window, QPoint at)
{
    Touch touch(window, at, 1);
    QTest::qWait(30);
    touch.release();
}

} // namespace

TEST(PageTurner, OneTwoAndThreeFingerSwipesTurnTheWeek)
{
    struct Case {
        int fingers;
        QDateTime weekStart;
    };
    // From the week of Monday 6 May 2024: one week, four weeks, 52 weeks.
    const Case cases[] = { { 1, at(2024, 5, 13) }, { 2, at(2024, 6, 3) }, { 3, at(2025, 5, 5) } };
    for (const Case& c : cases) {
        Pages p(QStringLiteral("WeekPagesView"));
        ASSERT_TRUE(p.root);
        EXPECT_EQ(p.shownDates(), (QList<QDateTime> { at(2024, 5, 6), at(2024, 5, 9) }));
        QSignalSpy written(p.f.global.get(), &GlobalProperties::selectedDateChanged);

        // Right to left over most of the spread, starting on the right page.
        swipe(p.window(), QPoint(760, 150), QPoint(120, 150), c.fingers);
        ASSERT_TRUE(p.settle());

        EXPECT_EQ(text(p.f.global->selectedDate()), text(c.weekStart)) << c.fingers << " fingers";
        EXPECT_EQ(written.count(), 1);
        EXPECT_EQ(p.shownDates(), (QList<QDateTime> { c.weekStart, DateUtils::plusDays(c.weekStart, 3) }));
        EXPECT_FALSE(PagerController::pageTurnInProgress());
        // Only the new spread is alive, each page in its slot.
        EXPECT_EQ(p.livePages().size(), 2);
        QQuickItem* left = p.livePage(c.weekStart);
        ASSERT_TRUE(left);
        EXPECT_EQ(left->x(), 0);
        EXPECT_EQ(left->width(), 400);
        EXPECT_TRUE(left->property("pageFirst").toBool());
        EXPECT_TRUE(left->property("pageLeft").toBool());
    }
}

TEST(PageTurner, AMouseDragTurnsBackAndAMidTurnFrameShowsTheLeafAndItsShadow)
{
    Pages p(QStringLiteral("WeekPagesView"));
    ASSERT_TRUE(p.root);
    // Left to right with the mouse: the left page turns over to the right, to the week before.
    QTest::mousePress(p.window(), Qt::LeftButton, {}, QPoint(60, 300));
    for (int x = 80; x <= 300; x += 20) {
        QTest::mouseMove(p.window(), QPoint(x, 300));
        QTest::qWait(16);
    }
    ASSERT_TRUE(p.pager->dragging());
    EXPECT_EQ(p.pager->motion(), PagerController::Backward);
    EXPECT_EQ(p.livePages().size(), 4); // the spread and the two pages the turn brings
    EXPECT_TRUE(PagerController::pageTurnInProgress());

    // The frame in the middle of the turn: the leaf is lifted off the left page and the page
    // beneath it, bared, lies in the leaf's shadow next to the leaf's free edge.
    const QImage frame = p.window()->grabWindow();
    if (const QByteArray dir = qgetenv("QUILLORA_FRAME_DIR"); !dir.isEmpty())
        frame.save(QDir(QString::fromLocal8Bit(dir)).filePath(QStringLiteral("mid-turn-week.png")));
    auto* leaf = p.turner->findChild<QQuickItem*>(QStringLiteral("frontLeaf"));
    ASSERT_TRUE(leaf && leaf->isVisible());
    const double edge = 400 - p.pager->leafReach(); // the leaf hangs from the spine leftwards
    EXPECT_GT(edge, 150);
    EXPECT_LT(edge, 330);
    const QColor paper = frame.pixelColor(10, 590);
    const QColor shadowed = frame.pixelColor(int(edge) - 4, 590);
    EXPECT_LT(shadowed.lightness(), paper.lightness() - 15) << "no shadow beside the leaf's edge";

    QTest::mouseMove(p.window(), QPoint(700, 300));
    QTest::qWait(16);
    QTest::mouseRelease(p.window(), Qt::LeftButton, {}, QPoint(700, 300));
    ASSERT_TRUE(p.settle());
    EXPECT_EQ(text(p.f.global->selectedDate()), text(at(2024, 4, 29)));
    EXPECT_EQ(p.livePages().size(), 2);
}

TEST(PageTurner, ADragReleasedEarlySpringsBackAndWritesNothing)
{
    Pages p(QStringLiteral("WeekPagesView"));
    ASSERT_TRUE(p.root);
    QSignalSpy written(p.f.global.get(), &GlobalProperties::selectedDateChanged);
    Touch touch(p.window(), QPoint(760, 300), 1);
    touch.moveTo(QPoint(640, 300));
    ASSERT_TRUE(p.pager->dragging()) << "the drag did not start a turn";
    EXPECT_TRUE(PagerController::pageTurnInProgress());
    QTest::qWait(200); // the finger rests before letting go: no flick
    touch.release();
    ASSERT_TRUE(p.settle());

    EXPECT_EQ(written.count(), 0);
    EXPECT_EQ(text(p.f.global->selectedDate()), text(at(2024, 5, 8)));
    EXPECT_EQ(p.shownDates(), (QList<QDateTime> { at(2024, 5, 6), at(2024, 5, 9) }));
    EXPECT_FALSE(PagerController::pageTurnInProgress());
    EXPECT_EQ(p.livePages().size(), 2);

    // A short flick, though, carries the leaf over.
    Touch flick(p.window(), QPoint(760, 300), 1);
    flick.moveTo(QPoint(600, 300), 5, 8);
    flick.release();
    ASSERT_TRUE(p.settle());
    EXPECT_EQ(text(p.f.global->selectedDate()), text(at(2024, 5, 13)));
}

TEST(PageTurner, TapsReachThePagesControlsAndNeverTurn)
{
    Pages p(QStringLiteral("WeekPagesView"));
    ASSERT_TRUE(p.root);
    QSignalSpy turns(p.pager, &PagerController::turnStarted);
    QQuickItem* right = p.livePage(at(2024, 5, 9));
    ASSERT_TRUE(right);
    auto* mouseControl = right->findChild<QQuickItem*>(QStringLiteral("mouseControl"));
    auto* tapControl = right->findChild<QQuickItem*>(QStringLiteral("tapControl"));
    const QPoint onMouseControl(400 + 80, 50);
    const QPoint onTapControl(400 + 80, 130);

    // Taps on the same control come further apart than a double click.
    const int apart = QGuiApplication::styleHints()->mouseDoubleClickInterval() + 50;
    tap(p.window(), onMouseControl);
    tap(p.window(), onTapControl);
    QTest::qWait(apart);
    QTest::mouseClick(p.window(), Qt::LeftButton, {}, onMouseControl);
    QTest::mouseClick(p.window(), Qt::LeftButton, {}, onTapControl);
    QTest::qWait(apart);
    // A finger that wobbles a little, under the drag threshold, still taps.
    {
        Touch wobble(p.window(), onMouseControl, 1);
        wobble.moveTo(onMouseControl + QPoint(-4, 2), 2);
        wobble.release();
    }
    EXPECT_EQ(mouseControl->property("clicks").toInt(), 3);
    EXPECT_EQ(tapControl->property("taps").toInt(), 2);
    EXPECT_EQ(turns.count(), 0);
    EXPECT_EQ(text(p.f.global->selectedDate()), text(at(2024, 5, 8)));

    // A swipe that starts on a control turns the page, and the control hears nothing of it.
    QSignalSpy clicks(mouseControl, SIGNAL(clicksChanged()));
    QTest::qWait(apart);
    swipe(p.window(), onMouseControl, QPoint(20, 50));
    ASSERT_TRUE(p.settle());
    EXPECT_EQ(turns.count(), 1);
    EXPECT_EQ(text(p.f.global->selectedDate()), text(at(2024, 5, 13)));
    EXPECT_EQ(clicks.count(), 0);
}

TEST(PageTurner, KeysTurnPages)
{
    struct Step {
        int key;
        Qt::KeyboardModifiers modifiers;
        QDateTime selected;
    };
    struct Case {
        const char* view;
        QList<Step> steps;
    };
    const Case cases[] = {
        { "WeekPagesView",
            { { Qt::Key_Right, {}, at(2024, 5, 13) }, { Qt::Key_Right, Qt::ShiftModifier, at(2024, 6, 10) },
                { Qt::Key_Left, Qt::ControlModifier, at(2023, 6, 12) }, { Qt::Key_PageDown, {}, at(2023, 6, 19) },
                { Qt::Key_PageUp, Qt::ShiftModifier, at(2023, 5, 22) }, { Qt::Key_Home, {}, at(2024, 5, 8) } } },
        // One day per turn; Shift a week, Ctrl a year.
        { "DayPagesView",
            { { Qt::Key_Right, {}, at(2024, 5, 9) }, { Qt::Key_Right, Qt::ShiftModifier, at(2024, 5, 16) },
                { Qt::Key_Left, Qt::ControlModifier, at(2023, 5, 16) }, { Qt::Key_PageUp, {}, at(2023, 5, 15) },
                { Qt::Key_Home, {}, at(2024, 5, 8) } } },
        // Turned upwards: Down and Right bring the next month; Shift a quarter, Ctrl a year.
        { "MonthPagesView",
            { { Qt::Key_Down, {}, at(2024, 6, 1) }, { Qt::Key_Right, {}, at(2024, 7, 1) },
                { Qt::Key_Up, Qt::ShiftModifier, at(2024, 4, 1) },
                { Qt::Key_PageDown, Qt::ControlModifier, at(2025, 4, 1) } } },
        // A decade with either modifier.
        { "YearPagesView",
            { { Qt::Key_PageDown, {}, at(2025, 1, 1) }, { Qt::Key_Up, Qt::ShiftModifier, at(2015, 1, 1) },
                { Qt::Key_Left, Qt::ControlModifier, at(2005, 1, 1) } } },
    };
    for (const Case& c : cases) {
        Pages p(QString::fromLatin1(c.view));
        ASSERT_TRUE(p.root);
        p.window()->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(p.window()));
        p.turner->forceActiveFocus();
        ASSERT_TRUE(p.turner->hasActiveFocus()) << c.view;
        for (const Step& s : c.steps) {
            QTest::keyClick(p.window(), Qt::Key(s.key), s.modifiers);
            ASSERT_TRUE(p.settle());
            EXPECT_EQ(text(p.f.global->selectedDate()), text(s.selected))
                << c.view << " key " << std::hex << s.key << " modifiers " << s.modifiers.toInt();
        }
        EXPECT_EQ(p.livePages().size(), p.pager->pagesPerSpread()) << c.view;
        // Keys that turn nothing are left to others.
        QKeyEvent other(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(p.window(), &other);
        EXPECT_FALSE(other.isAccepted()) << c.view;
    }
}

TEST(PageTurner, FollowsASelectedDateSetElsewhereInTheRightDirection)
{
    struct Case {
        const char* view;
        Qt::LayoutDirection direction;
        QDateTime selected;
        PagerController::Motion motion;
        QList<QDateTime> shown;
    };
    const auto ltr = Qt::LeftToRight;
    const auto rtl = Qt::RightToLeft;
    const Case cases[] = {
        { "WeekPagesView", ltr, at(2024, 7, 3), PagerController::Forward, { at(2024, 7, 1), at(2024, 7, 4) } },
        { "WeekPagesView", ltr, at(2024, 1, 10), PagerController::Backward, { at(2024, 1, 8), at(2024, 1, 11) } },
        // Right to left a later week comes in from the left, and its first page is on the right.
        { "WeekPagesView", rtl, at(2024, 7, 3), PagerController::Backward, { at(2024, 7, 4), at(2024, 7, 1) } },
        { "DayPagesView", rtl, at(2024, 5, 20), PagerController::Backward, { at(2024, 5, 20) } },
        { "DayPagesView", ltr, at(2024, 5, 1), PagerController::Backward, { at(2024, 5, 1) } },
        // The vertical pagers turn by date alone, whatever the layout direction.
        { "MonthPagesView", rtl, at(2024, 9, 15), PagerController::Forward, { at(2024, 9, 15) } },
        { "YearPagesView", ltr, at(2019, 3, 1), PagerController::Backward, { at(2019, 3, 1) } },
    };
    for (const Case& c : cases) {
        Pages p(QString::fromLatin1(c.view), QSize(800, 600), c.direction);
        ASSERT_TRUE(p.root);
        QList<PagerController::Motion> motions;
        QObject::connect(p.pager, &PagerController::turnStarted, p.pager, [&] { motions << p.pager->motion(); });
        p.f.global->setSelectedDate(c.selected);
        ASSERT_TRUE(p.settle());
        ASSERT_EQ(motions.size(), 1) << c.view;
        EXPECT_EQ(motions.constFirst(), c.motion) << c.view << " to " << text(c.selected);
        EXPECT_EQ(p.shownDates(), c.shown) << c.view;
        // Following is not a turn of the user's: the selected date stays as it was set.
        EXPECT_EQ(text(p.f.global->selectedDate()), text(c.selected));
        EXPECT_EQ(p.livePages().size(), c.shown.size());
        EXPECT_FALSE(PagerController::pageTurnInProgress());
    }

    // A date in the week shown turns nothing.
    Pages p(QStringLiteral("WeekPagesView"));
    QSignalSpy turns(p.pager, &PagerController::turnStarted);
    p.f.global->setSelectedDate(at(2024, 5, 12));
    EXPECT_EQ(turns.count(), 0);
}

TEST(PageTurner, RightToLeftMirrorsTheSpread)
{
    Pages p(QStringLiteral("WeekPagesView"), QSize(800, 600), Qt::RightToLeft);
    ASSERT_TRUE(p.root);
    // The week's first part is the right page.
    QQuickItem* first = p.livePage(at(2024, 5, 6));
    QQuickItem* second = p.livePage(at(2024, 5, 9));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->x(), 400);
    EXPECT_TRUE(first->property("pageFirst").toBool());
    EXPECT_FALSE(first->property("pageLeft").toBool());
    EXPECT_EQ(second->x(), 0);
    EXPECT_TRUE(second->property("pageLeft").toBool());

    // Left to right brings the next week, whose selected date is its second part's start.
    swipe(p.window(), QPoint(40, 200), QPoint(700, 200));
    ASSERT_TRUE(p.settle());
    EXPECT_EQ(text(p.f.global->selectedDate()), text(at(2024, 5, 16)));
    EXPECT_EQ(p.shownDates(), (QList<QDateTime> { at(2024, 5, 16), at(2024, 5, 13) }));
    ASSERT_TRUE(p.livePage(at(2024, 5, 13)));
    EXPECT_EQ(p.livePage(at(2024, 5, 13))->x(), 400);

    // Right to left goes back: four weeks with two fingers.
    swipe(p.window(), QPoint(760, 150), QPoint(100, 150), 2);
    ASSERT_TRUE(p.settle());
    EXPECT_EQ(text(p.f.global->selectedDate()), text(at(2024, 4, 18)));

    // The arrow keys follow the leaf: Left brings the later week.
    p.window()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.window()));
    p.turner->forceActiveFocus();
    QTest::keyClick(p.window(), Qt::Key_Left);
    ASSERT_TRUE(p.settle());
    EXPECT_EQ(text(p.f.global->selectedDate()), text(at(2024, 4, 25)));
    QTest::keyClick(p.window(), Qt::Key_PageUp);
    ASSERT_TRUE(p.settle());
    EXPECT_EQ(text(p.f.global->selectedDate()), text(at(2024, 4, 18)));
}

TEST(PageTurner, AHangingTurnBlocksUntilAPagesViewAppearsOrTheAppReturns)
{
    Pages p(QStringLiteral("DayPagesView"));
    ASSERT_TRUE(p.root);
    QSignalSpy flag(p.pager, &PagerController::pageTurnInProgressChanged);

    // The week pager's view goes away in the middle of a turn (the user switched tabs).
    {
        Pages week(QStringLiteral("WeekPagesView"));
        ASSERT_TRUE(week.pager->beginDrag(PagerController::Forward, 1));
    }
    EXPECT_TRUE(PagerController::pageTurnInProgress());
    EXPECT_EQ(flag.count(), 1);
    // Its turn still hangs: no neighbour, no turn here.
    swipe(p.window(), QPoint(760, 300), QPoint(40, 300));
    ASSERT_TRUE(p.settle());
    EXPECT_EQ(text(p.f.global->selectedDate()), text(at(2024, 5, 8)));

    // The tab's pages come on screen again.
    p.root->setVisible(false);
    p.root->setVisible(true);
    EXPECT_FALSE(PagerController::pageTurnInProgress());
    EXPECT_EQ(flag.count(), 2);
    swipe(p.window(), QPoint(760, 300), QPoint(40, 300));
    ASSERT_TRUE(p.settle());
    EXPECT_EQ(text(p.f.global->selectedDate()), text(at(2024, 5, 9)));

    // A turn cut off by leaving the application is let go when it comes back.
    {
        Pages week(QStringLiteral("WeekPagesView"));
        ASSERT_TRUE(week.pager->beginDrag(PagerController::Backward, 2));
    }
    AppLifecycle lifecycle(nullptr);
    lifecycle.onApplicationStateChanged(Qt::ApplicationHidden);
    EXPECT_TRUE(PagerController::pageTurnInProgress());
    lifecycle.onApplicationStateChanged(Qt::ApplicationActive);
    EXPECT_FALSE(PagerController::pageTurnInProgress());
}

TEST(PageTurner, TheWheelTurnsAPagePerNotch)
{
    Pages p(QStringLiteral("DayPagesView"));
    ASSERT_TRUE(p.root);
    const auto send = [&](QPoint angle, QPoint pixels) {
        QWheelEvent event(QPointF(400, 300), p.window()->mapToGlobal(QPointF(400, 300)), pixels, angle, Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(p.window(), &event);
    };
    const auto wheel = [&](QPoint angle) {
        send(angle, {});
        EXPECT_TRUE(p.settle());
    };
    wheel(QPoint(0, -120)); // down: the next day
    EXPECT_EQ(text(p.f.global->selectedDate()), text(at(2024, 5, 9)));
    wheel(QPoint(0, -60)); // half a notch turns nothing yet
    EXPECT_EQ(text(p.f.global->selectedDate()), text(at(2024, 5, 9)));
    wheel(QPoint(0, -60));
    EXPECT_EQ(text(p.f.global->selectedDate()), text(at(2024, 5, 10)));
    wheel(QPoint(120, 0)); // a sideways scroll to the left: back, like a finger moving right
    EXPECT_EQ(text(p.f.global->selectedDate()), text(at(2024, 5, 9)));
    // A trackpad swipe is one turn, however many events it and its momentum send.
    for (int i = 0; i < 40; ++i) {
        send(QPoint(0, -15), QPoint(0, -40));
        QTest::qWait(10);
    }
    EXPECT_TRUE(p.settle());
    EXPECT_EQ(text(p.f.global->selectedDate()), text(at(2024, 5, 10)));
    // After a pause the next swipe turns again.
    QTest::qWait(300);
    send(QPoint(0, -15), QPoint(0, -40));
    send(QPoint(0, -15), QPoint(0, -40));
    EXPECT_TRUE(p.settle());
    EXPECT_EQ(text(p.f.global->selectedDate()), text(at(2024, 5, 11)));
}

TEST(PageTurner, NamesThePagesForScreenReaders)
{
    Pages week(QStringLiteral("WeekPagesView"));
    ASSERT_TRUE(week.root);
    const auto name = [](QQuickItem* item) {
        return QQmlProperty(item, QStringLiteral("Accessible.name"), qmlContext(item)).read().toString();
    };
    EXPECT_EQ(name(week.turner), QStringLiteral("Week 19, May 2024"));
    EXPECT_TRUE(week.turner->property("activeFocusOnTab").toBool());
    swipe(week.window(), QPoint(760, 150), QPoint(120, 150));
    ASSERT_TRUE(week.settle());
    EXPECT_EQ(name(week.turner), QStringLiteral("Week 20, May 2024"));

    Pages day(QStringLiteral("DayPagesView"));
    EXPECT_EQ(name(day.turner), DateUtils::fullDateText(at(2024, 5, 8)));
    Pages month(QStringLiteral("MonthPagesView"));
    EXPECT_EQ(name(month.turner), QStringLiteral("May 2024"));
    Pages year(QStringLiteral("YearPagesView"));
    EXPECT_EQ(name(year.turner), QStringLiteral("2024"));
}
