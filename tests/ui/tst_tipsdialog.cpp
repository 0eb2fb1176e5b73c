// The tips window and its file switch, and the about box.
#include "ui/help/aboutdialog.h"
#include "ui/help/tipsdialog.h"
#include "ui/mainwindow.h"
#include "ui/seams/apphooks.h"
#include "ui/seams/dialogs.h"

#include "controls.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <set>

using namespace datelark;
using namespace datelark::ui;

namespace {

// qFatal ends the whole run if the file cannot be opened or is written short, so no test goes on
// with a missing or partial tips file.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

class TestTips : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void readLines_data();
    void readLines();
    void switchedOffFileShowsNothing();
    void emptyFileShowsNothing();
    void nextAndPreviousReachEveryLine_data();
    void nextAndPreviousReachEveryLine();
    void firstTipDrawnFromAllLines();
    void untickingRenamesOnClose_data();
    void untickingRenamesOnClose();
    void switchLeavesExistingTarget();
    void tipsOfAnUnwritableProgramFolder();
    void aboutBox();

private:
    // The temporary folder is treated as the program's folder; a test that needs a separate user
    // folder changes writable on its copy, as tipsOfAnUnwritableProgramFolder does.
    AppFolders folders() const { return AppFolders::forApplicationFolder(m_dir->path()); }
    QString path(const char* name) const { return m_dir->path() + QLatin1Char('/') + QLatin1String(name); }

    std::unique_ptr<QTemporaryDir> m_dir;
    // The checkable action handed to showTips and TipsDialog, which tick or untick it to match
    // whether tips are switched on.
    std::unique_ptr<QAction> m_menuItem;
};

// Each test function and each data row gets an empty folder and a ticked action, so files from one
// row never reach the next.
void TestTips::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_menuItem = std::make_unique<QAction>(QStringLiteral("Show Tips on Startup"));
    m_menuItem->setCheckable(true);
    m_menuItem->setChecked(true);
}

void TestTips::cleanup()
{
    // showTips returns windows that not every test deletes; removing every TipsDialog left at top
    // level keeps them from piling up across tests.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TipsDialog*>(w))
            delete w;
}

// A final line break adds no tip, but an empty line between others is a tip, both "\n" and "\r\n"
// end a line, a lone "\n" is one empty tip, an empty file has none, and bytes are read as UTF-8.
void TestTips::readLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("final line break") << QByteArray("one\ntwo\n") << QStringList{"one", "two"};
    QTest::newRow("no final line break") << QByteArray("one\r\ntwo") << QStringList{"one", "two"};
    QTest::newRow("empty line is a tip") << QByteArray("one\r\n\r\nthree\r\n") << QStringList{"one", "", "three"};
    QTest::newRow("only a line break") << QByteArray("\n") << QStringList{""};
    QTest::newRow("empty") << QByteArray() << QStringList();
    QTest::newRow("UTF-8") << QByteArray("Caf\xC3\xA9\n") << QStringList{QStringLiteral("Caf\u00E9")};
}

void TestTips::readLines()
{
    QFETCH(QByteArray, content);
    writeFile(path("tips.txt"), content);
    QTEST(readTipsFile(path("tips.txt")), "lines");
}

// Only tips2.txt present means tips are switched off: showTips opens nothing and unticks the menu
// item.
void TestTips::switchedOffFileShowsNothing()
{
    writeFile(path("tips2.txt"), "Only tip\n");
    QVERIFY(!showTips(m_menuItem.get(), folders(), nullptr));
    QVERIFY(!m_menuItem->isChecked());

    // The menu command switches them on again; the next start shows a tip.
    switchTipsFile(folders(), true);
    QVERIFY(QFileInfo::exists(path("tips.txt")));
    QVERIFY(!QFileInfo::exists(path("tips2.txt")));
    m_menuItem->setChecked(true);
    TipsDialog* tips = showTips(m_menuItem.get(), folders(), nullptr);
    QVERIFY(tips);
    QVERIFY(tips->isVisible());
    QCOMPARE(tips->windowTitle(), QStringLiteral("Quick Tips"));
    QCOMPARE(child<QLabel>(tips, "tipLabel")->text(), QStringLiteral("Only tip"));
    QVERIFY(m_menuItem->isChecked());
}

void TestTips::emptyFileShowsNothing()
{
    // The upper-case name is still found, and an empty file opens no window.
    writeFile(path("TIPS.TXT"), "");
    QVERIFY(!showTips(m_menuItem.get(), folders(), nullptr));
    QVERIFY(m_menuItem->isChecked()); // the file is there: the tips stay switched on
}

// In clicks, 'n' presses Next and 'p' presses Previous; shown is the label after each press, e.g.
// lines A, B, C from index 0 with "nnn" give B, C, then A after wrapping.
void TestTips::nextAndPreviousReachEveryLine_data()
{
    QTest::addColumn<QStringList>("tips");
    QTest::addColumn<int>("first");
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<QStringList>("shown");

    const QStringList three{"A", "B", "C"};
    QTest::newRow("Next reaches the last line and wraps") << three << 0 << "nnn" << QStringList{"B", "C", "A"};
    QTest::newRow("Previous from the first goes to the last") << three << 0 << "pp" << QStringList{"C", "B"};
    QTest::newRow("one line stays") << QStringList{"Only"} << 0 << "npn" << QStringList{"Only", "Only", "Only"};
    QTest::newRow("empty tip shown as empty") << QStringList{"A", ""} << 0 << "n" << QStringList{""};
}

void TestTips::nextAndPreviousReachEveryLine()
{
    QFETCH(QStringList, tips);
    QFETCH(int, first);
    QFETCH(QString, clicks);
    QFETCH(QStringList, shown);

    // Building the window directly with a given first index avoids the random first pick that
    // showTips makes.
    TipsDialog window(path("tips.txt"), tips, first, m_menuItem.get());
    auto* tip = child<QLabel>(&window, "tipLabel");
    QCOMPARE(tip->text(), tips.at(first));
    QStringList seen;
    for (const QChar c : clicks) {
        QTest::mouseClick(child<QPushButton>(&window, c == QLatin1Char('n') ? "nextButton" : "previousButton"),
                          Qt::LeftButton);
        seen << tip->text();
    }
    QCOMPARE(seen, shown);
}

void TestTips::firstTipDrawnFromAllLines()
{
    writeFile(path("tips.txt"), "A\nB\nC\n");
    std::set<QString> firsts;
    // The loop stops as soon as all three lines have appeared, so it runs at most 80 times.
    for (int i = 0; i < 80 && firsts.size() < 3; ++i) {
        TipsDialog* tips = showTips(m_menuItem.get(), folders(), nullptr);
        QVERIFY(tips);
        firsts.insert(child<QLabel>(tips, "tipLabel")->text());
        delete tips;
    }
    // With each line equally likely, 80 draws miss one of three lines with odds of 1 in 10^13.
    QCOMPARE(firsts, (std::set<QString>{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
}

void TestTips::untickingRenamesOnClose_data()
{
    QTest::addColumn<bool>("untick");
    QTest::newRow("unticked") << true;
    QTest::newRow("left ticked") << false;
}

// Unticking the box unticks the menu item at once, but renaming Tips.txt to tips2.txt waits until
// the window closes; left ticked, Tips.txt stays.
void TestTips::untickingRenamesOnClose()
{
    QFETCH(bool, untick);
    writeFile(path("Tips.txt"), "A\nB\n");
    QPointer<TipsDialog> tips = showTips(m_menuItem.get(), folders(), nullptr);
    QVERIFY(tips);
    QVERIFY(child<QCheckBox>(tips, "showTipsBox")->isChecked());
    if (untick) {
        // The click lands near the left edge, half-way down the box.
        QTest::mouseClick(child<QCheckBox>(tips, "showTipsBox"), Qt::LeftButton, {},
                          QPoint(6, child<QCheckBox>(tips, "showTipsBox")->height() / 2));
        QVERIFY(!m_menuItem->isChecked());            // at once
        QVERIFY(QFileInfo::exists(path("Tips.txt"))); // the file waits for the window to close
    }
    QTest::mouseClick(child<QPushButton>(tips, "closeButton"), Qt::LeftButton);
    // The QPointer becomes null only once the dialog is deleted, which may happen later, so
    // QTRY_VERIFY keeps the event loop running until it does.
    QTRY_VERIFY(!tips); // released
    QCOMPARE(QFileInfo::exists(path("tips2.txt")), untick);
    QCOMPARE(QFileInfo::exists(path("Tips.txt")), !untick);
    QCOMPARE(m_menuItem->isChecked(), !untick);
}

// Switching off when a TIPS2.TXT already exists leaves both files alone; with tips.txt removed, a
// second switch finds no source and the folder keeps only TIPS2.TXT.
void TestTips::switchLeavesExistingTarget()
{
    writeFile(path("tips.txt"), "on\n");
    writeFile(path("TIPS2.TXT"), "off\n");
    switchTipsFile(folders(), false);
    QVERIFY(QFileInfo::exists(path("tips.txt")));
    QVERIFY(QFileInfo::exists(path("TIPS2.TXT")));
    QDir().remove(path("tips.txt"));
    switchTipsFile(folders(), false); // no source: nothing happens
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("TIPS2.TXT")});
}

void TestTips::tipsOfAnUnwritableProgramFolder()
{
    // An installed program keeps its switch in the user's folder, seeded from the shipped file.
    writeFile(path("tips.txt"), "Shipped\n");
    AppFolders f = folders();
    // The switch file goes to the separate writable folder, and showTips then reads the
    // switched-off state from there, not from the program folder.
    f.writable = m_dir->path() + QStringLiteral("/user/");
    QDir().mkpath(f.writable);
    switchTipsFile(f, false);
    QVERIFY(QFileInfo::exists(f.writable + QStringLiteral("tips2.txt")));
    QVERIFY(QFileInfo::exists(path("tips.txt"))); // the program's own folder is not touched
    QVERIFY(!showTips(m_menuItem.get(), f, nullptr));
    QVERIFY(!m_menuItem->isChecked());
}

// showAbout runs the box modally, so a zero-delay timer inspects and closes it from inside its
// event loop; the watchdog closes any modal box after 5000 ms so a failing check cannot hang the
// run.
void TestTips::aboutBox()
{
    QList<QUrl> opened;
    // The handler records each opened URL instead of opening it.
    shellOpenHandler() = [&](const QUrl& url) { opened << url; };
    QString title;
    QSize size;
    bool sawBox = false;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
        if (!box)
            return;
        sawBox = true;
        title = child<QLabel>(box, "titleLabel")->text();
        size = box->size();
        QTest::mouseClick(child<QLabel>(box, "linkLabel"), Qt::LeftButton);
        QTest::mouseClick(child<QPushButton>(box, "closeButton"), Qt::LeftButton);
    });
    QTimer watchdog; // never leave a modal box open on failure
    watchdog.setSingleShot(true);
    connect(&watchdog, &QTimer::timeout, this, [] {
        if (QWidget* w = QApplication::activeModalWidget())
            w->close();
    });
    watchdog.start(5000);
    showAbout(nullptr);
    QVERIFY(sawBox);
    QCOMPARE(title, QStringLiteral("Quillmoor Datelark 4.0"));
    // The box is expected at a fixed size of 266 by 238.
    QCOMPARE(size, QSize(266, 238));
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened.first().toString(), makerSite() + QLatin1Char('/'));
    // The handler is reset because its lambda holds a reference to the local list, which goes out
    // of scope when the test returns.
    shellOpenHandler() = [](const QUrl&) {};
}

QTEST_MAIN(TestTips)
#include "tst_tipsdialog.moc"
