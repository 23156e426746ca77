import QtQuick
import QtQuick.Controls
import Quillora

// A drop-down picker of a form row in the theme's colours rather than the desktop's: text in
// the font colour on the paper, the chosen entry of the open list in the accent colour.
ComboBox {
    palette.window: ActiveTheme.backgroundFillColor
    palette.windowText: ActiveTheme.fontColor
    palette.base: ActiveTheme.backgroundFillColor
    palette.text: ActiveTheme.fontColor
    palette.button: ActiveTheme.backgroundFillColor
    palette.buttonText: ActiveTheme.fontColor
    palette.highlight: ActiveTheme.accentColor
    palette.highlightedText: ActiveTheme.accentColor.hslLightness > 0.75 ? ActiveTheme.backgroundFillColor : "white"
}
