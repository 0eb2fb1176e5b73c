/*
 * The modal dialog for one calendar event: its text, whether and how it repeats or how many days
 * it lasts, and whether it is a holiday. editEvent fills the controls through loadEvent, either
 * from an existing event or blank for a new one, and then runs the dialog. accept copies the
 * event, or builds a new one dated from the events page's selected date or today, and writes the
 * controls into that copy. It then pushes the copy onto the document's undo stack as an edit or an
 * add, and relists the events page. The document must be set through setDocument beforehand;
 * without one, accept only rejects.
 */
#include "ui/events/eventdialog.h"

#include "document/calendardocument.h"
#include "document/undocommands.h"
#include "ui/events/eventspage.h"
#include "ui/events/insertimagedialog.h"
#include "ui/events/insertlinkdialog.h"
#include "ui/seams/dialogs.h"
#include "ui/widgets/dialogparts.h"
#include "util/clock.h"
#include "util/conversions.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolButton>
#include <QVBoxLayout>

namespace datelark::ui {

namespace {

// Builds a fixed 26 by 24 tool button showing one glyph, with style applied to a copy of its font;
// the captureless lambdas passed by the constructor convert to this plain function pointer.
QToolButton* glyphButton(const QString& glyph, const QString& hint, const QString& name, QWidget* parent,
                         void (*style)(QFont&))
{
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(glyph);
    button->setToolTip(hint);
    QFont f = button->font();
    style(f);
    button->setFont(f);
    button->setFixedSize(26, 24);
    return button;
}

// Paragraph and line separators of the text document back to plain line feeds; unlike
// toPlainText this keeps non-breaking spaces as they were typed.
QString plainLines(QString text)
{
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

} // namespace

EventDialog::EventDialog(EventsPage* eventsPage, QWidget* parent) : QDialog(parent), m_eventsPage(eventsPage)
{
    setObjectName(QStringLiteral("eventDialog"));
    setWindowTitle(tr("Calendar Event"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // The fixed client area was laid out for a small dialog font; keep to it so that every
    // choice shows in full.
    QFont small = font();
    // Only caps the size: a 9 point default becomes 8.25, while an 8 point one stays as it is.
    if (small.pointSizeF() > 8.25)
        small.setPointSizeF(8.25);
    setFont(small);

    m_textBox = new QPlainTextEdit(this);
    m_textBox->setObjectName(QStringLiteral("eventText"));
    m_textBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_textBox->setFixedSize(327, 142);
    // Tab moves to the next control instead of typing a tab character into the event text.
    m_textBox->setTabChangesFocus(true);

    m_boldButton = glyphButton(QStringLiteral("B"), tr("Bold"), QStringLiteral("boldButton"), this,
                               [](QFont& f) { f.setBold(true); });
    m_italicButton = glyphButton(QStringLiteral("I"), tr("Italic"), QStringLiteral("italicButton"), this,
                                 [](QFont& f) { f.setItalic(true); });
    m_underlineButton = glyphButton(tr("U"), tr("Underline"), QStringLiteral("underlineButton"), this,
                                    [](QFont& f) { f.setUnderline(true); });
    m_addLinkButton = new QPushButton(tr("Add &Link"), this);
    m_addLinkButton->setObjectName(QStringLiteral("addLinkButton"));
    m_addLinkButton->setAutoDefault(false);
    m_addImageButton = new QPushButton(tr("Add &Image"), this);
    m_addImageButton->setObjectName(QStringLiteral("addImageButton"));
    m_addImageButton->setToolTip(tr("Add an image to your event"));
    m_addImageButton->setAutoDefault(false);

    m_dontRepeat = new QRadioButton(tr("Do&n't Repeat"), this);
    m_dontRepeat->setObjectName(QStringLiteral("dontRepeat"));
    m_daily = new QRadioButton(tr("&Daily"), this);
    m_daily->setObjectName(QStringLiteral("daily"));
    m_weekly = new QRadioButton(tr("&Weekly"), this);
    m_weekly->setObjectName(QStringLiteral("weekly"));
    m_monthly = new QRadioButton(tr("&Monthly"), this);
    m_monthly->setObjectName(QStringLiteral("monthly"));
    m_yearly = new QRadioButton(tr("&Yearly"), this);
    m_yearly->setObjectName(QStringLiteral("yearly"));
    m_severalDays = new QRadioButton(tr("This Event Lasts &Several Days:"), this);
    m_severalDays->setObjectName(QStringLiteral("severalDays"));
    // Being exclusive, the group keeps exactly one of the six choices checked; Several Days sits
    // in the same group although it is laid out in the length column.
    m_choices = new QButtonGroup(this);
    m_choices->setExclusive(true);
    for (QRadioButton* r : {m_dontRepeat, m_daily, m_weekly, m_monthly, m_yearly, m_severalDays})
        m_choices->addButton(r);

    m_daysSpinner = new QSpinBox(this);
    m_daysSpinner->setObjectName(QStringLiteral("daysSpinner"));
    // A value of 1 means a one-day event; the spinner stays disabled until Several Days is chosen.
    m_daysSpinner->setRange(1, 100);
    m_daysSpinner->setValue(1);
    m_daysSpinner->setEnabled(false);
    m_daysSpinner->setFixedWidth(60);

    m_holidayBox = new QCheckBox(tr("This Event is a &Holiday"), this);
    m_holidayBox->setObjectName(QStringLiteral("holidayBox"));

    // The row also fills m_okButton and m_cancelButton through the pointers, which are connected
    // further down.
    QHBoxLayout* buttons = okCancelRow(this, &m_okButton, &m_cancelButton, tr("&Ok"), tr("&Cancel"));
    // The text box has no formatting keys of its own.
    m_boldButton->setShortcut(QKeySequence::Bold);
    m_italicButton->setShortcut(QKeySequence::Italic);
    m_underlineButton->setShortcut(QKeySequence::Underline);

    // Layout
    auto* formatRow = new QHBoxLayout;
    formatRow->setSpacing(3);
    formatRow->addWidget(m_boldButton);
    formatRow->addWidget(m_italicButton);
    formatRow->addWidget(m_underlineButton);
    formatRow->addSpacing(8);
    formatRow->addWidget(m_addLinkButton);
    formatRow->addWidget(m_addImageButton);
    formatRow->addStretch();

    auto* repeat = new QVBoxLayout;
    repeat->setSpacing(2);
    repeat->addWidget(boldLabel(tr("Repeat this Event:"), this));
    for (QRadioButton* r : {m_dontRepeat, m_daily, m_weekly, m_monthly, m_yearly})
        repeat->addWidget(r);
    repeat->addStretch();

    auto* daysRow = new QHBoxLayout;
    daysRow->addSpacing(20);
    auto* daysLabel = new QLabel(tr("D&ays:"), this);
    daysLabel->setBuddy(m_daysSpinner);
    daysRow->addWidget(daysLabel);
    daysRow->addWidget(m_daysSpinner);
    daysRow->addStretch();
    auto* length = new QVBoxLayout;
    length->setSpacing(2);
    length->addWidget(boldLabel(tr("Event Length:"), this));
    length->addWidget(m_severalDays);
    length->addLayout(daysRow);
    length->addSpacing(10);
    length->addWidget(m_holidayBox);
    length->addStretch();

    auto* choices = new QHBoxLayout;
    choices->addLayout(repeat);
    choices->addSpacing(8);
    choices->addLayout(length, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(17, 10, 17, 10);
    layout->setSpacing(4);
    layout->addWidget(boldLabel(tr("Event Description:"), this));
    layout->addWidget(m_textBox);
    layout->addLayout(formatRow);
    layout->addSpacing(4);
    layout->addLayout(choices);
    layout->addStretch();
    layout->addLayout(buttons);

    // Checked before the group is connected, so choiceToggled does not run for this first state;
    // the spinner was already disabled above.
    m_dontRepeat->setChecked(true);

    connect(m_choices, &QButtonGroup::buttonToggled, this, &EventDialog::choiceToggled);
    connect(m_boldButton, &QToolButton::clicked, this, &EventDialog::makeBold);
    connect(m_italicButton, &QToolButton::clicked, this, &EventDialog::makeItalic);
    connect(m_underlineButton, &QToolButton::clicked, this, &EventDialog::makeUnderlined);
    connect(m_addLinkButton, &QPushButton::clicked, this, &EventDialog::insertLink);
    connect(m_addImageButton, &QPushButton::clicked, this, &EventDialog::insertImage);
    connect(m_okButton, &QPushButton::clicked, this, &EventDialog::accept);
    connect(m_cancelButton, &QPushButton::clicked, this, &EventDialog::reject);

    // Made once as children and reused by every insertLink and insertImage call.
    m_linkDialog = new InsertLinkDialog(this);
    m_imageDialog = new InsertImageDialog(this);
    setDesignedSize(this, 361, 363);
}

EventDialog::~EventDialog() = default;

void EventDialog::choiceToggled(QAbstractButton* button, bool checked)
{
    // The exclusive group reports both the button losing its check and the one gaining it; only
    // the gaining one decides the spinner. Leaving Several Days resets the count to 1, so a later
    // return starts from one day.
    if (!checked)
        return;
    if (button == m_severalDays) {
        m_daysSpinner->setEnabled(true);
    } else {
        m_daysSpinner->setValue(1);
        m_daysSpinner->setEnabled(false);
    }
}

void EventDialog::loadEvent(CalendarEvent* event)
{
    m_editedEvent = event;
    if (event) {
        QString text = event->text;
        // CRLF pairs are replaced before lone CRs, so "a\r\nb" becomes "a\nb" rather than
        // "a\n\nb"; accept turns line feeds back into CRLF.
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(u'\r', u'\n');
        m_textBox->setPlainText(text);
        if (event->isRange) {
            m_severalDays->setChecked(true);
            // Enabled explicitly because setChecked emits no toggle when Several Days was already
            // checked from the previous load.
            m_daysSpinner->setEnabled(true);
            // Counts both ends, so a range from the 1st to the 3rd shows 3 days.
            m_daysSpinner->setValue(int(event->startDate.daysTo(event->endDate)) + 1);
        } else if (!event->recurrent) {
            m_dontRepeat->setChecked(true);
        } else if (event->recurrence == QLatin1String("day")) {
            m_daily->setChecked(true);
        } else if (event->recurrence == QLatin1String("week")) {
            m_weekly->setChecked(true);
        } else if (event->recurrence == QLatin1String("month")) {
            m_monthly->setChecked(true);
        } else if (event->recurrence == QLatin1String("year")) {
            m_yearly->setChecked(true);
        }
        m_holidayBox->setChecked(event->state == QLatin1String("holiday"));
    } else {
        m_textBox->clear();
        m_dontRepeat->setChecked(true);
        m_holidayBox->setChecked(false);
    }
    setWindowTitle(titleFor(event));
    // Puts the caret after the existing text so the user can carry on typing at once.
    m_textBox->moveCursor(QTextCursor::End);
    m_textBox->setFocus();
}

QString EventDialog::titleFor(const CalendarEvent* event) const
{
    // The title date is the event's own start; for a new event it is the events page's selected
    // date, or today when there is no page or its text does not parse.
    QDate date;
    if (event)
        date = event->startDate;
    else if (!m_eventsPage || !tryParseDateText(m_eventsPage->selectedDateText(), &date))
        date = Clock::today(); // what OK dates the event with too
    const QLocale locale;
    // Both ends are shown only for a range whose end lies after its start; any other event shows
    // its start date alone.
    if (event && event->isRange && event->endDate > event->startDate) {
        return tr("Calendar Event \u2013 %1 to %2")
            .arg(locale.toString(date, QLocale::LongFormat), locale.toString(event->endDate, QLocale::LongFormat));
    }
    return tr("Calendar Event \u2013 %1").arg(locale.toString(date, QLocale::LongFormat));
}

void EventDialog::editEvent(CalendarEvent* event)
{
    loadEvent(event);
    exec();
}

void EventDialog::accept()
{
    // Empty text, or no document to store into, closes the dialog as if cancelled, and nothing is
    // added.
    const QString lines = plainLines(m_textBox->document()->toRawText());
    CalendarDocument* document = m_document.data();
    if (lines.isEmpty() || !document) {
        reject();
        return;
    }

    // The dialog works on a copy; the change reaches the calendar as one step of its history.
    const int index = m_editedEvent ? document->indexOfEvent(m_editedEvent) : -1;
    if (m_editedEvent && index < 0) {
        reject();
        return;
    }
    // The controls are written into this copy through event; the copy then moves into the undo
    // command, and the edited event itself is never changed here.
    CalendarEvent data;
    CalendarEvent* event = &data;
    if (m_editedEvent) {
        data = *m_editedEvent;
    } else {
        event->dateText = m_eventsPage ? m_eventsPage->selectedDateText() : QString();
        if (!tryParseDateText(event->dateText, &event->startDate)) {
            // No date was picked yet: the calendar stands on today.
            event->startDate = Clock::today();
            event->dateText = formatDateText(event->startDate);
        }
        event->value = QStringLiteral("up");
    }
    QString text = lines;
    // "a\nb" is stored as "a\r\nb", the reverse of loadEvent.
    text.replace(u'\n', QLatin1String("\r\n"));
    event->text = text;

    QAbstractButton* choice = m_choices->checkedButton();
    if (choice == m_severalDays) {
        // A later end would need a five-digit year, which no calendar file can hold.
        if (event->startDate.daysTo(lastDateTextDay()) < m_daysSpinner->value() - 1) {
            Dialogs::error(this, tr("%n days from %1 end after %2, the last day a calendar can hold.", nullptr,
                                    m_daysSpinner->value())
                                     .arg(formatDateText(event->startDate), formatDateText(lastDateTextDay())));
            return;
        }
        event->recurrent = false;
        event->isRange = true;
        // The end is start plus count minus one, so a count of 1 makes a range that starts and
        // ends on the same day.
        event->endDate = event->startDate.addDays(m_daysSpinner->value() - 1);
        event->endDateText = formatDateText(event->endDate);
    } else {
        event->isRange = false;
        // Don't Repeat only clears recurrent and leaves recurrence unset; an edited event keeps
        // the recurrence text it was copied with.
        event->recurrent = choice != m_dontRepeat;
        if (choice == m_daily)
            event->recurrence = QStringLiteral("day");
        else if (choice == m_weekly)
            event->recurrence = QStringLiteral("week");
        else if (choice == m_monthly)
            event->recurrence = QStringLiteral("month");
        else if (choice == m_yearly)
            event->recurrence = QStringLiteral("year");
    }
    event->state = m_holidayBox->isChecked() ? QStringLiteral("holiday") : QStringLiteral("event");

    if (m_editedEvent) {
        // An edit replaces the event at the index found above; an add hands the command ownership
        // of a one-event list.
        document->undoStack().push(new EditEventCommand(*document, index, std::move(data), tr("Edit Event")));
    } else {
        std::vector<std::unique_ptr<CalendarEvent>> added;
        added.push_back(std::make_unique<CalendarEvent>(std::move(data)));
        document->undoStack().push(new AddEventsCommand(*document, std::move(added), tr("Add Event")));
    }
    if (m_eventsPage)
        m_eventsPage->listEventsForDate(m_eventsPage->calendarDate());
    QDialog::accept();
}

QString EventDialog::selectedText() const
{
    // QTextCursor reports line breaks in a selection as paragraph separators; plainLines turns
    // them back into line feeds.
    return plainLines(m_textBox->textCursor().selectedText());
}

void EventDialog::replaceSelection(const QString& text)
{
    QTextCursor cursor = m_textBox->textCursor();
    cursor.insertText(text); // replaces the selection and leaves the cursor after the text
    // The cursor is a copy, so it is set back on the box for the caret to land after the inserted
    // text.
    m_textBox->setTextCursor(cursor);
}

void EventDialog::wrapSelection(const QString& open, const QString& close)
{
    // A selected "sale" becomes "<b>sale</b>"; with nothing selected, an empty tag pair is
    // inserted at the caret. Focus returns to the text box, which the button click had taken.
    replaceSelection(open + selectedText() + close);
    m_textBox->setFocus();
}

void EventDialog::makeBold()
{
    wrapSelection(QStringLiteral("<b>"), QStringLiteral("</b>"));
}

void EventDialog::makeItalic()
{
    wrapSelection(QStringLiteral("<i>"), QStringLiteral("</i>"));
}

void EventDialog::makeUnderlined()
{
    wrapSelection(QStringLiteral("<u>"), QStringLiteral("</u>"));
}

void EventDialog::insertLink()
{
    // The link dialog is handed the selected text in line-feed form.
    m_linkDialog->insertLink(selectedText());
}

void EventDialog::insertImage()
{
    m_imageDialog->insertImage();
}

void EventDialog::setDocument(CalendarDocument* document)
{
    m_document = document;
}

CalendarDocument* EventDialog::document() const
{
    return m_document;
}

} // namespace datelark::ui
