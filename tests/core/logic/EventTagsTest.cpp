/*
 * Checks how tags at the start of event notes are read, stripped and written, and how toggling a
 * task rewrites them. The readers (isTask, isCompleted, markerColor) only look at the head, which
 * these expectations show is the first 50 user-perceived characters of notes that begin with '@'.
 * stripTags removes recognised tag lines anywhere in the text. writeNotes and TaskToggle both
 * produce a normal form: the task line, then the colour line, then the body. Most tests are tables
 * of cases, each labelled so that a failure names its case.
 */
#include "calendar/EventStore.h"
#include "calendar/EventTags.h"
#include "calendar/TaskToggle.h"

#include "QtPrinters.h"
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <optional>

using M = MarkerColorEnum;

namespace {

// Builds an otherwise default Event, so passing std::nullopt exercises the path where the notes
// are absent.
Event withNotes(std::optional<QString> notes)
{
    Event e;
    e.notes = std::move(notes);
    return e;
}

TEST(EventTags, ReadsTagsFromTheHead)
{
    // A colour of std::nullopt means no marker is expected; a misspelt, capitalised or "clear"
    // colour tag must also give std::nullopt.
    struct Case {
        const char* name;
        std::optional<QString> notes;
        bool task;
        bool completed;
        std::optional<M::Value> color;
    };
    // "@" plus these 60 characters already runs past the 50-character head, so any tag appended
    // after them lies outside it and must be ignored.
    const QString filler(60, QLatin1Char('x'));
    const Case cases[] = {
        {"absent notes", std::nullopt, false, false, std::nullopt},
        {"plain text", QStringLiteral("Buy milk"), false, false, std::nullopt},
        {"unfinished alone, no line break", QStringLiteral("@task:unfinished"), true, false, std::nullopt},
        {"completed with CR LF", QStringLiteral("@task:completed\r\nbody"), true, true, std::nullopt},
        {"both task tags", QStringLiteral("@task:unfinished\n@task:completed\n"), true, true, std::nullopt},
        {"tag after other text", QStringLiteral("Note @task:unfinished"), false, false, std::nullopt},
        {"green with CR LF", QStringLiteral("@color:green\r\nSome text"), false, false, M::green},
        {"pink completed task", QStringLiteral("@task:completed\n@color:pink\nText"), true, true, M::pink},
        {"misspelt colour", QStringLiteral("@color:grene\nText"), false, false, std::nullopt},
        {"capitalised colour", QStringLiteral("@color:Blue\n"), false, false, std::nullopt},
        {"clear is not a tag", QStringLiteral("@color:clear\n"), false, false, std::nullopt},
        {"completed after the 50th character", QStringLiteral("@") + filler + QStringLiteral("@task:completed"), false,
         false, std::nullopt},
        {"colour ends exactly at character 50",
         QStringLiteral("@") + QString(37, QLatin1Char('y')) + QStringLiteral("@color:blue") + filler, false, false,
         M::blue},
    };
    for (const Case& c : cases) {
        // Labels every failing expectation in this iteration with the case name, because all cases
        // share the same three checks.
        SCOPED_TRACE(c.name);
        const Event e = withNotes(c.notes);
        EXPECT_EQ(EventTags::isTask(e), c.task);
        EXPECT_EQ(EventTags::isCompleted(e), c.completed);
        EXPECT_EQ(EventTags::markerColor(e), c.color);
    }
}

TEST(EventTags, HeadCountsUserPerceivedCharacters)
{
    // 40 emoji flags (2 code points, 4 UTF-16 units each) fill 40 characters of the head, so
    // a tag right after them lies inside the first 50 characters.
    QString flags;
    for (int i = 0; i < 40; ++i)
        flags += QStringLiteral("🇩🇪");
    const QString notes = QStringLiteral("@") + flags + QStringLiteral("@color:yellow");
    // The size is counted in UTF-16 units: 1 + 160 + 9 = 170 units, which is 50 characters. The
    // 13-character "@color:yellow" is cut after 9 characters, so no colour is read.
    EXPECT_EQ(EventTags::head(notes).size(), 1 + 40 * 4 + 9); // 50 characters: "@", 40 flags, "@color:y"
    EXPECT_FALSE(EventTags::markerColor(withNotes(notes)).has_value());
    // With 30 flags the tag ends at character 1 + 30 + 13 = 44, inside the head, so yellow is
    // read.
    const QString shorter = QStringLiteral("@") + flags.left(30 * 4) + QStringLiteral("@color:yellow");
    EXPECT_EQ(EventTags::markerColor(withNotes(shorter)), M::yellow);
    // "e" plus a combining accent is one character.
    QString accented = QStringLiteral("@");
    for (int i = 0; i < 60; ++i)
        accented += QStringLiteral("e\u0301");
    // The head ends after 49 accented letters: 1 + 49 × 2 = 99 UTF-16 units for 50 characters. A
    // base letter is never separated from its accent.
    EXPECT_EQ(EventTags::head(accented).size(), 1 + 49 * 2);
    EXPECT_EQ(EventTags::head(QStringLiteral("@") + QString(60, QLatin1Char('e'))).size(), 50);
    // Notes that do not begin with '@' have an empty head, which is why "Note @task:unfinished"
    // above reads as no task.
    EXPECT_EQ(EventTags::head(QStringLiteral("No tag here")), QString());
}

TEST(EventTags, StripTags)
{
    struct Case {
        QString in;
        QString out;
    };
    // Unlike the readers, stripping is not limited to the head. Tag lines in the middle and at the
    // end are removed, and "Intro\n…" keeps the newline before the final tag. Two tags on one line
    // vanish together with their newline. An unknown tag such as "@color:grene" stays.
    const Case cases[] = {
        {QStringLiteral("@color:green\r\nSome text"), QStringLiteral("Some text")},
        {QStringLiteral("@color:grene\nText"), QStringLiteral("@color:grene\nText")},
        {QStringLiteral("@task:completed\n@color:pink\nText"), QStringLiteral("Text")},
        {QStringLiteral("@task:unfinished\rText"), QStringLiteral("\rText")}, // a lone CR stays
        {QStringLiteral("Intro\n@task:unfinished\nmore\n@color:blue"), QStringLiteral("Intro\nmore\n")},
        {QStringLiteral("@task:unfinished@task:completed\n"), QString()},
        {QStringLiteral("plain"), QStringLiteral("plain")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventTags::stripTags(c.in), c.out) << c.in;
}

TEST(EventTags, WriteNotes)
{
    struct Case {
        QString body;
        bool task;
        bool completed;
        M::Value color;
        QString expected;
    };
    // The first case shows that completion is ignored when the event is not a task and that clear
    // writes no colour line. An empty body still gets the colour line with its newline.
    const Case cases[] = {
        {QStringLiteral("text"), false, true, M::clear, QStringLiteral("text")},
        {QString(), false, false, M::orange, QStringLiteral("@color:orange\n")},
        {QStringLiteral("text"), true, true, M::pink, QStringLiteral("@task:completed\n@color:pink\ntext")},
        {QStringLiteral("text"), true, false, M::clear, QStringLiteral("@task:unfinished\ntext")},
    };
    for (const Case& c : cases) {
        Event e;
        EventTags::writeNotes(e, c.body, c.task, c.completed, c.color);
        EXPECT_EQ(e.notes.value_or(QStringLiteral("<absent>")), c.expected);
    }
    // Every marker value must survive a round trip through its raw string. The "Pink" check shows
    // fromRaw is case-sensitive.
    for (M::Value v : M::allCases)
        EXPECT_EQ(M::fromRaw(M::rawValue(v)), v);
    EXPECT_FALSE(M::fromRaw(QStringLiteral("Pink")).has_value());
}

TEST(EventTags, ListIdentity)
{
    Event e;
    e.eventIdentifier = QStringLiteral("id-1");
    e.title = QStringLiteral("Lunch");
    e.notes = QStringLiteral("@color:blue\nat noon");
    e.startDate = QDateTime(QDate(2024, 5, 6), QTime(12, 0));
    // The identity joins identifier, title, notes and the start date as month/day/two-digit year,
    // with no separators. A default event gives an empty string.
    EXPECT_EQ(EventTags::listIdentity(e), QStringLiteral("id-1Lunch@color:blue\nat noon5/6/24"));
    EXPECT_EQ(EventTags::listIdentity(Event{}), QString());
}

TEST(EventTags, MarkerColoursAreDistinctAndClearIsTransparent)
{
    // Clear must be fully transparent, and every other colour visible and distinct from all
    // others, so markers can be told apart.
    EXPECT_EQ(markerUIColor(M::clear).a, 0.0);
    for (M::Value a : M::allCases) {
        for (M::Value b : M::allCases) {
            if (a != b)
                EXPECT_NE(markerUIColor(a), markerUIColor(b));
        }
        if (a != M::clear)
            EXPECT_GT(markerUIColor(a).a, 0.0);
    }
}

TEST(TaskToggle, TogglingTwiceNormalisesDriftedTags)
{
    TestEnvironment env;
    EventStore store(EventStore::Options{env.dataHome() + QStringLiteral("/calendars"), {}, {}});
    auto e = std::make_shared<Event>();
    e->notes = QStringLiteral("@task:unfinished\r\nBuy milk\n@color:yellow\n@task:unfinished\nand bread");

    // Toggling from false writes @task:completed and returns true. The duplicate unfinished tags
    // and the CR LF are dropped, and the colour line moves up under the task line.
    EXPECT_TRUE(TaskToggle::toggle(&store, e, false));
    EXPECT_EQ(*e->notes, QStringLiteral("@task:completed\n@color:yellow\nBuy milk\nand bread"));
    EXPECT_FALSE(TaskToggle::toggle(&store, e, true));
    EXPECT_EQ(*e->notes, QStringLiteral("@task:unfinished\n@color:yellow\nBuy milk\nand bread"));
    // The two toggles share one save on the next turn of the event loop. This store was never
    // opened, so it refuses: the notes go back to what the store holds, and the caller of
    // each toggle hears why.
    QList<StoreError::Kind> refusals;
    // ASSERT_FALSE inside the lambda only returns from the lambda. A success would then skip the
    // append, and the count check below would fail.
    auto done = [&refusals](const StoreResult& r) {
        ASSERT_FALSE(succeeded(r));
        refusals << std::get<StoreError>(r).kind;
    };
    EXPECT_TRUE(TaskToggle::toggle(&store, e, false, done));
    EXPECT_FALSE(TaskToggle::toggle(&store, e, true, done));
    QCoreApplication::processEvents();
    EXPECT_EQ(*e->notes, QStringLiteral("@task:unfinished\r\nBuy milk\n@color:yellow\n@task:unfinished\nand bread"));
    EXPECT_EQ(refusals, (QList<StoreError::Kind>{StoreError::Kind::ReadOnly, StoreError::Kind::ReadOnly}));

    // A plain event stays a plain event: the toggle only writes a completion for tasks.
    auto plain = std::make_shared<Event>();
    plain->notes = QStringLiteral("@color:green\nnotes");
    // The return value is not checked; only the unchanged notes matter for a non-task event.
    TaskToggle::toggle(nullptr, plain, false);
    EXPECT_EQ(*plain->notes, QStringLiteral("@color:green\nnotes"));
}

} // namespace
