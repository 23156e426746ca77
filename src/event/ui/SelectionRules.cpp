/*
 * Exposes option-set rules and marker colours to QML, forwarding lists to OptionSelection and
 * resolving marker names through MarkerColorEnum.
 */
#include "SelectionRules.h"

#include "calendar/MarkerColorEnum.h"
#include "event/OptionSelection.h"

namespace {

MarkerColorEnum::Value markerNamed(const QString& name)
{
    // Unknown names fall back to clear, so markerColor and markerHasColor treat them exactly as
    // "clear".
    return MarkerColorEnum::fromRaw(name).value_or(MarkerColorEnum::clear);
}

} // namespace

bool SelectionRules::contains(const QVariantList& set, const QVariant& option) const
{
    return OptionSelection::contains(set, option);
}

QVariantList SelectionRules::toggled(const QVariantList& set, const QVariant& option) const
{
    return OptionSelection::toggled(set, option);
}

QString SelectionRules::joinedPhrase(const QVariantList& texts) const
{
    QStringList strings;
    // Each entry is converted with toString before joining, so non-string values join by their
    // string form.
    for (const QVariant& text : texts)
        strings.append(text.toString());
    return OptionSelection::joinedPhrase(strings);
}

QColor SelectionRules::markerColor(const QString& name, bool dark) const
{
    const Rgba c = markerUIColor(markerNamed(name), dark);
    return QColor::fromRgbF(float(c.r), float(c.g), float(c.b), float(c.a));
}

bool SelectionRules::markerHasColor(const QString& name) const
{
    return markerNamed(name) != MarkerColorEnum::clear;
}
