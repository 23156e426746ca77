#pragma once

#include "pages/PageIdentifier.h"
#include "pages/PageTurnGeometry.h"
#include "pages/PagerRules.h"
#include "settings/GlobalProperties.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QQmlParserStatus>
#include <QTimer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// One pager (year, month, week or day) of the pages view: the pages shown, the pages a turn
/// brings in, the turn's progress as the finger or an animation moves it, and the shared
/// state it reads and writes. It applies the pager rules: neighbours are asked for with the
/// gesture's touch count, a user's turn is announced and finished (writing the selected
/// date when it completes), and a selected date changed elsewhere turns the pages to it in
/// the rules' direction. Keys and the wheel are mapped to turns here too, so that the view
/// only forwards its input and animates `progress` when asked to (`settleRequested`).
class PagerController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)

    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(
        Qt::LayoutDirection layoutDirection READ layoutDirection WRITE setLayoutDirection NOTIFY layoutDirectionChanged)
    /// 1 = Sunday … 7 = Saturday (the "firstWeekday" setting).
    Q_PROPERTY(int firstWeekday READ firstWeekday WRITE setFirstWeekday NOTIFY firstWeekdayChanged)
    /// Where the selected date is read from and written to.
    Q_PROPERTY(GlobalProperties* globalProperties READ globalProperties WRITE setGlobalProperties NOTIFY
            globalPropertiesChanged)
    /// Width of one page for the side spines, height for the top spine: the finger's travel is
    /// measured against it.
    Q_PROPERTY(double pageExtent READ pageExtent WRITE setPageExtent NOTIFY pageExtentChanged)

    Q_PROPERTY(Spine spine READ spine NOTIFY kindChanged)
    Q_PROPERTY(int pagesPerSpread READ pagesPerSpread NOTIFY kindChanged)
    Q_PROPERTY(bool vertical READ vertical NOTIFY kindChanged)

    /// The pages shown, left page first: maps with `date`, `first` and `left`.
    Q_PROPERTY(QVariantList shownPages READ shownPages NOTIFY shownPagesChanged)
    /// The pages a turn in progress brings in, left page first; empty without a turn.
    Q_PROPERTY(QVariantList incomingPages READ incomingPages NOTIFY turnChanged)
    Q_PROPERTY(bool turning READ turning NOTIFY turnChanged)
    /// The finger holds the leaf (as opposed to an animation moving it).
    Q_PROPERTY(bool dragging READ dragging NOTIFY turnChanged)
    Q_PROPERTY(Motion motion READ motion NOTIFY turnChanged)

    /// How far the turn has gone, 0 … 1; the view's settle animation writes it.
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(double frontLift READ frontLift NOTIFY progressChanged)
    Q_PROPERTY(double backLift READ backLift NOTIFY progressChanged)
    Q_PROPERTY(double frontShade READ frontShade NOTIFY progressChanged)
    Q_PROPERTY(double backShade READ backShade NOTIFY progressChanged)
    Q_PROPERTY(double castShadowOpacity READ castShadowOpacity NOTIFY progressChanged)
    Q_PROPERTY(double castShadowWidth READ castShadowWidth NOTIFY progressChanged)
    /// Where the reader's eye is for the perspective of the lifted leaf.
    Q_PROPERTY(double eyeDistance READ eyeDistance NOTIFY pageExtentChanged)
    /// On screen, from the spine to the free edge of the face of the leaf that is showing.
    Q_PROPERTY(double leafReach READ leafReach NOTIFY progressChanged)

    /// The process-wide flag shared by all pagers: a user's turn is under way.
    Q_PROPERTY(bool pageTurnInProgress READ pageTurnInProgress NOTIFY pageTurnInProgressChanged)
    /// What the shown pages are, in words ("Week 19, May 2024"), for screen readers.
    Q_PROPERTY(QString pageTitle READ pageTitle NOTIFY pageTitleChanged)

public:
    enum Kind { Year, Month, Week, Day };
    Q_ENUM(Kind)
    enum Spine { Middle, LeftEdge, TopEdge };
    Q_ENUM(Spine)
    /// See PageTurnGeometry::Motion.
    enum Motion { Forward, Backward };
    Q_ENUM(Motion)

    explicit PagerController(QObject* parent = nullptr);
    ~PagerController() override;

    Kind kind() const { return m_kind; }
    void setKind(Kind kind);
    Qt::LayoutDirection layoutDirection() const { return m_layoutDirection; }
    void setLayoutDirection(Qt::LayoutDirection direction);
    int firstWeekday() const { return m_firstWeekday; }
    void setFirstWeekday(int weekday);
    GlobalProperties* globalProperties() const { return m_global; }
    void setGlobalProperties(GlobalProperties* global);
    double pageExtent() const { return m_pageExtent; }
    void setPageExtent(double extent);

    Spine spine() const;
    int pagesPerSpread() const { return m_kind == Week ? 2 : 1; }
    bool vertical() const { return spine() == TopEdge; }

    QList<PageIdentifier> shownIdentifiers() const { return m_shown; }
    QList<PageIdentifier> incomingIdentifiers() const { return m_incoming; }
    QVariantList shownPages() const;
    QVariantList incomingPages() const;
    bool turning() const { return m_turn != TurnKind::None; }
    bool dragging() const { return m_dragging; }
    Motion motion() const { return m_motion; }

    double progress() const { return m_progress; }
    void setProgress(double progress);
    double frontLift() const { return m_pose.frontLift; }
    double backLift() const { return m_pose.backLift; }
    double frontShade() const { return m_pose.frontShade; }
    double backShade() const { return m_pose.backShade; }
    double castShadowOpacity() const { return m_pose.castShadowOpacity; }
    double castShadowWidth() const { return m_pose.castShadowWidth; }
    double eyeDistance() const;
    double leafReach() const;

    static bool pageTurnInProgress();
    QString pageTitle() const;

    /// A finger (or the mouse) starts turning in `motion` with `touchCount` points. False when
    /// there is no page that way (another turn is under way): the gesture then does nothing.
    Q_INVOKABLE bool beginDrag(PagerController::Motion motion, int touchCount);
    /// The finger has travelled `travel` points in the turn's direction since the turn began.
    Q_INVOKABLE void dragTo(double travel);
    /// The finger let go: the leaf settles on the new pages or springs back.
    Q_INVOKABLE void release();
    /// The gesture was taken away (window lost, grab stolen): the leaf springs back.
    Q_INVOKABLE void cancelDrag();

    /// A whole turn in `motion`, animated (keys, the wheel); `touchCount` as for a swipe.
    Q_INVOKABLE bool turn(PagerController::Motion motion, int touchCount = 1);
    /// The settle animation reached its target: the turn ends there.
    Q_INVOKABLE void settled();

    /// Keys that turn pages: arrows, PageUp/PageDown (with Shift or Ctrl further) and Home.
    /// Returns whether the key was used.
    Q_INVOKABLE bool handleKey(int key, int modifiers);
    /// Wheel and two-finger trackpad scrolling; returns whether the event was used.
    Q_INVOKABLE bool handleWheel(QPointF angleDelta, QPointF pixelDelta);

    /// Selects today: the pages turn to it.
    Q_INVOKABLE void goToToday();
    /// The tab's pages view came on screen: a turn left hanging no longer blocks new ones.
    Q_INVOKABLE void appeared();
    /// The view's geometry changed (rotation, resize); the spine stays where it is.
    Q_INVOKABLE void spineLocationRequested();

    /// Clears the flag when the application returns to the foreground.
    static void clearPageTurnInProgress();

    void classBegin() override { }
    void componentComplete() override;

signals:
    void kindChanged();
    void layoutDirectionChanged();
    void firstWeekdayChanged();
    void globalPropertiesChanged();
    void pageExtentChanged();
    void shownPagesChanged();
    void turnChanged();
    void progressChanged();
    void pageTurnInProgressChanged();
    void pageTitleChanged();
    /// The shown pages were replaced without a turn: the view builds them anew.
    void pagesReset();
    /// A turn began: the view builds `incomingPages` and poses the leaf.
    void turnStarted();
    /// A turn ended: with `completed`, the incoming pages are now the shown ones; otherwise
    /// they are gone again.
    void turnEnded(bool completed);
    /// The view animates `progress` to `target` over `durationMs`, then calls `settled()`.
    void settleRequested(double target, int durationMs);

private:
    enum class TurnKind {
        None,
        User, ///< a swipe, a key or the wheel: announced, and writes the selected date
        Jump ///< following a selected date set elsewhere: neither announced nor written
    };

    PagerRules::PagerKind rulesKind() const;
    PagerRules::LayoutDirection rulesDirection() const;
    PageTurnGeometry::Spine geometrySpine() const;
    PageTurnGeometry::Motion geometryMotion() const;
    double fullTravel() const;
    QList<PageIdentifier> neighbours(Motion motion, int touchCount) const;
    bool startUserTurn(Motion motion, int touchCount);
    void startTurn(TurnKind kind, Motion motion, const QList<PageIdentifier>& incoming);
    void settleTo(double target, double velocity);
    void finishTurn(bool completed);
    /// Follows the selected date (the pager rules' jump).
    void followSelectedDate();
    /// Shows the first pages for the selected date without a turn.
    void resetPages();
    /// Moves the selected date by `steps` of a bigger unit (keys with Shift or Ctrl on the
    /// year, month and day pagers, which only step one unit per turn).
    void jumpBy(int steps, bool ctrl);
    Motion motionTowards(bool later) const;
    void updatePose();

    Kind m_kind = Week;
    Qt::LayoutDirection m_layoutDirection = Qt::LeftToRight;
    int m_firstWeekday = 2;
    QPointer<GlobalProperties> m_global;
    double m_pageExtent = 0;
    bool m_complete = false;

    QList<PageIdentifier> m_shown;
    QList<PageIdentifier> m_incoming;
    TurnKind m_turn = TurnKind::None;
    Motion m_motion = Forward;
    bool m_dragging = false;
    bool m_settling = false;
    double m_settleTarget = 0;
    bool m_followPending = false;
    double m_progress = 0;
    PageTurnGeometry::LeafPose m_pose;
    PageTurnGeometry::TravelVelocity m_velocity;
    QElapsedTimer m_clock;

    double m_wheelAccumulated = 0;
    bool m_wheelLocked = false;
    QTimer m_wheelQuiet;
};
