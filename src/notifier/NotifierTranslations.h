#pragma once

/// The notifier's texts in the user's language, English where a text is missing.
namespace NotifierTranslations {
/// Installs the translators for the current locale into the running application.
void install();
} // namespace NotifierTranslations
