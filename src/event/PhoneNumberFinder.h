#pragma once

#include "event/TextLink.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QStringView>

/// Finds phone numbers in free text with libphonenumber's matcher: numbers valid in the
/// user's region, and international ones anywhere. Each becomes a tel: link with the
/// number as written, white space removed.
class PhoneNumberFinder {
public:
    /// `region`: a two-letter region code ("DE"); "ZZ" (unknown) finds only numbers
    /// written with their country code.
    explicit PhoneNumberFinder(QString region);

    /// The region of `locale`'s territory, "ZZ" when it names none (the C locale).
    static QString regionOf(const QLocale& locale);

    QString region() const { return m_region; }

    /// The numbers of `text` in text order.
    QList<TextLink> find(QStringView text) const;

private:
    QString m_region;
};
