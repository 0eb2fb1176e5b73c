// Recovery after a crash: a copy of the program killed with SIGKILL after unsaved changes
// leaves them behind; the next start offers them, restores every change as a modified
// calendar that still belongs to its file, or discards them; a normal close, a save and an
// undo back to the saved state leave no recovery file.
#include "document/recoveryfile.h"

#include "changefixture.h"

#include <QAbstractButton>
#include <QProcess>
#include <QRegularExpression>
#include <QWindow>

#include <csignal>
#include <sys/types.h>

using namespace maintest;

namespace {

// The files of a recovery folder, without the locks of running copies.
QStringList recoveryFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("recovery-*.xml"), QStringLiteral("recovery-*.json")}, QDir::Files,
                                  QDir::Name);
}

// The child's side of the crash test: the real main window in this process, changed through
// its controls; once the recovery file holds every change, it says "ready" and waits to be
// killed. expected.xml holds the calendar as it stands.
int runChangingCopy(const QString& root)
{
    MainFixture f;
    f.app = root + QStringLiteral("/app/");
    f.settings = std::make_unique<SettingsStore>(root + QStringLiteral("/settings.ini"));
    f.folders = AppFolders::forApplicationFolder(f.app);
    f.folders.recovery = root + QStringLiteral("/userdata/recovery/");
    f.main = startDatelark(f.folders, *f.settings);
    f.main->setRecoveryDelay(200);
    f.main->show();
    f.main->openFile(root + QStringLiteral("/club/club.xml"));

    applyTitle(f, QStringLiteral("Club after the crash"));
    addEventOn(f, clubDate().addDays(1), QStringLiteral("Clean-up\nbring gloves"), "weekly");
    tickHolidays(f, 0, true);
    child<QComboBox>(f.panel(), "sizeList")->setCurrentIndex(1);
    frame(f)->showDate(clubDate());
    eventList(f)->selectRow(1);
    Dialogs::setNextAnswer(QMessageBox::Yes);
    frame(f)->deleteSelectedEvent();
    // A step undone is no change either.
    applyTitle(f, QStringLiteral("Not kept"));
    f.trigger("undoAction");

    const QByteArray expected = f.doc()->toXml().toUtf8();
    writeFile(root + QStringLiteral("/expected.xml"), expected);
    const QString recovery = f.main->recoveryFilePath();
    QDeadlineTimer deadline(20000);
    while (readFile(recovery) != expected ||
           !QFileInfo::exists(QFileInfo(recovery).path() + QLatin1Char('/') + QFileInfo(recovery).completeBaseName() +
                              QStringLiteral(".json"))) {
        if (deadline.hasExpired())
            return 2;
        QTest::qWait(20);
    }
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
    return QApplication::exec();
}

// A recovery file left by a copy that is gone: written, then its lock given up.
void leaveRecovery(const QString& folder, const QString& xml, const QString& filePath, const QString& title)
{
    RecoveryFile left(folder);
    RecoveryRecord record;
    record.filePath = filePath;
    record.title = title;
    record.savedAt = QDateTime::currentDateTime();
    left.write(xml, record);
    left.waitForWrites();
}

} // namespace

class TestRecoveryFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void killedCopyIsRestored();
    void startUpAnswers_data();
    void startUpAnswers();
    void offeredInARealBox();
    void runningCopyKeepsItsFile();
    void nothingLeftWithoutUnsavedChanges();
};

void TestRecoveryFile::killedCopyIsRestored()
{
    MainFixture f;
    const QString root = f.dir.path();
    const QString club = writeClubCalendar(root + QStringLiteral("/club"));
    const QByteArray original = readFile(club);

    QProcess copy;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // A killed copy cleans up nothing: its scratch folder goes with this test's.
    QDir().mkpath(root + QStringLiteral("/tmp"));
    env.insert(QStringLiteral("TMPDIR"), root + QStringLiteral("/tmp"));
    copy.setProcessEnvironment(env);
    copy.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    copy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--changing-copy"), root});
    QVERIFY(copy.waitForStarted());
    QByteArray said;
    while (!said.contains("ready\n") && copy.state() == QProcess::Running && copy.waitForReadyRead(60000))
        said += copy.readAllStandardOutput();
    QVERIFY2(said.contains("ready\n"), said.constData());
    ::kill(pid_t(copy.processId()), SIGKILL);
    QVERIFY(copy.waitForFinished(10000));
    QCOMPARE(copy.exitStatus(), QProcess::CrashExit);

    const QString recoveryFolder = root + QStringLiteral("/userdata/recovery/");
    QCOMPARE(recoveryFiles(recoveryFolder).size(), 2);
    QCOMPARE(readFile(club), original);
    const QByteArray expected = readFile(root + QStringLiteral("/expected.xml"));
    QVERIFY(expected.contains("Club after the crash"));

    // The next start offers the changes and restores them.
    Dialogs::clearRecords();
    Dialogs::setNextAnswer(QMessageBox::Yes);
    f.start();
    const QStringList asked = Dialogs::shownMessages();
    QVERIFY(!asked.isEmpty());
    QVERIFY2(QRegularExpression(QStringLiteral("^Restore unsaved changes to club\\.xml from \\d\\d:\\d\\d\\?$"))
                 .match(asked.first())
                 .hasMatch(),
             qPrintable(asked.first()));
    QCOMPARE(f.doc()->toXml().toUtf8(), expected);
    QVERIFY(f.doc()->modified());
    QCOMPARE(f.main->windowHandle()->title(), QStringLiteral("club.xml* \u2013 Quillmoor Datelark"));
    QCOMPARE(child<QLineEdit>(f.panel(), "titleEdit")->text(), QStringLiteral("Club after the crash"));
    QCOMPARE(f.doc()->backgroundImageSource(), root + QStringLiteral("/club/back.jpg"));
    // The killed copy's files are gone; this copy keeps the changes in its own.
    QTRY_COMPARE(recoveryFiles(recoveryFolder),
                 (QStringList{QFileInfo(f.main->recoveryFilePath()).completeBaseName() + QStringLiteral(".json"),
                              QFileInfo(f.main->recoveryFilePath()).fileName()}));
    QCOMPARE(readFile(club), original);

    // Saved over its file, the calendar is what the killed copy had.
    Dialogs::setNextFileName(club);
    f.trigger("saveAction");
    QCOMPARE(readFile(club), expected);
    QVERIFY(!f.doc()->modified());
    QCOMPARE(recoveryFiles(recoveryFolder), QStringList());
}

void TestRecoveryFile::startUpAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("filesStay");
    QTest::newRow("restore") << int(QMessageBox::Yes) << true << false;
    QTest::newRow("discard") << int(QMessageBox::Discard) << false << false;
    QTest::newRow("later") << int(QMessageBox::Cancel) << false << true;
}

void TestRecoveryFile::startUpAnswers()
{
    QFETCH(int, answer);
    QFETCH(bool, restored);
    QFETCH(bool, filesStay);

    MainFixture f;
    const QString folder = f.dir.path() + QStringLiteral("/userdata/recovery/");
    CalendarDocument unsaved(AppFolders::forApplicationFolder(f.app));
    unsaved.settings().title = QStringLiteral("Never saved");
    leaveRecovery(folder, unsaved.toXml(), QString(), QStringLiteral("Untitled"));
    const QStringList left = recoveryFiles(folder);
    QCOMPARE(left.size(), 2);

    Dialogs::clearRecords();
    Dialogs::setNextAnswer(QMessageBox::StandardButton(answer));
    f.start();
    QCOMPARE(Dialogs::shownMessages().size(), 1);
    QVERIFY(Dialogs::shownMessages().first().startsWith(QStringLiteral("Restore unsaved changes to Untitled from ")));
    QCOMPARE(f.doc()->settings().title, restored ? QStringLiteral("Never saved") : QStringLiteral("My Calendar"));
    QCOMPARE(f.doc()->modified(), restored);
    QVERIFY(f.doc()->documentName().isEmpty());
    QCOMPARE(f.main->windowHandle()->title(), restored ? QStringLiteral("Untitled* \u2013 Quillmoor Datelark")
                                                       : QStringLiteral("Untitled \u2013 Quillmoor Datelark"));
    for (const QString& file : left)
        QCOMPARE(QFileInfo::exists(folder + file), filesStay);

    // Later: offered again at the next start. A normal close takes this copy's own file along.
    if (f.doc()->modified())
        Dialogs::setNextAnswer(QMessageBox::No);
    QVERIFY(f.main->close());
    f.main.reset();
    Dialogs::clearRecords();
    Dialogs::setNextAnswer(QMessageBox::Discard);
    f.start();
    QCOMPARE(Dialogs::shownMessages().size(), filesStay ? 1 : 0);
}

// The question comes up while the window first shows: a real box, answered from a timer.
void TestRecoveryFile::offeredInARealBox()
{
    MainFixture f;
    const QString folder = f.dir.path() + QStringLiteral("/userdata/recovery/");
    CalendarDocument unsaved(AppFolders::forApplicationFolder(f.app));
    unsaved.settings().title = QStringLiteral("From the box");
    leaveRecovery(folder, unsaved.toXml(), f.dir.path() + QStringLiteral("/club.xml"), QStringLiteral("club.xml"));

    QStringList captions;
    QString text;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || !captions.isEmpty())
            return;
        text = box->text();
        for (QAbstractButton* button : box->buttons())
            captions << button->text();
        box->button(QMessageBox::Yes)->click();
    });
    answer.start();
    Dialogs::setTestMode(false);
    f.start();
    Dialogs::setTestMode(true);
    captions.sort();
    QCOMPARE(captions, (QStringList{QStringLiteral("Discard"), QStringLiteral("Later"), QStringLiteral("Restore")}));
    QVERIFY(text.startsWith(QStringLiteral("Restore unsaved changes to club.xml from ")));
    QCOMPARE(f.doc()->settings().title, QStringLiteral("From the box"));
    QCOMPARE(f.doc()->documentName(), QStringLiteral("club"));
    QVERIFY(f.doc()->modified());
}

void TestRecoveryFile::runningCopyKeepsItsFile()
{
    MainFixture f;
    const QString folder = f.dir.path() + QStringLiteral("/userdata/recovery/");
    RecoveryFile running(folder);
    RecoveryRecord record;
    record.title = QStringLiteral("Untitled");
    record.savedAt = QDateTime::currentDateTime();
    running.write(CalendarDocument(AppFolders::forApplicationFolder(f.app)).toXml(), record);
    running.waitForWrites();
    Dialogs::clearRecords();
    f.start();
    QCOMPARE(Dialogs::shownMessages(), QStringList());
    QVERIFY(QFileInfo::exists(running.calendarPath()));
}

void TestRecoveryFile::nothingLeftWithoutUnsavedChanges()
{
    MainFixture f;
    const QString folder = f.dir.path() + QStringLiteral("/userdata/recovery/");
    f.start();
    f.main->setRecoveryDelay(50);
    const QString mine = f.main->recoveryFilePath();

    // Written shortly after a change, removed when undone back to the saved state.
    applyTitle(f, QStringLiteral("Changed"));
    QTRY_VERIFY(readFile(mine).contains("Changed"));
    f.trigger("undoAction");
    QTRY_COMPARE(recoveryFiles(folder), QStringList());

    // Removed by a save.
    f.trigger("redoAction");
    QTRY_VERIFY(QFileInfo::exists(mine));
    Dialogs::setNextFileName(f.dir.path() + QStringLiteral("/club.xml"));
    f.trigger("saveAction");
    QCOMPARE(recoveryFiles(folder), QStringList());

    // Removed by a normal close that does not save.
    applyTitle(f, QStringLiteral("Changed again"));
    QTRY_VERIFY(readFile(mine).contains("Changed again"));
    Dialogs::setNextAnswer(QMessageBox::No);
    QVERIFY(f.main->close());
    QCOMPARE(recoveryFiles(folder), QStringList());
    f.main.reset();
    QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList()); // and the lock with the window
}

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc == 3 && qstrcmp(argv[1], "--changing-copy") == 0)
        return runChangingCopy(QString::fromLocal8Bit(argv[2]));
    TestRecoveryFile test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recoveryfile.moc"
