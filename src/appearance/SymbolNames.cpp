#include "appearance/SymbolNames.h"

#include <QHash>
#include <utility>

namespace SymbolNames {

namespace {
// Platform symbol name -> Material Icons code point (names from the font's codepoints list).
const QHash<QString, char16_t>& table()
{
    static const QHash<QString, char16_t> map = {
        {QStringLiteral("plus"), 0xe145},                             // add
        {QStringLiteral("minus.circle"), 0xe15d},                     // remove_circle_outline
        {QStringLiteral("gear"), 0xe8b8},                             // settings
        {QStringLiteral("gearshape"), 0xe8b8},                        // settings
        {QStringLiteral("calendar"), 0xe935},                         // calendar_today
        {QStringLiteral("calendar.circle"), 0xe916},                  // date_range
        {QStringLiteral("calendar.year"), 0xe8f0},                    // view_module (the year grid)
        {QStringLiteral("book"), 0xe865},                             // book
        {QStringLiteral("list.bullet"), 0xe241},                      // format_list_bulleted
        {QStringLiteral("magnifyingglass"), 0xe8b6},                  // search
        {QStringLiteral("checkmark"), 0xe5ca},                        // check
        {QStringLiteral("checkmark.circle"), 0xe92d},                 // check_circle_outline
        {QStringLiteral("checkmark.circle.fill"), 0xe86c},            // check_circle
        {QStringLiteral("circle"), 0xe836},                           // radio_button_unchecked
        {QStringLiteral("circlebadge.fill"), 0xe061},                 // fiber_manual_record
        {QStringLiteral("questionmark.circle"), 0xe8fd},              // help_outline
        {QStringLiteral("multiply.circle"), 0xe888},                  // highlight_off
        {QStringLiteral("multiply.circle.fill"), 0xe5c9},             // cancel
        {QStringLiteral("exclamationmark.bubble"), 0xe87f},           // feedback
        {QStringLiteral("paintpalette"), 0xe40a},                     // palette
        {QStringLiteral("paintbrush.pointed"), 0xe3ae},               // brush
        {QStringLiteral("textformat.abc"), 0xe262},                   // text_fields
        {QStringLiteral("textformat.size"), 0xe245},                  // format_size
        {QStringLiteral("photo"), 0xe410},                            // photo
        {QStringLiteral("star.fill"), 0xe838},                        // star
        {QStringLiteral("person.crop.circle"), 0xe853},               // account_circle
        {QStringLiteral("person.fill.badge.plus"), 0xe7fe},           // person_add
        {QStringLiteral("mappin.and.ellipse"), 0xe55f},               // place
        {QStringLiteral("location"), 0xe569},                         // near_me
        {QStringLiteral("line.horizontal.3"), 0xe5d2},                // menu
        // Both filter symbols use filter_list; the icon frames it (see frames()).
        {QStringLiteral("line.horizontal.3.decrease.circle"), 0xe152},      // filter_list
        {QStringLiteral("line.horizontal.3.decrease.circle.fill"), 0xe152}, // filter_list
        {QStringLiteral("arrow.up.arrow.down.circle"), 0xe164},       // sort
        {QStringLiteral("arrow.clockwise.circle"), 0xe5d5},           // refresh
        {QStringLiteral("arrow.counterclockwise.circle"), 0xe042},    // replay
        {QStringLiteral("arrow.uturn.backward"), 0xe166},             // undo
        {QStringLiteral("alarm"), 0xe855},                            // alarm
        {QStringLiteral("clock"), 0xe8b5},                            // schedule
        {QStringLiteral("square.stack"), 0xe53b},                     // layers
        {QStringLiteral("chevron.left"), 0xe5cb},                     // chevron_left
        {QStringLiteral("chevron.right"), 0xe5cc},                    // chevron_right
        {QStringLiteral("xmark"), 0xe5cd},                            // close
        {QStringLiteral("folder"), 0xe2c7},                           // folder
        {QStringLiteral("folder.badge.plus"), 0xe2cc},                // create_new_folder
        {QStringLiteral("trash"), 0xe872},                            // delete
        {QStringLiteral("envelope"), 0xe0be},                         // email
        {QStringLiteral("pencil"), 0xe3c9},                           // edit
        {QStringLiteral("chevron.up.chevron.down"), 0xe5d7},          // unfold_more
        {QStringLiteral("desktopcomputer"), 0xe30a},                  // computer
    };
    return map;
}
// Symbols whose font glyph lacks the circle of the platform symbol. The outline and the filled
// filter icon must look different: the filled one tells that the filter hides some events.
const QHash<QString, Frame>& frames()
{
    static const QHash<QString, Frame> map = {
        {QStringLiteral("line.horizontal.3.decrease.circle"), Frame::circle},
        {QStringLiteral("line.horizontal.3.decrease.circle.fill"), Frame::filledCircle},
    };
    return map;
}
} // namespace

Frame frame(const QString& symbolName)
{
    return frames().value(symbolName, Frame::none);
}

bool mirrorsInRightToLeft(const QString& symbolName)
{
    return symbolName.contains(QLatin1String(".backward")) || symbolName.contains(QLatin1String(".forward"));
}

QString glyph(const QString& symbolName)
{
    const auto it = table().constFind(symbolName);
    if (it == table().cend())
        return {};
    return QString(QChar(*it));
}

QStringList knownNames()
{
    QStringList names = table().keys();
    names.sort();
    return names;
}

} // namespace SymbolNames
