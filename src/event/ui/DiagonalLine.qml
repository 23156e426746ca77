import QtQuick

// One stroke from lower left to upper right across the circle one point inside the largest
// square centred in the item: the strike of the no-colour marker swatch.
Canvas {
    id: line
    property color color: "gray"

    onColorChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()
    Accessible.ignored: true

    onPaint: {
        const ctx = getContext("2d")
        ctx.reset()
        const s = Math.min(width, height)
        const r = s / 2
        const d = (r - 1) * 0.707
        const cx = (width - s) / 2 + r
        const cy = (height - s) / 2 + r
        ctx.strokeStyle = line.color
        ctx.lineWidth = 1
        ctx.beginPath()
        ctx.moveTo(cx - d, cy + d)
        ctx.lineTo(cx + d, cy - d)
        ctx.stroke()
    }
}
