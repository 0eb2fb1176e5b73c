// Build tool: opens every window of the program offscreen on a sample calendar and writes a
// picture of each into a folder, for the manual. Runs in a profile of its own: the user's
// settings, keyring and recovery files are never touched.
#include "document/calendardocument.h"
#include "document/calendarevent.h"
#include "publish/serverprofiles.h"
#include "ui/customize/coloursettingsdialog.h"
#include "ui/customize/previewwindow.h"
#include "ui/events/eventdialog.h"
#include "ui/events/eventspage.h"
#include "ui/events/holidaysdialog.h"
#include "ui/events/icalendarimportdialog.h"
#include "ui/events/insertimagedialog.h"
#include "ui/events/insertlinkdialog.h"
#include "ui/help/aboutdialog.h"
#include "ui/help/tipsdialog.h"
#include "ui/mainwindow.h"
#include "ui/publish/filestouploaddialog.h"
#include "ui/publish/proxydialog.h"
#include "ui/publish/remoteserverdialog.h"
#include "ui/publish/serverprofilewizard.h"
#include "ui/publish/sitesdialog.h"
#include "ui/seams/apphooks.h"
#include "ui/seams/dialogs.h"
#include "ui/uilanguage.h"
#include "util/appfolders.h"
#include "util/settingsstore.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEngineView>

#include <cstdio>
#include <functional>

using namespace datelark;
using namespace datelark::ui;

namespace {

QString g_out;
int g_failures = 0;

void settle(int ms = 300)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
}

// Waits until the page in view has been laid out by the player (or gives up after 15 s).
void waitForPage(QWebEngineView* view)
{
    if (!view)
        return;
    bool loaded = false;
    const auto c = QObject::connect(view, &QWebEngineView::loadFinished, [&loaded](bool) { loaded = true; });
    QElapsedTimer t;
    t.start();
    while (!loaded && t.elapsed() < 15000)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    QObject::disconnect(c);
    settle(1500); // the player draws after the page has loaded
}

void save(QWidget* w, const QString& name)
{
    w->activateWindow();
    settle();
    const QString path = g_out + name + QLatin1String(".png");
    if (!w->grab().save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        ++g_failures;
    }
}

// Shows a dialog without a modal loop, takes its picture and hides it again.
void shoot(QWidget* w, const QString& name)
{
    w->show();
    save(w, name);
    w->hide();
}

// Takes the picture of a modal window once its loop runs, then closes it. more: pictures of the
// windows it opens, taken while it is up.
void shootModal(QDialog* dialog, const QString& name, const std::function<void()>& open,
                const std::function<void()>& more = {})
{
    QTimer::singleShot(0, dialog, [=] {
        save(dialog, name);
        if (more)
            more();
        dialog->reject();
    });
    open();
}

// The published page of a copy of the sample, its calendar element given extra attributes,
// in a browser of the given size: what a visitor sees.
void shootPage(const QString& siteFolder, const QString& attributes, const QSize& size, const QString& name,
               const QString& fragment = QStringLiteral("2027-05"))
{
    QTemporaryDir copy;
    for (const QString& file : QDir(siteFolder).entryList(QDir::Files))
        QFile::copy(siteFolder + file, copy.filePath(file));
    QFile xml(copy.filePath(QStringLiteral("club.xml")));
    if (!attributes.isEmpty() && xml.open(QIODevice::ReadWrite)) {
        QByteArray text = xml.readAll();
        // The sample sets daytitles; the calendar element's attributes follow "<calendar" and a line end.
        QString calendar = QString::fromUtf8(text).remove(QStringLiteral("daytitles=\"t\""));
        calendar.replace(QRegularExpression(QStringLiteral("<calendar(\\s)")),
                         QStringLiteral("<calendar ") + attributes + QStringLiteral("\\1"));
        xml.resize(0);
        xml.write(calendar.toUtf8());
        xml.close();
    }
    QWebEngineView view;
    view.resize(size);
    QUrl page = QUrl::fromLocalFile(copy.filePath(QStringLiteral("club.html")));
    page.setFragment(fragment);
    view.setUrl(page);
    view.show();
    waitForPage(&view);
    save(&view, name);
}

void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    const QDir dir(from);
    for (const QFileInfo& f : dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (f.isDir())
            copyTree(f.filePath(), to + QLatin1Char('/') + f.fileName());
        else
            QFile::copy(f.filePath(), to + QLatin1Char('/') + f.fileName());
    }
}

} // namespace

int main(int argc, char** argv)
{
    // LANGUAGE ("de", "ja"): the windows in that language, for a look at their layouts.
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: datelark-screenshots APP_DIR SAMPLE_DIR OUTPUT_DIR [LANGUAGE]\n");
        return 2;
    }
    // A profile of its own before Qt reads any of it.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home.path().toLocal8Bit() + '/' + name);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillmoor Datelark"));
    QApplication::setOrganizationName(QStringLiteral("Quillmoor Software"));
    QApplication::setApplicationVersion(QStringLiteral(DATELARK_VERSION));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
    if (argc == 5 && installTranslations(QString::fromLocal8Bit(argv[4])).isEmpty()) {
        std::fprintf(stderr, "no translation for %s\n", argv[4]);
        return 2;
    }

    const QString appDir = QString::fromLocal8Bit(argv[1]);
    const QString sampleDir = QString::fromLocal8Bit(argv[2]);
    g_out = QDir(QString::fromLocal8Bit(argv[3])).absolutePath() + QLatin1Char('/');
    QDir().mkpath(g_out);

    // The shipped files in an application folder of the run's own (the program writes into it).
    const QString app = home.path() + QStringLiteral("/app/");
    QDir().mkpath(app);
    for (const char* name : {"swfobject.js", "holidays.xml", "tips.txt"})
        QFile::copy(appDir + QLatin1Char('/') + QLatin1String(name), app + QLatin1String(name));
    for (const char* dir : {"swf", "backgrounds", "MouseOver Sounds"})
        copyTree(appDir + QLatin1Char('/') + QLatin1String(dir), app + QLatin1String(dir));
    const QString site = home.path() + QStringLiteral("/Documents/club/");
    QDir().mkpath(site);
    QFile::copy(sampleDir + QStringLiteral("/club.xml"), site + QStringLiteral("club.xml"));

    Dialogs::setTestMode(true); // no box may wait for an answer
    shellOpenHandler() = [](const QUrl&) {};
    SettingsStore settings(home.path() + QStringLiteral("/settings.ini"));
    AppFolders folders = AppFolders::forApplicationFolder(app);
    folders.recovery = home.path() + QStringLiteral("/recovery/");

    // One site in "My Sites", as the wizard leaves it.
    {
        ServerProfiles profiles;
        ServerProfile p;
        p.name = QStringLiteral("Club web site");
        p.host = QStringLiteral("ftp.example.org");
        p.userName = QStringLiteral("choir");
        p.remoteFolder = QStringLiteral("/public_html/calendar");
        p.port = 21;
        p.protocol = FtpProtocol::FtpSslData;
        p.timeout = 30;
        profiles.list.append(p);
        profiles.save();
    }

    std::unique_ptr<MainWindow> main = startDatelark(folders, settings);
    main->resize(1000, 720);
    main->show();
    settle();
    if (auto* tips = main->tipsDialog())
        tips->close();
    main->openFile(site + QStringLiteral("club.xml"));
    CalendarDocument* doc = main->document();
    if (!doc) {
        std::fprintf(stderr, "the sample calendar did not open\n");
        return 1;
    }
    doc->saveFiles(); // the file set beside it, as Save leaves it
    // A rehearsal day of a fixed month, so that the pictures change only when the windows do.
    const QDate day(2027, 5, 10);
    main->eventsPage()->showDate(day);
    main->pages()->setCurrentWidget(main->eventsTab());
    save(main.get(), QStringLiteral("mainwindow"));
    main->pages()->setCurrentWidget(main->customizePage());
    waitForPage(main->livePreview());
    save(main.get(), QStringLiteral("customize"));
    main->pages()->setCurrentWidget(main->eventsTab());

    EventDialog* editor = main->eventDialog();
    CalendarEvent* event = doc->eventList().empty() ? nullptr : doc->eventList().front().get();
    shootModal(
        editor, QStringLiteral("eventdialog"), [&] { editor->editEvent(event); },
        [&] {
            InsertLinkDialog link(editor);
            shoot(&link, QStringLiteral("insertlinkdialog"));
            InsertImageDialog image(editor);
            shoot(&image, QStringLiteral("insertimagedialog"));
        });
    shoot(main->holidaysDialog(), QStringLiteral("holidaysdialog"));
    {
        QFile feed(sampleDir + QStringLiteral("/festival.ics"));
        if (feed.open(QIODevice::ReadOnly)) {
            ICalendarImportDialog import(feed.readAll(), QStringLiteral("festival.ics"), *doc, main.get());
            shoot(&import, QStringLiteral("icalendarimportdialog"));
        }
    }
    ColourSettingsDialog* colours = main->colourSettingsDialog();
    colours->loadFrom(*doc);
    shoot(colours, QStringLiteral("coloursettingsdialog"));

    main->previewCalendar();
    if (PreviewWindow* preview = main->previewWindow()) {
        waitForPage(preview->findChild<QWebEngineView*>());
        save(preview, QStringLiteral("previewwindow"));
        preview->close();
    }
    {
        QStringList tips;
        QFile f(app + QStringLiteral("tips.txt"));
        if (f.open(QIODevice::ReadOnly))
            tips = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        TipsDialog dialog(app + QStringLiteral("tips.txt"), tips, 0, main->showTipsAction(), main.get());
        shoot(&dialog, QStringLiteral("tipsdialog"));
        AboutDialog about(main.get());
        shoot(&about, QStringLiteral("aboutdialog"));
    }

    const QStringList files = doc->listRequiredFiles();
    FilesToUploadDialog* upload = main->filesToUploadDialog();
    upload->setHtmlCode(doc->htmlCode());
    shoot(upload, QStringLiteral("filestouploaddialog"));
    SitesDialog* sites = main->sitesDialog();
    sites->setRequiredFiles(files, doc->documentFolder());
    sites->show();
    if (auto* tree = sites->findChild<QTreeWidget*>(); tree && tree->topLevelItemCount() > 0)
        tree->setCurrentItem(tree->topLevelItem(0));
    sites->showProfile(0);
    save(sites, QStringLiteral("sitesdialog"));
    {
        ServerProfileWizard wizard(*sites, sites);
        wizard.show();
        save(&wizard, QStringLiteral("serverprofilewizard"));
        // Its later pages, each with what the one before asks for.
        if (auto* name = wizard.findChild<QLineEdit*>(QStringLiteral("nameEdit")))
            name->setText(QStringLiteral("Choir"));
        wizard.nextFromNamePage();
        save(&wizard, QStringLiteral("serverprofilewizard-login"));
        wizard.nextFromLoginPage();
        if (auto* host = wizard.findChild<QLineEdit*>(QStringLiteral("hostEdit")))
            host->setText(QStringLiteral("ftp.example.org"));
        save(&wizard, QStringLiteral("serverprofilewizard-host"));
        wizard.nextFromHostPage();
        save(&wizard, QStringLiteral("serverprofilewizard-proxy"));
        wizard.nextFromProxyPage();
        save(&wizard, QStringLiteral("serverprofilewizard-end"));
        wizard.hide();
        ProxyDialog proxy(sites);
        shoot(&proxy, QStringLiteral("proxydialog"));
    }
    sites->hide();
    RemoteServerDialog* remote = main->remoteServerDialog();
    remote->setRequiredFiles(files, doc->documentFolder());
    shoot(remote, QStringLiteral("remoteserverdialog"));

    // The published calendar: the page Save wrote, in a browser, as visitors see it.
    shootPage(site, QStringLiteral("daytitles=\"f\""), QSize(440, 480), QStringLiteral("calendar-grid"));
    shootPage(site, QString(), QSize(440, 480), QStringLiteral("calendar-titles"));
    shootPage(site, QStringLiteral("daytitles=\"t\" eventlist=\"month\""), QSize(900, 520),
              QStringLiteral("calendar-list"));
    shootPage(site, QString(), QSize(375, 520), QStringLiteral("calendar-phone"));
    // A link to a day opens its events in the viewer.
    shootPage(site, QString(), QSize(440, 480), QStringLiteral("calendar-day"), day.toString(Qt::ISODate));

    doc->setModified(false);
    main->close();
    main.reset();
    return g_failures == 0 ? 0 : 1;
}
