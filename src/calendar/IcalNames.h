#pragma once

#include <QByteArray>

/// Names of properties, parameters and components are case-insensitive, but libical 3.0
/// recognises lower-case X- names ("x-wr-timezone") as unknown properties rather than as the
/// X-properties they are. The text it parses therefore has its names in capitals.
namespace IcalNames {

/// `bytes` with every property and parameter name, and the component name of each BEGIN and
/// END line, in capitals; values (text, dates, parameter values) stay as they are, and so do
/// folds and line endings. Returns `bytes` itself when every name is in capitals already.
QByteArray inCapitals(const QByteArray& bytes);

} // namespace IcalNames
