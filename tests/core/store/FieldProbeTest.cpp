/*
 * Checks that `IcalQuickReader::probeField`, which reads the title or notes straight from raw
 * VEVENT text, never disagrees with `decodeFields`. The probe's result is an optional of an
 * optional. An empty outer value means it declines to answer; an empty inner value means the field
 * is absent. Rows marked `answers` must get an answer; the others may decline, but any answer
 * given is compared.
 */
#include "calendar/IcalQuickReader.h"

#include <gtest/gtest.h>

namespace {

struct ProbeCase {
    const char* name;
    const char* lines;  ///< the VEVENT's lines between BEGIN and END, "\n"-separated
    bool answers;       ///< the probe reads both fields itself (no full decode needed)
};

// Wraps a row's lines in a VEVENT with fixed UID, DTSTAMP and DTSTART, turning each "\n" into
// CRLF. A "\n " in a row thus becomes a folded line.
QByteArray vevent(const char* lines)
{
    QByteArray text = "BEGIN:VEVENT\r\nUID:probe\r\nDTSTAMP:20240101T000000Z\r\nDTSTART:20260302T090000Z\r\n";
    text += QByteArray(lines).replace("\n", "\r\n");
    text += "\r\nEND:VEVENT\r\n";
    return text;
}

class FieldProbeTest : public ::testing::TestWithParam<ProbeCase> {};

// Whatever the probe answers is what libical's full decode gives; where it cannot be sure it
// says so instead of guessing.
TEST_P(FieldProbeTest, AgreesWithTheFullDecode)
{
    const QByteArray text = vevent(GetParam().lines);
    const Event decoded = IcalQuickReader::decodeFields(text);
    // The outer optional is tested below, before the inner value is read.
    const auto title = IcalQuickReader::probeField(text, EventTextField::Title);
    const auto notes = IcalQuickReader::probeField(text, EventTextField::Notes);
    if (GetParam().answers) {
        ASSERT_TRUE(title.has_value());
        ASSERT_TRUE(notes.has_value());
    }
    if (title) {
        EXPECT_EQ(title->has_value(), decoded.title.has_value());
        // Converted to std::string so a mismatch prints readable text.
        EXPECT_EQ(title->value_or(QString()).toStdString(), decoded.title.value_or(QString()).toStdString());
    }
    if (notes) {
        EXPECT_EQ(notes->has_value(), decoded.notes.has_value());
        EXPECT_EQ(notes->value_or(QString()).toStdString(), decoded.notes.value_or(QString()).toStdString());
    }
}

// Each row's name becomes its test name, so names must be unique and use only letters, digits and
// '_'. "foldedInsideUtf8" splits a multi-byte UTF-8 sequence across a fold. The last three rows
// may get no answer from the probe.
INSTANTIATE_TEST_SUITE_P(Fields, FieldProbeTest,
    ::testing::Values(
        ProbeCase{ "plain", "SUMMARY:Dentist\nDESCRIPTION:@task:unfinished\\nbuy milk", true },
        ProbeCase{ "absent", "LOCATION:Room 4", true },
        ProbeCase{ "lowerCaseNamesAndLanguage", "summary;LANGUAGE=de:Zahnarzt\nDescription:Notiz", true },
        ProbeCase{ "escapes", "SUMMARY:Tea\\, cake\\; and \\\\ more\nDESCRIPTION:one\\Ntwo", true },
        ProbeCase{ "foldedInsideUtf8", "SUMMARY:Caf\xC3\n \xA9 au lait\nDESCRIPTION:long\n\tline", true },
        ProbeCase{ "alarmDescriptionSkipped",
            "BEGIN:VALARM\nACTION:DISPLAY\nDESCRIPTION:Reminder\nTRIGGER:-PT15M\nEND:VALARM\nSUMMARY:After the alarm", true },
        ProbeCase{ "firstOfTwo", "SUMMARY:First\nSUMMARY:Second", true },
        ProbeCase{ "quotedParameter", "DESCRIPTION;ALTREP=\"cid:part1@example.org\":Agenda", false },
        ProbeCase{ "otherEscape", "SUMMARY:Tab\\there", false },
        ProbeCase{ "emptyValue", "SUMMARY:\nDESCRIPTION:", false }),
    [](const ::testing::TestParamInfo<ProbeCase>& info) { return std::string(info.param.name); });

} // namespace
