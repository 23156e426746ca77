import QtQuick
import Quillora

// The day tab's content: one day page at a time, hinged at its left edge.
Item {
    id: view

    // `DayPage` unless a caller brings its own page (pageDate, pageFirst, pageLeft).
    property Component pageComponent: Qt.createComponent("DayPage.qml")
    property int layoutDirection: Qt.application.layoutDirection
    readonly property alias turner: turner

    // A turn left hanging elsewhere must not block this pager.
    onVisibleChanged: if (visible) turner.controller.appeared()
    Component.onCompleted: turner.controller.appeared()

    PageTurner {
        id: turner
        objectName: "dayPageTurner"
        anchors.fill: parent
        focus: true
        kind: PagerController.Day
        pageComponent: view.pageComponent
        layoutDirection: view.layoutDirection
    }
}
