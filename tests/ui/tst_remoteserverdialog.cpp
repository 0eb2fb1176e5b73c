// "Remote Server" driven with a scripted FTP client: connecting, the coloured and masked log,
// the folder view, progress, uploads with their failures, cancelling, login questions and
// the trust questions of certificates and host keys.
#include "publish/uploadrules.h"

#include "publishfixture.h"
#include "testprofiles.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <optional>

using namespace publishtest;

namespace {

// The scripted client, with what these tests need on top: the settings it was given, uploads
// that hang until cancelled, folders that cannot be listed, and trust questions.
class TestClient : public ScriptedFtpClient {
public:
    // Holds the settings from the latest connectToServer call, so the tests can check what the
    // dialog really sent after trimming, the anonymous login or a password prompt.
    FtpConnectionSettings lastSettings;
    // When true, stage records its call and hands back an id that gets no done signal, so the
    // upload waits until cancel releases it.
    bool hangUploads = false;
    // Paths whose listing fails with FtpRemoteNotFound instead of reaching the scripted listing.
    QSet<QString> failingLists;
    std::optional<FtpCertificateInfo> certificate; // asked about on connecting
    // When set, every connect emits hostKeyUnknown and goes on only if the last recorded answer is
    // true.
    std::optional<FtpHostKeyInfo> unknownKey;
    // When set, every connect emits hostKeyChanged and is refused whatever was answered, so no
    // answer is ever read for it.
    std::optional<FtpHostKeyInfo> changedKey;
    // Answers in the order the dialog gave them; connectToServer reads only the last one, so an
    // earlier No does not block a later Yes.
    QList<bool> certificateAnswers;
    QList<bool> hostKeyAnswers;
    // Counts every cancel call, including calls that found nothing hanging.
    int cancels = 0;

    // The checks run in a fixed order: certificate, then unknown key, then changed key. Each
    // question is emitted and its answer read straight after, so only an answer given inside the
    // slot, before the emit returns, counts. A refusal goes through fail, so the dialog learns of
    // it from a queued done rather than from the return value. For example, answers {false, true}
    // end in true, and the connect goes on.
    int connectToServer(const FtpConnectionSettings& s) override
    {
        lastSettings = s;
        if (certificate) {
            Q_EMIT certificateUnverified(*certificate);
            // An empty list counts as No, the same as a last answer of false.
            if (certificateAnswers.isEmpty() || !certificateAnswers.last())
                return fail(QStringLiteral("connect ") + s.host, FtpCertificateRejected);
        }
        if (unknownKey) {
            Q_EMIT hostKeyUnknown(*unknownKey);
            if (hostKeyAnswers.isEmpty() || !hostKeyAnswers.last())
                return fail(QStringLiteral("connect ") + s.host, FtpHostKeyRejected);
        }
        if (changedKey) {
            Q_EMIT hostKeyChanged(*changedKey);
            return fail(QStringLiteral("connect ") + s.host, FtpHostKeyChanged);
        }
        // Reached only when every question set up for this connect has passed.
        return ScriptedFtpClient::connectToServer(s);
    }
    int listFolder(const QString& path) override
    {
        // Checked before the base class, so a failing path is logged as "list <path>" by fail and
        // never reaches the scripted listing.
        if (failingLists.contains(path))
            return fail(QStringLiteral("list ") + path, FtpRemoteNotFound);
        return ScriptedFtpClient::listFolder(path);
    }
    int stage(const QString& local, const QString& remote) override
    {
        if (!hangUploads)
            return ScriptedFtpClient::stage(local, remote);
        // Recorded in the same "stage name -> remote" form the tests compare with the non-hanging
        // path, so call lists match either way.
        calls << QStringLiteral("stage %1 -> %2").arg(QFileInfo(local).fileName(), remote);
        const int id = nextOperationId();
        // The id is parked here without a done; cancel is the only thing that ends it.
        m_hanging << id;
        return id;
    }
    void cancel() override
    {
        ++cancels;
        // std::exchange empties the list before any done is posted, so a second cancel posts
        // nothing for ids already released. Each done is queued and arrives after cancel has
        // returned.
        for (int id : std::exchange(m_hanging, {}))
            QTimer::singleShot(0, this, [this, id] { Q_EMIT done(id, FtpCancelled, errorText(FtpCancelled)); });
    }
    void answerCertificate(bool trust) override { certificateAnswers << trust; }
    void answerHostKey(bool accept) override { hostKeyAnswers << accept; }

private:
    // Records the call, takes a fresh id and queues a done carrying the code. Because the signal
    // is queued, the caller has the id before done arrives and can match it to its request.
    int fail(const QString& call, int code)
    {
        calls << call;
        const int id = nextOperationId();
        QTimer::singleShot(0, this, [this, id, code] { Q_EMIT done(id, code, errorText(code)); });
        return id;
    }
    QList<int> m_hanging;
};

// One paragraph of the log view and the colour its text was written in.
struct LogLine {
    QString text;
    QColor colour;
};

// Walks the log document block by block, one block per log line.
QList<LogLine> logLines(const QTextEdit* log)
{
    QList<LogLine> lines;
    for (QTextBlock b = log->document()->begin(); b.isValid(); b = b.next()) {
        QColor colour;
        // The colour of the last fragment wins, so a block written in several colours reports the
        // colour of its end.
        for (auto it = b.begin(); !it.atEnd(); ++it)
            colour = it.fragment().charFormat().foreground().color();
        // An empty block has no fragments, so its own character format supplies the colour. The
        // blank line in the connect log is one such block.
        if (b.text().isEmpty())
            colour = b.charFormat().foreground().color();
        lines << LogLine{b.text(), colour};
    }
    return lines;
}

QStringList logTexts(const QTextEdit* log)
{
    QStringList texts;
    for (const LogLine& l : logLines(log))
        texts << l.text;
    return texts;
}

// Matches the whole line exactly and returns the first match. With no match it returns an invalid
// QColor, so a comparison with a real colour fails instead of finding some other line.
QColor colourOf(const QTextEdit* log, const QString& text)
{
    for (const LogLine& l : logLines(log))
        if (l.text == text)
            return l.colour;
    return QColor();
}

// Every test profile has host, user, password and folder set.
// connectLogsInColourAndMasksThePassword reads 21 back as the port and 30 as the timeout in
// seconds.
ServerProfile profile(const QString& name = QStringLiteral("Home"))
{
    ServerProfile p = makeProfile(name, QStringLiteral("ftp.example.com"), 21, 30);
    p.userName = QStringLiteral("bob");
    p.password = QStringLiteral("s3cret");
    p.remoteFolder = QStringLiteral("/www");
    return p;
}

} // namespace

// Each test builds a fresh fixture and dialog in init and destroys them in cleanup. The client
// under test is whatever the factory made for the dialog.
class TestPublishFtp : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void connectLogsInColourAndMasksThePassword();
    void connectFailures_data();
    void connectFailures();
    void loginChoice();
    void askedPassword();
    void folderView();
    void progressLineAndBar_data();
    void progressLineAndBar();
    void uploadSendsTheWholeListEveryTime();
    void failedFilesAreReported();
    void uploadWithoutConnection();
    void closeCancelsAndTheWindowStaysUsable();
    void reconnectingReplacesTheConnection();
    void oneFolderOpensAtATime();
    void longStatusStaysLeftOfTheButtons();
    void logOpensAtItsLeftEdge();
    void certificateQuestion();
    void hostKeyQuestions();

private:
    // The static_cast holds because init installs a factory that makes only TestClient, whatever
    // the protocol.
    TestClient* client() const { return static_cast<TestClient*>(m_window->client()); }
    // Saved-calendar files in the document folder.
    QStringList makeFiles(const QList<QPair<QString, int>>& files);

    std::unique_ptr<PublishFixture> f;
    // Declared after the fixture and reset before it in cleanup, so the dialog never outlives the
    // fixture.
    std::unique_ptr<RemoteServerDialog> m_window;
};

void TestPublishFtp::initTestCase()
{
    // Fixes the locale so texts such as "2 KB", "5.00 MB" and the certificate dates come out the
    // same on every machine.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestPublishFtp::init()
{
    f = std::make_unique<PublishFixture>();
    // Installed before the dialog is built, so its client is a TestClient. The protocol is
    // ignored, so FTP over SSL and SFTP profiles get the same scripted client.
    ftpClientFactory() = [](FtpProtocol) { return std::unique_ptr<FtpClient>(std::make_unique<TestClient>()); };
    m_window = std::make_unique<RemoteServerDialog>();
    m_window->show();
}

void TestPublishFtp::cleanup()
{
    // Dialog first, then fixture: the reverse of the order init made them.
    m_window.reset();
    f.reset();
}

QStringList TestPublishFtp::makeFiles(const QList<QPair<QString, int>>& files)
{
    // Saved first so the document folder exists. The names are then appended directly to it, so
    // the folder text must already end in a separator.
    f->saveDocument();
    const QString folder = f->document->documentFolder();
    QStringList entries;
    for (const auto& [name, size] : files) {
        // Names such as "media/old.flv" need their subfolder made before the file can be opened.
        QDir().mkpath(QFileInfo(folder + name).absolutePath());
        QFile file(folder + name);
        // Writes size bytes of 'x'; any open or short write stops the whole run, since later
        // checks depend on these sizes.
        if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray(size, 'x')) != size)
            qFatal("cannot write %s", qPrintable(name));
        entries << name;
    }
    // The dialog gets the relative names plus the folder, and the same list is returned in the
    // order given.
    m_window->setRequiredFiles(entries, folder);
    return entries;
}

void TestPublishFtp::connectLogsInColourAndMasksThePassword()
{
    RemoteServerDialog& w = *m_window;
    QCOMPARE(w.windowTitle(), QStringLiteral("Remote Server"));
    QCOMPARE(statusLine(w)->text(), QStringLiteral("Status:"));
    QCOMPARE(pathLine(w)->text(), QStringLiteral("Remote Path:"));
    // Taken before connecting, while the status and path lines are still bare.
    saveShot(&w, "remote-server-failed-reconnect");
    ServerProfile p = profile();
    // Padding on host and password must be trimmed in the settings sent, yet the log line shows
    // the host as typed.
    p.host = QStringLiteral("  ftp.example.com\t");
    p.password = QStringLiteral(" s3cret ");
    QVERIFY(w.connectToServer(p));
    QCOMPARE(client()->lastSettings.host, QStringLiteral("ftp.example.com"));
    QCOMPARE(client()->lastSettings.user, QStringLiteral("bob"));
    QCOMPARE(client()->lastSettings.password, QStringLiteral("s3cret"));
    QCOMPARE(client()->lastSettings.port, 21);
    QCOMPARE(client()->lastSettings.timeoutSecs, 30);
    QCOMPARE(client()->lastSettings.initialFolder, QStringLiteral("/www"));
    QCOMPARE(w.windowTitle(), QStringLiteral("Remote Server - Home"));
    QCOMPARE(statusLine(w)->text(), QStringLiteral("Connected"));
    QCOMPARE(pathLine(w)->text(), QStringLiteral("Remote Path: /www"));

    const QStringList texts = logTexts(logView(w));
    // Six lines: the connecting line, USER, PASS, the server reply, a blank line and "Connected.".
    QCOMPARE(texts.size(), 6);
    // Only a prefix is checked because the rest of the connecting line is not fixed here.
    QVERIFY2(texts.at(0).startsWith(QStringLiteral("Connecting to   ftp.example.com\t         ")),
             qPrintable(texts.at(0)));
    QCOMPARE(texts.mid(1),
             (QStringList{QStringLiteral("USER bob"), QStringLiteral("PASS ****"),
                          QStringLiteral("230 Login successful."), QString(), QStringLiteral("Connected.")}));
    // Commands sent are logged in blue and server replies in black.
    QCOMPARE(colourOf(logView(w), QStringLiteral("USER bob")), QColor(0, 0, 255));
    QCOMPARE(colourOf(logView(w), QStringLiteral("PASS ****")), QColor(0, 0, 255));
    QCOMPARE(colourOf(logView(w), QStringLiteral("230 Login successful.")), QColor(0, 0, 0));
    QVERIFY(!logView(w)->toPlainText().contains(QStringLiteral("s3cret")));
    // Passive-mode commands and anything not beginning with "PASS" stand as sent.
    Q_EMIT client()->commandSent(QStringLiteral("PASV"));
    // Lower-case "pass" is masked too and shown as "PASS ****", so the masking ignores case.
    Q_EMIT client()->commandSent(QStringLiteral("pass hunter2"));
    // The two new lines are appended after the six from connecting.
    QCOMPARE(logTexts(logView(w)).mid(6), (QStringList{QStringLiteral("PASV"), QStringLiteral("PASS ****")}));
}

// messages lists the message boxes expected, if any: a timeout or a refusal shows none and only
// logs. logged is the red log line; for an unknown host it is a fixed text rather than errorText.
void TestPublishFtp::connectFailures_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("logged");
    QTest::newRow("wrong password") << int(FtpLoginFailed) << QStringList{QString::fromLatin1(LoginErrorMessage)}
                                    << FtpClient::errorText(FtpLoginFailed);
    QTest::newRow("unknown host") << int(FtpHostNotFound) << QStringList{QString::fromLatin1(SiteNotFoundMessage)}
                                  << QStringLiteral("Host not found.");
    QTest::newRow("no answer in time") << int(FtpTimeout) << QStringList() << FtpClient::errorText(FtpTimeout);
    QTest::newRow("refused") << int(FtpConnectionFailed) << QStringList() << FtpClient::errorText(FtpConnectionFailed);
}

void TestPublishFtp::connectFailures()
{
    QFETCH(int, code);
    QFETCH(QStringList, messages);
    QFETCH(QString, logged);
    RemoteServerDialog& w = *m_window;
    // A reconnect that fails: nothing of the server listed before stays on show.
    ServerProfile before = profile(QStringLiteral("Before"));
    QVERIFY(w.connectToServer(before));
    // Two items are expected: ".." (the folder is not the root) and index.html.
    Q_EMIT client()->listReceived(QStringLiteral("/www"), {FtpEntry{QStringLiteral("index.html"), false, false, 10,
                                                                    QDateTime(), QString(), QByteArray()}});
    QCOMPARE(pathLine(w)->text(), QStringLiteral("Remote Path: /www"));
    QCOMPARE(remoteView(w)->topLevelItemCount(), 2);
    // failConnect makes the scripted base fail its next connect with this code.
    client()->failConnect = code;
    ServerProfile p = profile();
    QVERIFY(!w.connectToServer(p));
    QCOMPARE(statusLine(w)->text(), QStringLiteral("Error Connecting"));
    QCOMPARE(pathLine(w)->text(), QStringLiteral("Remote Path:"));
    QCOMPARE(remoteView(w)->topLevelItemCount(), 0);
    QCOMPARE(w.windowTitle(), QStringLiteral("Remote Server - Before")); // until the next connection
    QCOMPARE(Dialogs::shownMessages(), messages);
    QCOMPARE(colourOf(logView(w), logged), QColor(255, 0, 0));
    // Only a wrong password checks the exact message box text, and that the server's 530 reply
    // stays black like any reply while the error line is red.
    if (code == FtpLoginFailed) {
        QCOMPARE(QString::fromLatin1(LoginErrorMessage),
                 QStringLiteral("Login Error: The Username and/or Password supplied are incorrect.\r\n"
                                "Please check your server settings and try again."));
        QCOMPARE(colourOf(logView(w), QStringLiteral("530 Login incorrect.")), QColor(0, 0, 0));
    }
    // The window stays usable for another try.
    QVERIFY(w.isVisible());
    // Both are reset so the retry succeeds and the earlier message boxes do not count against it.
    client()->failConnect = FtpNoError;
    Dialogs::clearRecords();
    QVERIFY(w.connectToServer(p));
    QCOMPARE(statusLine(w)->text(), QStringLiteral("Connected"));
}

// An anonymous profile sends "anonymous" and AnonymousAddress in place of the profile's bob and
// s3cret.
void TestPublishFtp::loginChoice()
{
    RemoteServerDialog& w = *m_window;
    ServerProfile anon = profile();
    anon.anonymous = true;
    QVERIFY(w.connectToServer(anon));
    QCOMPARE(client()->lastSettings.user, QStringLiteral("anonymous"));
    QCOMPARE(client()->lastSettings.password, QString::fromLatin1(AnonymousAddress));
    // No user name: no login of our own, and nothing left over from the earlier connection.
    ServerProfile none = profile();
    none.userName.clear();
    none.password = QStringLiteral("ignored");
    QVERIFY(w.connectToServer(none));
    QCOMPARE(client()->lastSettings.user, QString());
    QCOMPARE(client()->lastSettings.password, QString());
    // Neither case raises a password prompt or any other message.
    QVERIFY(Dialogs::shownMessages().isEmpty());
}

// An empty password brings up a prompt; with no text queued in Dialogs, the prompt counts as
// cancelled.
void TestPublishFtp::askedPassword()
{
    RemoteServerDialog& w = *m_window;
    ServerProfile first = profile();
    QVERIFY(w.connectToServer(first));
    ServerProfile p = profile(QStringLiteral("Other"));
    p.password.clear();
    // Cancelled: no connection, and the earlier password is not sent instead.
    const int calls = client()->calls.size();
    QVERIFY(!w.connectToServer(p));
    QCOMPARE(Dialogs::shownMessages(), QStringList{QStringLiteral("Password for bob on ftp.example.com:")});
    QCOMPARE(statusLine(w)->text(), QStringLiteral("Error Connecting"));
    // The earlier connection is dropped and no new connect is tried, so the only call is the
    // disconnect.
    QCOMPARE(client()->calls.mid(calls), QStringList{QStringLiteral("disconnect")});
    QCOMPARE(colourOf(logView(w), QStringLiteral("No password given; not connected.")), QColor(255, 0, 0));
    // Answered: sent, and handed back in the profile.
    Dialogs::setNextText(QStringLiteral("typed pw"));
    QVERIFY(w.connectToServer(p));
    QCOMPARE(client()->lastSettings.password, QStringLiteral("typed pw"));
    QCOMPARE(p.password, QStringLiteral("typed pw"));
    QVERIFY(!logView(w)->toPlainText().contains(QStringLiteral("typed pw")));
}

// An empty remote folder connects at the root, where the parent button is off.
void TestPublishFtp::folderView()
{
    RemoteServerDialog& w = *m_window;
    ServerProfile p = profile();
    p.remoteFolder.clear();
    QVERIFY(w.connectToServer(p));
    QCOMPARE(pathLine(w)->text(), QStringLiteral("Remote Path: /"));
    QVERIFY(!parentButton(w)->isEnabled());
    FtpEntry folder{QStringLiteral("public_html"), true, false, -1, QDateTime(), QString()};
    FtpEntry file{QStringLiteral("notes.txt"), false, false, 2048, QDateTime(), QString()};
    FtpEntry another{QStringLiteral("Archive"), true, false, -1, QDateTime(), QString()};
    // Sent unsorted; the view must put folders first. 2048 bytes show as "2 KB".
    Q_EMIT client()->listReceived(QStringLiteral("/"), {file, folder, another});
    QCOMPARE(remoteView(w)->topLevelItemCount(), 3);
    // Folders first, no way up from the root.
    QCOMPARE(remoteView(w)->topLevelItem(0)->text(0), QStringLiteral("Archive"));
    QCOMPARE(remoteView(w)->topLevelItem(1)->text(0), QStringLiteral("public_html"));
    QCOMPARE(remoteView(w)->topLevelItem(2)->text(0), QStringLiteral("notes.txt"));
    QCOMPARE(remoteView(w)->topLevelItem(2)->text(1), QStringLiteral("2 KB"));

    // Opening a folder (a double click or Enter) lists it; a file opens nothing.
    const int calls = client()->calls.size();
    // Activating a file sends no call at all.
    Q_EMIT remoteView(w)->itemActivated(remoteView(w)->topLevelItem(2), 0);
    QCOMPARE(client()->calls.size(), calls);
    remoteView(w)->setCurrentItem(remoteView(w)->topLevelItem(1));
    // Return on the current item activates it just as a double click does.
    QTest::keyClick(remoteView(w), Qt::Key_Return);
    QCOMPARE(client()->calls.last(), QStringLiteral("list /public_html"));
    // QTRY because the path line follows the listing's done, which arrives through the event loop.
    QTRY_COMPARE(pathLine(w)->text(), QStringLiteral("Remote Path: /public_html"));
    QCOMPARE(remoteView(w)->topLevelItem(0)->text(0), QStringLiteral(".."));
    QVERIFY(parentButton(w)->isEnabled());
    QTest::mouseClick(parentButton(w), Qt::LeftButton);
    QCOMPARE(client()->calls.last(), QStringLiteral("list /"));
    QTRY_COMPARE(pathLine(w)->text(), QStringLiteral("Remote Path: /"));
    // The spy counts done signals; refreshing lists the same folder again and must produce exactly
    // one.
    QSignalSpy refreshed(client(), &FtpClient::done);
    QTest::mouseClick(refreshButton(w), Qt::LeftButton);
    QCOMPARE(client()->calls.last(), QStringLiteral("list /"));
    QTRY_COMPARE(refreshed.count(), 1);
    QVERIFY(!parentButton(w)->isEnabled());

    // A folder that cannot be opened: its error in red, the view stays.
    client()->failingLists << QStringLiteral("/gone");
    // The relative name is resolved against "/", giving "/gone", the path set to fail.
    w.openRemoteFolder(QStringLiteral("gone"));
    QTRY_COMPARE(colourOf(logView(w), FtpClient::errorText(FtpRemoteNotFound)), QColor(255, 0, 0));
    QCOMPARE(pathLine(w)->text(), QStringLiteral("Remote Path: /"));
}

// Bar values are bytes divided by 1000 and truncated: 1048575 gives 1048, 1024 gives 1, 524288
// gives 524, and 999 gives 0. The text switches units at 1024: 1048575 bytes is 1023 KB, and 5 ×
// 1048576 bytes is "5.00 MB". Negative counts show as "0 of 0" with no unit.
void TestPublishFtp::progressLineAndBar_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("value");
    QTest::newRow("small file") << qint64(0) << qint64(999) << "0 of 999 Bytes complete" << 0 << 0;
    QTest::newRow("kilobytes") << qint64(1024) << qint64(1048575) << "1 KB of 1023 KB complete" << 1048 << 1;
    QTest::newRow("megabytes") << qint64(524288) << qint64(5 * 1048576) << "512 KB of 5.00 MB complete" << 5242 << 524;
    QTest::newRow("negative") << qint64(-1) << qint64(-1) << "0 of 0 complete" << 0 << 0;
}

void TestPublishFtp::progressLineAndBar()
{
    QFETCH(qint64, position);
    QFETCH(qint64, total);
    QFETCH(QString, line);
    QFETCH(int, maximum);
    QFETCH(int, value);
    RemoteServerDialog& w = *m_window;
    Q_EMIT client()->progressChanged(position, total);
    QCOMPARE(progressLine(w)->text(), line);
    QCOMPARE(fileProgress(w)->maximum(), maximum);
    QCOMPARE(fileProgress(w)->value(), value);
    // Showing the window again empties the line and the bar.
    w.hide();
    w.show();
    QCOMPARE(progressLine(w)->text(), QString());
    QCOMPARE(fileProgress(w)->value(), 0);
}

void TestPublishFtp::uploadSendsTheWholeListEveryTime()
{
    RemoteServerDialog& w = *m_window;
    const QStringList files = makeFiles({{QStringLiteral("party.swf"), 3000},
                                         {QStringLiteral("party.html"), 10},
                                         {QStringLiteral("party.xml"), 20},
                                         {QStringLiteral("media/old.flv"), 5},
                                         {QStringLiteral("media/new.flv"), 6},
                                         {QStringLiteral("media/loud.FLV"), 7}});
    ServerProfile p = profile();
    QVERIFY(w.connectToServer(p));
    client()->existingFiles << QStringLiteral("/www/old.flv");
    const QString folder = f->document->documentFolder();
    QStringList statuses;
    QList<bool> barShown;
    QList<bool> uploadEnabled;
    // Taken at each progress event, so the lists show what the window looked like during the
    // upload itself.
    connect(client(), &FtpClient::progressChanged, &w, [&] {
        statuses << statusLine(w)->text();
        barShown << fileProgress(w)->isVisible();
        uploadEnabled << uploadButton(w)->isEnabled();
    });
    // The fresh listing and the sums of the last upload come first; the stand-in server keeps
    // no sums, so every file goes again, and the new sums follow the files.
    const QStringList expected{QStringLiteral("list /www"),
                               QStringLiteral("get /www/.datelark-sums"),
                               QStringLiteral("stage party.xml -> /www/party.xml"),
                               QStringLiteral("stage party.html -> /www/party.html"),
                               QStringLiteral("stage party.swf -> /www/party.swf"),
                               QStringLiteral("stat /www/old.flv"),
                               QStringLiteral("stat /www/new.flv"),
                               QStringLiteral("stage new.flv -> /www/new.flv"),
                               QStringLiteral("stage loud.FLV -> /www/loud.FLV"),
                               QStringLiteral("put in place /www/party.xml, /www/party.html, /www/party.swf, "
                                              "/www/new.flv, /www/loud.FLV"),
                               QStringLiteral("list /www"),
                               QStringLiteral("upload .datelark-sums -> /www/.datelark-sums"),
                               QStringLiteral("list /www")};
    // Two rounds must give the same calls, and the required list must stay as it was after each.
    for (int round = 0; round < 2; ++round) {
        const int before = client()->calls.size();
        QTest::mouseClick(uploadButton(w), Qt::LeftButton);
        QCOMPARE(client()->calls.mid(before), expected);
        QCOMPARE(statusLine(w)->text(), QStringLiteral("Done."));
        QVERIFY(!fileProgress(w)->isVisible());
        QVERIFY(uploadButton(w)->isEnabled());
        QCOMPARE(w.requiredFiles(), files);
    }
    // The first status names the first file staged, with its full local path.
    QCOMPARE(statuses.value(0), QStringLiteral("Uploading ") + folder + QStringLiteral("party.xml..."));
    QVERIFY(!barShown.contains(false));
    QVERIFY(!uploadEnabled.contains(true));
    // Left at the last file staged, loud.FLV, which is 7 bytes.
    QCOMPARE(progressLine(w)->text(), QStringLiteral("7 Bytes of 7 Bytes complete"));
    QCOMPARE(colourOf(logView(w), QStringLiteral("UPLOADING: ") + folder + QStringLiteral("party.swf")),
             QColor(0, 128, 0));
    QVERIFY(logTexts(logView(w)).contains(QStringLiteral("SKIPPED: media/old.flv is already on the server")));
    // Once per round.
    QCOMPARE(client()->uploaded.count(QStringLiteral("/www/party.swf")), 2);
}

void TestPublishFtp::failedFilesAreReported()
{
    RemoteServerDialog& w = *m_window;
    makeFiles({{QStringLiteral("a.swf"), 10}, {QStringLiteral("a.html"), 10}, {QStringLiteral("a.xml"), 10}});
    ServerProfile p = profile();
    QVERIFY(w.connectToServer(p));
    // Only a.html fails, yet the count is 3 of 3 and nothing is put in place.
    client()->failingUploads.insert(QStringLiteral("/www/a.html"), QStringLiteral("553 Could not create file."));
    QTest::mouseClick(uploadButton(w), Qt::LeftButton);
    // All or nothing: one failed file keeps every file from going live.
    QCOMPARE(statusLine(w)->text(), QStringLiteral("Done with errors: 3 of 3 files failed."));
    QCOMPARE(colourOf(logView(w), QStringLiteral("FAILED: a.html: 553 Could not create file.")), QColor(255, 0, 0));
    QCOMPARE(colourOf(logView(w), QStringLiteral("The upload did not complete; every file on the server was left as "
                                                 "it was.")),
             QColor(255, 0, 0));
    QCOMPARE(client()->uploaded, QStringList());

    // A failure that ends the connection: the window stays usable, and a retry after
    // reconnecting sends every file.
    client()->dropConnectionOnFailure = true;
    QTest::mouseClick(uploadButton(w), Qt::LeftButton);
    QCOMPARE(statusLine(w)->text(), QStringLiteral("Done with errors: 3 of 3 files failed."));
    QCOMPARE(client()->state(), FtpState::Disconnected);
    client()->failingUploads.clear();
    client()->uploaded.clear();
    QVERIFY(w.connectToServer(p));
    QTest::mouseClick(uploadButton(w), Qt::LeftButton);
    QCOMPARE(statusLine(w)->text(), QStringLiteral("Done."));
    QCOMPARE(client()->uploaded.size(), 4); // the three files and the sums
}

// With no connection, every file counts as failed and the client receives no calls at all.
void TestPublishFtp::uploadWithoutConnection()
{
    RemoteServerDialog& w = *m_window;
    makeFiles({{QStringLiteral("a.swf"), 10}, {QStringLiteral("a.xml"), 10}});
    QTest::mouseClick(uploadButton(w), Qt::LeftButton);
    QCOMPARE(statusLine(w)->text(), QStringLiteral("Done with errors: 2 of 2 files failed."));
    QVERIFY(!fileProgress(w)->isVisible());
    QVERIFY(client()->calls.isEmpty());
}

void TestPublishFtp::closeCancelsAndTheWindowStaysUsable()
{
    RemoteServerDialog& w = *m_window;
    makeFiles({{QStringLiteral("a.swf"), 10}, {QStringLiteral("a.html"), 10}, {QStringLiteral("a.xml"), 10}});
    ServerProfile p = profile();
    QVERIFY(w.connectToServer(p));
    client()->hangUploads = true;
    bool closeEnabled = false;
    // Fired while the click below is still running, so Close is pressed in the middle of the
    // hanging upload.
    QTimer::singleShot(100, &w, [&] {
        closeEnabled = closeButton(w)->isEnabled();
        QTest::mouseClick(closeButton(w), Qt::LeftButton);
    });
    const int before = client()->calls.size();
    QTest::mouseClick(uploadButton(w), Qt::LeftButton); // returns once Close has ended the upload
    QVERIFY(closeEnabled);
    QVERIFY(!w.isVisible());
    QVERIFY(!w.uploading());
    QVERIFY(client()->cancels >= 1);
    // Only the first file is staged, since it hangs; Close then cancels it and disconnects.
    QCOMPARE(client()->calls.mid(before),
             (QStringList{QStringLiteral("list /www"), QStringLiteral("get /www/.datelark-sums"),
                          QStringLiteral("stage a.xml -> /www/a.xml"), QStringLiteral("disconnect")}));
    // QTRY because the cancelled done is queued and arrives after the click returns.
    QTRY_COMPARE(statusLine(w)->text(), QStringLiteral("Disconnected"));

    client()->hangUploads = false;
    w.show();
    QVERIFY(w.connectToServer(p));
    QTest::mouseClick(uploadButton(w), Qt::LeftButton);
    QCOMPARE(statusLine(w)->text(), QStringLiteral("Done."));
    QCOMPARE(client()->uploaded.size(), 4); // the three files and the sums

    // A connection made before a stopped upload has unwound gets none of its files.
    client()->hangUploads = true;
    int reconnected = -1;
    QTimer::singleShot(100, &w, [&] {
        QTest::mouseClick(closeButton(w), Qt::LeftButton);
        client()->hangUploads = false;
        w.show();
        if (w.connectToServer(p))
            reconnected = int(client()->calls.size());
    });
    QTest::mouseClick(uploadButton(w), Qt::LeftButton);
    QVERIFY(reconnected > 0);
    // No stage, put or list follows on the new connection, and it is left connected.
    QCOMPARE(client()->calls.mid(reconnected), QStringList());
    QCOMPARE(statusLine(w)->text(), QStringLiteral("Connected"));

    // The close box disconnects as well.
    w.close();
    QCOMPARE(client()->calls.last(), QStringLiteral("disconnect"));
    // QTRY because the state may change only after queued signals are handled.
    QTRY_COMPARE(client()->state(), FtpState::Disconnected);
}

void TestPublishFtp::reconnectingReplacesTheConnection()
{
    RemoteServerDialog& w = *m_window;
    ServerProfile a = profile(QStringLiteral("A"));
    QVERIFY(w.connectToServer(a));
    ServerProfile b = profile(QStringLiteral("B"));
    b.host = QStringLiteral("ftp.other.org");
    b.userName = QStringLiteral("eve");
    b.password = QStringLiteral("pw2");
    QVERIFY(w.connectToServer(b));
    // Exactly one disconnect between the two connects.
    QCOMPARE(client()->calls, (QStringList{QStringLiteral("connect ftp.example.com"), QStringLiteral("disconnect"),
                                           QStringLiteral("connect ftp.other.org")}));
    QCOMPARE(w.windowTitle(), QStringLiteral("Remote Server - B"));
    const QStringList texts = logTexts(logView(w));
    // The log starts over for the new server, so the old USER line is gone.
    QVERIFY(texts.at(0).startsWith(QStringLiteral("Connecting to ftp.other.org")));
    QVERIFY(!texts.contains(QStringLiteral("USER bob")));
}

void TestPublishFtp::oneFolderOpensAtATime()
{
    RemoteServerDialog& w = *m_window;
    ServerProfile p = profile();
    QVERIFY(w.connectToServer(p));
    FtpEntry a{QStringLiteral("a"), true, false, -1, QDateTime(), QString()};
    FtpEntry b{QStringLiteral("b"), true, false, -1, QDateTime(), QString()};
    Q_EMIT client()->listReceived(QStringLiteral("/www"), {a, b});
    const int before = int(client()->calls.size());
    // Two folders opened before the first listing is back: the second name belongs to the
    // listing on show, which is about to go.
    Q_EMIT remoteView(w)->itemActivated(remoteView(w)->topLevelItem(1), 0);
    Q_EMIT remoteView(w)->itemActivated(remoteView(w)->topLevelItem(2), 0);
    QCOMPARE(client()->calls.mid(before), QStringList{QStringLiteral("list /www/a")});
    QTRY_COMPARE(pathLine(w)->text(), QStringLiteral("Remote Path: /www/a"));
    QCOMPARE(remoteView(w)->topLevelItemCount(), 1); // ".." of the (empty) new folder only
    // Once it is back (its done came with its listing), the next one opens.
    Q_EMIT remoteView(w)->itemActivated(remoteView(w)->topLevelItem(0), 0);
    QCOMPARE(client()->calls.last(), QStringLiteral("list /www"));
    QTRY_COMPARE(pathLine(w)->text(), QStringLiteral("Remote Path: /www"));
}

void TestPublishFtp::longStatusStaysLeftOfTheButtons()
{
    RemoteServerDialog& w = *m_window;
    // At the minimum size there is the least room for the status text.
    w.resize(w.minimumSize());
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // About 110 characters of folder name, enough to exceed 100 in the status.
    const QString folder = QStringLiteral("a-rather-long-folder-name-for-the-calendar-files/") + QString(60, u'x');
    makeFiles({{folder + QStringLiteral("/a.swf"), 10}});
    ServerProfile p = profile();
    QVERIFY(w.connectToServer(p));
    client()->hangUploads = true;
    QString status;
    QRect statusBox;
    int width = 0;
    // processEvents lets the layout take in the new status before it is measured; reject then ends
    // the hanging upload.
    QTimer::singleShot(100, &w, [&] {
        QCoreApplication::processEvents();
        status = statusLine(w)->text();
        statusBox = statusLine(w)->geometry();
        width = w.width();
        w.reject();
    });
    QTest::mouseClick(uploadButton(w), Qt::LeftButton);
    QVERIFY2(status.startsWith(QStringLiteral("Uploading ")), qPrintable(status));
    QVERIFY(status.size() > 100);
    // A long status must not widen the window.
    QCOMPARE(width, w.minimumWidth()); // the window keeps the width the user gave it
    // The full text is offered as a tooltip.
    QCOMPARE(statusLine(w)->toolTip().isEmpty(), false);
    QVERIFY2(statusBox.right() < uploadButton(w)->geometry().left(),
             qPrintable(QStringLiteral("%1 / %2").arg(statusBox.right()).arg(uploadButton(w)->geometry().left())));
    QVERIFY(pathLine(w)->geometry().right() < uploadButton(w)->geometry().left());
}

void TestPublishFtp::logOpensAtItsLeftEdge()
{
    RemoteServerDialog& w = *m_window;
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    ServerProfile p = profile();
    QVERIFY(w.connectToServer(p));
    // 405 characters, far wider than the log, so it can scroll sideways.
    Q_EMIT client()->commandSent(QStringLiteral("STOR ") + QString(400, u'n'));
    // Index 1 is the tab holding the log view, shown only after the line has been logged.
    tabs(w)->setCurrentIndex(1);
    QCoreApplication::processEvents();
    QScrollBar* sideways = logView(w)->horizontalScrollBar();
    QVERIFY(sideways->maximum() > 0); // the line is wider than the log
    QCOMPARE(sideways->value(), 0);
    // New lines while the log is on show keep it at its left edge too.
    Q_EMIT client()->commandSent(QStringLiteral("STOR ") + QString(500, u'm'));
    QCoreApplication::processEvents();
    QCOMPARE(sideways->value(), 0);
}

void TestPublishFtp::certificateQuestion()
{
    RemoteServerDialog& w = *m_window;
    FtpCertificateInfo c;
    c.host = QStringLiteral("ftp.example.com");
    c.port = 21;
    c.subject = QStringLiteral("CN=ftp.example.com");
    c.issuer = QStringLiteral("CN=Home Made CA");
    c.notBefore = QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC);
    c.notAfter = QDateTime(QDate(2027, 1, 1), QTime(0, 0), Qt::UTC);
    c.sha256Fingerprint = QStringLiteral("AB:CD:EF:01");
    c.problem = QStringLiteral("self-signed certificate");
    client()->certificate = c;
    ServerProfile p = profile();
    // Profile protocol set to FTP over SSL; the settings sent must keep it.
    p.protocol = FtpProtocol::FtpSsl;
    // Unanswered or No: refused.
    QVERIFY(!w.connectToServer(p));
    // With no answer queued, the dialog answered false and the connect was refused.
    QCOMPARE(client()->certificateAnswers, QList<bool>{false});
    QCOMPARE(Dialogs::shownMessages().size(), 1);
    const QString question = Dialogs::shownMessages().at(0);
    // The question shows each certificate field and the host with its port.
    for (const QString& part : {c.subject, c.issuer, c.sha256Fingerprint, c.problem, QStringLiteral("Valid: "),
                                QStringLiteral("ftp.example.com:21")})
        QVERIFY2(question.contains(part), qPrintable(question));
    QCOMPARE(statusLine(w)->text(), QStringLiteral("Error Connecting"));
    QVERIFY(logTexts(logView(w)).contains(FtpClient::errorText(FtpCertificateRejected)));
    // Yes: trusted, connected.
    Dialogs::setNextAnswer(QMessageBox::Yes);
    QVERIFY(w.connectToServer(p));
    // The new answer is appended, and the client reads only the last one.
    QCOMPARE(client()->certificateAnswers, (QList<bool>{false, true}));
    QCOMPARE(client()->lastSettings.protocol, FtpProtocol::FtpSsl);
}

void TestPublishFtp::hostKeyQuestions()
{
    RemoteServerDialog& w = *m_window;
    FtpHostKeyInfo k;
    k.host = QStringLiteral("sftp.example.com");
    k.port = 2222;
    k.keyType = QStringLiteral("ssh-ed25519");
    k.sha256Fingerprint = QStringLiteral("SHA256:abcdEFGH1234");
    k.knownHostsFile = QStringLiteral("/home/u/.config/Quillmoor Software/known_hosts");
    client()->unknownKey = k;
    ServerProfile p = profile();
    p.protocol = FtpProtocol::Sftp;
    p.port = 2222;
    // Answered No explicitly; the question must show key type, fingerprint and host:port.
    Dialogs::setNextAnswer(QMessageBox::No);
    QVERIFY(!w.connectToServer(p));
    QCOMPARE(client()->hostKeyAnswers, QList<bool>{false});
    for (const QString& part : {k.keyType, k.sha256Fingerprint, QStringLiteral("sftp.example.com:2222")})
        QVERIFY(Dialogs::shownMessages().value(0).contains(part));
    Dialogs::setNextAnswer(QMessageBox::Yes);
    QVERIFY(w.connectToServer(p));
    QCOMPARE(client()->hostKeyAnswers, (QList<bool>{false, true}));

    // A changed key is refused with a warning; nothing is asked.
    client()->unknownKey.reset();
    client()->changedKey = k;
    Dialogs::clearRecords();
    QVERIFY(!w.connectToServer(p));
    // A changed key asks nothing, so the answer count stays at 2, and one warning naming the
    // fingerprint and the known hosts file is shown.
    QCOMPARE(client()->hostKeyAnswers.size(), 2);
    QCOMPARE(Dialogs::shownMessages().size(), 1);
    QVERIFY(Dialogs::shownMessages().at(0).contains(QStringLiteral("has changed")));
    QVERIFY(Dialogs::shownMessages().at(0).contains(k.sha256Fingerprint));
    QVERIFY(Dialogs::shownMessages().at(0).contains(k.knownHostsFile));
    QCOMPARE(statusLine(w)->text(), QStringLiteral("Error Connecting"));
}

// QTEST_MAIN supplies main with a QApplication; the .moc include is needed because the test class
// is declared in this .cpp file.
QTEST_MAIN(TestPublishFtp)
#include "tst_remoteserverdialog.moc"
