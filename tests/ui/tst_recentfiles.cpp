// The recent files of the File menu: the last eight calendars opened or saved, kept in the
// settings store across starts; choosing one asks about unsaved changes first; a file that is
// gone leaves the list with a message.
#include "mainfixture.h"

#include <QMenu>

using namespace maintest;

namespace {

// The recent-file entries of the File menu: caption and path.
QStringList menuEntries(MainFixture& f)
{
    QStringList out;
    auto* file = f.main->findChild<QMenu*>(QStringLiteral("fileMenu"));
    // Walks the File menu's actions in menu order, so comparisons check the order of entries as
    // well as their contents; each string is the caption, one space and the path held in the
    // action's data.
    for (QAction* a : file->actions()) {
        if (a->objectName().startsWith(QLatin1String("recentFile")))
            out << a->text() + QLatin1Char(' ') + a->data().toString();
    }
    return out;
}

// Entries are named recentFile1, recentFile2 and so on from the top; a number with no entry yields
// a null pointer, which atMostEight relies on for entry 9.
QAction* entry(MainFixture& f, int number)
{
    return f.main->findChild<QAction*>(QStringLiteral("recentFile%1").arg(number));
}

} // namespace

class TestRecentFiles : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void openedAndSavedSurviveRestart();
    void atMostEight();
    void askedBeforeOpening();
    void vanishedFileLeavesList();
    void fileThatCannotBeOpenedStaysOut_data();
    void fileThatCannotBeOpenedStaysOut();
};

void TestRecentFiles::openedAndSavedSurviveRestart()
{
    MainFixture f;
    const QString a = writeCalendar(f.dir.path() + QStringLiteral("/a/club.xml"), QStringLiteral("A"));
    const QString b = writeCalendar(f.dir.path() + QStringLiteral("/b/choir & band.xml"), QStringLiteral("B"));
    const QString saved = f.dir.path() + QStringLiteral("/c/new.xml");
    f.start();
    QCOMPARE(menuEntries(f), QStringList());
    f.main->openFile(a);
    f.main->openFile(b);
    QDir().mkpath(QFileInfo(saved).absolutePath());
    Dialogs::setNextFileName(saved);
    f.trigger("saveAsAction");
    f.main->openFile(a); // again: moves to the top, once
    // Newest first: a was opened last, so it leads, saved follows, and b is last; reopening a
    // moved it rather than adding a second copy.
    QCOMPARE(f.main->recentFiles(), (QStringList{a, saved, b}));

    // Closing and destroying the window, then starting a new one, makes the list come back only
    // from the settings store.
    f.main->close();
    f.main.reset();
    f.start();
    // Each caption is "&" plus its number and the file name; the "&" in "choir & band.xml" appears
    // doubled in the caption, while the path in the data keeps it single.
    QCOMPARE(menuEntries(f), (QStringList{QStringLiteral("&1 club.xml ") + a, QStringLiteral("&2 new.xml ") + saved,
                                          QStringLiteral("&3 choir && band.xml ") + b}));
    // Entry 3 is b; opening it loads its title "B" and moves b to the top of the list.
    entry(f, 3)->trigger();
    QCOMPARE(f.doc()->settings().title, QStringLiteral("B"));
    QCOMPARE(f.main->recentFiles().first(), b);
}

void TestRecentFiles::atMostEight()
{
    MainFixture f;
    f.start();
    QStringList opened;
    // Prepending keeps opened newest first, so after ten files opened.mid(0, 8) is c10 down to c3,
    // and c2 and c1 are the two expected to fall off.
    for (int i = 1; i <= 10; ++i) {
        opened.prepend(writeCalendar(f.dir.path() + QStringLiteral("/c%1.xml").arg(i), QString::number(i)));
        f.main->openFile(opened.first());
    }
    QCOMPARE(f.main->recentFiles(), opened.mid(0, 8));
    QCOMPARE(menuEntries(f).size(), 8);
    QVERIFY(!entry(f, 9));
}

void TestRecentFiles::askedBeforeOpening()
{
    MainFixture f;
    const QString a = writeCalendar(f.dir.path() + QStringLiteral("/a.xml"), QStringLiteral("A"));
    f.start();
    f.main->openFile(a);
    // A new calendar with a change makes triggering entry 1 raise the unsaved-changes question.
    f.trigger("newAction");
    f.makeChange();
    Dialogs::clearRecords();
    // Cancel leaves the changed calendar in place, so its title stays "Changed".
    Dialogs::setNextAnswer(QMessageBox::Cancel);
    entry(f, 1)->trigger();
    QCOMPARE(Dialogs::shownMessages(), QStringList{QStringLiteral("Save changes to your file?")});
    QCOMPARE(f.doc()->settings().title, QStringLiteral("Changed"));

    // No drops the changes without saving and opens a.
    Dialogs::setNextAnswer(QMessageBox::No);
    entry(f, 1)->trigger();
    QCOMPARE(f.doc()->settings().title, QStringLiteral("A"));
}

void TestRecentFiles::vanishedFileLeavesList()
{
    MainFixture f;
    const QString a = writeCalendar(f.dir.path() + QStringLiteral("/a.xml"), QStringLiteral("A"));
    const QString gone = writeCalendar(f.dir.path() + QStringLiteral("/gone.xml"), QStringLiteral("Gone"));
    f.start();
    f.main->openFile(gone);
    f.main->openFile(a);
    // gone was opened first, so it is now entry 2; deleting it after opening makes choosing that
    // entry find nothing.
    QVERIFY(QFile::remove(gone));
    f.makeChange();

    Dialogs::clearRecords();
    entry(f, 2)->trigger();
    // No question about the open calendar: nothing would be opened.
    QCOMPARE(Dialogs::shownMessages(),
             QStringList{QStringLiteral("The file %1 no longer exists. It has been removed from the list of recent "
                                        "files.")
                             .arg(QDir::toNativeSeparators(gone))});
    QCOMPARE(f.doc()->settings().title, QStringLiteral("Changed"));
    QCOMPARE(f.main->recentFiles(), QStringList{a});
    QCOMPARE(menuEntries(f), QStringList{QStringLiteral("&1 a.xml ") + a});
    // Also gone from the store, for the next start.
    f.main.reset();
    // A fresh start reads the store again, proving the removal was written there too.
    f.start();
    QCOMPARE(f.main->recentFiles(), QStringList{a});
}

void TestRecentFiles::fileThatCannotBeOpenedStaysOut_data()
{
    QTest::addColumn<QByteArray>("content");
    // One row is well-formed XML with another root element, the other is XML that breaks off; both
    // must be refused.
    QTest::newRow("another program's XML") << QByteArray("<?xml version=\"1.0\"?><playlist><song/></playlist>");
    QTest::newRow("not XML at all") << QByteArray("<events><day date=\"1/2/2030\">unclosed");
}

void TestRecentFiles::fileThatCannotBeOpenedStaysOut()
{
    QFETCH(QByteArray, content);
    MainFixture f;
    const QString a = writeCalendar(f.dir.path() + QStringLiteral("/a.xml"), QStringLiteral("A"));
    const QString foreign = f.dir.path() + QStringLiteral("/foreign.xml");
    writeFile(foreign, content);
    f.start();
    f.main->openFile(a);
    Dialogs::clearRecords();
    // A refused file shows the message and leaves the list as it was, with a as the only entry.
    f.main->openFile(foreign);
    QVERIFY(Dialogs::shownMessages().contains(QStringLiteral("This file cannot be opened in Quillmoor Datelark!")));
    QCOMPARE(f.main->recentFiles(), QStringList{a});
    QCOMPARE(menuEntries(f), QStringList{QStringLiteral("&1 a.xml ") + a});
}

QTEST_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
