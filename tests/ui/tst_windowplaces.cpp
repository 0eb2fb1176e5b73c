// Every box and window opens centred over the window that opened it (kept on the screen), the
// message boxes and file dialogs as users meet them, not the test seam's stand-ins.
#include "publish/serverprofiles.h"

#include "../publish/scriptedftpclient.h"
#include "mainfixture.h"
#include "realboxes.h"
#include "testprofiles.h"

#include <QFileDialog>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

using namespace maintest;
using namespace datelark::test;

namespace {

// Where a window of this size belongs: centred over its opener, then pushed onto the screen.
QPoint expectedTopLeft(const QWidget* window, const QWidget* opener)
{
    QRect r = window->frameGeometry();
    r.moveCenter(opener->frameGeometry().center());
    const QRect screen = window->screen()->availableGeometry();
    if (r.right() > screen.right())
        r.moveRight(screen.right());
    if (r.bottom() > screen.bottom())
        r.moveBottom(screen.bottom());
    if (r.left() < screen.left())
        r.moveLeft(screen.left());
    if (r.top() < screen.top())
        r.moveTop(screen.top());
    return r.topLeft();
}

// Null when the window came up where it belongs (within rounding), else where it came up.
QByteArray misplaced(const QString& name, QPoint at, QPoint expected)
{
    if ((at - expected).manhattanLength() <= 2)
        return {};
    return QStringLiteral("%1 at %2,%3, expected %4,%5")
        .arg(name)
        .arg(at.x())
        .arg(at.y())
        .arg(expected.x())
        .arg(expected.y())
        .toUtf8();
}

// Watches for the next window besides the main one, notes where it came up, then closes it
// and every window opened on the way to it.
class WindowCatcher {
public:
    // opener: the window the caught one belongs over; skip: windows that were up before;
    // via: the class of a window on the way, in which the button named press is clicked once it
    // is up; overVia: the caught window belongs over that one rather than over opener.
    explicit WindowCatcher(QWidget* opener, QWidgetList skip = {}, QString via = {}, QString press = {},
                           bool overVia = false)
        : m_main(opener), m_skip(std::move(skip)), m_via(std::move(via)), m_press(std::move(press)), m_overVia(overVia)
    {
        m_skip << opener;
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start();
    }
    bool caught() const { return !m_name.isEmpty(); }
    // Caught, and every window on the way closed again.
    bool finished() const { return caught() && !m_timer.isActive(); }
    QString name() const { return m_name; }
    QPoint topLeft() const { return m_topLeft; }
    QPoint expected() const { return m_expected; }

private:
    static QString className(const QWidget* w) { return QString::fromLatin1(w->metaObject()->className()); }

    QWidgetList upNow() const
    {
        QWidgetList up;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!m_skip.contains(w) && w->isVisible() && w->isWindow() && w->windowType() != Qt::ToolTip &&
                w->windowType() != Qt::Popup)
                up << w;
        }
        return up;
    }

    static void close(QWidget* w)
    {
        if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->reject();
        else
            w->close();
    }

    void look()
    {
        const QWidgetList up = upNow();
        if (caught()) {
            // The windows on the way, once the caught one is gone.
            if (m_caught && m_caught->isVisible())
                return;
            if (up.isEmpty())
                m_timer.stop();
            else
                close(up.constFirst());
            return;
        }
        for (QWidget* w : up) {
            if (!m_via.isEmpty() && className(w) == m_via) {
                if (!m_viaWindow)
                    pressIn(w);
                continue;
            }
            m_name = className(w);
            m_topLeft = w->frameGeometry().topLeft();
            m_expected = expectedTopLeft(w, m_overVia && m_viaWindow ? m_viaWindow.data() : m_main);
            m_caught = w;
            close(w);
            return;
        }
    }

    // A click from the next turn, so that a window it opens runs its own loop outside this one.
    void pressIn(QWidget* window)
    {
        m_viaWindow = window;
        // Commands of My Sites act on the selected site.
        if (auto* tree = window->findChild<QTreeWidget*>(QStringLiteral("profileTree"));
            tree && tree->topLevelItemCount())
            tree->setCurrentItem(tree->topLevelItem(0));
        if (m_press.isEmpty())
            return;
        // Off the main window's centre, so that a window centred over the main one is told apart.
        window->move(window->pos() + QPoint(40, 30));
        auto* button = window->findChild<QAbstractButton*>(m_press);
        QVERIFY2(button, qPrintable(m_press));
        QMetaObject::invokeMethod(button, &QAbstractButton::click, Qt::QueuedConnection);
    }

    QWidget* m_main;
    QWidgetList m_skip;
    QString m_via;
    QString m_press;
    bool m_overVia;
    QPointer<QWidget> m_viaWindow;
    QPointer<QWidget> m_caught;
    QTimer m_timer;
    QString m_name;
    QPoint m_topLeft;
    QPoint m_expected;
};

} // namespace

class TestWindowPlaces : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        m_f = std::make_unique<MainFixture>();
        m_clientFactory = ftpClientFactory();
        // The sites of this test's own store, never the user's.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_f->dir.path() + QStringLiteral("/xdg")));
        m_f->start();
        // Off the screen's centre, so that a window centred on the screen is told apart.
        m_f->main->resize(m_f->main->minimumSizeHint());
        m_f->main->move(10, 20);
        QTRY_COMPARE(m_f->main->frameGeometry().topLeft(), QPoint(10, 20));
    }
    void cleanup()
    {
        m_f.reset();
        ftpClientFactory() = m_clientFactory;
    }

    // Each window as the user opens it: an action of the main window, then (via) a button of
    // the window it brings up, where a window opens from another.
    void windowsOverTheirOpener_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("via");
        QTest::addColumn<QString>("press");
        QTest::addColumn<bool>("overVia");
        const QString none;
        QTest::newRow("about") << "aboutAction"
                               << "datelark::ui::AboutDialog" << none << none << false;
        QTest::newRow("colour settings") << "colourSettingsAction"
                                         << "datelark::ui::ColourSettingsDialog" << none << none << false;
        QTest::newRow("event editor") << "addEventAction"
                                      << "datelark::ui::EventDialog" << none << none << false;
        QTest::newRow("preview") << "previewAction"
                                 << "datelark::ui::PreviewWindow" << none << none << false;
        QTest::newRow("holidays") << none << "datelark::ui::HolidaysDialog" << none << none << false;
        QTest::newRow("open file dialog") << "openAction"
                                          << "QFileDialog" << none << none << false;
        QTest::newRow("files to upload") << "saveAsAction"
                                         << "datelark::ui::FilesToUploadDialog" << none << none << false;
        QTest::newRow("import iCalendar") << "importICalendarAction"
                                          << "datelark::ui::ICalendarImportDialog" << none << none << false;
        QTest::newRow("link") << "addEventAction"
                              << "datelark::ui::InsertLinkDialog"
                              << "datelark::ui::EventDialog"
                              << "addLinkButton" << true;
        QTest::newRow("image") << "addEventAction"
                               << "datelark::ui::InsertImageDialog"
                               << "datelark::ui::EventDialog"
                               << "addImageButton" << true;
        QTest::newRow("my sites") << "uploadAction"
                                  << "datelark::ui::SitesDialog" << none << none << false;
        QTest::newRow("profile wizard") << "uploadAction"
                                        << "datelark::ui::ServerProfileWizard"
                                        << "datelark::ui::SitesDialog"
                                        << "addButton" << true;
        // With no site yet, My Sites goes straight into the wizard (in a loop of its own).
        QTest::newRow("profile wizard, first site") << "uploadAction"
                                                    << "datelark::ui::ServerProfileWizard"
                                                    << "datelark::ui::SitesDialog" << none << true;
        QTest::newRow("proxy settings") << "uploadAction"
                                        << "datelark::ui::ProxyDialog"
                                        << "datelark::ui::SitesDialog"
                                        << "proxyButton" << true;
        // My Sites hides as it connects: the upload window comes up where it was.
        QTest::newRow("upload window") << "uploadAction"
                                       << "datelark::ui::RemoteServerDialog"
                                       << "datelark::ui::SitesDialog"
                                       << "connectButton" << true;
    }

    void windowsOverTheirOpener()
    {
        QFETCH(QString, action);
        QFETCH(QString, window);
        QFETCH(QString, via);
        QFETCH(QString, press);
        QFETCH(bool, overVia);
        const QRect main = m_f->main->frameGeometry();
        const QRect screen = m_f->main->screen()->availableGeometry();
        QVERIFY2(main.center() != screen.center(), "the main window covers the screen's centre");
        if (action == QLatin1String("saveAsAction")) {
            // The window of a saved calendar, the real one rather than the fixture's record.
            appHooks().showRequiredFiles = nullptr;
            Dialogs::setNextFileName(m_f->dir.path() + QStringLiteral("/club.xml"));
        } else if (action == QLatin1String("importICalendarAction")) {
            Dialogs::setNextFileName(QStringLiteral(DATELARK_TEST_DATA "/ical/club-mixed.ics"));
        } else if (action == QLatin1String("uploadAction")) {
            prepareUpload(!(window == QLatin1String("datelark::ui::ServerProfileWizard") && press.isEmpty()));
            Dialogs::setTestMode(false);
        } else {
            Dialogs::setTestMode(false); // the real file dialog
        }
        WindowCatcher catcher(m_f->main.get(), {}, via, press, overVia);
        if (action.isEmpty())
            m_f->main->eventsPage()->showHolidays();
        else
            m_f->trigger(action.toLatin1().constData());
        QTRY_VERIFY_WITH_TIMEOUT(catcher.finished(), 10000);
        Dialogs::setTestMode(true);
        QCOMPARE(catcher.name(), window);
        const QByteArray wrong = misplaced(catcher.name(), catcher.topLeft(), catcher.expected());
        QVERIFY2(wrong.isNull(), wrong.constData());
    }

    // The question before closing, a real modal box.
    void messageBoxOverTheMainWindow()
    {
        m_f->makeChange();
        QPoint topLeft, expected;
        RealBoxes boxes{Qt::Key_Escape};
        boxes.onShown([&](QMessageBox* box) {
            topLeft = box->frameGeometry().topLeft();
            expected = expectedTopLeft(box, m_f->main.get());
        });
        m_f->main->close();
        QCOMPARE(boxes.texts().size(), 1);
        const QByteArray wrong = misplaced(QStringLiteral("QMessageBox"), topLeft, expected);
        QVERIFY2(wrong.isNull(), wrong.constData());
    }

    // What goes through the seam opens over the window of the widget that asks, here a window
    // other than the main one.
    void boxesOverTheirOpener_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("message") << "message";
        QTest::newRow("open file") << "open";
        QTest::newRow("save file") << "save";
        QTest::newRow("folder") << "folder";
    }

    void boxesOverTheirOpener()
    {
        QFETCH(QString, kind);
        QDialog opener(m_f->main.get());
        auto* button = new QPushButton(QStringLiteral("Ask"), &opener);
        opener.resize(300, 200);
        opener.move(420, 330);
        opener.show();
        QVERIFY(QTest::qWaitForWindowExposed(&opener));
        QTRY_COMPARE(opener.frameGeometry().topLeft(), QPoint(420, 330));
        Dialogs::setTestMode(false);
        WindowCatcher catcher(&opener, {m_f->main.get()});
        const QString folder = m_f->dir.path();
        if (kind == QLatin1String("message"))
            Dialogs::information(button, QStringLiteral("Done"));
        else if (kind == QLatin1String("open"))
            Dialogs::openFileName(button, QStringLiteral("Open"), folder, QStringLiteral("All Files (*)"));
        else if (kind == QLatin1String("save"))
            Dialogs::saveFileName(button, QStringLiteral("Save"), folder, QStringLiteral("a.xml"),
                                  QStringLiteral("All Files (*)"));
        else
            Dialogs::folderName(button, QStringLiteral("Folder"), folder);
        Dialogs::setTestMode(true);
        QVERIFY(catcher.caught());
        const QByteArray wrong = misplaced(catcher.name(), catcher.topLeft(), catcher.expected());
        QVERIFY2(wrong.isNull(), wrong.constData());
    }

private:
    // A saved calendar, the real My Sites rather than the fixture's record, a site of the
    // test's own store when withSite, and a client that talks to no server.
    void prepareUpload(bool withSite)
    {
        Dialogs::setNextFileName(m_f->dir.path() + QStringLiteral("/club.xml"));
        m_f->trigger("saveAsAction");
        QVERIFY(!m_f->doc()->modified());
        appHooks().showMySites = nullptr;
        ftpClientFactory() = [](FtpProtocol) {
            return std::unique_ptr<FtpClient>(std::make_unique<ScriptedFtpClient>());
        };
        if (withSite) {
            ServerProfiles sites;
            ServerProfile site = makeProfile(QStringLiteral("Club"), QStringLiteral("ftp.example.com"), 21, 60);
            site.anonymous = true;
            sites.list << site;
            sites.save();
        }
    }

    std::unique_ptr<MainFixture> m_f;
    std::function<std::unique_ptr<FtpClient>(FtpProtocol)> m_clientFactory;
};

QTEST_MAIN(TestWindowPlaces)
#include "tst_windowplaces.moc"
