import QtQuick
import Quillora

// The pages of one pager, turned like the leaves of a book: a spread around the middle spine
// (week), one page hinged at its left edge (day) or at its top (month, year). A turn follows
// the finger: the leaf lifts off about the spine in perspective, shaded as it turns from the
// light and casting a shadow on the page beneath; let go, it settles or springs back. Taps
// are left to the pages' own controls: the drag only takes over past the drag threshold.
// Pages are built from `pageComponent` (with `pageDate`, `pageFirst` and `pageLeft`) only
// while they are shown or a turn needs them.
FocusScope {
    id: turner

    property int kind: PagerController.Week
    property Component pageComponent
    property int layoutDirection: Qt.application.layoutDirection
    readonly property PagerController controller: pager

    readonly property bool spread: pager.pagesPerSpread === 2
    readonly property real pageWidth: spread ? width / 2 : width

    // Page items, left page first: those shown, and those a turn in progress brings in.
    property var shownItems: []
    property var incomingItems: []

    activeFocusOnTab: true
    Accessible.role: Accessible.Pane
    Accessible.name: pager.pageTitle
    Accessible.description: qsTrId("PAGES_TURN_HINT")
    Accessible.focusable: true

    function slotX(index) {
        return turner.spread ? index * turner.pageWidth : 0
    }

    function createPage(page) {
        if (!turner.pageComponent)
            return null
        const item = turner.pageComponent.createObject(flat, {
            pageDate: page.date,
            pageFirst: page.first,
            pageLeft: page.left
        })
        if (!item) {
            console.warn("PageTurner: the page for", page.date, "could not be built:", turner.pageComponent.errorString())
            return null
        }
        item.width = Qt.binding(() => turner.pageWidth)
        item.height = Qt.binding(() => turner.height)
        return item
    }

    // Puts a page into `holder`: lying flat in its slot, or on a face of the turning leaf.
    function lay(item, holder, index) {
        if (!item)
            return
        item.parent = holder
        if (holder === flat)
            item.x = Qt.binding(() => turner.slotX(index))
        else
            item.x = 0
        item.y = 0
    }

    function discard(items) {
        for (const item of items) {
            if (!item)
                continue
            item.visible = false
            item.parent = null
            item.destroy()
        }
    }

    function buildShown() {
        settle.stop()
        turner.discard(turner.incomingItems)
        turner.incomingItems = []
        turner.discard(turner.shownItems)
        turner.shownItems = pager.shownPages.map((page, index) => {
            const item = turner.createPage(page)
            turner.lay(item, flat, index)
            return item
        })
    }

    function buildIncoming() {
        turner.incomingItems = pager.incomingPages.map(page => turner.createPage(page))
        const shown = turner.shownItems
        const incoming = turner.incomingItems
        const forward = pager.motion === PagerController.Forward
        if (turner.spread) {
            // Forward the right page turns over to the left: the new left page is its back, the
            // new right page lies beneath it. Backward the mirror image.
            turner.lay(shown[forward ? 0 : 1], flat, forward ? 0 : 1)
            turner.lay(incoming[forward ? 1 : 0], flat, forward ? 1 : 0)
            turner.lay(shown[forward ? 1 : 0], frontFace, 0)
            turner.lay(incoming[forward ? 0 : 1], backFace, 0)
        } else if (forward) {
            turner.lay(incoming[0], flat, 0)
            turner.lay(shown[0], frontFace, 0)
        } else {
            // The page before comes back from the spine over the shown one.
            turner.lay(shown[0], flat, 0)
            turner.lay(incoming[0], frontFace, 0)
        }
    }

    function endTurn(completed) {
        settle.stop()
        if (completed) {
            turner.discard(turner.shownItems)
            turner.shownItems = turner.incomingItems
        } else {
            turner.discard(turner.incomingItems)
        }
        turner.incomingItems = []
        turner.shownItems.forEach((item, index) => turner.lay(item, flat, index))
    }

    onPageComponentChanged: buildShown()
    onWidthChanged: pager.spineLocationRequested()
    onHeightChanged: pager.spineLocationRequested()

    Keys.onPressed: event => {
        event.accepted = pager.handleKey(event.key, event.modifiers)
    }

    PagerController {
        id: pager
        kind: turner.kind
        layoutDirection: turner.layoutDirection
        firstWeekday: Settings.firstWeekday
        globalProperties: GlobalProperties
        pageExtent: vertical ? turner.height : turner.pageWidth

        onPagesReset: turner.buildShown()
        onTurnStarted: turner.buildIncoming()
        onTurnEnded: completed => turner.endTurn(completed)
        onSettleRequested: (target, durationMs) => {
            settle.stop()
            settle.to = target
            settle.duration = durationMs
            settle.start()
        }
    }

    NumberAnimation {
        id: settle
        target: pager
        property: "progress"
        easing.type: Easing.OutCubic
        onFinished: pager.settled()
    }

    // The wheel and two-finger trackpad scrolling; behind the pages, so that a list on a
    // page scrolls first.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        onWheel: wheel => {
            wheel.accepted = pager.handleWheel(wheel.angleDelta, wheel.pixelDelta)
        }
    }

    // Pages lying flat: the shown pages, and during a turn the pages beside and beneath the leaf.
    Item {
        id: flat
        objectName: "flatPages"
        anchors.fill: parent
    }

    // The shadow the leaf casts on the page it hangs over, next to its free edge.
    Item {
        id: castShadow
        objectName: "castShadow"
        // On a spread the shadow falls on the side the visible face of the leaf is on.
        readonly property bool onRight: !turner.spread
            || ((pager.frontLift < 90) === (pager.motion === PagerController.Forward))
        readonly property real along: pager.vertical ? height : width
        readonly property real breadth: pager.castShadowWidth * along
        visible: pager.turning && pager.castShadowOpacity > 0
        x: turner.spread && onRight ? turner.pageWidth : 0
        width: turner.pageWidth
        height: turner.height
        clip: true

        Rectangle {
            x: pager.vertical ? 0 : (castShadow.onRight ? pager.leafReach : castShadow.width - pager.leafReach - castShadow.breadth)
            y: pager.vertical ? pager.leafReach : 0
            width: pager.vertical ? castShadow.width : castShadow.breadth
            height: pager.vertical ? castShadow.breadth : castShadow.height
            opacity: pager.castShadowOpacity
            gradient: Gradient {
                orientation: pager.vertical ? Gradient.Vertical : Gradient.Horizontal
                GradientStop { position: 0; color: castShadow.onRight ? "#ff000000" : "#00000000" }
                GradientStop { position: 1; color: castShadow.onRight ? "#00000000" : "#ff000000" }
            }
        }
    }

    // The back of a spread's leaf: the page it brings, coming down on the other side.
    Item {
        id: backLeaf
        objectName: "backLeaf"
        x: pager.motion === PagerController.Forward ? 0 : turner.pageWidth
        width: turner.pageWidth
        height: turner.height
        visible: turner.spread && pager.turning && pager.backLift < 90
        transform: PageFlipTransform {
            id: backFlip
            hinge: pager.motion === PagerController.Forward ? PageFlipTransform.RightEdge : PageFlipTransform.LeftEdge
            lift: pager.backLift
            leafWidth: backLeaf.width
            leafHeight: backLeaf.height
            eyeDistance: pager.eyeDistance
        }

        Item {
            id: backFace
            anchors.fill: parent
            // One texture for the whole page while it moves, instead of re-projecting every glyph.
            layer.enabled: backLeaf.visible
            layer.smooth: true
        }
        LeafShade {
            anchors.fill: parent
            hinge: backFlip.hinge
            shade: pager.backShade
        }
    }

    // The leaf that turns: the page that lifts off, or on one-page pagers the page that comes back.
    Item {
        id: frontLeaf
        objectName: "frontLeaf"
        x: turner.spread && pager.motion === PagerController.Forward ? turner.pageWidth : 0
        width: turner.pageWidth
        height: turner.height
        visible: pager.turning && pager.frontLift < 90
        transform: PageFlipTransform {
            id: frontFlip
            hinge: {
                if (pager.spine === PagerController.TopEdge)
                    return PageFlipTransform.TopEdge
                if (pager.spine === PagerController.LeftEdge || pager.motion === PagerController.Forward)
                    return PageFlipTransform.LeftEdge
                return PageFlipTransform.RightEdge
            }
            lift: pager.frontLift
            leafWidth: frontLeaf.width
            leafHeight: frontLeaf.height
            eyeDistance: pager.eyeDistance
        }

        Item {
            id: frontFace
            anchors.fill: parent
            layer.enabled: frontLeaf.visible
            layer.smooth: true
        }
        LeafShade {
            anchors.fill: parent
            hinge: frontFlip.hinge
            shade: pager.frontShade
        }
    }

    // Drags turn pages once they pass the drag threshold along the pager's axis; until then
    // the press belongs to whatever control on the page it landed on. One to three fingers:
    // their number picks the week's step.
    DragHandler {
        id: drag
        objectName: "turnDrag"
        target: null
        minimumPointCount: 1
        maximumPointCount: 3
        xAxis.enabled: !pager.vertical
        yAxis.enabled: pager.vertical

        // The points this handler holds: the fingers of the swipe.
        property var heldPoints: ({})
        property bool ownsTurn: false

        function moved() {
            const now = centroid.scenePosition
            const pressed = centroid.scenePressPosition
            return pager.vertical ? now.y - pressed.y : now.x - pressed.x
        }

        onGrabChanged: (transition, point) => {
            if (transition === PointerDevice.GrabExclusive)
                heldPoints[point.id] = true
            else if (transition === PointerDevice.UngrabExclusive || transition === PointerDevice.CancelGrabExclusive
                     || transition === PointerDevice.OverrideGrabExclusive)
                delete heldPoints[point.id]
        }
        onActiveChanged: {
            if (active) {
                const distance = moved()
                const motion = distance < 0 ? PagerController.Forward : PagerController.Backward
                ownsTurn = pager.beginDrag(motion, Math.max(1, Object.keys(heldPoints).length))
                if (ownsTurn)
                    pager.dragTo(Math.abs(distance))
            } else {
                heldPoints = {}
                if (ownsTurn) {
                    ownsTurn = false
                    pager.release()
                }
            }
        }
        onCentroidChanged: {
            if (!ownsTurn || !active)
                return
            const distance = moved()
            pager.dragTo(pager.motion === PagerController.Forward ? -distance : distance)
        }
        onCanceled: {
            if (ownsTurn) {
                ownsTurn = false
                pager.cancelDrag()
            }
        }
    }

    // Keyboard focus, visible.
    Rectangle {
        anchors.fill: parent
        anchors.margins: 2
        z: 10
        visible: turner.activeFocus
        color: "transparent"
        radius: 6
        border.width: 2
        border.color: ActiveTheme.accentColor
    }
}
