#pragma once

#include "appearance/ThemeData.h"

#include <QImage>
#include <QString>
#include <vector>

/// The contact sheet of all 33 themes (`quillora --theme-sheet FILE`): for each theme in
/// catalogue order its name, thumbnail, left and right page pictures with sample text in the
/// theme's colours, the measured contrast of that text, and its header picture.
class ThemeSheet {
public:
    struct Measurement {
        Theme theme;
        /// Contrast between the font colour and the average of each page picture under the
        /// text area; the lower of the two pages.
        double contrast = 0;
    };

    /// Renders the sheet in the light desktop appearance.
    QImage render();
    const std::vector<Measurement>& measurements() const { return m_measurements; }

    /// Renders and writes the sheet as PNG; prints one line per theme with its contrast and
    /// a last line with the lowest. Returns the process exit code.
    static int run(const QString& file);

    /// Average colour of `image` inside `area`, composited over `backdrop` where transparent.
    static Rgba averageColor(const QImage& image, const QRect& area, const Rgba& backdrop);

private:
    std::vector<Measurement> m_measurements;
};
