#pragma once

// Changes made as the user makes them, for the tests of the undo history and of recovery: the
// event editor as a real modal dialog answered from a timer, the holiday ticks, the settings
// panel's controls and the colour settings dialog.

#include "ui/customize/coloursettingsdialog.h"
#include "ui/events/eventdialog.h"
#include "ui/events/holidaysdialog.h"
#include "ui/widgets/colourbuttons.h"

#include "mainfixture.h"
#include "testevents.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>

namespace maintest {

// The date the base calendar's events fall on.
inline QDate clubDate()
{
    return QDate(2026, 3, 14);
}

// A calendar with a title, two events on clubDate, a weekly one, a background picture and a
// click sound beside it; returns its path.
inline QString writeClubCalendar(const QString& folder)
{
    QDir().mkpath(folder);
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    if (!picture.save(folder + QStringLiteral("/back.jpg"), "JPG"))
        qFatal("cannot write back.jpg");
    writeFile(folder + QStringLiteral("/click.mp3"), QByteArray("ID3 not really a sound"));
    CalendarDocument quiet(AppFolders::forApplicationFolder(folder));
    quiet.settings().title = QStringLiteral("Club");
    quiet.addEvent(test::makeEvent(QStringLiteral("3/14/2026"), QStringLiteral("Quiz night")));
    quiet.addEvent(test::makeEvent(QStringLiteral("3/14/2026"), QStringLiteral("Darts")));
    quiet.addEvent(test::makeEvent(QStringLiteral("3/2/2026"), QStringLiteral("Practice"), QStringLiteral("week")));
    quiet.setBackgroundImageFile(QStringLiteral("back.jpg"));
    quiet.setMouseOverSoundFile(QStringLiteral("click.mp3"));
    const QString path = folder + QStringLiteral("/club.xml");
    CalendarDocument::writeUtf8File(path, quiet.toXml());
    return path;
}

inline EventsPage* frame(MainFixture& f)
{
    return f.main->eventsPage();
}

inline QTableWidget* eventList(MainFixture& f)
{
    return child<QTableWidget>(frame(f), "eventList");
}

// Opens the event editor with open() and answers it from a timer, as a user would.
inline bool answerEventDialog(const std::function<void()>& open, const QString& text, const char* choice = "dontRepeat")
{
    bool answered = false;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<EventDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || answered)
            return;
        answered = true;
        dialog->textBox()->setPlainText(text);
        child<QRadioButton>(dialog, choice)->setChecked(true);
        child<QPushButton>(dialog, "okButton")->click();
    });
    timer.start();
    open();
    return answered;
}

inline void addEventOn(MainFixture& f, const QDate& date, const QString& text, const char* choice = "dontRepeat")
{
    frame(f)->showDate(date);
    QVERIFY(answerEventDialog([&f] { frame(f)->addEvent(); }, text, choice));
}

inline void tickHolidays(MainFixture& f, int set, bool ticked)
{
    f.main->holidaysDialog()->holidayList()->item(set)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

inline void applyTitle(MainFixture& f, const QString& title)
{
    child<QLineEdit>(f.panel(), "titleEdit")->setText(title);
    child<QPushButton>(f.panel(), "applyTitleButton")->click();
}

inline QUndoStack& history(MainFixture& f)
{
    return f.doc()->undoStack();
}

} // namespace maintest
