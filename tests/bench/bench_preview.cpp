// How long a change in the settings panel takes until the live preview has loaded the page
// again, and until the player has drawn the calendar, for a calendar of 1,000 events.
// Run: build/bench/bench_preview (offscreen; the player must be in the application folder).
#include "document/calendardocument.h"
#include "ui/customize/previewwindow.h"
#include "ui/customize/settingspanel.h"
#include "ui/mainwindow.h"
#include "ui/seams/apphooks.h"
#include "ui/seams/dialogs.h"
#include "ui/widgets/colourbuttons.h"
#include "util/settingsstore.h"

#include "benchcalendar.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

#include <benchmark/benchmark.h>
#include <cstdio>

using namespace datelark;
using namespace datelark::ui;

namespace {

MainWindow* g_main = nullptr;

// Events around today, so the month the preview shows is full.
void addEvents(CalendarDocument& doc, int count)
{
    addMixedEvents(doc, count, QDate::currentDate().addDays(-count / 6));
}

// Waits for a signal of the live preview, at most 10 s.
template <typename Signal> bool waitFor(Signal signal)
{
    QEventLoop loop;
    bool fired = false;
    auto c = QObject::connect(g_main->livePreview(), signal, &loop, [&] {
        fired = true;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    QObject::disconnect(c);
    return fired;
}

// One user change that refreshes the preview: the border colour, alternating.
void changeSetting(int i)
{
    g_main->settingsPanel()
        ->findChild<ColourMenuButton*>(QStringLiteral("borderColourPicker"))
        ->pickColour(i % 2 ? QColor(0x12, 0x34, 0x56) : QColor(0xAB, 0xCD, 0xEF));
}

void BM_SettingChangeToPageLoaded(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        changeSetting(++i);
        if (!waitFor(&QWebEngineView::loadFinished))
            state.SkipWithError("the preview did not load");
    }
}

// The player marks the calendar it has drawn; the watcher script puts that in the page title.
bool waitForDrawn()
{
    while (waitFor(&QWebEngineView::titleChanged)) {
        if (g_main->livePreview()->title().startsWith(QLatin1String("drawn ")))
            return true;
    }
    return false;
}

void BM_SettingChangeToCalendarDrawn(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state) {
        changeSetting(++i);
        if (!waitForDrawn())
            state.SkipWithError("the calendar was not drawn");
    }
}

BENCHMARK(BM_SettingChangeToPageLoaded)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_SettingChangeToCalendarDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

void copyFile(const QString& from, const QString& to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    QFile::remove(to);
    QFile::copy(from, to);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    Dialogs::setTestMode(true);

    QTemporaryDir dir;
    const QString appFolder = dir.path() + QStringLiteral("/app/");
    const QString shipped = QStringLiteral(DATELARK_APP_DIR "/");
    if (!QFileInfo::exists(shipped + QStringLiteral("swfobject.js"))) {
        std::fprintf(stderr, "The player swfobject.js is not in %s\n", qPrintable(shipped));
        return 1;
    }
    for (const char* name : {"swfobject.js", "holidays.xml", "swf/ravirareda.diz"})
        copyFile(shipped + QLatin1String(name), appFolder + QLatin1String(name));

    SettingsStore settings(dir.path() + QStringLiteral("/settings.ini"));
    std::unique_ptr<MainWindow> main = startDatelark(AppFolders::forApplicationFolder(appFolder), settings);
    g_main = main.get();
    main->show();

    // Reports the drawn calendar through the page title.
    QWebEngineScript watch;
    watch.setInjectionPoint(QWebEngineScript::DocumentCreation);
    watch.setWorldId(QWebEngineScript::MainWorld);
    watch.setSourceCode(QStringLiteral("new MutationObserver(function (list, observer) {"
                                       "  if (document.querySelector('[data-datelark=\"ready\"]')) { document.title = "
                                       "'drawn ' + Date.now(); observer.disconnect(); }"
                                       "}).observe(document, {subtree: true, childList: true, attributes: true, "
                                       "attributeFilter: ['data-datelark']});"));
    main->livePreview()->page()->scripts().insert(watch);

    CalendarDocument* doc = main->document();
    addEvents(*doc, 1000);
    doc->setSizePreset(1);
    main->pages()->setCurrentWidget(main->customizePage());
    if (!waitForDrawn()) {
        std::fprintf(stderr, "The preview never showed the calendar.\n");
        return 1;
    }
    std::printf("Calendar: %d events, %dx%d, calendar file %lld bytes\n", doc->eventCount(), doc->width(),
                doc->height(), QFileInfo(appFolder + QStringLiteral("temp/temp.xml")).size());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    doc->setModified(false);
    main.reset();
    return 0;
}
