#pragma once

#include <QString>

/// What a search looks at: the period around today, and whether it matches the typed text
/// against titles or a notes tag against notes. A value, copied freely.
struct SearchConfiguration {
    /// Months before today at which the period begins.
    int numberOfMonthsBack = 1;
    /// Months after today at which the period ends.
    int numberOfMonthsAhead = 1;
    /// True: notes are matched against `metaTagToSearch`; false: titles against the text.
    bool metaSearch = false;
    /// The tag looked for in a notes search ("@task:unfinished", "@color:pink", …).
    QString metaTagToSearch;

    friend bool operator==(const SearchConfiguration&, const SearchConfiguration&) = default;
};
