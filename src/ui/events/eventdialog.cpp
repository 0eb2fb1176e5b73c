#include "events/eventdialog.h"

#include "dialogs.h"
#include "events/eventspage.h"
#include "events/eventwindows.h"
#include "calendardocument.h"
#include "apphooks.h"
#include "events/insertimagedialog.h"
#include "events/insertlinkdialog.h"
#include "conversions.h"
#include "clock.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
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

EventDialog::EventDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("eventsWindow"));
    setWindowTitle(QStringLiteral("Calendar Event"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    // The fixed client area was laid out for a small dialog font; keep to it so that every
    // choice shows in full.
    QFont small = font();
    if (small.pointSizeF() > 8.25)
        small.setPointSizeF(8.25);
    setFont(small);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("eventText"));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setFixedSize(327, 142);
    m_text->setTabChangesFocus(true);

    m_bold = glyphButton(QStringLiteral("B"), QStringLiteral("Bold"), QStringLiteral("boldButton"), this,
                         [](QFont& f) { f.setBold(true); });
    m_italic = glyphButton(QStringLiteral("I"), QStringLiteral("Italic"), QStringLiteral("italicButton"), this,
                           [](QFont& f) { f.setItalic(true); });
    m_underline = glyphButton(QStringLiteral("U"), QStringLiteral("Underline"), QStringLiteral("underlineButton"), this,
                              [](QFont& f) { f.setUnderline(true); });
    m_addLink = new QPushButton(QStringLiteral("Add Link"), this);
    m_addLink->setObjectName(QStringLiteral("addLinkButton"));
    m_addLink->setAutoDefault(false);
    m_addImage = new QPushButton(QStringLiteral("Add Image"), this);
    m_addImage->setObjectName(QStringLiteral("addImageButton"));
    m_addImage->setToolTip(QStringLiteral("Add an image to your event"));
    m_addImage->setAutoDefault(false);

    m_dontRepeat = new QRadioButton(QStringLiteral("Don't Repeat"), this);
    m_dontRepeat->setObjectName(QStringLiteral("dontRepeat"));
    m_daily = new QRadioButton(QStringLiteral("Daily"), this);
    m_daily->setObjectName(QStringLiteral("daily"));
    m_weekly = new QRadioButton(QStringLiteral("Weekly"), this);
    m_weekly->setObjectName(QStringLiteral("weekly"));
    m_monthly = new QRadioButton(QStringLiteral("Monthly"), this);
    m_monthly->setObjectName(QStringLiteral("monthly"));
    m_yearly = new QRadioButton(QStringLiteral("Yearly"), this);
    m_yearly->setObjectName(QStringLiteral("yearly"));
    m_severalDays = new QRadioButton(QStringLiteral("This Event Lasts Several Days:"), this);
    m_severalDays->setObjectName(QStringLiteral("severalDays"));
    m_choices = new QButtonGroup(this);
    m_choices->setExclusive(true);
    for (QRadioButton* r : {m_dontRepeat, m_daily, m_weekly, m_monthly, m_yearly, m_severalDays})
        m_choices->addButton(r);

    m_days = new QSpinBox(this);
    m_days->setObjectName(QStringLiteral("daysSpinner"));
    m_days->setRange(1, 100);
    m_days->setValue(1);
    m_days->setEnabled(false);
    m_days->setFixedWidth(60);

    m_holiday = new QCheckBox(QStringLiteral("This Event is a Holiday"), this);
    m_holiday->setObjectName(QStringLiteral("holidayBox"));

    QHBoxLayout* buttons = okCancelRow(this, &m_ok, &m_cancel);

    // Layout
    auto* formatRow = new QHBoxLayout;
    formatRow->setSpacing(3);
    formatRow->addWidget(m_bold);
    formatRow->addWidget(m_italic);
    formatRow->addWidget(m_underline);
    formatRow->addSpacing(8);
    formatRow->addWidget(m_addLink);
    formatRow->addWidget(m_addImage);
    formatRow->addStretch();

    auto* repeat = new QVBoxLayout;
    repeat->setSpacing(2);
    repeat->addWidget(boldLabel(QStringLiteral("Repeat this Event:"), this));
    for (QRadioButton* r : {m_dontRepeat, m_daily, m_weekly, m_monthly, m_yearly})
        repeat->addWidget(r);
    repeat->addStretch();

    auto* daysRow = new QHBoxLayout;
    daysRow->addSpacing(20);
    daysRow->addWidget(new QLabel(QStringLiteral("Days:"), this));
    daysRow->addWidget(m_days);
    daysRow->addStretch();
    auto* length = new QVBoxLayout;
    length->setSpacing(2);
    length->addWidget(boldLabel(QStringLiteral("Event Length:"), this));
    length->addWidget(m_severalDays);
    length->addLayout(daysRow);
    length->addSpacing(10);
    length->addWidget(m_holiday);
    length->addStretch();

    auto* choices = new QHBoxLayout;
    choices->addLayout(repeat);
    choices->addSpacing(8);
    choices->addLayout(length, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(17, 10, 17, 10);
    layout->setSpacing(4);
    layout->addWidget(boldLabel(QStringLiteral("Event Description:"), this));
    layout->addWidget(m_text);
    layout->addLayout(formatRow);
    layout->addSpacing(4);
    layout->addLayout(choices);
    layout->addStretch();
    layout->addLayout(buttons);
    setFixedSize(361, 363);

    m_dontRepeat->setChecked(true);

    connect(m_choices, &QButtonGroup::buttonToggled, this, &EventDialog::choiceToggled);
    connect(m_bold, &QToolButton::clicked, this, &EventDialog::boldClick);
    connect(m_italic, &QToolButton::clicked, this, &EventDialog::italicClick);
    connect(m_underline, &QToolButton::clicked, this, &EventDialog::underlineClick);
    connect(m_addLink, &QPushButton::clicked, this, &EventDialog::addLinkClick);
    connect(m_addImage, &QPushButton::clicked, this, &EventDialog::addImageClick);
    connect(m_ok, &QPushButton::clicked, this, &EventDialog::RzButtonOkClick);
    connect(m_cancel, &QPushButton::clicked, this, &EventDialog::RzButtonCancelClick);
}

EventDialog::~EventDialog() = default;

void EventDialog::setInserters(InsertLinkDialog* link, InsertImageDialog* image)
{
    m_link = link;
    m_image = image;
}

void EventDialog::choiceToggled(QAbstractButton* button, bool checked)
{
    if (!checked)
        return;
    if (button == m_severalDays) {
        m_days->setEnabled(true);
    } else {
        m_days->setValue(1);
        m_days->setEnabled(false);
    }
}

void EventDialog::loadEvent(CalendarEvent* event)
{
    m_editedEvent = event;
    if (event) {
        QString text = event->text;
        text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        text.replace(u'\r', u'\n');
        m_text->setPlainText(text);
        if (event->isRange) {
            m_severalDays->setChecked(true);
            m_days->setEnabled(true);
            m_days->setValue(int(event->startDate.daysTo(event->endDate)) + 1);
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
        m_holiday->setChecked(event->state == QLatin1String("holiday"));
    } else {
        // The holiday box keeps its state from the previous use.
        m_text->clear();
        m_dontRepeat->setChecked(true);
    }
    m_text->moveCursor(QTextCursor::End);
    m_text->setFocus();
}

void EventDialog::editEvent(CalendarEvent* event)
{
    loadEvent(event);
    exec();
}

void EventDialog::RzButtonOkClick()
{
    const QString lines = plainLines(m_text->document()->toRawText());
    CalendarDocument* document = currentDocument();
    if (lines.isEmpty() || !document) {
        reject();
        return;
    }

    std::unique_ptr<CalendarEvent> fresh;
    CalendarEvent* event = m_editedEvent;
    if (!event) {
        fresh = std::make_unique<CalendarEvent>();
        event = fresh.get();
        event->dateText = selectedDateText();
        if (!tryParseDateText(event->dateText, &event->startDate)) {
            // No date was picked yet: the calendar stands on today.
            event->startDate = Clock::today();
            event->dateText = formatDateText(event->startDate);
        }
        event->value = QStringLiteral("up");
    }
    QString text = lines;
    text.replace(u'\n', QLatin1String("\r\n"));
    event->text = text;

    QAbstractButton* choice = m_choices->checkedButton();
    if (choice == m_severalDays) {
        event->recurrent = false;
        event->isRange = true;
        event->endDate = event->startDate.addDays(m_days->value() - 1);
        event->endDateText = formatDateText(event->endDate);
    } else {
        event->isRange = false;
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
    event->state = m_holiday->isChecked() ? QStringLiteral("holiday") : QStringLiteral("event");

    if (fresh)
        document->addEvent(std::move(fresh));
    document->setModified(true);
    if (EventsPage* frame = eventWindows().frame)
        frame->listEventsForDate(frame->calendarDate());
    accept();
}

void EventDialog::RzButtonCancelClick()
{
    reject();
}

QString EventDialog::selectedText() const
{
    return plainLines(m_text->textCursor().selectedText());
}

void EventDialog::replaceSelection(const QString& text)
{
    QTextCursor cursor = m_text->textCursor();
    cursor.insertText(text); // replaces the selection and leaves the cursor after the text
    m_text->setTextCursor(cursor);
}

void EventDialog::wrapSelection(const QString& open, const QString& close)
{
    replaceSelection(open + selectedText() + close);
    m_text->setFocus();
}

void EventDialog::boldClick()
{
    wrapSelection(QStringLiteral("<b>"), QStringLiteral("</b>"));
}

void EventDialog::italicClick()
{
    wrapSelection(QStringLiteral("<i>"), QStringLiteral("</i>"));
}

void EventDialog::underlineClick()
{
    wrapSelection(QStringLiteral("<u>"), QStringLiteral("</u>"));
}

void EventDialog::addLinkClick()
{
    if (m_link)
        m_link->insertLink(selectedText());
}

void EventDialog::addImageClick()
{
    if (m_image)
        m_image->insertImage();
}

} // namespace datelark::ui
