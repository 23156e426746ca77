import QtQuick

Item {
    property string searchText
    signal picked(string placeText)
}
