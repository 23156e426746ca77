import QtQuick
import Quillora

// The year tab's content: one year page at a time, hinged at its top and turned upwards.
Item {
    id: view

    // `YearPage` unless a caller brings its own page (pageDate, pageFirst, pageLeft).
    property Component pageComponent: Qt.createComponent("YearPage.qml")
    property int layoutDirection: Qt.application.layoutDirection
    readonly property alias turner: turner

    // A turn left hanging elsewhere must not block this pager.
    onVisibleChanged: if (visible) turner.controller.appeared()
    Component.onCompleted: turner.controller.appeared()

    PageTurner {
        id: turner
        objectName: "yearPageTurner"
        anchors.fill: parent
        focus: true
        kind: PagerController.Year
        pageComponent: view.pageComponent
        layoutDirection: view.layoutDirection
    }
}
