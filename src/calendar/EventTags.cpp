/*
 * Reads and writes the task and colour tags kept at the start of an event's notes. Every reader
 * goes through head, which returns nothing unless the notes begin with "@". Otherwise head cuts
 * the notes to headLength grapheme clusters with a per-thread ICU break iterator, and cuts by code
 * units when no iterator could be made. stripTags removes the tag patterns wherever they occur.
 * composeNotes puts the task line before the colour line, each ended by a line feed, ahead of the
 * body.
 */
#include "calendar/EventTags.h"

#include "util/DateUtils.h"

#include <QRegularExpression>
#include <QStringList>
#include <memory>
#include <unicode/brkiter.h>
#include <unicode/locid.h>

namespace {

const QString kCompleted = QStringLiteral("@task:completed");
const QString kUnfinished = QStringLiteral("@task:unfinished");
const QString kColor = QStringLiteral("@color:");
// An optional line break after a tag: one line feed, or a carriage return and a line feed.
// A lone carriage return is not part of the tag.
const QString kLineBreak = QStringLiteral("(?:\\n|\\r\\n)?");

QRegularExpression compiled(const QString& pattern)
{
    QRegularExpression re(pattern);
    re.optimize(); // compile now, so later matches (from any thread) only read it
    return re;
}

const QRegularExpression& completedPattern()
{
    // Built on first use, and C++ runs that initialisation once even under concurrent calls. The
    // optional line break after the tag lets stripTags remove the whole tag line, not just the
    // tag.
    static const QRegularExpression re = compiled(QRegularExpression::escape(kCompleted) + kLineBreak);
    return re;
}

const QRegularExpression& unfinishedPattern()
{
    static const QRegularExpression re = compiled(QRegularExpression::escape(kUnfinished) + kLineBreak);
    return re;
}

const QRegularExpression& colorPattern()
{
    // Built from the enumeration, so every colour but clear joins the alternatives in order.
    static const QRegularExpression re = [] {
        QStringList names;
        for (MarkerColorEnum::Value v : MarkerColorEnum::allCases) {
            if (v != MarkerColorEnum::clear)
                names << QRegularExpression::escape(MarkerColorEnum::rawValue(v));
        }
        // The pattern is kColor, then a group of the escaped raw values, then the optional break,
        // so the tag is recognised only with one of these values.
        return compiled(QRegularExpression::escape(kColor) + QStringLiteral("(") + names.join(QLatin1Char('|'))
                        + QStringLiteral(")") + kLineBreak);
    }();
    return re;
}

icu::BreakIterator* characterBreaks()
{
    // One iterator per thread, since setText and next change its state. It stays null when ICU
    // cannot create it, and head then cuts by code units.
    thread_local std::unique_ptr<icu::BreakIterator> it = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> b(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            b.reset();
        return b;
    }();
    return it.get();
}

QString notesOf(const Event& event) { return event.notes.value_or(QString()); }

} // namespace

namespace EventTags {

QString head(const QString& notes)
{
    if (!notes.startsWith(QLatin1Char('@')))
        return {};
    // 50 or fewer code units are 50 or fewer characters.
    if (notes.size() <= headLength)
        return notes;
    icu::BreakIterator* breaks = characterBreaks();
    if (!breaks)
        return notes.left(headLength);
    // This constructor aliases the QString's buffer read-only instead of copying it, which is why
    // the iterator is pointed at other text before returning.
    const icu::UnicodeString text(false, reinterpret_cast<const char16_t*>(notes.utf16()), int32_t(notes.size()));
    breaks->setText(text);
    int32_t end = breaks->first();
    // Each next() moves one grapheme boundary, and stopping at DONE keeps the whole text. For "@"
    // followed by 30 characters that are each a surrogate pair (61 code units), the loop reaches
    // DONE after 31 steps and all 61 units are kept.
    for (int i = 0; i < headLength; ++i) {
        const int32_t next = breaks->next();
        if (next == icu::BreakIterator::DONE)
            break;
        end = next;
    }
    // Drop the iterator's reference to the aliased text before `notes` can go away.
    static const icu::UnicodeString empty;
    breaks->setText(empty);
    return notes.left(end);
}

bool isTask(const Event& event)
{
    // Most notes carry no tags: answer those without copying anything.
    if (!event.notes || !event.notes->startsWith(QLatin1Char('@')))
        return false;
    const QString h = head(*event.notes);
    // Either tag counts anywhere in the head, not only on its first line.
    return h.contains(kUnfinished) || h.contains(kCompleted);
}

bool isCompleted(const Event& event)
{
    // Missing notes become an empty string, whose head is empty, so the result is false.
    const QString h = head(notesOf(event));
    return h.startsWith(QLatin1Char('@')) && h.contains(kCompleted);
}

std::optional<MarkerColorEnum::Value> markerColor(const Event& event)
{
    const QString h = head(notesOf(event));
    if (h.isEmpty())
        return std::nullopt;
    // The first colour tag anywhere in the head wins, and a tag past the head is ignored.
    const QRegularExpressionMatch m = colorPattern().match(h);
    if (!m.hasMatch())
        return std::nullopt;
    // The whole match holds the prefix and an optional break, so "@color:" + value + "\r\n" leaves
    // just the value after these removals.
    QString raw = m.captured(0);
    raw.remove(kColor);
    raw.remove(QLatin1Char('\n'));
    raw.remove(QLatin1Char('\r'));
    return MarkerColorEnum::fromRaw(raw);
}

QString stripTags(const QString& notes)
{
    QString body = notes;
    // Tags are removed anywhere in the text, also beyond the head and in notes not starting with
    // "@". A lone carriage return after a tag stays.
    body.remove(completedPattern());
    body.remove(unfinishedPattern());
    body.remove(colorPattern());
    return body;
}

QString composeNotes(const QString& body, bool isTask, bool isCompleted, MarkerColorEnum::Value color)
{
    QString notes;
    // isCompleted matters only for a task: an unfinished task with a clear colour and body "Buy
    // milk" gives "@task:unfinished\nBuy milk".
    if (isTask)
        notes += (isCompleted ? kCompleted : kUnfinished) + QLatin1Char('\n');
    if (color != MarkerColorEnum::clear)
        notes += kColor + MarkerColorEnum::rawValue(color) + QLatin1Char('\n');
    notes += body;
    return notes;
}

void writeNotes(Event& event, const QString& body, bool isTask, bool isCompleted, MarkerColorEnum::Value color)
{
    event.notes = composeNotes(body, isTask, isCompleted, color);
}

QString listIdentity(const Event& event)
{
    // The parts are joined without separators, and the date is added only when the start is valid.
    QString id = event.eventIdentifier;
    id += event.title.value_or(QString());
    id += head(notesOf(event));
    if (event.startDate.isValid())
        id += DateUtils::shortDateText(event.startDate);
    return id;
}

} // namespace EventTags
