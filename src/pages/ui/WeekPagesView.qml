import QtQuick
import Quillora

// The week tab's content: the week spread, a left and a right page around the middle spine.
Item {
    id: view

    // `WeekPage` unless a caller brings its own page (pageDate, pageFirst, pageLeft).
    property Component pageComponent: Qt.createComponent("WeekPage.qml")
    property int layoutDirection: Qt.application.layoutDirection
    readonly property alias turner: turner

    // A turn left hanging elsewhere must not block this pager.
    onVisibleChanged: if (visible) turner.controller.appeared()
    Component.onCompleted: turner.controller.appeared()

    PageTurner {
        id: turner
        objectName: "weekPageTurner"
        anchors.fill: parent
        focus: true
        kind: PagerController.Week
        pageComponent: view.pageComponent
        layoutDirection: view.layoutDirection
    }
}
