// Every box and window opens centred over the window that opened it (kept on the screen), the
// message boxes and file dialogs as users meet them, not the test seam's stand-ins.
#include "mainfixture.h"
#include "realboxes.h"

#include <QFileDialog>
#include <QPushButton>
#include <QScreen>

using namespace maintest;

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

// Watches for the next window besides the main one, notes where it came up, then closes it.
class WindowCatcher {
public:
    // opener: the window the caught one belongs over; skip: windows that were up before.
    explicit WindowCatcher(QWidget* opener, QWidgetList skip = {}) : m_main(opener), m_skip(std::move(skip))
    {
        m_skip << opener;
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start();
    }
    bool caught() const { return !m_name.isEmpty(); }
    QString name() const { return m_name; }
    QPoint topLeft() const { return m_topLeft; }
    QPoint expected() const { return m_expected; }

private:
    void look()
    {
        if (caught())
            return;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (m_skip.contains(w) || !w->isVisible() || !w->isWindow() || w->windowType() == Qt::ToolTip ||
                w->windowType() == Qt::Popup)
                continue;
            m_name = QString::fromLatin1(w->metaObject()->className());
            m_topLeft = w->frameGeometry().topLeft();
            m_expected = expectedTopLeft(w, m_main);
            m_timer.stop();
            if (auto* dialog = qobject_cast<QDialog*>(w))
                dialog->reject();
            else
                w->close();
            return;
        }
    }

    QWidget* m_main;
    QWidgetList m_skip;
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
        m_f->start();
        // Off the screen's centre, so that a window centred on the screen is told apart.
        m_f->main->resize(m_f->main->minimumSizeHint());
        m_f->main->move(10, 20);
        QTRY_COMPARE(m_f->main->frameGeometry().topLeft(), QPoint(10, 20));
    }
    void cleanup() { m_f.reset(); }

    void windowsOverTheMainWindow_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("about") << "aboutAction";
        QTest::newRow("colour settings") << "colourSettingsAction";
        QTest::newRow("event editor") << "addEventAction";
        QTest::newRow("preview") << "previewAction";
        QTest::newRow("holidays") << "";
        QTest::newRow("open file dialog") << "openAction";
        QTest::newRow("files to upload") << "saveAsAction";
    }

    void windowsOverTheMainWindow()
    {
        QFETCH(QString, action);
        const QRect main = m_f->main->frameGeometry();
        const QRect screen = m_f->main->screen()->availableGeometry();
        QVERIFY2(main.center() != screen.center(), "the main window covers the screen's centre");
        if (action == QLatin1String("saveAsAction")) {
            // The window of a saved calendar, the real one rather than the fixture's record.
            appHooks().showRequiredFiles = nullptr;
            Dialogs::setNextFileName(m_f->dir.path() + QStringLiteral("/club.xml"));
        } else {
            Dialogs::setTestMode(false); // the real file dialog
        }
        WindowCatcher catcher(m_f->main.get());
        if (action.isEmpty())
            m_f->main->eventsPage()->showHolidays();
        else
            m_f->trigger(action.toLatin1().constData());
        Dialogs::setTestMode(true);
        QTRY_VERIFY_WITH_TIMEOUT(catcher.caught(), 10000);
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
    std::unique_ptr<MainFixture> m_f;
};

QTEST_MAIN(TestWindowPlaces)
#include "tst_windowplaces.moc"
