// How the command line writes files: on a full disk, over files it must not replace, two at a
// time, with the modes and owners of the files it replaces, and with long names.
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QScopedValueRollback>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Run {
    int code = -1;
    QString out;
    QString err;
};

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write the fixture");
}

// Temporary files left behind in a folder.
QStringList leftovers(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral(".datelark-*"), QStringLiteral("*.lock")},
                                  QDir::Files | QDir::Hidden);
}

// How a disk is made full for one run.
enum class Full { No, SmallFileSystem, SizeLimit };

} // namespace

class TestFileWrites : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_config;
    bool m_canMount = false;
    QStringList m_mounts;
    QString path(const QString& name) const { return m_dir.filePath(name); }

    Run cli(const QStringList& args, Full full = Full::No, const QByteArray& input = QByteArray()) const;
    // A fresh 64 KB file system under the temporary folder, in this test's own mount namespace.
    QString smallFileSystem(const QString& name);
    static void fill(const QString& folder);
    QString fullFolder(Full full, const QString& name);

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void fullDiskFailsAndKeepsTheFile_data();
    void fullDiskFailsAndKeepsTheFile();
    void fullDiskStopsAnUpload();
    void profilesThatCannotBeSavedFail_data();
    void profilesThatCannotBeSavedFail();
    void icsRefusesToReplace_data();
    void icsRefusesToReplace();
    void newThroughALinkLoopKeepsTheLink();
    void twoWritersLoseNothing();
    void aHeldCalendarFailsAfterAWait();
    void savesKeepModeAndOwner_data();
    void savesKeepModeAndOwner();
    void longNamesSaveAgain();
    void emptyNamesAreRefused_data();
    void emptyNamesAreRefused();
};

Run TestFileWrites::cli(const QStringList& args, Full full, const QByteArray& input) const
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_config);
    p.setProcessEnvironment(env);
    if (full == Full::SizeLimit) {
        // A file may not grow at all: every write fails with EFBIG, as on a disk with no room.
        p.setChildProcessModifier([] {
            struct rlimit limit {};
            getrlimit(RLIMIT_FSIZE, &limit);
            limit.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    }
    p.start(QStringLiteral(DATELARK_CLI), args);
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

void TestFileWrites::initTestCase()
{
    QVERIFY(m_dir.isValid());
    m_config = path("xdg");
    QVERIFY(QDir().mkpath(m_config));
    // Mounts stay in this process and the commands it starts.
    m_canMount = unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

void TestFileWrites::cleanupTestCase()
{
    for (const QString& folder : std::as_const(m_mounts))
        umount2(QFile::encodeName(folder).constData(), MNT_DETACH);
}

QString TestFileWrites::smallFileSystem(const QString& name)
{
    const QString folder = path(name);
    if (!m_canMount || !QDir().mkpath(folder) ||
        mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, "size=64k,mode=0777") != 0)
        return QString();
    m_mounts << folder;
    return folder;
}

void TestFileWrites::fill(const QString& folder)
{
    QFile filler(folder + QStringLiteral("/filler"));
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(1024, 'x');
    while (filler.write(block) == block.size()) {
    }
}

QString TestFileWrites::fullFolder(Full full, const QString& name)
{
    if (full == Full::SizeLimit) {
        const QString folder = path(name);
        return QDir().mkpath(folder) ? folder : QString();
    }
    return smallFileSystem(name);
}

void TestFileWrites::fullDiskFailsAndKeepsTheFile_data()
{
    QTest::addColumn<Full>("full");
    QTest::addColumn<QStringList>("args"); // CAL: the calendar, OUT: a folder on the full disk
    QTest::addColumn<QString>("reason");
    const struct {
        const char* name;
        QStringList args;
    } commands[] = {
        {"add", {"add", "CAL", "--date", "3/13/2009", "--text", "Club night"}},
        {"set", {"set", "CAL", "calendarlabel=Club"}},
        {"holidays", {"holidays", "CAL", "--add", "United States Holidays"}},
        {"ics", {"ics", "CAL", "OUT/club.ics"}},
        {"export", {"export", "CAL", "OUT"}},
        {"new --force", {"new", "CAL", "--force"}},
    };
    for (const auto& c : commands) {
        QTest::addRow("%s, small file system", c.name)
            << Full::SmallFileSystem << c.args << QStringLiteral("No space left on device");
        QTest::addRow("%s, size limit", c.name) << Full::SizeLimit << c.args << QStringLiteral("File too large");
    }
}

void TestFileWrites::fullDiskFailsAndKeepsTheFile()
{
    QFETCH(Full, full);
    QFETCH(QStringList, args);
    QFETCH(QString, reason);
    const QString folder = fullFolder(full, QStringLiteral("full-%1").arg(QTest::currentDataTag()));
    if (folder.isEmpty())
        QSKIP("mounting a small file system needs root (CAP_SYS_ADMIN) and a private mount namespace");
    const QString calendar = folder + QStringLiteral("/club.xml");
    QCOMPARE(cli({"new", calendar}).code, 0);
    QCOMPARE(cli({"add", calendar, "--date", "3/1/2009", "--text", "Kept"}).code, 0);
    const QByteArray before = contents(calendar);
    const QString out = folder + QStringLiteral("/out");
    QVERIFY(QDir().mkpath(out));
    if (full == Full::SmallFileSystem)
        fill(folder);
    args.replaceInStrings(QStringLiteral("CAL"), calendar).replaceInStrings(QStringLiteral("OUT"), out);

    const Run r = cli(args, full);
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(reason), qPrintable(r.err));
    QVERIFY2(!r.err.contains(QLatin1String("QFSFileEngine")), qPrintable(r.err));
    QCOMPARE(contents(calendar), before);
    QCOMPARE(leftovers(folder), QStringList());
    QCOMPARE(leftovers(out), QStringList());
    // A file that was not there before is not left half-written either.
    for (const QString& name : QDir(out).entryList(QDir::Files))
        QVERIFY2(QFileInfo(out + u'/' + name).size() > 0, qPrintable(name));
}

void TestFileWrites::fullDiskStopsAnUpload()
{
    const QString folder = smallFileSystem(QStringLiteral("upload"));
    if (folder.isEmpty())
        QSKIP("mounting a small file system needs root (CAP_SYS_ADMIN) and a private mount namespace");
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QCOMPARE(cli({"profiles", "add", "Site", "--host", "127.0.0.1", "--port", QString::number(server.serverPort()),
                  "--user", "bob", "--password-stdin"},
                 Full::No, "secret\n")
                 .code,
             0);
    const QString calendar = folder + QStringLiteral("/club.xml");
    QCOMPARE(cli({"new", calendar}).code, 0);
    const QByteArray before = contents(calendar);
    fill(folder);

    const Run r = cli({"upload", calendar, "--profile", "Site"});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QLatin1String("No space left on device")), qPrintable(r.err));
    QVERIFY(!server.waitForNewConnection(100));
    QCOMPARE(contents(calendar), before);
    QVERIFY(cli({"profiles", "remove", "Site"}).code == 0);
}

void TestFileWrites::profilesThatCannotBeSavedFail_data()
{
    QTest::addColumn<Full>("full");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("present"); // the profile is listed afterwards
    QTest::addColumn<QString>("reason");
    for (const Full full : {Full::SmallFileSystem, Full::SizeLimit}) {
        const char* how = full == Full::SizeLimit ? "size limit" : "small file system";
        const QString reason =
            full == Full::SizeLimit ? QStringLiteral("File too large") : QStringLiteral("No space left on device");
        QTest::addRow("add, %s", how) << full << QStringList{"profiles", "add", "New", "--host", "example.org"} << false
                                      << reason;
        QTest::addRow("remove, %s", how) << full << QStringList{"profiles", "remove", "Old"} << true << reason;
    }
}

void TestFileWrites::profilesThatCannotBeSavedFail()
{
    QFETCH(Full, full);
    QFETCH(QStringList, args);
    QFETCH(bool, present);
    QFETCH(QString, reason);
    const QString config = fullFolder(full, QStringLiteral("xdg-%1").arg(QTest::currentDataTag()));
    if (config.isEmpty())
        QSKIP("mounting a small file system needs root (CAP_SYS_ADMIN) and a private mount namespace");
    const QScopedValueRollback<QString> ownSettings(m_config, config);
    QCOMPARE(cli({"profiles", "add", "Old", "--host", "example.org", "--user", "bob", "--password-stdin"}, Full::No,
                 "secret\n")
                 .code,
             0);
    const QString settings = m_config + QStringLiteral("/Quillmoor Software/Datelark.ini");
    const QByteArray before = contents(settings);
    if (full == Full::SmallFileSystem)
        fill(config);

    const Run r = cli(args, full);
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QLatin1String("Error 1: Could not save the server profiles.")), qPrintable(r.err));
    QVERIFY2(r.err.contains(reason), qPrintable(r.err));
    QCOMPARE(contents(settings), before);
    const Run list = cli({"profiles", "list"});
    QCOMPARE(list.out.contains(args.at(2) + u'\t'), present);
    QVERIFY2(list.out.contains(QLatin1String("password saved")), qPrintable(list.out));
}

void TestFileWrites::icsRefusesToReplace_data()
{
    QTest::addColumn<QString>("target"); // CAL: the calendar
    QTest::addColumn<QStringList>("extra");
    QTest::addColumn<QString>("message");
    QTest::newRow("the calendar") << "CAL" << QStringList{"--force"} << "is the calendar itself";
    QTest::newRow("a link to the calendar") << "link.xml" << QStringList{"--force"} << "is the calendar itself";
    QTest::newRow("a FIFO") << "pipe.ics" << QStringList{"--force"} << "is not a regular file";
    QTest::newRow("a device") << "/dev/null" << QStringList{"--force"} << "is not a regular file";
    QTest::newRow("a folder") << "folder" << QStringList{"--force"} << "is not a regular file";
    QTest::newRow("a file without --force") << "old.ics" << QStringList{} << "already exists; use --force";
}

void TestFileWrites::icsRefusesToReplace()
{
    QFETCH(QString, target);
    QFETCH(QStringList, extra);
    QFETCH(QString, message);
    const QString folder = path(QStringLiteral("ics-%1").arg(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder + QStringLiteral("/folder")));
    const QString calendar = folder + QStringLiteral("/club.xml");
    QCOMPARE(cli({"new", calendar}).code, 0);
    QVERIFY(QFile::link(calendar, folder + QStringLiteral("/link.xml")));
    QCOMPARE(mkfifo(QFile::encodeName(folder + QStringLiteral("/pipe.ics")).constData(), 0644), 0);
    write(folder + QStringLiteral("/old.ics"), "old feed");
    const QByteArray before = contents(calendar);
    const QString output = target == QLatin1String("CAL") ? calendar
                           : target.startsWith(u'/')      ? target
                                                          : folder + u'/' + target;
    struct stat old {};
    QCOMPARE(lstat(QFile::encodeName(output).constData(), &old), 0);

    const Run r = cli(QStringList{"ics", calendar, output} + extra);
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QCOMPARE(contents(calendar), before);
    struct stat now {};
    QCOMPARE(lstat(QFile::encodeName(output).constData(), &now), 0);
    QCOMPARE(now.st_ino, old.st_ino);
    QCOMPARE(now.st_mode, old.st_mode);
    if (target == QLatin1String("old.ics")) {
        QCOMPARE(contents(output), QByteArray("old feed"));
        QCOMPARE(cli({"ics", calendar, output, "--force"}).code, 0);
        QVERIFY(contents(output).startsWith("BEGIN:VCALENDAR"));
    }
}

void TestFileWrites::newThroughALinkLoopKeepsTheLink()
{
    const QString folder = path(QStringLiteral("loop"));
    QVERIFY(QDir().mkpath(folder));
    const QString a = folder + QStringLiteral("/a.xml");
    const QString b = folder + QStringLiteral("/b.xml");
    QVERIFY(QFile::link(b, a));
    QVERIFY(QFile::link(a, b));
    const Run plain = cli({"new", a});
    QCOMPARE(plain.code, 1);
    QVERIFY2(plain.err.contains(QLatin1String("already exists")), qPrintable(plain.err));
    const Run forced = cli({"new", a, "--force"});
    QCOMPARE(forced.code, 1);
    QVERIFY2(forced.err.contains(QLatin1String("Too many levels of symbolic links")), qPrintable(forced.err));
    QCOMPARE(QFileInfo(a).symLinkTarget(), b);
    QCOMPARE(QFileInfo(b).symLinkTarget(), a);
    QCOMPARE(leftovers(folder), QStringList());
}

void TestFileWrites::twoWritersLoseNothing()
{
    const QString calendar = path(QStringLiteral("shared.xml"));
    QCOMPARE(cli({"new", calendar}).code, 0);
    // Two shells adding 40 events each at the same time.
    const auto loop = [&](const QString& who) {
        auto* p = new QProcess(this);
        const QString script = QStringLiteral("for i in $(seq 1 40); do \"$0\" add \"$1\" --date 3/13/2009 --text "
                                              "\"%1 $i\" >/dev/null || exit 1; done")
                                   .arg(who);
        p->start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), script, QStringLiteral(DATELARK_CLI), calendar});
        return p;
    };
    QProcess* first = loop(QStringLiteral("first"));
    QProcess* second = loop(QStringLiteral("second"));
    QVERIFY(first->waitForFinished(300000));
    QVERIFY(second->waitForFinished(300000));
    QCOMPARE(first->exitCode(), 0);
    QCOMPARE(second->exitCode(), 0);
    const Run events = cli({"events", calendar});
    QCOMPARE(events.out.count(QLatin1String("\tfirst ")), 40);
    QCOMPARE(events.out.count(QLatin1String("\tsecond ")), 40);
    QCOMPARE(leftovers(path(QString())), QStringList());
}

void TestFileWrites::aHeldCalendarFailsAfterAWait()
{
    const QString calendar = path(QStringLiteral("held.xml"));
    QCOMPARE(cli({"new", calendar}).code, 0);
    const QByteArray before = contents(calendar);
    QLockFile lock(calendar + QStringLiteral(".lock"));
    QVERIFY(lock.tryLock(0));
    const Run r = cli({"add", calendar, "--date", "3/13/2009", "--text", "Waits"});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QLatin1String("is being changed by another program")), qPrintable(r.err));
    QCOMPARE(contents(calendar), before);
    lock.unlock();
    QCOMPARE(cli({"add", calendar, "--date", "3/13/2009", "--text", "Waits"}).code, 0);
}

void TestFileWrites::savesKeepModeAndOwner_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("otherOwner"); // the file belongs to another user (needs root)
    QTest::newRow("644") << 0644 << false;
    QTest::newRow("600") << 0600 << false;
    QTest::newRow("664") << 0664 << false;
    QTest::newRow("444, as root") << 0444 << true;
    QTest::newRow("400, as root") << 0400 << true;
    QTest::newRow("a user's 644 file, as root") << 0644 << true;
}

void TestFileWrites::savesKeepModeAndOwner()
{
    QFETCH(int, mode);
    QFETCH(bool, otherOwner);
    if (otherOwner && geteuid() != 0)
        QSKIP("a file of another user can be written only as root");
    const QString calendar = path(QStringLiteral("mode-%1.xml").arg(QTest::currentDataTag()));
    QCOMPARE(cli({"new", calendar}).code, 0);
    const QByteArray name = QFile::encodeName(calendar);
    if (otherOwner)
        QCOMPARE(chown(name.constData(), 4321, 4322), 0);
    QCOMPARE(chmod(name.constData(), mode_t(mode)), 0);
    struct stat before {};
    QCOMPARE(stat(name.constData(), &before), 0);

    QCOMPARE(cli({"add", calendar, "--date", "3/13/2009", "--text", "Kept"}).code, 0);
    struct stat after {};
    QCOMPARE(stat(name.constData(), &after), 0);
    QVERIFY(after.st_ino != before.st_ino); // replaced, not written in place
    QCOMPARE(after.st_mode & 07777, mode_t(mode));
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
}

void TestFileWrites::longNamesSaveAgain()
{
    for (const int length : {249, 255}) {
        const QString calendar = path(QString(length - 4, u'c') + QStringLiteral(".xml"));
        QCOMPARE(QFileInfo(calendar).fileName().size(), length);
        QCOMPARE(cli({"new", calendar}).code, 0);
        const Run r = cli({"add", calendar, "--date", "3/13/2009", "--text", "Saved again"});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        QVERIFY(cli({"events", calendar}).out.contains(QLatin1String("Saved again")));
        QCOMPARE(cli({"set", calendar, "calendarlabel=Long"}).code, 0);
    }
    QCOMPARE(leftovers(path(QString())), QStringList());
}

void TestFileWrites::emptyNamesAreRefused_data()
{
    QTest::addColumn<QStringList>("args"); // CAL: a calendar
    QTest::addColumn<QString>("message");
    QTest::newRow("new") << QStringList{"new", ""} << "the file name is empty";
    QTest::newRow("export") << QStringList{"export", "CAL", ""} << "the folder name is empty";
    QTest::newRow("ics") << QStringList{"ics", "CAL", ""} << "the iCalendar file name is empty";
    QTest::newRow("import") << QStringList{"import", "CAL", ""} << "its name is empty";
    QTest::newRow("info") << QStringList{"info", ""} << "";
    QTest::newRow("add") << QStringList{"add", "", "--date", "3/13/2009", "--text", "x"} << "";
    QTest::newRow("upload") << QStringList{"upload", "", "--profile", "Nobody"} << "";
}

void TestFileWrites::emptyNamesAreRefused()
{
    QFETCH(QStringList, args);
    QFETCH(QString, message);
    const QString folder = path(QStringLiteral("empty-%1").arg(QTest::currentDataTag()));
    QVERIFY(QDir().mkpath(folder));
    const QString calendar = folder + QStringLiteral("/club.xml");
    QCOMPARE(cli({"new", calendar}).code, 0);
    args.replaceInStrings(QStringLiteral("CAL"), calendar);
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder);
    const Run r = cli(args);
    QDir::setCurrent(before);
    QVERIFY(r.code != 0);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    QVERIFY2(!r.err.contains(QLatin1String("QFSFileEngine")) && !r.err.contains(QLatin1String("path is too long")),
             qPrintable(r.err));
    // Nothing was written into the current folder.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("club.xml")});
}

QTEST_GUILESS_MAIN(TestFileWrites)
#include "tst_filewrites.moc"
