/*
 * Checks that toggling an option value in a QVariantList removes it when it is present and appends
 * it otherwise, and that contains agrees with the toggled result. It also checks that joinedPhrase
 * joins chosen texts the way the given locale writes a list.
 */
#include "event/OptionSelection.h"

#include <gtest/gtest.h>

namespace {

// One toggle case: the list before the tap, the tapped value and the list expected after it, with
// the name printed on failure.
struct ToggleCase {
    const char* name;
    QVariantList before;
    QVariant tapped;
    QVariantList after;
};

TEST(OptionSelection, ATapRemovesAChosenOptionAndAddsAnOtherOne)
{
    // "-1 is not 1" shows that values match by equality, not by magnitude. "strings by value"
    // shows that two separately built strings count as one option.
    const ToggleCase cases[] = {
        {"adds to empty", {}, 5, {5}},
        {"adds a new one", {1, 31}, 5, {1, 31, 5}},
        {"removes a chosen one", {1, 5, 31}, 5, {1, 31}},
        {"removes the last one", {5}, 5, {}},
        {"strings by value", {QStringLiteral("MO")}, QStringLiteral("MO"), {}},
        {"-1 is not 1", {1}, -1, {1, -1}},
    };
    for (const ToggleCase& c : cases) {
        EXPECT_EQ(OptionSelection::toggled(c.before, c.tapped), c.after) << c.name;
        // Ties both functions together: after a tap, the value is in the list exactly when it was
        // absent before.
        EXPECT_EQ(OptionSelection::contains(c.after, c.tapped), !c.before.contains(c.tapped)) << c.name;
    }
    // Tapping twice gives the set back.
    const QVariantList set{2, 4};
    // Example: {2, 4} tapped with 3 gives {2, 4, 3}, and a second tap gives {2, 4}, so removal
    // keeps the order of the other options.
    EXPECT_EQ(OptionSelection::toggled(OptionSelection::toggled(set, 3), 3), set);
}

TEST(OptionSelection, ChosenTextsJoinAsTheLocaleListsThem)
{
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    EXPECT_EQ(OptionSelection::joinedPhrase({}, en), QString());
    EXPECT_EQ(OptionSelection::joinedPhrase({QStringLiteral("Monday")}, en), QStringLiteral("Monday"));
    EXPECT_EQ(OptionSelection::joinedPhrase({QStringLiteral("Monday"), QStringLiteral("Friday")}, en),
        QStringLiteral("Monday and Friday"));
    EXPECT_EQ(OptionSelection::joinedPhrase(
                  {QStringLiteral("Monday"), QStringLiteral("Tuesday"), QStringLiteral("Friday")}, en),
        QStringLiteral("Monday, Tuesday, and Friday"));
    // German leaves out the comma before "und", while the English form keeps the serial comma
    // before "and".
    EXPECT_EQ(OptionSelection::joinedPhrase(
                  {QStringLiteral("Montag"), QStringLiteral("Dienstag"), QStringLiteral("Freitag")}, de),
        QStringLiteral("Montag, Dienstag und Freitag"));
}

} // namespace
