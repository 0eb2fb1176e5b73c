/*
 * Checks how a calendar document turns into the files a site owner uploads: the embed code in its
 * script and object forms, the page wrapped around it, the preview page, and the set of files
 * saved next to the calendar file. Each test starts from a fresh document, changes settings, and
 * then builds code or saves into a temporary folder. The test host answers the save dialog through
 * saveAnswer and records dialogs, messages and preview calls, so the tests read those counters
 * after the document acts. initTestCase must run first, because the preview and the copied player
 * come from the prepared application folders.
 */
#include "document/calendardocument.h"
#include "util/paths.h"

#include "testhost.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace datelark;

namespace {

// The object form must carry these two addresses exactly as they stand: the first as the codebase
// attribute and the second as the pluginspage attribute.
const QString Cab = "http://download.macromedia.com/pub/shockwave/cabs/flash/swflash.cab#version=8,0,0,0";
const QString Plug = "http://www.macromedia.com/go/getflashplayer";

// The page around the embed code: standards mode, laid out at a phone's own width.
QString page(const QString& code, const QString& title = "My Calendar", const QString& language = "en")
{
    // Builds the page the document is expected to write around the code. Every line ends in CR LF,
    // and five blank lines sit on each side of the code, so a comparison fails on any difference
    // in whitespace. The defaults match a fresh document, whose title is My Calendar and whose
    // language is en.
    return "<!DOCTYPE html>\r\n<html lang=\"" + language +
           "\">\r\n<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\" />\r\n"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\" />\r\n<title>" +
           title +
           "</title></head>\r\n"
           "<body bgcolor=\"#ffffff\"><p align=\"center\"><br>\r\n\r\n\r\n\r\n\r\n"
           "<!-- Here is the HTML that you need to copy and paste into your page -->\r\n" +
           code + "\r\n\r\n\r\n\r\n\r\n</p></body></html>";
}

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // An unreadable file gives a marker that no expected content equals, so a missing file cannot
    // pass as an empty one.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class TestFiles : public DocumentTest {
    Q_OBJECT

private:
    // Temporary root for the application folders. It lives as long as the test object, so the
    // prepared player and script stay on disk for every test.
    QTemporaryDir m_app;

private Q_SLOTS:
    void initTestCase();
    void scriptForm();
    void objectForm_data();
    void objectForm();
    void previewForm();
    void namesAreEscapedInThePage_data();
    void namesAreEscapedInThePage();
    void pageTitleAndLanguage_data();
    void pageTitleAndLanguage();
    void idsDifferBetweenBuilds();
    void saveWritesTheFileSet();
    void saveKeepsAPageThatDiffersOnlyInItsId();
    void copiesNeverReplaceButThePlayerDoes();
    void removedImageIsNeitherCopiedNorListed();
    void missingMediaIsReportedNotListed();
    void saveAsNameRules_data();
    void saveAsNameRules();
    void saveKeepsTheChosenFolder_data();
    void saveKeepsTheChosenFolder();
    void cancelledSaveChangesNothing();
    void failedWriteStopsAndKeepsModified();
    void htmlCodeOfAnUnsavedDocument();
    void previewSetAndWindowSize();
    void utf8ForEveryCharacter();
    void documentNameAndFolderRules_data();
    void documentNameAndFolderRules();
};

void TestFiles::initTestCase()
{
    // Every test that saves or previews reads the player and script from these folders, so they
    // must exist before any other slot runs.
    m_folders = preparedAppFolders(m_app.path());
}

void TestFiles::scriptForm()
{
    auto doc = fresh();
    QString html = doc->buildEmbedCode("party.swf");
    const QString id = doc->playerId();
    // The id is QM followed by zero or a number of up to seven digits with no leading zero, so it
    // ranges from QM0 to QM9999999.
    QVERIFY(QRegularExpression("^QM(0|[1-9][0-9]{0,6})$").match(id).hasMatch());
    // The script form of a fresh document uses the 200 by 220 size of preset 0. The same id
    // appears both as the div id and in so.write, so the script can find the element it fills.
    const QString code =
        "<script type=\"text/javascript\" src=\"swfobject.js\"></script><div id=\"" + id +
        "\">You did not upload swfobject.js or you do not have flash installed</div>"
        "<script type=\"text/javascript\">var so = new SWFObject(\"party.swf\", \"party.xml\", \"200\", \"220\", "
        "\"7,0,0,0\", \"#ffffff\");"
        "so.addParam(\"classid\", \"clsid:d27cdb6e-ae6d-11cf-96b8-444553540000\");so.addParam(\"quality\", "
        "\"high\");so.addParam(\"salign\", \"lt\");"
        "so.addParam(\"FlashVars\", \"ww=200&hh=220\");so.write(\"" +
        id + "\");</script> ";
    QCOMPARE(doc->embedCode(), code);
    QCOMPARE(html, page(code));
    // A transparent setting adds a wmode parameter right after salign. The fill colour never
    // reaches the script form, whose background stays #ffffff.
    doc->settings().transparent = true;
    doc->setFillColour(0xFF0000);
    doc->buildEmbedCode("party.swf");
    QVERIFY(doc->embedCode().contains(
        "so.addParam(\"salign\", \"lt\");so.addParam(\"wmode\", \"transparent\");so.addParam(\"FlashVars\""));
    QVERIFY(doc->embedCode().contains("\"#ffffff\""));
    QVERIFY(!doc->embedCode().contains("FF0000"));
}

void TestFiles::objectForm_data()
{
    QTest::addColumn<bool>("transparent");
    QTest::newRow("opaque") << false;
    QTest::newRow("transparent") << true;
}

void TestFiles::objectForm()
{
    QFETCH(bool, transparent);
    auto doc = fresh();
    doc->settings().embedWithScript = false;
    doc->settings().transparent = transparent;
    // Preset 1 gives 400 by 440. Those numbers appear in the width and height attributes and again
    // in FlashVars as ww=400&hh=440.
    doc->setSizePreset(1);
    doc->setFillColour(0xFF0000);
    const QString html = doc->buildEmbedCode("party.swf");
    const QString id = doc->playerId();
    QStringList lines{
        "<object classid=\"clsid:d27cdb6e-ae6d-11cf-96b8-444553540000\"",
        " codebase=\"" + Cab + "\"",
        " width=\"400\" height=\"440\" id=\"" + id + "\" align=\"middle\">",
        "<param name=\"movie\" value=\"party.swf\"/>",
        "<param name=\"quality\" value=\"high\" />",
    };
    // Only when transparent is set does the object form gain a PARAM line before FlashVars and a
    // wmode attribute on the embed tag. When it is off, the embed tag has a single blank before
    // FlashVars.
    if (transparent)
        lines << "<PARAM NAME=wmode VALUE=transparent>";
    // The fill colour 0xFF0000 is written as six hex digits with no hash sign, both in the bgcolor
    // param and on the embed tag.
    lines << "<param name=\"FlashVars\" VALUE=\"ww=400&hh=440\"/>"
          << "<param name=\"salign\" value=\"lt\" />"
          << "<param name=\"bgcolor\" value=\"FF0000\" />"
          << "<embed src=\"party.swf\" quality=\"high\" bgcolor=\"FF0000\" width=\"400\" height=\"440\""
          << QString(transparent ? " wmode=transparent " : "") + " FlashVars=\"ww=400&hh=440\" name=\"" + id +
                 "\"  salign=\"lt\" align=\"middle\" type=\"application/x-shockwave-flash\""
          << " pluginspage=\"" + Plug + "\" /></object>";
    QCOMPARE(doc->embedCode(), lines.join("\r\n"));
    QCOMPARE(html, page(lines.join("\r\n")));
}

void TestFiles::namesAreEscapedInThePage_data()
{
    QTest::addColumn<QString>("movie");
    QTest::addColumn<QString>("script"); // the first two arguments of SWFObject
    QTest::addColumn<QString>("attribute");
    // Each row holds a movie name, the first two SWFObject arguments it should produce, and its
    // form inside an HTML attribute. The xml name is the movie name with .swf replaced by .xml.
    QTest::newRow("ordinary name") << "Ann's party.swf"
                                   << R"("Ann's party.swf", "Ann's party.xml")"
                                   << "Ann's party.swf";
    // Inside the script, a quote, a line feed and a carriage return become backslash escapes. In
    // an attribute they become &quot;, &#10; and &#13;.
    QTest::newRow("quote") << "a\"b.swf"
                           << R"("a\"b.swf", "a\"b.xml")"
                           << "a&quot;b.swf";
    QTest::newRow("line feed") << "a\nb.swf"
                               << R"("a\nb.swf", "a\nb.xml")"
                               << "a&#10;b.swf";
    QTest::newRow("carriage return") << "a\rb.swf"
                                     << R"("a\rb.swf", "a\rb.xml")"
                                     << "a&#13;b.swf";
    // A backslash is doubled in the script but left as it is in an attribute, where it has no
    // special meaning.
    QTest::newRow("backslash") << "a\\b.swf"
                               << R"("a\\b.swf", "a\\b.xml")"
                               << "a\\b.swf";
    // In the script, < is written as \x3C so the name cannot close the script element. In an
    // attribute, both angle brackets become entities.
    QTest::newRow("tag") << "<x>.swf"
                         << R"("\x3Cx>.swf", "\x3Cx>.xml")"
                         << "&lt;x&gt;.swf";
    QTest::newRow("ampersand") << "Tom&Jerry.swf"
                               << R"("Tom&Jerry.swf", "Tom&Jerry.xml")"
                               << "Tom&amp;Jerry.swf";
    // U+2028 ends a line in older JavaScript, so the script escapes it. An attribute keeps the
    // character itself.
    QTest::newRow("line separator") << "a\u2028b.swf"
                                    << R"("a\u2028b.swf", "a\u2028b.xml")"
                                    << "a\u2028b.swf";
}

// A name the file system allows must not end a string of the page's script or an attribute.
void TestFiles::namesAreEscapedInThePage()
{
    QFETCH(QString, movie);
    QFETCH(QString, script);
    QFETCH(QString, attribute);
    auto doc = fresh();
    doc->buildEmbedCode(movie);
    QVERIFY2(doc->embedCode().contains("var so = new SWFObject(" + script + ", \"200\", \"220\""),
             qPrintable(doc->embedCode()));
    // The object form and the preview form must escape names the same way, so both are checked
    // with the same attribute string.
    doc->settings().embedWithScript = false;
    doc->buildEmbedCode(movie);
    QVERIFY2(doc->embedCode().contains("<param name=\"movie\" value=\"" + attribute + "\"/>") &&
                 doc->embedCode().contains("<embed src=\"" + attribute + "\" quality"),
             qPrintable(doc->embedCode()));
    const QString preview = doc->buildPreviewEmbedCode(movie);
    QVERIFY(preview.contains("<param name=\"movie\" value=\"" + attribute + "\"/>") &&
            preview.contains("<embed src=\"" + attribute + "\" quality"));
}

void TestFiles::previewForm()
{
    auto doc = fresh();
    doc->settings().transparent = true;
    // The preview is always in object form, even while the document uses the script form. It has a
    // fixed id rather than a random one, and the default white fill written as FFFFFF.
    const QString html = doc->buildPreviewEmbedCode("temp.swf");
    const QStringList lines{
        "<object classid=\"clsid:d27cdb6e-ae6d-11cf-96b8-444553540000\"",
        " codebase=\"" + Cab + "\"",
        " width=\"200\" height=\"220\" id=\"Quillmoor\" align=\"middle\">",
        "<param name=\"movie\" value=\"temp.swf\"/>",
        "<param name=\"quality\" value=\"high\" />",
        "<param name=\"FlashVars\" VALUE=\"ww=200&hh=220\"/>",
        "<param name=\"salign\" value=\"lt\" />",
        "<PARAM NAME=wmode VALUE=transparent>",
        "<param name=\"bgcolor\" value=\"FFFFFF\" />",
        "<embed src=\"temp.swf\" quality=\"high\" bgcolor=\"FFFFFF\" width=\"200\" height=\"220\"",
        " wmode=transparent  FlashVars=\"ww=200&hh=220\" name=\"Quillmoor\" salign=\"lt\" align=\"middle\" "
        "type=\"application/x-shockwave-flash\"",
        " pluginspage=\"" + Plug + "\" /></object>",
    };
    QCOMPARE(html, page(lines.join("\r\n")));
    QVERIFY(!html.contains("swfobject.js"));
    QCOMPARE(doc->embedCode(), QString()); // a preview build keeps the stored code
}

void TestFiles::pageTitleAndLanguage_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("months");
    QTest::addColumn<QString>("shownTitle");
    QTest::addColumn<QString>("language");
    // The month names of a fresh document serve as the English baseline.
    const QString english = CalendarSettings().monthNames;
    QTest::newRow("new calendar") << "My Calendar" << english << "My Calendar"
                                  << "en";
    // The page title escapes the apostrophe as &apos; as well as the usual quote, angle brackets
    // and ampersand.
    QTest::newRow("markup in the title") << "Ann's <b>\"Club\"</b> & Co" << english
                                         << "Ann&apos;s &lt;b&gt;&quot;Club&quot;&lt;/b&gt; &amp; Co"
                                         << "en";
    // A title that is only blanks is replaced by the text Event calendar.
    QTest::newRow("no title") << "  " << english << "Event calendar"
                              << "en";
    QTest::newRow("German months")
        << "Vereinskalender"
        << "Januar,Februar,M\u00e4rz,April,Mai,Juni,Juli,August,September,Oktober,November,Dezember"
        << "Vereinskalender"
        << "de";
    // The French names are in capitals with a blank after each comma, and they are still
    // recognised. Twelve names that match no known language give en.
    QTest::newRow("French months in capitals")
        << "Club"
        << "JANVIER, F\u00c9VRIER, MARS, AVRIL, MAI, JUIN, JUILLET, AO\u00dbT, SEPTEMBRE, OCTOBRE, NOVEMBRE, "
           "D\u00c9CEMBRE"
        << "Club"
        << "fr";
    QTest::newRow("names of no language") << "Club"
                                          << "a,b,c,d,e,f,g,h,i,j,k,l"
                                          << "Club"
                                          << "en";
}

void TestFiles::pageTitleAndLanguage()
{
    QFETCH(QString, title);
    QFETCH(QString, months);
    QFETCH(QString, shownTitle);
    QFETCH(QString, language);
    auto doc = fresh();
    doc->settings().title = title;
    doc->settings().monthNames = months;
    // The code inside is what the stored code is, whatever the page around it.
    const QString html = doc->buildEmbedCode("party.swf");
    // Only the page around the code depends on the title and the month names. The code inside is
    // exactly the stored embed code.
    QCOMPARE(html, page(doc->embedCode(), shownTitle, language));
    QVERIFY(
        doc->buildPreviewEmbedCode("temp.swf").startsWith(page(QString(), shownTitle, language).section("<!--", 0, 0)));
}

void TestFiles::idsDifferBetweenBuilds()
{
    auto doc = fresh();
    QSet<QString> ids;
    QString normalised;
    // Each build draws a new id. Once the id is replaced by a placeholder, the code of every build
    // must equal the one before it. With five builds, at least two ids must differ.
    for (int i = 0; i < 5; ++i) {
        doc->buildEmbedCode("a.swf");
        ids << doc->playerId();
        const QString code = QString(doc->embedCode()).replace(doc->playerId(), "ID");
        if (i > 0)
            QCOMPARE(code, normalised);
        normalised = code;
    }
    QVERIFY(ids.size() > 1);
}

// An upload sends only what changed: the page must not change with every save.
void TestFiles::saveKeepsAPageThatDiffersOnlyInItsId()
{
    QTemporaryDir project;
    auto doc = fresh();
    doc->setDocumentFolder(withTrailingSlash(project.path()));
    doc->setDocumentName("party.xml");
    doc->saveFiles();
    const QByteArray first = readAll(project.filePath("party.html"));
    // Each further save builds a new id. The page bytes must still stay as the first save wrote
    // them, because the only change would be the id.
    for (int i = 0; i < 3; ++i) {
        doc->saveFiles();
        QCOMPARE(readAll(project.filePath("party.html")), first);
    }
    // Any other change of the page is saved, with the new id.
    doc->setSizePreset(2);
    // The size change alters the page beyond the id, so this save writes the page again, and the
    // file then holds the current id.
    doc->saveFiles();
    const QByteArray changed = readAll(project.filePath("party.html"));
    QVERIFY(changed != first);
    QVERIFY(changed.contains(doc->playerId().toUtf8()));
}

void TestFiles::saveWritesTheFileSet()
{
    QTemporaryDir project;
    auto doc = fresh();
    // The host's save dialog returns this path, so saveAs writes into the temporary project
    // without asking.
    m_host.saveAnswer = project.filePath("party.xml");
    QVERIFY(doc->saveAs());
    // The first save offers the name mycalendar.xml with no folder, and shows the list of required
    // files once.
    QCOMPARE(m_host.dialogName, "mycalendar.xml");
    QCOMPARE(m_host.dialogFolder, QString());
    QCOMPARE(m_host.requiredFilesShown, 1);
    QVERIFY(!doc->modified());
    QDir dir(project.path());
    QCOMPARE(dir.entryList(QDir::Files, QDir::Name),
             (QStringList{"party.html", "party.swf", "party.xml", "swfobject.js"}));
    QCOMPARE(readAll(project.filePath("party.xml")), doc->toXml().toUtf8());
    // The player copied from the application folders holds the bytes FWS-player, which is how the
    // test recognises it.
    QCOMPARE(readAll(project.filePath("party.swf")), QByteArray("FWS-player"));
    QVERIFY(readAll(project.filePath("party.html")).contains("new SWFObject(\"party.swf\", \"party.xml\""));
    // The required list starts with the player, the page, the calendar file and the script.
    QCOMPARE(doc->listRequiredFiles(), (QStringList{"party.swf", "party.html", "party.xml", "swfobject.js"}));
    // The next save starts in the project's folder with its name.
    doc->saveAs();
    QCOMPARE(m_host.dialogName, "party.xml");
    QCOMPARE(m_host.dialogFolder, withTrailingSlash(project.path()));
}

void TestFiles::copiesNeverReplaceButThePlayerDoes()
{
    QTemporaryDir project;
    QTemporaryDir elsewhere;
    // The project already holds an older sky.jpg and player. The sound exists only in the other
    // folder.
    touch(elsewhere.filePath("sky.jpg"), "new sky");
    touch(elsewhere.filePath("ding.mp3"), "new ding");
    touch(project.filePath("sky.jpg"), "old sky");
    touch(project.filePath("party.swf"), "old player");
    auto doc = fresh();
    doc->setBackgroundImage(elsewhere.filePath("sky.jpg"));
    doc->setMouseOverSound(elsewhere.filePath("ding.mp3"));
    doc->setDocumentFolder(project.path());
    doc->setDocumentName("party.xml");
    doc->saveFiles();
    // An image already in the project is kept, the sound that was not there is copied, and the
    // player is always overwritten with the bundled one.
    QCOMPARE(readAll(project.filePath("sky.jpg")), QByteArray("old sky"));
    QCOMPARE(readAll(project.filePath("ding.mp3")), QByteArray("new ding"));
    QCOMPARE(readAll(project.filePath("party.swf")), QByteArray("FWS-player"));
    // After the four fixed files come the media files, the sound before the image.
    QCOMPARE(doc->listRequiredFiles(),
             (QStringList{"party.swf", "party.html", "party.xml", "swfobject.js", "ding.mp3", "sky.jpg"}));
    // The calendar file stores media by file name only, with no folder, so the project can move as
    // a whole.
    QVERIFY(readAll(project.filePath("party.xml"))
                .contains("   bkimage=\"sky.jpg\"\r\n   mouseoversound=\"ding.mp3\"\r\n"));
}

void TestFiles::removedImageIsNeitherCopiedNorListed()
{
    QTemporaryDir project;
    QTemporaryDir elsewhere;
    touch(elsewhere.filePath("sky.jpg"), "sky");
    auto doc = fresh();
    doc->setBackgroundImage(elsewhere.filePath("sky.jpg"));
    // Clearing the image empties the stored file name, so nothing is copied and the calendar file
    // writes an empty bkimage.
    doc->setBackgroundImage(QString());
    QCOMPARE(doc->backgroundImageFile(), QString());
    // Without the script form, swfobject.js is neither written nor listed.
    doc->settings().embedWithScript = false;
    doc->setDocumentFolder(project.path());
    // A name with no extension is used as it stands for all three files.
    doc->setDocumentName("plain");
    doc->saveFiles();
    QCOMPARE(QDir(project.path()).entryList(QDir::Files, QDir::Name),
             (QStringList{"plain.html", "plain.swf", "plain.xml"}));
    QCOMPARE(doc->listRequiredFiles(), (QStringList{"plain.swf", "plain.html", "plain.xml"}));
    QVERIFY(readAll(project.filePath("plain.xml")).contains("   bkimage=\"\"\r\n"));
}

void TestFiles::missingMediaIsReportedNotListed()
{
    QTemporaryDir project;
    touch(project.filePath("ding.mp3"), "ding");
    auto doc = fresh();
    doc->setDocumentFolder(project.path());
    doc->setDocumentName("party");
    doc->setBackgroundImage("sky.jpg"); // named in the calendar file, but not there
    doc->setMouseOverSound("ding.mp3");
    doc->saveFiles();
    // A media file is listed only if it exists in the project folder, so a missing image is left
    // out of the list and reported in the message instead.
    QCOMPARE(doc->listRequiredFiles(),
             (QStringList{"party.swf", "party.html", "party.xml", "swfobject.js", "ding.mp3"}));
    QVERIFY2(doc->missingFilesMessage().contains("background image \"sky.jpg\""),
             qPrintable(doc->missingFilesMessage()));
    QVERIFY(!doc->missingFilesMessage().contains("ding.mp3"));
    // Listed again once it is there.
    touch(project.filePath("sky.jpg"), "sky");
    QVERIFY(doc->listRequiredFiles().contains("sky.jpg"));
    QCOMPARE(doc->missingFilesMessage(), QString());
}

void TestFiles::saveAsNameRules_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("name");
    // Only the last extension is dropped, whatever it is. For example, club.fall.xml gives
    // club.fall and site.htm gives site.
    QTest::newRow("several full stops") << "club.fall.xml"
                                        << "club.fall";
    QTest::newRow("another extension") << "site.htm"
                                       << "site";
    QTest::newRow("no extension") << "notes"
                                  << "notes";
}

void TestFiles::saveAsNameRules()
{
    QFETCH(QString, chosen);
    QFETCH(QString, name);
    QTemporaryDir project;
    auto doc = fresh();
    m_host.saveAnswer = project.filePath(chosen);
    QVERIFY(doc->saveAs());
    QCOMPARE(doc->documentName(), name);
    for (const char* ext : {".xml", ".html", ".swf"})
        QVERIFY(QFile::exists(project.filePath(name + ext)));
}

void TestFiles::saveKeepsTheChosenFolder_data()
{
    QTest::addColumn<QString>("folder");
    // These names are legal outside Windows. Each row pairs a name with what it would become if
    // the characters that Windows forbids, and a trailing blank, were removed.
    QTest::addColumn<QString>("cleaned"); // where a Windows-style cleaning would have written
#ifndef Q_OS_WIN
    QTest::newRow("question mark") << "q?d"
                                   << "qd";
    QTest::newRow("star, quote, bar, brackets") << "a*b\"c|d<e>f"
                                                << "abcdef";
#endif
    // A trailing blank is a legal folder name on every platform this test runs on, so this row is
    // not limited to one platform.
    QTest::newRow("trailing blank") << "club "
                                    << "club";
}

void TestFiles::saveKeepsTheChosenFolder()
{
    QFETCH(QString, folder);
    QFETCH(QString, cleaned);
    QTemporaryDir root;
    // The cleaned folder exists beforehand with a file of its own, so writing there by mistake
    // would show up as a changed file.
    QVERIFY(QDir(root.path()).mkdir(folder));
    QVERIFY(QDir(root.path()).mkdir(cleaned));
    touch(root.filePath(cleaned + "/party.xml"), "someone else's");
    const QString chosen = root.filePath(folder);
    auto doc = fresh();
    m_host.saveAnswer = chosen + "/party.xml";
    QVERIFY(doc->saveAs());
    QCOMPARE(doc->documentFolder(), chosen + "/");
    QCOMPARE(QDir(chosen).entryList(QDir::Files, QDir::Name),
             (QStringList{"party.html", "party.swf", "party.xml", "swfobject.js"}));
    QCOMPARE(readAll(root.filePath(cleaned + "/party.xml")), QByteArray("someone else's"));
    // Saving again goes to the same place.
    doc->setModified(true);
    doc->saveFiles();
    QCOMPARE(readAll(chosen + "/party.xml"), doc->toXml().toUtf8());
}

void TestFiles::cancelledSaveChangesNothing()
{
    auto doc = fresh();
    doc->setModified(true);
    // An empty dialog answer counts as a cancel. saveAs then returns false, keeps the name and the
    // modified flag, and shows no file list.
    m_host.saveAnswer.clear();
    QVERIFY(!doc->saveAs());
    QVERIFY(doc->modified());
    QCOMPARE(doc->documentName(), QString());
    QCOMPARE(m_host.requiredFilesShown, 0);
}

void TestFiles::failedWriteStopsAndKeepsModified()
{
    QTemporaryDir project;
    auto doc = fresh();
    doc->setModified(true);
    // The project folder has gone away between two saves.
    doc->setDocumentFolder(project.filePath("gone"));
    doc->setDocumentName("party");
    QVERIFY_THROWS_EXCEPTION(DatelarkError, doc->saveFiles());
    QVERIFY(doc->modified());
    // A file that cannot be replaced: the old one stays whole and no temporary is left.
    doc->setDocumentFolder(project.path());
    // A folder stands where the page should be written. The calendar file is written first, then
    // the page fails, and the player is never reached.
    touch(project.filePath("party.xml"), "old calendar");
    QDir().mkdir(project.filePath("party.html")); // a folder where the page should go
    QVERIFY_THROWS_EXCEPTION(DatelarkError, doc->saveFiles());
    QVERIFY(doc->modified());
    // Hidden files are listed as well, so a temporary file left by the failed write would appear
    // here.
    QCOMPARE(QDir(project.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), (QStringList{"party.xml"}));
    QVERIFY(readAll(project.filePath("party.xml")).startsWith("<?xml")); // written before the page failed
}

void TestFiles::htmlCodeOfAnUnsavedDocument()
{
    auto doc = fresh();
    // Without a saved project, asking for the HTML opens the save dialog once. When that dialog
    // gives no answer, the result is empty and a message is shown.
    QCOMPARE(doc->htmlCode(), QString());
    QCOMPARE(m_host.saveDialogs, 1);
    QCOMPARE(m_host.messages, QStringList{"You must save your flash to see the HTML!"});
    QTemporaryDir project;
    m_host.saveAnswer = project.filePath("party.xml");
    // Once the dialog gives a path, the document saves and returns only the embed code, without
    // the page around it.
    const QString code = doc->htmlCode();
    QVERIFY(code.startsWith("<script type=\"text/javascript\" src=\"swfobject.js\">"));
    QVERIFY(!code.contains("<html>"));
}

void TestFiles::previewSetAndWindowSize()
{
    auto doc = fresh();
    doc->setSizePreset(1);
    m_host.livePreview = true;
    // A live preview writes all four preview files into the temp folder and sends the host to the
    // preview page.
    doc->refreshPreview();
    QCOMPARE(m_host.navigated, QStringList{m_folders.temp + "temp.html"});
    QCOMPARE(QDir(m_folders.temp).entryList(QDir::Files, QDir::Name),
             (QStringList{"swfobject.js", "temp.html", "temp.swf", "temp.xml"}));
    QVERIFY(readAll(m_folders.temp + "temp.html").contains("id=\"Quillmoor\""));
    doc->showPreviewWindow();
    QCOMPARE(m_host.previewPage, m_folders.temp + "temp.html");
    // The preview window is the calendar size plus 20 in each direction. For preset 1, 400 by 440
    // becomes 420 by 460.
    QCOMPARE(m_host.previewW, 420);
    QCOMPARE(m_host.previewH, 460);
    QVERIFY(doc->modified()); // from the size change; the preview leaves the flag alone
}

void TestFiles::utf8ForEveryCharacter()
{
    QTemporaryDir dir;
    const QString text = "A é € 𝄞 🎉";
    // Characters outside the Basic Multilingual Plane are written as four-byte UTF-8 sequences,
    // and the file has no byte-order mark. An empty path throws rather than writing anywhere.
    CalendarDocument::writeUtf8File(dir.filePath("u.txt"), text);
    const QByteArray bytes = readAll(dir.filePath("u.txt"));
    QCOMPARE(bytes, text.toUtf8());
    QVERIFY(bytes.contains("\xF0\x9F\x8E\x89")); // the party popper as four bytes, not a replacement
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY_THROWS_EXCEPTION(DatelarkError, CalendarDocument::writeUtf8File(QString(), text));
    // Large texts are written in parts; a pair of surrogates across a part's end stays whole.
    for (qsizetype before : {262143, 262144, 262145}) {
        const QString large = QString(before, u'a') + "🎉" + QString(600000, u'z');
        CalendarDocument::writeUtf8File(dir.filePath("large.txt"), large);
        QCOMPARE(readAll(dir.filePath("large.txt")), large.toUtf8());
    }
}

void TestFiles::documentNameAndFolderRules_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("documentName");
    // Blanks around the name are trimmed, the : and ? characters are removed, and the last
    // extension is dropped. For example, "  my:cal?.xml " gives mycal.
    QTest::newRow("cleaned and trimmed") << "  my:cal?.xml "
                                         << "mycal";
    QTest::newRow("last extension only") << "a.b.c"
                                         << "a.b";
}

void TestFiles::documentNameAndFolderRules()
{
    QFETCH(QString, name);
    QFETCH(QString, documentName);
    auto doc = fresh();
    doc->setDocumentName(name);
    QCOMPARE(doc->documentName(), documentName);
#ifdef Q_OS_WIN
    // On Windows the bar is removed from the folder. Elsewhere the folder is kept as given, with a
    // slash appended.
    const QString kept = "/tmp/ab/";
#else
    const QString kept = "/tmp/a|b/";
#endif
    doc->setDocumentFolder("/tmp/a|b");
    QCOMPARE(doc->documentFolder(), kept);
    // A 300-character folder is refused, and the previous folder stays.
    doc->setDocumentFolder("/" + QString(300, 'x'));
    QCOMPARE(doc->documentFolder(), kept);
    // A trailing blank in the folder is kept, and only the slash is added.
    doc->setDocumentFolder("/tmp/club ");
    QCOMPARE(doc->documentFolder(), "/tmp/club /");
}

QTEST_GUILESS_MAIN(TestFiles)
#include "tst_calendarfiles.moc"
