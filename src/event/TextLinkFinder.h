#pragma once

#include "event/PhoneNumberFinder.h"
#include "event/TextLink.h"

#include <QList>
#include <QStringView>

/// Every link of a text, web and e-mail addresses and phone numbers, ordered by start; at
/// the same start an address comes before a phone number. Ranges never overlap: a phone
/// number that overlaps an address found before it (digits in a URL) is dropped.
class TextLinkFinder {
public:
    explicit TextLinkFinder(QString region)
        : m_phones(std::move(region))
    {
    }

    QString region() const { return m_phones.region(); }
    QList<TextLink> find(QStringView text) const;

private:
    PhoneNumberFinder m_phones;
};
