/*
 * Merges the web, e-mail and phone links of one text into a single list ordered by start, with no
 * overlaps.
 */
#include "event/TextLinkFinder.h"

#include "event/WebLinkFinder.h"

#include <algorithm>

QList<TextLink> TextLinkFinder::find(QStringView text) const
{
    QList<TextLink> all = WebLinkFinder::find(text);
    all.append(m_phones.find(text));
    std::stable_sort(all.begin(), all.end(), [](const TextLink& a, const TextLink& b) { return a.start < b.start; });
    QList<TextLink> links;
    for (const TextLink& link : std::as_const(all)) {
        // A link is kept only when it starts at or after the end of the last kept one. For
        // example, a phone number at 10–20 after a URL at 0–25 is dropped.
        if (links.isEmpty() || link.start >= links.last().end())
            links.append(link);
    }
    return links;
}
