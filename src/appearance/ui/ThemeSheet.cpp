/*
 * Renders every theme from ThemeManager into one PNG sheet and measures how readable each theme's
 * text is. render() draws a title, then one row per theme: its name, raw value and mode, a
 * circular thumbnail, a two-page week spread with sample lines, the header picture on its
 * backdrop, and a contrast figure. drawPage paints a page and returns the contrast between the
 * font colour and the page's average colour under the text. render keeps the lower figure of the
 * two pages in m_measurements, and run() saves the sheet and prints those figures.
 */
#include "ThemeSheet.h"

#include "ActiveTheme.h"
#include "ThemedImageProvider.h"
#include "appearance/ThemeApplication.h"
#include "appearance/ThemeManager.h"
#include "settings/Settings.h"

#include <QFont>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cstdio>

namespace {
constexpr int kMargin = 28;
constexpr int kRowHeight = 330;
constexpr int kPageHeight = 300;
constexpr int kPageWidth = 200; // 1366 : 2048 page proportions
constexpr int kInfoWidth = 300;
constexpr int kHeaderBox = 260;
constexpr int kGap = 18;
constexpr int kTitleHeight = 90;
// Sums the columns from left to right: margins, info column, two pages, header box, the gaps
// between them and 150 px for the contrast figure, giving 1220 px.
constexpr int kWidth = kMargin * 2 + kInfoWidth + kGap + kPageWidth * 2 + kGap + kHeaderBox + kGap + 150;

/// Where the sample text sits on a page, relative to the page picture (the day list area).
QRectF textAreaFraction()
{
    // These are fractions of the page's width and height. On a 200×300 page they give a 152×186
    // area that starts 24 px from the left and 54 px from the top.
    return QRectF(0.12, 0.18, 0.76, 0.62);
}

QFont sheetFont(int pixelSize, QFont::Weight weight = QFont::Normal)
{
    QFont f(QStringLiteral("Noto Sans"));
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    return f;
}

/// A day header text in the current language, e.g. "MONDAY 2".
QString dayTitle(Qt::DayOfWeek day, int number)
{
    return QStringLiteral("%1 %2").arg(QLocale().dayName(day).toUpper()).arg(number);
}

QColor qcolor(const ThemeColor& c)
{
    // Every colour is resolved for the light appearance, so the sheet looks the same whatever the
    // desktop preference is.
    return ActiveTheme::toQColor(c.resolved(Appearance::light));
}

/// The page picture of a theme, or a plain page in its fill colour.
QImage pagePicture(const ThemeData& d, const QString& suffix)
{
    QImage image;
    // The picture is requested at twice the page size; an absent name or a failed load falls
    // through to the plain fill below.
    if (!d.pageBackgroundImageName.isEmpty())
        image = ThemedImageProvider::load(d.pageBackgroundImageName + suffix, 0, QSize(kPageWidth * 2, kPageHeight * 2));
    if (image.isNull()) {
        image = QImage(kPageWidth * 2, kPageHeight * 2, QImage::Format_RGB32);
        image.fill(qcolor(d.pageBackgroundColor));
    }
    // Expanding keeps the aspect ratio while covering at least 200×300 px; the copy then crops any
    // overflow from the top-left, so every page has exactly that size.
    return image.scaled(kPageWidth, kPageHeight, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation)
        .copy(0, 0, kPageWidth, kPageHeight);
}

/// Draws one page with a day header and a few event lines; returns the measured contrast.
double drawPage(QPainter& p, const QPoint& at, const ThemeData& d, const QImage& page, const QString& day,
    const QStringList& lines)
{
    p.drawImage(at, page);
    const QRectF fraction = textAreaFraction();
    const QRect area(at.x() + int(fraction.x() * kPageWidth), at.y() + int(fraction.y() * kPageHeight),
        int(fraction.width() * kPageWidth), int(fraction.height() * kPageHeight));

    // Day header strip, like the week page's.
    const QRect header(area.x(), area.y() - 34, area.width(), 24);
    // The header strip is 24 px high and starts 34 px above the text area, so with the area at 54
    // px it covers 20–44 px of the page.
    p.setPen(Qt::NoPen);
    p.setBrush(qcolor(d.dayHeaderBackgroundColor));
    p.drawRoundedRect(header, 5, 5);
    p.setPen(qcolor(d.dayHeaderFontColor));
    p.setFont(sheetFont(13, d.headersFontWeight == HeaderFontWeight::medium ? QFont::Medium : QFont::Light));
    p.drawText(header.adjusted(6, 0, -6, 0), Qt::AlignVCenter | Qt::AlignLeft, day);

    p.setFont(sheetFont(12));
    // Each sample line gets a 22 px text box with its ruling on the bottom edge, and rows advance
    // by 26 px, so three lines fill 78 px of the 186 px area.
    int y = area.y() + 4;
    for (const QString& line : lines) {
        p.setPen(QPen(qcolor(d.lineColor), 1));
        p.drawLine(area.x(), y + 22, area.right(), y + 22);
        p.setPen(qcolor(d.fontColor));
        const QRect box(area.x() + 2, y, area.width() - 4, 22);
        p.drawText(box, Qt::AlignVCenter | Qt::AlignLeft, p.fontMetrics().elidedText(line, Qt::ElideRight, box.width()));
        y += 26;
    }
    // The area is moved back into the page picture's own coordinates because averageColor reads
    // pixels from that image, not from the sheet.
    const QRect measured = area.translated(-at.x(), -at.y());
    const Rgba average = ThemeSheet::averageColor(page, measured, d.pageBackgroundColor.resolved(Appearance::light));
    return contrastRatio(relativeLuminance(d.fontColor.resolved(Appearance::light)), relativeLuminance(average));
}

void drawThumbnail(QPainter& p, const QRect& box, const ThemeData& d)
{
    QPainterPath circle;
    circle.addEllipse(box);
    p.save();
    p.setClipPath(circle);
    QImage thumb;
    if (!d.pageBackgroundImageName.isEmpty())
        thumb = ThemedImageProvider::load(d.pictureName(QStringLiteral(" Thumbnail")), 0, box.size() * 2);
    if (!thumb.isNull()) {
        p.drawImage(box, thumb.scaled(box.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation));
    } else {
        p.fillRect(box, qcolor(d.pageBackgroundColor));
        if (d.hasCustomColor) {
            p.setPen(qcolor(d.fontColor));
            p.setFont(sheetFont(34, QFont::DemiBold));
            p.drawText(box, Qt::AlignCenter, QStringLiteral("abc"));
        }
    }
    p.restore();
    // The ring is drawn after restore so the circle clip does not cut its 4 px stroke. Dark-mode
    // themes get a light grey ring, all others a white one.
    p.setPen(QPen(d.themeMode == ThemeMode::dark ? QColor(0xd1, 0xd1, 0xd6) : QColor(Qt::white), 4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box);
}
} // namespace

Rgba ThemeSheet::averageColor(const QImage& image, const QRect& area, const Rgba& backdrop)
{
    // Only the part of the area that lies inside the image counts; an area wholly outside it
    // returns the backdrop unchanged.
    const QRect r = area.intersected(image.rect());
    if (r.isEmpty())
        return backdrop;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    double sr = 0, sg = 0, sb = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            // Each pixel is composited over the backdrop, whose channels run from 0 to 1. For
            // example, a half-transparent white pixel (alpha 128) over a black backdrop adds about
            // 0.5 to each sum.
            const double a = qAlpha(line[x]) / 255.0;
            sr += qRed(line[x]) / 255.0 * a + backdrop.r * (1 - a);
            sg += qGreen(line[x]) / 255.0 * a + backdrop.g * (1 - a);
            sb += qBlue(line[x]) / 255.0 * a + backdrop.b * (1 - a);
        }
    }
    const double n = double(r.width()) * r.height();
    return Rgba{sr / n, sg / n, sb / n, 1};
}

QImage ThemeSheet::render()
{
    // Clearing first keeps exactly one measurement per theme when render() runs more than once.
    m_measurements.clear();
    const auto& records = ThemeManager::shared().themeArray();
    // There is one row per theme below the title: with ten themes the sheet is 56 + 90 + 3300 =
    // 3446 px high.
    const int height = kMargin * 2 + kTitleHeight + int(records.size()) * kRowHeight;
    QImage sheet(kWidth, height, QImage::Format_RGB32);
    sheet.fill(QColor(0xec, 0xe8, 0xe1));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setRenderHint(QPainter::TextAntialiasing);

    p.setPen(QColor(0x2b, 0x2b, 0x2b));
    p.setFont(sheetFont(40, QFont::Light));
    p.drawText(QRect(kMargin, kMargin, kWidth - 2 * kMargin, kTitleHeight - 20), Qt::AlignLeft | Qt::AlignVCenter,
        qtTrId("THEME_SHEET_TITLE"));

    // The custom-colour theme is shown with the default custom colours, so the sheet does not
    // depend on this user's settings.
    CustomColors defaults;
    defaults.background = *decodeCustomColor(Settings::defaultCustomBackgroundColorData());
    defaults.font = *decodeCustomColor(Settings::defaultCustomFontColorData());
    const QStringList leftLines{qtTrId("THEME_SHEET_SAMPLE_1"), qtTrId("THEME_SHEET_SAMPLE_2"), qtTrId("THEME_SHEET_SAMPLE_3")};
    const QStringList rightLines{qtTrId("THEME_SHEET_SAMPLE_4"), qtTrId("THEME_SHEET_SAMPLE_5"), qtTrId("THEME_SHEET_SAMPLE_6")};
    int index = 0;
    for (const ThemeData& base : records) {
        const ThemeData d = effectiveThemeColors(base, defaults);
        const int top = kMargin + kTitleHeight + index * kRowHeight;
        // Incrementing before drawing numbers the rows from 1 in the name label.
        ++index;
        // Row card.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 150));
        // The card reaches 10 px past the margins on each side and stops 14 px short of the next
        // row.
        p.drawRoundedRect(QRect(kMargin - 10, top - 8, kWidth - 2 * kMargin + 20, kRowHeight - 14), 14, 14);

        // Name, raw value and mode.
        p.setPen(QColor(0x22, 0x22, 0x22));
        p.setFont(sheetFont(22, QFont::DemiBold));
        // The theme's name serves as a translation id and is shown in capitals after the row
        // number.
        p.drawText(QRect(kMargin, top, kInfoWidth, 32), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("%1. %2").arg(index).arg(qtTrId(d.name.toUtf8().constData()).toUpper()));
        p.setPen(QColor(0x66, 0x66, 0x66));
        p.setFont(sheetFont(14));
        p.drawText(QRect(kMargin, top + 32, kInfoWidth, 22), Qt::AlignLeft | Qt::AlignVCenter,
            QStringLiteral("%1 · %2").arg(themeRawValue(d.theme), themeModeName(d.themeMode)));
        drawThumbnail(p, QRect(kMargin + 40, top + 80, 170, 170), d);

        // The two pages of a week spread.
        const int pagesX = kMargin + kInfoWidth + kGap;
        const QImage left = pagePicture(d, QStringLiteral(" Left"));
        const QImage right = pagePicture(d, QStringLiteral(" Right"));
        const double c1 = drawPage(p, QPoint(pagesX, top), d, left, dayTitle(Qt::Monday, 2), leftLines);
        const double c2 = drawPage(p, QPoint(pagesX + kPageWidth, top), d, right, dayTitle(Qt::Thursday, 5), rightLines);
        p.setPen(QPen(QColor(0, 0, 0, 60), 2));
        p.drawLine(pagesX + kPageWidth, top, pagesX + kPageWidth, top + kPageHeight);
        // The worse page is kept, so a theme is judged by its less readable page.
        const double contrast = std::min(c1, c2);
        m_measurements.push_back({d.theme, contrast});

        // Header picture at its largest width, fitted into the box.
        const QRect headerBox(pagesX + 2 * kPageWidth + kGap, top, kHeaderBox, kPageHeight);
        if (d.hasHeaderImage) {
            // The header sits on the theme's own full-page picture, as on the pages.
            const QImage backdrop = ThemedImageProvider::load(d.pageBackgroundImageName, 0, headerBox.size());
            QPainterPath rounded;
            rounded.addRoundedRect(headerBox, 10, 10);
            p.save();
            p.setClipPath(rounded);
            if (!backdrop.isNull()) {
                const QImage fill = backdrop.scaled(headerBox.size(), Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
                // The backdrop is scaled to cover the box, then cropped around its horizontal
                // centre, keeping its top edge.
                p.drawImage(headerBox.topLeft(), fill, QRect(QPoint((fill.width() - headerBox.width()) / 2, 0), headerBox.size()));
            } else {
                p.fillRect(headerBox, QColor(0, 0, 0, 18));
            }
            p.restore();
            const QImage header = ThemedImageProvider::load(d.pictureName(QStringLiteral(" Header Image")), 0, QSize());
            if (!header.isNull()) {
                // The header picture keeps its aspect ratio and fits within the smaller of the
                // theme's maximum width and the box width less 20 px, and within 280 px of height.
                // It is then centred in the box.
                const double maxW = std::min<double>(d.headerImage->maxWidth, headerBox.width() - 20);
                QSizeF s = QSizeF(header.size()).scaled(QSizeF(maxW, headerBox.height() - 20), Qt::KeepAspectRatio);
                const QRectF target(headerBox.center().x() - s.width() / 2, headerBox.center().y() - s.height() / 2,
                    s.width(), s.height());
                p.drawImage(target, header);
            } else {
                p.setPen(QColor(0xaa, 0x33, 0x33));
                p.drawText(headerBox, Qt::AlignCenter, QStringLiteral("missing header picture"));
            }
        }

        // Contrast figure.
        const QRect figure(headerBox.right() + kGap, top + 100, 150, 60);
        // Red marks a contrast below the readability threshold. The large figure shows two
        // decimals and the caption shows one.
        p.setPen(contrast < minimumReadableContrast ? QColor(0xc0, 0x20, 0x20) : QColor(0x22, 0x6b, 0x2f));
        p.setFont(sheetFont(26, QFont::DemiBold));
        p.drawText(figure, Qt::AlignLeft | Qt::AlignVCenter, QString::number(contrast, 'f', 2));
        p.setPen(QColor(0x66, 0x66, 0x66));
        p.setFont(sheetFont(13));
        p.drawText(figure.translated(0, 44), Qt::AlignLeft | Qt::AlignTop,
            qtTrId("THEME_SHEET_CONTRAST").arg(QString::number(contrast, 'f', 1)));
    }
    p.end();
    return sheet;
}

int ThemeSheet::run(const QString& file)
{
    ThemeSheet sheet;
    const QImage image = sheet.render();
    // A failed save returns 1 before anything is printed to stdout.
    if (!image.save(file, "PNG")) {
        std::fprintf(stderr, "quillora: cannot write the theme sheet to %s\n", qPrintable(file));
        return 1;
    }
    const Measurement* worst = nullptr;
    for (const Measurement& m : sheet.measurements()) {
        std::printf("%s\t%.2f\n", qPrintable(themeRawValue(m.theme)), m.contrast);
        // The strict comparison keeps the first of several themes that share the lowest contrast.
        if (!worst || m.contrast < worst->contrast)
            worst = &m;
    }
    // An empty theme list prints no summary line but still returns 0.
    if (worst)
        std::printf("lowest contrast: %s %.2f\n", qPrintable(themeRawValue(worst->theme)), worst->contrast);
    return 0;
}
