#pragma once

// The language of the windows: the program's own translations (built in as resources) and
// Qt's for its standard buttons and dialogs (Debian's qt6-translations-l10n, where installed).

#include <QList>
#include <QString>

namespace datelark {
class SettingsStore;
}

namespace datelark::ui {

struct UiLanguage {
    QString code; // "de", "pt_BR": the suffix of the translation file
    QString name; // in the language itself, as the Language menu lists it
};

// The languages the windows speak besides English, in the order of the Language menu.
QList<UiLanguage> uiLanguages();

// The language chosen in Help > Language; empty for the system's language.
QString chosenUiLanguage(const SettingsStore& settings);
bool storeUiLanguage(SettingsStore& settings, const QString& code);

// Installs the translators for code (the system's language when empty) on the application;
// returns the code of the translation loaded, empty when the windows stay in English.
QString installTranslations(const QString& code);

// The code the last installTranslations loaded: the language the windows speak, which the
// manual follows; empty for English.
QString uiLanguageInUse();

} // namespace datelark::ui
