/*
 * Exposes the page layout and marking rules to QML as a stateless singleton. Each method converts
 * the strings and integers QML passes into the rule layer's values and forwards them to a free
 * function of the same purpose. The theme-based methods first look up the theme's record through
 * themeFromRawValue and themeData; the others only convert their arguments. Nothing is cached, so
 * each result depends only on the arguments of that call.
 */
#include "PageRules.h"

#include "appearance/Theme.h"
#include "appearance/ThemeApplication.h"
#include "appearance/ThemeManager.h"
#include "pages/ButtonBarRules.h"
#include "pages/DayTitleBarRules.h"
#include "pages/HeaderImageLayout.h"
#include "pages/PageBackgroundLayout.h"

#include <QLoggingCategory>
#include <algorithm>
#include <cmath>

namespace {
Q_LOGGING_CATEGORY(lcPages, "quillora.pages")

int qtAlignment(HeaderImage::Alignment alignment)
{
    // Only topTrailing and bottomLeading get their own flags; bottomTrailing, and any value not
    // listed, falls through to bottom-right.
    switch (alignment) {
    case HeaderImage::Alignment::topTrailing:
        return Qt::AlignTop | Qt::AlignRight;
    case HeaderImage::Alignment::bottomLeading:
        return Qt::AlignBottom | Qt::AlignLeft;
    case HeaderImage::Alignment::bottomTrailing:
        break;
    }
    return Qt::AlignBottom | Qt::AlignRight;
}
} // namespace

PageRules::PageRules(QObject* parent)
    : QObject(parent)
{
}

QVariantMap PageRules::headerImageFrame(const QString& themeString, qreal containerWidth,
                                        qreal pictureAspectRatio) const
{
    const ThemeData record = themeData(themeFromRawValue(themeString));
    // Both the flag and the image record must be present; otherwise QML gets a map holding only
    // hasHeaderImage, so any other key it reads is undefined.
    if (!record.hasHeaderImage || !record.headerImage)
        return {{QStringLiteral("hasHeaderImage"), false}};
    // The leading :: selects the free layout function rather than this member of the same name.
    const HeaderImageFrame f = ::headerImageFrame(containerWidth, *record.headerImage, pictureAspectRatio);
    return {
        {QStringLiteral("hasHeaderImage"), true},
        {QStringLiteral("pictureName"), record.pictureName(QStringLiteral(" Header Image"))},
        {QStringLiteral("pictureWidth"), f.pictureWidth},
        {QStringLiteral("pictureHeight"), f.pictureHeight},
        {QStringLiteral("pictureLeading"), f.pictureLeading},
        {QStringLiteral("pictureTop"), f.pictureTop},
        {QStringLiteral("width"), f.width},
        {QStringLiteral("height"), f.height},
        {QStringLiteral("alignment"), qtAlignment(record.headerImage->alignment)},
    };
}

QString PageRules::headerImageName(const QString& themeString) const
{
    const ThemeData record = themeData(themeFromRawValue(themeString));
    return record.hasHeaderImage ? record.pictureName(QStringLiteral(" Header Image")) : QString();
}

qreal PageRules::artworkPastel(const QString& themeString, qreal strength) const
{
    // Themes whose mode takes no pastel, and non-finite strengths such as NaN or infinity, give 0.
    if (!pastelAppliesTo(themeData(themeFromRawValue(themeString)).themeMode) || !std::isfinite(strength))
        return 0;
    // For example, 1.4 becomes 1 and -0.2 becomes 0.
    return std::clamp<qreal>(strength, 0, 1);
}

QRectF PageRules::pageBackgroundRect(qreal pageWidth, qreal pageHeight, qreal bottomSafeAreaInset, qreal aspectRatio,
                                     bool isLeftPage, bool alignTop) const
{
    return pageBackgroundPictureRect(QSizeF(pageWidth, pageHeight), bottomSafeAreaInset, aspectRatio, isLeftPage,
                                     alignTop);
}

bool PageRules::isCurrentPeriod(const QDateTime& referenceDate, const QString& kind, int firstWeekday,
                                const QDateTime& now) const
{
    const auto type = backToCurrentTypeFromName(kind);
    if (!type) {
        qCWarning(lcPages) << "unknown back-to-current kind" << kind;
        // An unknown kind counts as current, so the back-to-current control stays hidden rather
        // than acting on a name no rule knows.
        return true;
    }
    return ::isCurrentPeriod(referenceDate, *type, firstWeekday, now);
}

QString PageRules::filterSymbol(int eventFilter) const
{
    // Out-of-range integers from QML are pinned to the enum's ends before the cast: -3 becomes 0,
    // and anything above both becomes both.
    return filterSymbolName(static_cast<EventFilter::Value>(std::clamp(eventFilter, 0, int(EventFilter::both))));
}

QString PageRules::dayTitleBarText(const QDateTime& date, const QString& dateStyle) const
{
    return ::dayTitleBarText(date, dayTitleBarDateStyleFromName(dateStyle));
}

QString PageRules::dayTitleBarSpokenText(const QDateTime& date, const QString& dateStyle) const
{
    // Unlike dayTitleBarText, this goes straight to the date text with the same style and skips
    // the bar's upper-casing.
    return dayTitleBarDateText(date, dayTitleBarDateStyleFromName(dateStyle));
}

bool PageRules::isTodayMarkedAtStart(const QDateTime& date, bool demo, const QDateTime& now) const
{
    return ::isTodayMarkedAtStart(date, demo, now);
}
