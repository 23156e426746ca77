import QtQuick
import Quillora

// The month tab's content: one month page at a time, hinged at its top and turned upwards.
Item {
    id: view

    // `MonthPage` unless a caller brings its own page (pageDate, pageFirst, pageLeft).
    property Component pageComponent: Qt.createComponent("MonthPage.qml")
    property int layoutDirection: Qt.application.layoutDirection
    readonly property alias turner: turner

    // A turn left hanging elsewhere must not block this pager.
    onVisibleChanged: if (visible) turner.controller.appeared()
    Component.onCompleted: turner.controller.appeared()

    PageTurner {
        id: turner
        objectName: "monthPageTurner"
        anchors.fill: parent
        focus: true
        kind: PagerController.Month
        pageComponent: view.pageComponent
        layoutDirection: view.layoutDirection
    }
}
