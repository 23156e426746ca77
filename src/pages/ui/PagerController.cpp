/*
 * Drives one pager of the pages view through a page turn. A turn starts from a drag, a key, the
 * wheel or a selected date changed elsewhere. It then moves through progress, written by dragTo or
 * by the view's settle animation, and ends in finishTurn, which swaps the incoming pages in.
 * Pagers stay in step through GlobalProperties' selected date, and through a process-wide turn
 * flag whose changes announceFlag sends to every live pager. A date change that arrives mid-turn
 * is held in m_followPending and handled once the turn ends.
 */
#include "PagerController.h"

#include "settings/GlobalProperties.h"
#include "util/Clock.h"
#include "util/DateUtils.h"

#include <QLoggingCategory>
#include <QVariantMap>
#include <cmath>

Q_LOGGING_CATEGORY(lcPager, "quillora.pages.pager")

namespace {
// Every live pager, so that a change of the process-wide flag reaches all their views.
QList<PagerController*>& livePagers()
{
    // Constructors add to this list and destructors remove from it, so it only holds pagers that
    // still exist.
    static QList<PagerController*> pagers;
    return pagers;
}

bool g_lastAnnouncedFlag = false;

void announceFlag()
{
    // Emits only when the flag differs from the last value announced, so repeated calls with an
    // unchanged flag reach no view.
    const bool flag = PagerRules::pageTurnInProgress();
    if (flag == g_lastAnnouncedFlag)
        return;
    g_lastAnnouncedFlag = flag;
    for (PagerController* pager : std::as_const(livePagers()))
        emit pager->pageTurnInProgressChanged();
}

QVariantList toVariant(const QList<PageIdentifier>& pages)
{
    QVariantList list;
    for (const PageIdentifier& page : pages)
        list.append(QVariantMap { { QStringLiteral("date"), page.date }, { QStringLiteral("first"), page.first },
            { QStringLiteral("left"), page.left } });
    return list;
}

// A wheel notch is 120; trackpads report pixels. Either way this much scrolling turns a page.
constexpr double wheelAngleStep = 120;
constexpr double wheelPixelStep = 60;
// A trackpad swipe keeps sending (momentum) events after the turn; one swipe turns one page:
// the next turn waits for this long a pause.
constexpr int wheelQuietMs = 200;
} // namespace

PagerController::PagerController(QObject* parent)
    : QObject(parent)
{
    livePagers().append(this);
    m_wheelQuiet.setSingleShot(true);
    m_wheelQuiet.setInterval(wheelQuietMs);
    // A timeout during a turn restarts the timer, so the wheel stays locked until the turn has
    // ended and a further quiet interval has passed.
    connect(&m_wheelQuiet, &QTimer::timeout, this, [this] {
        if (turning()) {
            m_wheelQuiet.start();
            return;
        }
        m_wheelLocked = false;
        m_wheelAccumulated = 0;
    });
    // Gives the pose a value for progress 0 before QML reads any shade or lift.
    updatePose();
}

PagerController::~PagerController()
{
    livePagers().removeOne(this);
    // A view that goes away mid-turn leaves the flag as it is; the next pages view to come
    // on screen (or the return to the foreground) clears it.
}

void PagerController::setKind(Kind kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    emit kindChanged();
    if (m_complete)
        resetPages();
}

void PagerController::setLayoutDirection(Qt::LayoutDirection direction)
{
    // Any value other than RightToLeft, such as the automatic one, is stored as LeftToRight.
    if (direction != Qt::RightToLeft)
        direction = Qt::LeftToRight;
    if (m_layoutDirection == direction)
        return;
    m_layoutDirection = direction;
    emit layoutDirectionChanged();
    // The spread's pages swap sides; the rules' comparison would keep the old order.
    if (m_complete)
        resetPages();
}

void PagerController::setFirstWeekday(int weekday)
{
    if (weekday < 1 || weekday > 7) {
        qCWarning(lcPager) << "ignoring first weekday" << weekday << "(1 = Sunday … 7 = Saturday)";
        return;
    }
    if (m_firstWeekday == weekday)
        return;
    m_firstWeekday = weekday;
    emit firstWeekdayChanged();
    // A week that starts on another day is another spread, even when it holds the same date.
    if (m_complete && m_kind == Week)
        resetPages();
}

void PagerController::setGlobalProperties(GlobalProperties* global)
{
    if (m_global == global)
        return;
    // Drops every connection from the old object to this pager before the new one is wired.
    if (m_global)
        disconnect(m_global, nullptr, this, nullptr);
    m_global = global;
    if (m_global) {
        connect(m_global, &GlobalProperties::selectedDateChanged, this, &PagerController::followSelectedDate);
        connect(m_global, &GlobalProperties::isDemoChanged, this, &PagerController::pageTitleChanged);
    }
    emit globalPropertiesChanged();
    // Does nothing until componentComplete, so setting properties in QML in any order cannot show
    // pages too early.
    followSelectedDate();
}

void PagerController::setPageExtent(double extent)
{
    if (qFuzzyCompare(m_pageExtent, extent))
        return;
    m_pageExtent = extent;
    emit pageExtentChanged();
    emit progressChanged(); // the leaf's reach on screen
}

PagerController::Spine PagerController::spine() const
{
    switch (geometrySpine()) {
    case PageTurnGeometry::Spine::Middle:
        return Middle;
    case PageTurnGeometry::Spine::LeftEdge:
        return LeftEdge;
    case PageTurnGeometry::Spine::TopEdge:
        break;
    }
    return TopEdge;
}

QVariantList PagerController::shownPages() const
{
    return toVariant(m_shown);
}
QVariantList PagerController::incomingPages() const
{
    return toVariant(m_incoming);
}

void PagerController::setProgress(double progress)
{
    progress = std::clamp(progress, 0.0, 1.0);
    // Both sides get +1 because qFuzzyCompare against 0 only matches exactly; with the offset, 0
    // and 1e-13 compare equal and no signal is sent.
    if (qFuzzyCompare(m_progress + 1, progress + 1))
        return;
    m_progress = progress;
    updatePose();
    emit progressChanged();
}

double PagerController::eyeDistance() const
{
    // The extent is floored at 1, so an extent of 0 before layout still puts the eye at
    // eyeDistanceFactor rather than at the page.
    return PageTurnGeometry::eyeDistanceFactor * std::max(m_pageExtent, 1.0);
}

double PagerController::leafReach() const
{
    // The lift of whichever face of the leaf is showing.
    const double lift = m_pose.frontVisible() ? m_pose.frontLift : m_pose.backLift;
    return PageTurnGeometry::projectedReach(lift, m_pageExtent, eyeDistance());
}

bool PagerController::pageTurnInProgress()
{
    return PagerRules::pageTurnInProgress();
}

QString PagerController::pageTitle() const
{
    if (m_shown.isEmpty())
        return {};
    QDateTime date = m_shown.constFirst().date;
    if (m_kind == Week) {
        for (const PageIdentifier& page : m_shown) {
            // For a week the page flagged first names the week; otherwise, or if none is flagged,
            // the first shown page does.
            if (page.first)
                date = page.date;
        }
    }
    const bool demo = m_global && m_global->isDemo();
    // Demo mode shows the date moved into the demo year; the week number further down is still
    // taken from the unshifted date.
    const QDateTime shown = demo ? DateUtils::shiftedToYear(date, DateUtils::demoYear) : date;
    switch (m_kind) {
    case Year:
        return DateUtils::formatted(shown, QStringLiteral("yyyy"));
    case Month:
        return DateUtils::formattedLocalized(shown, QStringLiteral("yyyyMMMM"));
    case Day:
        return DateUtils::fullDateText(shown);
    case Week:
        break;
    }
    //: Names a week spread for screen readers: %1 the week number, %2 month and year.
    return qtTrId("PAGES_WEEK_TITLE")
        .arg(DateUtils::weekOfYearText(date), DateUtils::formattedLocalized(shown, QStringLiteral("yyyyMMMM")));
}

bool PagerController::beginDrag(Motion motion, int touchCount)
{
    // Fails without side effects when a turn is already under way or there is no neighbour that
    // way.
    if (turning() || !startUserTurn(motion, touchCount))
        return false;
    m_dragging = true;
    m_velocity.reset();
    m_clock.start();
    // A zero sample at time zero gives the velocity tracker a starting point for the first dragTo.
    m_velocity.add(0, 0);
    emit turnChanged();
    return true;
}

void PagerController::dragTo(double travel)
{
    if (!m_dragging)
        return;
    m_velocity.add(m_clock.elapsed(), travel);
    setProgress(PageTurnGeometry::progressForTravel(geometrySpine(), travel, m_pageExtent));
}

void PagerController::release()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    // Velocity is measured at the moment of release; completesOnRelease then chooses between
    // completing and springing back.
    const double velocity = m_velocity.perSecond(m_clock.elapsed());
    emit turnChanged();
    settleTo(PageTurnGeometry::completesOnRelease(m_progress, velocity) ? 1 : 0, velocity);
}

void PagerController::cancelDrag()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    emit turnChanged();
    // A taken-away gesture always springs back, with no velocity carried over.
    settleTo(0, 0);
}

bool PagerController::turn(Motion motion, int touchCount)
{
    if (turning() || !startUserTurn(motion, touchCount))
        return false;
    settleTo(1, 0);
    return true;
}

void PagerController::settled()
{
    // Ignores calls that arrive when no settle is pending.
    if (!m_settling)
        return;
    m_settling = false;
    setProgress(m_settleTarget);
    // Only a target of 1 counts as completed; springing back to 0 ends the turn with the old
    // pages.
    finishTurn(m_settleTarget >= 1);
}

bool PagerController::handleKey(int key, int modifiers)
{
    const bool ctrl = modifiers & Qt::ControlModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    std::optional<Motion> motion;
    switch (key) {
    case Qt::Key_Home:
        goToToday();
        return true;
    case Qt::Key_Right:
        motion = Forward;
        break;
    case Qt::Key_Left:
        motion = Backward;
        break;
    case Qt::Key_Down:
        // On a side-spine pager, Up and Down return false so the event passes on to other
        // handlers.
        if (!vertical())
            return false;
        motion = Forward;
        break;
    case Qt::Key_Up:
        if (!vertical())
            return false;
        motion = Backward;
        break;
    case Qt::Key_PageDown:
        // PageDown heads for the later date and PageUp for the earlier, whatever the layout
        // direction.
        motion = motionTowards(true);
        break;
    case Qt::Key_PageUp:
        motion = motionTowards(false);
        break;
    default:
        return false;
    }
    // The key is still reported as used, so it does not fall through while the leaf is moving.
    if (turning())
        return true; // one turn at a time; a held key turns again once this one has settled
    if (m_kind == Week) {
        // The week's steps are the swipe's: four weeks as with two fingers, a year as with three.
        turn(*motion, ctrl ? 3 : shift ? 2 : 1);
    } else if (ctrl || shift) {
        // Steps are +1 when the motion leads to the later date. For example, Left in left-to-right
        // gives Backward, which differs from Forward, so -1; PageDown in right-to-left gives
        // Backward on both sides, so +1.
        jumpBy(*motion == motionTowards(true) ? 1 : -1, ctrl);
    } else {
        turn(*motion, 1);
    }
    return true;
}

bool PagerController::handleWheel(QPointF angleDelta, QPointF pixelDelta)
{
    // A non-null pixel delta wins over the angle delta.
    const bool pixels = !pixelDelta.isNull();
    const QPointF delta = pixels ? pixelDelta : angleDelta;
    if (delta.isNull())
        return false;
    // Forward is positive: scrolling towards the right (negative x) turns like a finger moving
    // right to left; scrolling down turns a vertical pager's page up, and the others' to the
    // later date.
    double forward = 0;
    // Only the dominant axis counts; a mostly horizontal scroll ignores its vertical part.
    if (std::abs(delta.x()) > std::abs(delta.y())) {
        forward = -delta.x();
    } else {
        forward = -delta.y();
        // On a horizontal pager in right-to-left, the vertical sign is flipped, so scrolling down
        // still reaches the later date.
        if (!vertical() && motionTowards(true) == Backward)
            forward = -forward;
    }
    // While locked, events are swallowed, and each one restarts the quiet timer, so momentum keeps
    // the lock.
    if (m_wheelLocked) {
        m_wheelQuiet.start();
        return true;
    }
    m_wheelAccumulated += forward;
    const double step = pixels ? wheelPixelStep : wheelAngleStep;
    // Deltas add up until a step is reached. One wheel notch of -120 turns once at once, while two
    // trackpad events of -30 pixels reach 60 together and turn once.
    if (std::abs(m_wheelAccumulated) < step)
        return true;
    const Motion motion = m_wheelAccumulated > 0 ? Forward : Backward;
    // Reset even if turn below fails, so the next gesture starts from zero.
    m_wheelAccumulated = 0;
    turn(motion, 1);
    // A wheel turns once per notch; a trackpad once per swipe, its momentum included.
    if (pixels) {
        m_wheelLocked = true;
        m_wheelQuiet.start();
    }
    return true;
}

void PagerController::goToToday()
{
    // The date change reaches this pager again through selectedDateChanged, which turns the pages.
    if (m_global)
        m_global->setSelectedDate(DateUtils::startOfDay(Clock::now()));
}

void PagerController::appeared()
{
    PagerRules::setPageTurnInProgress(false);
    announceFlag();
}

void PagerController::spineLocationRequested()
{
    PagerRules::spineLocationRequested();
    announceFlag();
}

void PagerController::clearPageTurnInProgress()
{
    PagerRules::setPageTurnInProgress(false);
    announceFlag();
}

void PagerController::componentComplete()
{
    // Until now followSelectedDate returned early; this is the first point at which pages can be
    // shown.
    m_complete = true;
    followSelectedDate();
}

PagerRules::PagerKind PagerController::rulesKind() const
{
    switch (m_kind) {
    case Year:
        return PagerRules::PagerKind::Year;
    case Month:
        return PagerRules::PagerKind::Month;
    case Week:
        return PagerRules::PagerKind::Week;
    case Day:
        break;
    }
    return PagerRules::PagerKind::Day;
}

PagerRules::LayoutDirection PagerController::rulesDirection() const
{
    return m_layoutDirection == Qt::RightToLeft ? PagerRules::LayoutDirection::RightToLeft
                                                : PagerRules::LayoutDirection::LeftToRight;
}

PageTurnGeometry::Spine PagerController::geometrySpine() const
{
    return PageTurnGeometry::spineOf(rulesKind());
}

PageTurnGeometry::Motion PagerController::geometryMotion() const
{
    return m_motion == Forward ? PageTurnGeometry::Motion::Forward : PageTurnGeometry::Motion::Backward;
}

double PagerController::fullTravel() const
{
    return PageTurnGeometry::fullTravel(geometrySpine(), m_pageExtent);
}

QList<PageIdentifier> PagerController::neighbours(Motion motion, int touchCount) const
{
    // No neighbours while the shown pages do not fill a spread, for example before the first pages
    // are shown.
    if (m_shown.size() != pagesPerSpread())
        return {};
    const auto kind = rulesKind();
    const auto direction = rulesDirection();
    const auto side = motion == Forward ? PagerRules::Neighbour::After : PagerRules::Neighbour::Before;
    if (m_kind != Week) {
        const auto page = PagerRules::neighbourPage(kind, m_shown.constFirst(), side, direction, touchCount);
        return page ? QList<PageIdentifier> { *page } : QList<PageIdentifier> {};
    }
    // A spread turns one leaf: its back is the neighbour of the turning page, and the page
    // it uncovers is that page's neighbour in turn.
    const PageIdentifier& turning = motion == Forward ? m_shown.constLast() : m_shown.constFirst();
    const auto back = PagerRules::neighbourPage(kind, turning, side, direction, touchCount);
    if (!back)
        return {};
    const auto beneath = PagerRules::neighbourPage(kind, *back, side, direction, touchCount);
    if (!beneath)
        return {};
    // Ordered left page first, as incomingPages promises.
    return motion == Forward ? QList<PageIdentifier> { *back, *beneath } : QList<PageIdentifier> { *beneath, *back };
}

bool PagerController::startUserTurn(Motion motion, int touchCount)
{
    const QList<PageIdentifier> incoming = neighbours(motion, touchCount);
    if (incoming.isEmpty())
        return false;
    startTurn(TurnKind::User, motion, incoming);
    return true;
}

void PagerController::startTurn(TurnKind kind, Motion motion, const QList<PageIdentifier>& incoming)
{
    m_turn = kind;
    m_motion = motion;
    m_incoming = incoming;
    m_progress = 0;
    m_settling = false;
    updatePose();
    // Only user turns set the shared flag; a jump that follows a date set elsewhere neither
    // announces nor clears it.
    if (kind == TurnKind::User) {
        PagerRules::turnAnnounced();
        announceFlag();
    }
    emit turnChanged();
    emit progressChanged();
    emit turnStarted();
}

void PagerController::settleTo(double target, double velocity)
{
    m_settling = true;
    m_settleTarget = target;
    // Already at the target: the turn ends at once, and the view gets no settleRequested.
    if (std::abs(m_progress - target) < 1e-9) {
        settled();
        return;
    }
    emit settleRequested(target, PageTurnGeometry::settleDuration(m_progress, target, fullTravel(), velocity));
}

void PagerController::finishTurn(bool completed)
{
    const TurnKind kind = m_turn;
    if (kind == TurnKind::None)
        return;
    // Only a completed turn replaces the shown pages; an abandoned one discards the incoming
    // pages.
    if (completed)
        m_shown = m_incoming;
    m_incoming.clear();
    m_turn = TurnKind::None;
    m_dragging = false;
    m_settling = false;
    m_progress = 0;
    updatePose();
    std::optional<QDateTime> selected;
    if (kind == TurnKind::User) {
        // The rules may hand back a date to select; it is written only after the turn's state is
        // cleared and its signals sent.
        selected = PagerRules::turnFinished(true, completed, m_shown);
        announceFlag();
    }
    emit turnChanged();
    emit progressChanged();
    emit turnEnded(completed);
    if (completed) {
        emit shownPagesChanged();
        emit pageTitleChanged();
    }
    if (selected && m_global)
        m_global->setSelectedDate(*selected);
    if (m_followPending) {
        m_followPending = false;
        // A date change deferred during the turn is followed now.
        followSelectedDate();
    }
}

void PagerController::followSelectedDate()
{
    if (!m_complete || !m_global)
        return;
    if (turning()) {
        // Deferred rather than dropped: finishTurn picks it up.
        m_followPending = true;
        return;
    }
    const std::optional<PageIdentifier> first
        = m_shown.isEmpty() ? std::nullopt : std::optional<PageIdentifier>(m_shown.constFirst());
    // With no shown page, the rules get no first page to compare the selected date against.
    const PagerRules::JumpDecision decision = PagerRules::jumpToSelectedDate(
        rulesKind(), first, m_global->selectedDate(), m_firstWeekday, rulesDirection());
    switch (decision.action) {
    case PagerRules::JumpDecision::Action::None:
        return;
    case PagerRules::JumpDecision::Action::ShowInitial:
        m_shown = decision.pages;
        emit shownPagesChanged();
        emit pageTitleChanged();
        emit pagesReset();
        return;
    case PagerRules::JumpDecision::Action::Turn:
        startTurn(TurnKind::Jump, decision.direction == PagerRules::TurnDirection::Forward ? Forward : Backward,
            decision.pages);
        // A jump runs the same animated full turn as a key press, but as a Jump it is neither
        // announced nor written back.
        settleTo(1, 0);
        return;
    }
}

void PagerController::resetPages()
{
    // An unfinished turn is abandoned first, so its incoming pages never become shown.
    if (turning())
        finishTurn(false);
    m_followPending = false;
    // Clearing the shown pages leaves the rules no first page to compare against.
    m_shown.clear();
    followSelectedDate();
}

void PagerController::jumpBy(int steps, bool ctrl)
{
    if (!m_global || m_shown.isEmpty())
        return;
    const QDateTime from = m_shown.constFirst().date;
    QDateTime to;
    switch (m_kind) {
    case Day:
        // Ctrl moves one year either way. Without Ctrl, Shift moves the day pager by 7 days and
        // the month pager by 3 months; the year pager moves 10 years either way.
        to = ctrl ? DateUtils::plusYears(from, steps) : DateUtils::plusDays(from, 7 * steps);
        break;
    case Month:
        to = ctrl ? DateUtils::plusYears(from, steps) : DateUtils::plusMonths(from, 3 * steps);
        break;
    case Year:
        to = DateUtils::plusYears(from, 10 * steps);
        break;
    case Week:
        return; // weeks turn by their own steps
    }
    m_global->setSelectedDate(to);
}

PagerController::Motion PagerController::motionTowards(bool later) const
{
    // Left to right the leaf turned forward brings the later page; right to left the earlier.
    const bool leftToRight = m_layoutDirection != Qt::RightToLeft;
    // For example, later in right-to-left gives true compared with false, so Backward.
    return later == leftToRight ? Forward : Backward;
}

void PagerController::updatePose()
{
    // The pose is recomputed from spine, motion and progress each time one of them changes, so
    // every lift and shade getter reads the cached result.
    m_pose = PageTurnGeometry::pose(geometrySpine(), geometryMotion(), m_progress);
}
