// The preview browsers: the player script is injected into every page they load, it can read
// the calendar file beside a page opened from disk, and the shipped player draws the calendar.
#include "ui/events/eventdialog.h"

#include "mainfixture.h"
#include "realboxes.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QImage>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QWebEnginePage>

using namespace maintest;

namespace {

// Runs a script in the page and waits for its result (invalid after 5 s).
QVariant evaluate(QWebEngineView* view, const QString& script)
{
    QVariant result;
    bool done = false;
    QEventLoop loop;
    view->page()->runJavaScript(script, [&](const QVariant& r) {
        result = r;
        done = true;
        loop.quit();
    });
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    if (!done)
        loop.exec();
    return result;
}

// Waits until the script yields true in the page.
bool waitFor(QWebEngineView* view, const QString& condition, int ms = 15000)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (evaluate(view, condition).toBool())
            return true;
        QTest::qWait(50);
    }
    return false;
}

// Stands in for the player: marks the page and reads the calendar file next to it.
const QByteArray StubPlayer = R"(
document.documentElement.setAttribute('data-injected', String((window.injections = (window.injections || 0) + 1)));
var xhr = new XMLHttpRequest();
xhr.open('GET', 'temp.xml');
xhr.onload = function () { document.documentElement.setAttribute('data-xml', xhr.responseText.indexOf('<quillmoorcalendar') >= 0 ? 'read' : 'empty'); };
xhr.onerror = function () { document.documentElement.setAttribute('data-xml', 'refused'); };
xhr.send();
fetch('temp.xml').then(function (r) { return r.text(); }).then(function (t) {
  document.documentElement.setAttribute('data-fetch', t.length > 0 ? 'read' : 'empty');
}, function () { document.documentElement.setAttribute('data-fetch', 'refused'); });
)";

const QString Attr = QStringLiteral("document.documentElement.getAttribute('%1')");
// The month sliding out during a switch: inert, like the month laid out ahead, which stays hidden.
const QString Outgoing = QStringLiteral("'.dlk-clip > [inert]:not(.dlk-pre)'");

} // namespace

class TestPreview : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void playerInjectedIntoEveryPage();
    void shippedPlayerDrawsCalendar();
    void pictureAndSoundBesideThePage();
    void phonePageWithTheVisitorViews();
    void dayDoubleClickAddsEvent();
    void dayDoubleClickDuringSlide_data();
    void dayDoubleClickDuringSlide();
    void downloadSavedAsTheBrowserWould_data();
    void downloadSavedAsTheBrowserWould();
};

void TestPreview::playerInjectedIntoEveryPage()
{
    MainFixture f([](const QString& app) { writeFile(app + QStringLiteral("swfobject.js"), StubPlayer); });
    f.start();
    PreviewBrowser* live = f.main->livePreview();
    QVERIFY(live->injectsPlayer());
    f.main->pages()->setCurrentWidget(f.main->customizePage());

    QVERIFY(waitFor(live, Attr.arg(QStringLiteral("data-xml")) + QStringLiteral(" !== null")));
    QCOMPARE(evaluate(live, Attr.arg(QStringLiteral("data-injected"))).toString(), QStringLiteral("1"));
    QCOMPARE(evaluate(live, Attr.arg(QStringLiteral("data-xml"))).toString(), QStringLiteral("read"));
    QVERIFY(waitFor(live, Attr.arg(QStringLiteral("data-fetch")) + QStringLiteral(" !== null")));
    QCOMPARE(evaluate(live, Attr.arg(QStringLiteral("data-fetch"))).toString(), QStringLiteral("read"));
    // The page itself is the object form: it loads no script of its own.
    QCOMPARE(evaluate(live, QStringLiteral("document.scripts.length")).toInt(), 0);
    QCOMPARE(evaluate(live, QStringLiteral("document.querySelectorAll('object').length")).toInt(), 1);

    // Another page: injected again.
    const QString other = f.app + QStringLiteral("temp/other.html");
    writeFile(other, "<html><body><p>other</p></body></html>");
    QSignalSpy loaded(live, &QWebEngineView::loadFinished);
    live->navigate(other);
    QVERIFY(loaded.wait(10000));
    QVERIFY(waitFor(live, Attr.arg(QStringLiteral("data-injected")) + QStringLiteral(" === '1'")));
    QCOMPARE(evaluate(live, QStringLiteral("document.body.innerText")).toString().trimmed(), QStringLiteral("other"));

    // The preview window's browser too.
    f.trigger("previewAction");
    PreviewBrowser* window = f.main->previewWindow()->browser();
    QVERIFY(waitFor(window, Attr.arg(QStringLiteral("data-xml")) + QStringLiteral(" === 'read'")));
}

void TestPreview::shippedPlayerDrawsCalendar()
{
    if (!QFileInfo::exists(QStringLiteral(DATELARK_APP_DIR "/swfobject.js")))
        QSKIP("the player is not built into the application folder");
    MainFixture f;
    f.start();
    PreviewBrowser* live = f.main->livePreview();
    f.main->pages()->setCurrentWidget(f.main->customizePage());
    const QString ready = QStringLiteral("!!document.querySelector('[data-datelark=\"ready\"]')");
    QVERIFY(waitFor(live, ready));
    QVERIFY(
        evaluate(live, QStringLiteral("document.body.innerText")).toString().contains(QStringLiteral("My Calendar")));

    // A change in the panel is drawn after the reload.
    child<QLineEdit>(f.panel(), "titleEdit")->setText(QStringLiteral("Club Events"));
    QSignalSpy loaded(live, &QWebEngineView::loadFinished);
    QTest::mouseClick(child<QPushButton>(f.panel(), "applyTitleButton"), Qt::LeftButton);
    QVERIFY(loaded.wait(10000));
    QVERIFY(waitFor(live, ready + QStringLiteral(" && document.body.innerText.indexOf('Club Events') >= 0")));

    // The size list resizes the drawn calendar.
    child<QComboBox>(f.panel(), "sizeList")->setCurrentIndex(1);
    QVERIFY(waitFor(
        live, ready + QStringLiteral(" && (function () { var r = document.querySelector('[data-datelark=\"ready\"]')"
                                     ".getBoundingClientRect(); return r.width >= 390 && r.height >= 430; })()")));

    // A week starting on Monday: the day names and the first column begin with Monday.
    child<QComboBox>(f.panel(), "weekStartList")->setCurrentIndex(1);
    QVERIFY(
        waitFor(live, ready + QStringLiteral(" && document.querySelector('.dlk-names [role=columnheader]').textContent"
                                             ".indexOf('Mon') === 0")));
    QCOMPARE(evaluate(live,
                      QStringLiteral(
                          "new Date(document.querySelector('.dlk-page:not(.dlk-pre) .dlk-d').getAttribute('data-date'))"
                          ".getUTCDay()"))
                 .toInt(),
             1);
}

// The preview pages are opened from disk: the player must use the picture and the sound written
// beside them.
void TestPreview::pictureAndSoundBesideThePage()
{
    if (!QFileInfo::exists(QStringLiteral(DATELARK_APP_DIR "/swfobject.js")))
        QSKIP("the player is not built into the application folder");
    MainFixture f;
    f.start();
    const QString media = f.dir.path() + QStringLiteral("/media/");
    QDir().mkpath(media);
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(media + QStringLiteral("bg.png")));
    writeFile(media + QStringLiteral("click.mp3"), "ID3");
    f.doc()->setBackgroundImage(media + QStringLiteral("bg.png"));
    f.doc()->setMouseOverSound(media + QStringLiteral("click.mp3"));
    PreviewBrowser* live = f.main->livePreview();
    // Showing the page writes the preview's file set again.
    f.main->pages()->setCurrentWidget(f.main->customizePage());

    const QString temp = QUrl::fromLocalFile(f.app + QStringLiteral("temp/")).toString();
    const QString ready = QStringLiteral("!!document.querySelector('[data-datelark=\"ready\"]')");
    const QString image = QStringLiteral("getComputedStyle(document.querySelector('.dlk')).backgroundImage");
    // The picture is drawn: the calendar's background names it and it loads.
    const QString loaded = QStringLiteral("(function () { var i = new Image(); i.onload = function () {"
                                          " document.documentElement.setAttribute('data-picture', i.naturalWidth); };"
                                          " i.src = '%1bg.png'; })()")
                               .arg(temp);
    // The sound: every play() is recorded with its source; a click on a day plays it.
    const QString click = QStringLiteral("window.played = [];"
                                         "HTMLMediaElement.prototype.play = function () {"
                                         " window.played.push(this.src); return Promise.resolve(); };"
                                         "document.querySelector('.dlk-page:not(.dlk-pre) .dlk-d[data-date]').click();"
                                         "window.played.join(',')");
    for (PreviewBrowser* browser : {live, static_cast<PreviewBrowser*>(nullptr)}) {
        if (!browser) {
            f.trigger("previewAction");
            browser = f.main->previewWindow()->browser();
        }
        // An earlier load without the picture may still be on screen for a moment.
        waitFor(browser, ready + QStringLiteral(" && ") + image + QStringLiteral(" !== 'none'"));
        QVERIFY(evaluate(browser, ready).toBool());
        QCOMPARE(evaluate(browser, image).toString(), QStringLiteral("url(\"%1bg.png\")").arg(temp));
        evaluate(browser, loaded);
        QVERIFY(waitFor(browser, Attr.arg(QStringLiteral("data-picture")) + QStringLiteral(" === '4'")));
        QCOMPARE(evaluate(browser, click).toString(), temp + QStringLiteral("click.mp3"));
    }
}

// Both previews are phone pages in standards mode, and reload the calendar file with the event
// titles and list settings the panel wrote.
void TestPreview::phonePageWithTheVisitorViews()
{
    MainFixture f([](const QString& app) { writeFile(app + QStringLiteral("swfobject.js"), "/* no player */"); });
    f.start();
    PreviewBrowser* live = f.main->livePreview();
    f.main->pages()->setCurrentWidget(f.main->customizePage());
    child<QLineEdit>(f.panel(), "titleEdit")->setText(QStringLiteral("Ann & Bob's <Club>"));
    QTest::mouseClick(child<QPushButton>(f.panel(), "applyTitleButton"), Qt::LeftButton);
    child<QCheckBox>(f.panel(), "dayTitlesBox")->click();
    child<QComboBox>(f.panel(), "eventListList")->setCurrentIndex(2);
    auto* count = child<QSpinBox>(f.panel(), "listCountBox");
    count->selectAll();
    QTest::keyClicks(count, QStringLiteral("5"));
    QTest::keyClick(count, Qt::Key_Return);

    // What the page's own script reads beside it, and how the page is laid out.
    const QString calendarFile =
        QStringLiteral("(function () { var x = new XMLHttpRequest(); x.open('GET', 'temp.xml', "
                       "false); x.send(); return x.responseText; })()");
    const QString page = QStringLiteral("[document.compatMode, document.title, document.documentElement.lang, "
                                        "document.querySelector('meta[name=viewport]').content].join('|')");
    const QString expected = QStringLiteral("CSS1Compat|Ann & Bob's <Club>|en|width=device-width, initial-scale=1");
    const QString views = QStringLiteral("daytitles=\"t\"\r\n   eventlist=\"upcoming\"\r\n   listcount=\"5\"");
    QVERIFY(waitFor(live, calendarFile + QStringLiteral(".indexOf('listcount=\"5\"') >= 0")));
    QVERIFY(evaluate(live, calendarFile).toString().contains(views));
    QVERIFY(waitFor(live, QStringLiteral("document.title.indexOf('Ann') === 0")));
    QCOMPARE(evaluate(live, page).toString(), expected);

    f.trigger("previewAction");
    PreviewBrowser* window = f.main->previewWindow()->browser();
    QVERIFY(waitFor(window, QStringLiteral("document.readyState === 'complete' && document.title.length > 0")));
    QCOMPARE(evaluate(window, page).toString(), expected);
    QVERIFY(evaluate(window, calendarFile).toString().contains(views));
}

void TestPreview::downloadSavedAsTheBrowserWould_data()
{
    QTest::addColumn<bool>("live"); // the live preview or the preview window
    QTest::addColumn<bool>("chosen");
    QTest::newRow("preview window, saved") << false << true;
    QTest::newRow("preview window, cancelled") << false << false;
    QTest::newRow("live preview, saved") << true << true;
}

// "Add to my calendar" in the player is a link to a file made in the page: the save dialog
// asks where it goes, as a browser would, and the file lands there.
void TestPreview::downloadSavedAsTheBrowserWould()
{
    QFETCH(bool, live);
    QFETCH(bool, chosen);
    MainFixture f;
    f.start();
    PreviewBrowser* browser = nullptr;
    if (live) {
        f.main->pages()->setCurrentWidget(f.main->customizePage());
        browser = f.main->livePreview();
    } else {
        f.trigger("previewAction");
        browser = f.main->previewWindow()->browser();
    }
    QVERIFY(
        waitFor(browser, QStringLiteral("document.readyState === 'complete' && location.href.endsWith('temp.html')")));
    const QString target = f.dir.path() + QStringLiteral("/downloads/Spring fair.ics");
    QDir().mkpath(QFileInfo(target).absolutePath());
    Dialogs::clearRecords();
    Dialogs::setNextFileName(chosen ? target : QString());
    evaluate(browser,
             QStringLiteral("var a = document.createElement('a');"
                            "a.href = URL.createObjectURL(new Blob(['BEGIN:VCALENDAR'], {type: 'text/calendar'}));"
                            "a.download = 'Spring fair.ics'; document.body.appendChild(a); a.click(); true"));
    QTRY_COMPARE_WITH_TIMEOUT(Dialogs::shownFileDialogs(), QStringList{QStringLiteral("Save Download")}, 15000);
    if (chosen)
        QTRY_COMPARE_WITH_TIMEOUT(readFile(target), QByteArray("BEGIN:VCALENDAR"), 15000);
    QTest::qWait(200);
    QCOMPARE(QDir(QFileInfo(target).absolutePath()).entryList(QDir::Files),
             chosen ? QStringList{QStringLiteral("Spring fair.ics")} : QStringList());
    QCOMPARE(Dialogs::shownFileDialogs().size(), 1);
}

// A double click on a day of the live preview opens the real event editor for a new event on
// that day; the preview then shows it in the month the user had turned to.
void TestPreview::dayDoubleClickAddsEvent()
{
    if (!QFileInfo::exists(QStringLiteral(DATELARK_APP_DIR "/swfobject.js")))
        QSKIP("the player is not built into the application folder");
    MainFixture f;
    f.start();
    PreviewBrowser* live = f.main->livePreview();
    f.main->pages()->setCurrentWidget(f.main->customizePage());
    const QString ready = QStringLiteral("!!document.querySelector('[data-datelark=\"ready\"]')");
    QVERIFY(waitFor(live, ready));
    evaluate(live, QStringLiteral("document.querySelector('.dlk-next').click()"));
    QVERIFY(waitFor(live, QStringLiteral("location.hash.length === 8")));
    const QString month = evaluate(live, QStringLiteral("location.hash.slice(1)")).toString();
    // The month slides in under the old one, which takes no clicks; the user clicks once it is gone.
    QVERIFY(waitFor(live, QStringLiteral("!document.querySelector(%1)").arg(Outgoing)));

    // The 15th is always a day of the month shown.
    const QStringList where =
        evaluate(live,
                 QStringLiteral(
                     "(function () { var c = document.querySelector('.dlk-page:not(.dlk-pre) [data-date$=\"-15\"]');"
                     " c.scrollIntoView({block: 'center', inline: 'center'});"
                     " var r = c.getBoundingClientRect(); return c.getAttribute('data-date') + ','"
                     " + Math.round(r.left + r.width / 2) + ',' + Math.round(r.top + r.height / 2);"
                     " })()"))
            .toString()
            .split(u',');
    QCOMPARE(where.size(), 3);
    const QDate day = QDate::fromString(where.at(0), Qt::ISODate);
    QCOMPARE(day.toString(QStringLiteral("yyyy-MM")), month);
    const QPoint point(where.at(1).toInt(), where.at(2).toInt());

    bool opened = false;
    QString title;
    answerNextModal<EventDialog>([&](EventDialog* editor) {
        opened = true;
        title = editor->windowTitle();
        QTest::keyClicks(editor->textBox(), QStringLiteral("Rehearsal"));
        QTest::mouseClick(child<QPushButton>(editor, "okButton"), Qt::LeftButton);
    });
    // The point is on the day's cell, as the user sees it.
    QCOMPARE(
        evaluate(live, QStringLiteral("(function () { var e = document.elementFromPoint(%1, %2);"
                                      " e = e && e.closest('[data-date]'); return e ? e.getAttribute('data-date') : '';"
                                      " })()")
                           .arg(point.x())
                           .arg(point.y()))
            .toString(),
        where.at(0));
    QSignalSpy days(live, &PreviewBrowser::dayDoubleClicked);
    // The double click as the page gets it: QTest's mouse events do not reach the browser's
    // render widget offscreen.
    evaluate(live, QStringLiteral("document.elementFromPoint(%1, %2).dispatchEvent(new MouseEvent('dblclick',"
                                  " { bubbles: true, clientX: %1, clientY: %2 }))")
                       .arg(point.x())
                       .arg(point.y()));
    QTRY_COMPARE_WITH_TIMEOUT(days.count(), 1, 10000);
    QCOMPARE(days.at(0).at(0).toDate(), day);
    QTRY_VERIFY_WITH_TIMEOUT(opened, 10000);
    QVERIFY2(title.contains(QString::number(day.year())), qPrintable(title));
    QCOMPARE(f.doc()->eventCount(), 1);
    QCOMPARE(f.doc()->eventAt(0)->startDate, day);
    QCOMPARE(f.doc()->eventAt(0)->text, QStringLiteral("Rehearsal"));
    QCOMPARE(f.main->eventsPage()->calendarDate(), day);
    QVERIFY(
        waitFor(live, ready + QStringLiteral(" && location.hash === '#%1' && document.querySelector("
                                             "'.dlk-page:not(.dlk-pre) [data-date=\"%2\"]').getAttribute('aria-label')"
                                             ".indexOf('Rehearsal') >= 0")
                                  .arg(month, where.at(0))));
}

// A double click while the next month slides in opens the editor for the day drawn under the
// pointer, of the month coming in or of the one going out, also when the cells moved between
// the presses (the browser then sends the double click to what holds both).
void TestPreview::dayDoubleClickDuringSlide_data()
{
    QTest::addColumn<bool>("outgoing");
    QTest::addColumn<bool>("moved");
    QTest::newRow("the new month's day") << false << false;
    QTest::newRow("the new month's day, moved between the presses") << false << true;
    QTest::newRow("the old month's day") << true << false;
}

void TestPreview::dayDoubleClickDuringSlide()
{
    if (!QFileInfo::exists(QStringLiteral(DATELARK_APP_DIR "/swfobject.js")))
        QSKIP("the player is not built into the application folder");
    QFETCH(bool, outgoing);
    QFETCH(bool, moved);
    MainFixture f;
    f.start();
    PreviewBrowser* live = f.main->livePreview();
    f.main->pages()->setCurrentWidget(f.main->customizePage());
    QVERIFY(waitFor(live, QStringLiteral("!!document.querySelector('[data-datelark=\"ready\"]')")));
    // The slide held half-way, as the user sees it for a moment.
    QVERIFY(evaluate(live, QStringLiteral("document.querySelector('.dlk-next').click();"
                                          " document.getAnimations().forEach(function (a) {"
                                          " a.pause(); a.currentTime = 175; });"
                                          " !!document.querySelector(%1)")
                               .arg(Outgoing))
                .toBool());
    // A day whose middle shows inside the box the months slide in.
    const QStringList where =
        evaluate(live, QStringLiteral("(function () { var old = document.querySelector(%2);"
                                      " var box = old.parentElement.getBoundingClientRect();"
                                      " var cells = document.querySelectorAll('[data-date]');"
                                      " for (var i = 0; i < cells.length; ++i) {"
                                      "   if (old.contains(cells[i]) !== %1 || cells[i].closest('.dlk-pre')) continue;"
                                      "   var r = cells[i].getBoundingClientRect();"
                                      "   var x = r.left + r.width / 2, y = r.top + r.height / 2;"
                                      "   if (x > box.left + 4 && x < box.right - 4 && y > box.top && y < box.bottom)"
                                      "     return cells[i].getAttribute('data-date') + ',' + Math.round(x) + ','"
                                      "       + Math.round(y);"
                                      " }"
                                      " return ''; })()")
                           .arg(outgoing ? QStringLiteral("true") : QStringLiteral("false"), Outgoing))
            .toString()
            .split(u',');
    QCOMPARE(where.size(), 3);
    const QDate day = QDate::fromString(where.at(0), Qt::ISODate);
    QVERIFY(day.isValid());

    bool opened = false;
    answerNextModal<EventDialog>([&](EventDialog* editor) {
        opened = true;
        editor->reject();
    });
    QSignalSpy days(live, &PreviewBrowser::dayDoubleClicked);
    // What the browser sends the double click to: the element hit at the point, or, when the
    // cells moved between the presses, the box that holds them.
    evaluate(live, QStringLiteral("(%3 || document.body).dispatchEvent(new MouseEvent('dblclick',"
                                  " { bubbles: true, clientX: %1, clientY: %2 }))")
                       .arg(where.at(1), where.at(2),
                            moved ? QStringLiteral("document.querySelector(%1).parentElement").arg(Outgoing)
                                  : QStringLiteral("document.elementFromPoint(%1, %2)").arg(where.at(1), where.at(2))));
    QTRY_COMPARE_WITH_TIMEOUT(days.count(), 1, 10000);
    QCOMPARE(days.at(0).at(0).toDate(), day);
    QTRY_VERIFY_WITH_TIMEOUT(opened, 10000);
    QCOMPARE(f.doc()->eventCount(), 0);
}

QTEST_MAIN(TestPreview)
#include "tst_previewwindow.moc"
