/*
 * Loads the windows' translations: a plural-forms catalogue for English, the program's own
 * catalogue for the chosen or system locale, and Qt's catalogues for that locale. It remembers
 * which program language loaded, for uiLanguageInUse. The user's choice itself is one string kept
 * in the main window's settings group.
 */
#include "ui/uilanguage.h"

#include "util/settingskeys.h"
#include "util/settingsstore.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace datelark::ui {

namespace {
// Set only by installTranslations; empty while the windows are in English.
QString g_languageInUse;
}

QList<UiLanguage> uiLanguages()
{
    return {
        {QStringLiteral("de"), QStringLiteral("Deutsch")},
        {QStringLiteral("fr"), QStringLiteral("Fran\u00E7ais")},
        {QStringLiteral("es"), QStringLiteral("Espa\u00F1ol")},
        {QStringLiteral("it"), QStringLiteral("Italiano")},
        {QStringLiteral("nl"), QStringLiteral("Nederlands")},
        {QStringLiteral("pt_BR"), QStringLiteral("Portugu\u00EAs (Brasil)")},
        {QStringLiteral("pl"), QStringLiteral("Polski")},
        {QStringLiteral("ja"), QStringLiteral("\u65E5\u672C\u8A9E")},
    };
}

QString chosenUiLanguage(const SettingsStore& settings)
{
    return settings.readString(SettingsStore::path(keys::MainWindow), keys::UiLanguage);
}

bool storeUiLanguage(SettingsStore& settings, const QString& code)
{
    return settings.writeString(SettingsStore::path(keys::MainWindow), keys::UiLanguage, code);
}

QString installTranslations(const QString& code)
{
    // Installed first, so that a language's own plurals take precedence over it.
    auto* plurals = new QTranslator(QCoreApplication::instance());
    // Each translator is parented to the application, so an installed one lives as long as the
    // application does. One that fails to load is deleted at once.
    if (plurals->load(QStringLiteral(":/i18n/plurals_en.qm")))
        QCoreApplication::installTranslator(plurals);
    else
        delete plurals;
    g_languageInUse.clear();
    const QLocale locale = code.isEmpty() ? QLocale::system() : QLocale(code);
    auto* program = new QTranslator(QCoreApplication::instance());
    // Looks for datelark_de_AT, then datelark_de, and so on down the locale's languages.
    if (!program->load(locale, QStringLiteral("datelark"), QStringLiteral("_"), QStringLiteral(":/i18n"))) {
        delete program;
        // Without a program catalogue, Qt's catalogues are skipped too, while the plurals
        // catalogue stays installed.
        return QString();
    }
    QCoreApplication::installTranslator(program);
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& catalogue : {QStringLiteral("qtbase"), QStringLiteral("qtwebengine")}) {
        auto* qt = new QTranslator(QCoreApplication::instance());
        if (qt->load(locale, catalogue, QStringLiteral("_"), qtFolder))
            QCoreApplication::installTranslator(qt);
        else
            delete qt;
    }
    // ":/i18n/datelark_pt_BR.qm" -> "pt_BR"
    const QString file = QFileInfo(program->filePath()).completeBaseName();
    // Everything after the first underscore is kept: "datelark_de" gives "de".
    g_languageInUse = file.mid(file.indexOf(u'_') + 1);
    return g_languageInUse;
}

QString uiLanguageInUse()
{
    return g_languageInUse;
}

} // namespace datelark::ui
