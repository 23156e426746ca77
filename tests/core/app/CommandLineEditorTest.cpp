/*
 * Table-driven checks of which screenshot options CommandLine::parse accepts for opening the
 * editor, the attendee section and the contact picker, and which combinations it refuses. Each
 * case lists the arguments, whether parsing should return a value, and the fields the result
 * should then carry. When parsing is expected to fail, the loop skips the field checks, because
 * there is no result to read. The parser's error text is printed with any failed assertion.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// The screenshot options that open the event editor, and the mistakes they refuse.
TEST(CommandLine, EditorScreenshotOptions)
{
    // `ok` says whether parse should return a value. The other fields are checked only when it
    // does, and `picker` is compared as Latin-1 text, with the empty string meaning no picker.
    struct Case {
        QStringList args;
        bool ok;
        bool editor;
        bool newEvent;
        const char* picker;
    };
    const QString shot = QStringLiteral("--screenshot");
    // A picker is accepted only after --new-event or --open-editor, and "month" is refused where
    // "time" and "date" pass. The last case shows that --new-event without --screenshot is
    // refused.
    for (const Case& c : {
             Case { { shot, "a.png", "--open-editor", "sample-notes" }, true, true, false, "" },
             Case { { shot, "a.png", "--new-event", "--picker", "time" }, true, false, true, "time" },
             Case { { shot, "a.png", "--open-editor", "x", "--picker", "date" }, true, true, false, "date" },
             Case { { shot, "a.png", "--picker", "date" }, false, false, false, "" },
             Case { { shot, "a.png", "--new-event", "--picker", "month" }, false, false, false, "" },
             Case { { "--new-event" }, false, false, false, "" },
         }) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        QString error;
        const auto cl = CommandLine::parse(c.args, error);
        ASSERT_EQ(cl.has_value(), c.ok) << error.toStdString();
        if (!cl)
            continue;
        EXPECT_EQ(cl->openEditor, c.editor);
        EXPECT_EQ(cl->newEvent, c.newEvent);
        EXPECT_EQ(cl->editorPicker, QString::fromLatin1(c.picker));
    }
}

// The screenshot options that open the attendee section and the contact picker.
TEST(CommandLine, AttendeesScreenshotOptions)
{
    struct Case {
        QStringList args;
        bool ok;
        bool contacts;
    };
    const QString shot = QStringLiteral("--screenshot");
    for (const Case& c : {
             // --open-contacts is refused without --open-attendees, and --open-attendees is
             // refused together with --open-alerts. Every accepted case uses the uid x, which the
             // check below compares.
             Case { { shot, "a.png", "--open-attendees", "x" }, true, false },
             Case { { shot, "a.png", "--open-attendees", "x", "--open-contacts" }, true, true },
             Case { { shot, "a.png", "--open-contacts" }, false, false },
             Case { { shot, "a.png", "--open-attendees", "x", "--open-alerts", "x" }, false, false },
             Case { { "--open-attendees", "x" }, false, false },
         }) {
        SCOPED_TRACE(c.args.join(QLatin1Char(' ')).toStdString());
        QString error;
        const auto cl = CommandLine::parse(c.args, error);
        ASSERT_EQ(cl.has_value(), c.ok) << error.toStdString();
        if (cl) {
            EXPECT_EQ(cl->openAttendeesUid, QStringLiteral("x"));
            EXPECT_EQ(cl->openContacts, c.contacts);
        }
    }
}

} // namespace
