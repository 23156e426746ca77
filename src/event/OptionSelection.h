#pragma once

#include <QLocale>
#include <QStringList>
#include <QVariantList>

/// Rules shared by the controls that choose among fixed options. Options are compared by
/// identity: two options are the same when their values are equal.
namespace OptionSelection {

/// Whether `option` is in `set`.
bool contains(const QVariantList& set, const QVariant& option);
/// `set` without `option` when it holds it, else `set` with `option` appended.
QVariantList toggled(const QVariantList& set, const QVariant& option);
/// The texts joined into one phrase the way `locale` lists things ("a, b and c").
QString joinedPhrase(const QStringList& texts, const QLocale& locale = QLocale());

} // namespace OptionSelection
