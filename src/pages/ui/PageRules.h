#pragma once

#include <QDateTime>
#include <QObject>
#include <QRectF>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The layout and marking rules of the diary pages for QML: the decorations' shapes, the
/// header picture's frame, the page picture's place, back-to-current, the filter symbol and
/// the day title bar's text and today marking. Every function is pure; callers pass what a
/// rule depends on (the theme name, "now", the first weekday) so their bindings follow it.
class PageRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit PageRules(QObject* parent = nullptr);

    /// The header picture of a theme (by raw value) in a container: a map with
    /// `hasHeaderImage`, `pictureName`, `pictureWidth`, `pictureHeight`, `pictureLeading`,
    /// `pictureTop`, `width`, `height` (see `HeaderImageFrame`) and `alignment` (Qt flags).
    /// `pictureAspectRatio` is the header picture's width divided by its height.
    Q_INVOKABLE QVariantMap headerImageFrame(const QString& themeString, qreal containerWidth,
                                             qreal pictureAspectRatio) const;
    /// The name of a theme's header picture asset; empty when the theme has none.
    Q_INVOKABLE QString headerImageName(const QString& themeString) const;
    /// The pastel strength for a theme's artwork: `strength` (clamped to 0…1) for light
    /// themes, 0 for the others.
    Q_INVOKABLE qreal artworkPastel(const QString& themeString, qreal strength) const;

    /// Where the page picture lies on a page (see `pageBackgroundPictureRect`).
    Q_INVOKABLE QRectF pageBackgroundRect(qreal pageWidth, qreal pageHeight, qreal bottomSafeAreaInset,
                                          qreal aspectRatio, bool isLeftPage, bool alignTop) const;

    /// Whether `referenceDate` is in the current year, month, week or day (`kind` "year",
    /// "month", "week" or "day") of `now`. An unknown kind logs a warning and counts as current.
    Q_INVOKABLE bool isCurrentPeriod(const QDateTime& referenceDate, const QString& kind, int firstWeekday,
                                     const QDateTime& now) const;
    /// The filter button's symbol for an `EventFilter` value.
    Q_INVOKABLE QString filterSymbol(int eventFilter) const;

    /// The day title bar's upper-cased text in `dateStyle` ("short" or "full").
    Q_INVOKABLE QString dayTitleBarText(const QDateTime& date, const QString& dateStyle) const;
    /// The same date as a screen reader should say it (not upper-cased).
    Q_INVOKABLE QString dayTitleBarSpokenText(const QDateTime& date, const QString& dateStyle) const;
    /// Whether a day title bar built now marks `date` as today (demo: the first day of its week).
    Q_INVOKABLE bool isTodayMarkedAtStart(const QDateTime& date, bool demo, const QDateTime& now) const;
};
