/*
 * The events frame: on the left a drawn day picture, the selected date and a month calendar; on
 * the right a two-column table of the events that fall on that date, with buttons, a context menu
 * and keys that add, edit, delete and reorder them. Calendar signals lead to listEventsForDate,
 * which rebuilds the table rows and m_rowEvents together, so row i refers to m_rowEvents[i], null
 * for the placeholder row. Commands map the selected row to its event, find that event's index in
 * the document, push an undo command and list the date again. The document and the dialogs are set
 * from outside and held by QPointer, so each command checks them before use.
 */
#include "ui/events/eventspage.h"

#include "document/calendardocument.h"
#include "document/icalendarexport.h"
#include "document/undocommands.h"
#include "ui/events/eventdialog.h"
#include "ui/events/holidaysdialog.h"
#include "ui/seams/dialogs.h"
#include "ui/widgets/dialogparts.h"
#include "util/conversions.h"

#include <QAction>
#include <QCalendarWidget>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLinearGradient>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QTextCharFormat>
#include <QToolButton>
#include <QVBoxLayout>

#include <array>

namespace datelark::ui {

namespace {

// The text of the single row shown when a date has no events; that row maps to a null event, so
// editing it opens a new event and deleting it does nothing.
QString placeholderText()
{
    return EventsPage::tr("No Event - Click the + Add Event Button Below");
}

// Paints a 75 by 75 tear-off calendar page at twice the pixel density: a shadow offset by 2.5, a
// white-to-grey page, a red band over the page's top 17 units, two binding rings at x 22 and 52,
// and the day number centred in the part below the band.
QImage drawDayPicture(int day)
{
    const qreal ratio = 2.0; // sharp on high-density screens too
    // 150 by 150 pixels; with a device pixel ratio of 2 it lays out as 75 by 75.
    QImage image(QSize(75, 75) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QRectF page(5, 7, 64, 63);
    // Shadow
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    p.drawRoundedRect(page.translated(2.5, 2.5), 6, 6);
    // Page
    QLinearGradient paper(page.topLeft(), page.bottomLeft());
    paper.setColorAt(0, QColor(0xFF, 0xFF, 0xFF));
    paper.setColorAt(1, QColor(0xEC, 0xEC, 0xEC));
    p.setBrush(paper);
    p.setPen(QPen(QColor(0x9A, 0x9A, 0x9A), 1));
    p.drawRoundedRect(page, 6, 6);
    // Red band at the top
    QPainterPath band;
    // The band is the rounded page cut down to a plain 17-high rectangle, so its top corners
    // follow the page's rounding while its lower edge stays straight.
    band.addRoundedRect(page, 6, 6);
    QPainterPath top;
    top.addRect(QRectF(page.left(), page.top(), page.width(), 17));
    QLinearGradient red(page.topLeft(), QPointF(page.left(), page.top() + 17));
    red.setColorAt(0, QColor(0xE0, 0x3C, 0x31));
    red.setColorAt(1, QColor(0xB0, 0x1E, 0x16));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPath(band.intersected(top));
    // Binding rings
    for (qreal x : {22.0, 52.0}) {
        p.setBrush(QColor(0x5A, 0x5A, 0x5A));
        // Each ring is a dot 5 below the page's top with a round-capped line rising from 5 above
        // it; the pen goes back to none after each line, so the next dot is drawn without an
        // outline.
        p.drawEllipse(QPointF(x, page.top() + 5), 2.5, 2.5);
        p.setPen(QPen(QColor(0x80, 0x80, 0x80), 2.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, page.top() - 5), QPointF(x, page.top() + 5));
        p.setPen(Qt::NoPen);
    }
    // Day number
    QFont font(QStringLiteral("Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(32);
    p.setFont(font);
    p.setPen(QColor(0x33, 0x33, 0x33));
    // The area under the band, 64 wide and 46 high, in which the number is centred.
    const QRectF body(page.left(), page.top() + 17, page.width(), page.height() - 17);
    p.drawText(body, Qt::AlignCenter, QString::number(day));
    p.end();
    return image;
}

} // namespace

// One image per day, indexed by day minus 1 and drawn on its first request; a day outside 1 to 31,
// such as 0 or 32, gives a null pixmap. Each call makes a new pixmap from the kept image.
QPixmap EventsPage::dayPicture(int day)
{
    // Kept as images: pixmaps must not outlive the application object.
    static std::array<QImage, 31> pictures;
    if (day < 1 || day > 31)
        return QPixmap();
    QImage& picture = pictures[size_t(day - 1)];
    if (picture.isNull())
        picture = drawDayPicture(day);
    return QPixmap::fromImage(picture);
}

// Builds both halves, the context menu and the connections; the list stays empty until a document
// is set and a date is listed.
EventsPage::EventsPage(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("eventsPage"));

    // Left: the day picture, the selected date and the calendar.
    m_dayPicture = new QLabel(this);
    m_dayPicture->setObjectName(QStringLiteral("dayPicture"));
    m_dayPicture->setFixedSize(75, 75);

    m_dateLabel = boldLabel(QString(), this);
    m_dateLabel->setObjectName(QStringLiteral("selectedDateLabel"));
    // Beside the picture, the date; no stretch here, so the row keeps the picture's height.
    auto* dateBox = new QVBoxLayout;
    dateBox->setSpacing(2);
    dateBox->addWidget(boldLabel(tr("Selected Date:"), this));
    dateBox->addWidget(m_dateLabel);
    auto* pictureRow = new QHBoxLayout;
    pictureRow->addWidget(m_dayPicture);
    pictureRow->addSpacing(6);
    pictureRow->addLayout(dateBox);
    pictureRow->setAlignment(dateBox, Qt::AlignVCenter);
    pictureRow->addStretch();

    m_calendar = new QCalendarWidget(this);
    m_calendar->setObjectName(QStringLiteral("calendar"));
    m_calendar->setFirstDayOfWeek(Qt::Sunday);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setHorizontalHeaderFormat(QCalendarWidget::ShortDayNames);
    m_calendar->setGridVisible(false);
    // No day is shown in bold, the header included.
    QTextCharFormat plain;
    plain.setFontWeight(QFont::Normal);
    m_calendar->setHeaderTextFormat(plain);
    m_calendar->setMinimumSize(250, 190);

    auto* left = new QVBoxLayout;
    left->addLayout(pictureRow);
    left->addSpacing(6);
    left->addWidget(boldLabel(tr("Click On A Date To Create An Event."), this));
    left->addWidget(m_calendar);
    left->addStretch();

    // Right: the events panel.
    auto* panel = new QGroupBox(tr("Events:"), this);
    panel->setObjectName(QStringLiteral("eventsPanel"));
    m_eventList = new QTableWidget(0, 2, panel);
    m_eventList->setObjectName(QStringLiteral("eventList"));
    m_eventList->setHorizontalHeaderLabels({tr("Event "), tr("Recur")});
    m_eventList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_eventList->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_eventList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_eventList->setShowGrid(true);
    m_eventList->setWordWrap(false);
    m_eventList->setSortingEnabled(false);
    m_eventList->verticalHeader()->hide();
    // Rows are one font line plus 6 pixels high, so they fit the unwrapped text.
    m_eventList->verticalHeader()->setDefaultSectionSize(m_eventList->fontMetrics().height() + 6);
    QHeaderView* header = m_eventList->horizontalHeader();
    header->setSectionsClickable(false);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(82);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The event column takes the width the frame offers (327 at the main window's first size,
    // never under 100); the repeat column keeps 82, or the width its translated caption or
    // repeat words need.
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    header->setSectionResizeMode(1, QHeaderView::Fixed);
    // The repeat column's width is the largest of 82, the caption's hint and each repeat word plus
    // the cell margins. Example: with a focus frame margin of 2 the margins are 2 * 3 + 4 = 10; a
    // word 60 wide needs 70, so 82 stays.
    int repeatWidth = qMax(82, header->sectionSizeHint(1));
    const int cellMargins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_eventList) + 1) + 4;
    // The range label is measured at 31 days, the form a month-long range shows.
    for (const QString& words : {tr("Daily"), tr("Weekly"), tr("Monthly"), tr("Yearly"), tr("%n days", nullptr, 31)})
        repeatWidth = qMax(repeatWidth, m_eventList->fontMetrics().horizontalAdvance(words) + cellMargins);
    header->resizeSection(1, repeatWidth);
    // Room for the event column's least 100, the repeat column and 4 for the table's frame: 186
    // when the repeat column is 82.
    m_eventList->setMinimumWidth(100 + repeatWidth + 4);
    // Tab goes on to the buttons; the arrow keys move between the rows.
    m_eventList->setTabKeyNavigation(false);
    m_eventList->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lets eventFilter take Insert, Return, Enter, Alt+Up, Alt+Down and Delete before the list
    // does.
    m_eventList->installEventFilter(this);

    m_addButton = new QPushButton(tr("&Add Event"), panel);
    m_addButton->setObjectName(QStringLiteral("addEventButton"));
    m_editButton = new QPushButton(tr("Ed&it Event"), panel);
    m_editButton->setObjectName(QStringLiteral("editEventButton"));
    m_deleteButton = new QPushButton(tr("&Delete Event"), panel);
    m_deleteButton->setObjectName(QStringLiteral("deleteEventButton"));
    m_holidaysButton = new QPushButton(tr("Add Ho&lidays"), panel);
    m_holidaysButton->setObjectName(QStringLiteral("addHolidaysButton"));
    m_holidaysButton->setToolTip(tr("Add or Remove Holidays from your Calendar"));
    m_upButton = new QToolButton(panel);
    m_upButton->setObjectName(QStringLiteral("moveUpButton"));
    m_upButton->setArrowType(Qt::UpArrow);
    m_upButton->setToolTip(tr("Move Up (Alt+Up)"));
    m_downButton = new QToolButton(panel);
    m_downButton->setObjectName(QStringLiteral("moveDownButton"));
    m_downButton->setArrowType(Qt::DownArrow);
    m_downButton->setToolTip(tr("Move Down (Alt+Down)"));
    // Off until a row is selected; enableRowCommands turns them on.
    m_editButton->setEnabled(false);
    m_deleteButton->setEnabled(false);

    // Two rows of two: one row of four is wider than the panel at the window's smallest size.
    auto* buttons = new QGridLayout;
    buttons->addWidget(m_addButton, 0, 0);
    buttons->addWidget(m_editButton, 0, 1);
    buttons->addWidget(m_deleteButton, 1, 0);
    buttons->addWidget(m_holidaysButton, 1, 1);
    // Column 2 is empty and stretches, pushing the arrow buttons in column 3 to the panel's right
    // edge.
    buttons->setColumnStretch(2, 1);
    buttons->addWidget(m_upButton, 0, 3);
    buttons->addWidget(m_downButton, 1, 3);

    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->addWidget(m_eventList, 1);
    panelLayout->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(panel, 1);

    m_contextMenu = new QMenu(this);
    m_contextMenu->setObjectName(QStringLiteral("eventListMenu"));
    m_editAction = m_contextMenu->addAction(tr("&Edit"), this, &EventsPage::editSelectedEvent);
    m_deleteAction = m_contextMenu->addAction(tr("&Delete"), this, &EventsPage::deleteSelectedEvent);
    m_contextMenu->addSeparator();
    m_moveUpAction = m_contextMenu->addAction(tr("Move &Up"), this, &EventsPage::moveSelectedUp);
    m_moveDownAction = m_contextMenu->addAction(tr("Move Do&wn"), this, &EventsPage::moveSelectedDown);

    // A new selected date is listed; a turned page marks its event days and moves the selection;
    // activating a day opens the editor for a new event.
    connect(m_calendar, &QCalendarWidget::selectionChanged, this, &EventsPage::listSelectedDate);
    connect(m_calendar, &QCalendarWidget::currentPageChanged, this, &EventsPage::followMonth);
    connect(m_calendar, &QCalendarWidget::activated, this, [this](const QDate&) { addEvent(); });
    connect(m_eventList, &QTableWidget::itemSelectionChanged, this, &EventsPage::enableRowCommands);
    connect(m_eventList, &QTableWidget::cellDoubleClicked, this, [this](int, int) { editSelectedEvent(); });
    connect(m_eventList, &QWidget::customContextMenuRequested, this, &EventsPage::showContextMenu);
    connect(m_addButton, &QPushButton::clicked, this, &EventsPage::addEvent);
    connect(m_editButton, &QPushButton::clicked, this, &EventsPage::editSelectedEvent);
    connect(m_deleteButton, &QPushButton::clicked, this, &EventsPage::deleteSelectedEvent);
    connect(m_holidaysButton, &QPushButton::clicked, this, &EventsPage::showHolidays);
    connect(m_upButton, &QToolButton::clicked, this, &EventsPage::moveSelectedUp);
    connect(m_downButton, &QToolButton::clicked, this, &EventsPage::moveSelectedDown);

    // Until a document is set, listEventsForDate returns early, so the picture for the calendar's
    // first date is set here.
    m_dayPicture->setPixmap(dayPicture(m_calendar->selectedDate().day()));
}

EventsPage::~EventsPage() = default;

void EventsPage::setDialogs(EventDialog* eventDialog, HolidaysDialog* holidaysDialog)
{
    // Held by QPointer, so a deleted dialog reads as null and the commands skip it.
    m_eventDialog = eventDialog;
    m_holidaysDialog = holidaysDialog;
}

QDate EventsPage::calendarDate() const
{
    return m_calendar->selectedDate();
}

void EventsPage::setFirstDayOfWeek(Qt::DayOfWeek day)
{
    m_calendar->setFirstDayOfWeek(day);
}

void EventsPage::showDate(const QDate& date)
{
    {
        // The blocker keeps selectionChanged and currentPageChanged silent while both change, so
        // listSelectedDate and followMonth do not run midway; the list and the bold days are
        // rebuilt below instead, even when the date is the one already selected.
        const QSignalBlocker blocker(m_calendar);
        m_calendar->setSelectedDate(date);
        m_calendar->setCurrentPage(date.year(), date.month());
    }
    // Lists the calendar's own selected date, which the rest of the frame reads as the current
    // date.
    listEventsForDate(m_calendar->selectedDate());
    markEventDays();
}

void EventsPage::listSelectedDate()
{
    listEventsForDate(m_calendar->selectedDate());
}

// For each event, every day of the shown month not yet marked is tested with the document's
// matching rule, and the search stops once each day is marked. Example: a daily event that began
// before a 30-day month marks all 30 days, left reaches 0 and no further events are read.
void EventsPage::markEventDays()
{
    // Cleared first: formats of other months would stay otherwise.
    m_calendar->setDateTextFormat(QDate(), QTextCharFormat());
    CalendarDocument* document = m_document.data();
    if (!document)
        return;
    const QDate first(m_calendar->yearShown(), m_calendar->monthShown(), 1);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // Index 0 is the 1st of the shown month; days past the month's length stay false.
    std::array<bool, 31> marked{};
    int left = first.daysInMonth();
    for (const auto& event : document->eventList()) {
        for (int day = 0; day < first.daysInMonth() && left > 0; ++day) {
            if (!marked[size_t(day)] && CalendarDocument::eventMatchesDate(*event, first.addDays(day))) {
                marked[size_t(day)] = true;
                --left;
            }
        }
        if (left == 0)
            break;
    }
    for (int day = 0; day < first.daysInMonth(); ++day) {
        if (marked[size_t(day)])
            m_calendar->setDateTextFormat(first.addDays(day), bold);
    }
}

// Reads back every date that has a text format and keeps the bold ones; as markEventDays clears
// all formats first, these belong to the shown month.
QList<QDate> EventsPage::boldDays() const
{
    QList<QDate> days;
    const QMap<QDate, QTextCharFormat> formats = m_calendar->dateTextFormat();
    for (auto it = formats.cbegin(); it != formats.cend(); ++it) {
        if (it.value().fontWeight() == QFont::Bold)
            days << it.key();
    }
    return days;
}

// Example: 31 January selected and the page turned to February 2023 selects 28 February, the
// smaller of 31 and 28; that selection change then lists the new date through listSelectedDate.
// When the page turn came from selecting a date in the new month, the date is left as it is.
void EventsPage::followMonth(int year, int month)
{
    markEventDays();
    // Turning the page moves the current date to the same day of the new month, so the frame
    // follows the month as the user browses.
    const QDate current = m_calendar->selectedDate();
    if (current.year() == year && current.month() == month)
        return;
    const QDate first(year, month, 1);
    m_calendar->setSelectedDate(QDate(year, month, qMin(current.day(), first.daysInMonth())));
}

void EventsPage::listEventsForDate(const QDate& date)
{
    CalendarDocument* document = m_document.data();
    if (!document || !date.isValid())
        return;
    // Index 1 shows the day first, anything else the month first.
    m_dateLabel->setText(
        date.toString(dateFormatIndex() == 1 ? QStringLiteral("d/M/yyyy") : QStringLiteral("M/d/yyyy")));
    // Kept apart from the label's text, whose format follows the setting above.
    m_selectedDateText = formatDateText(date);
    m_dayPicture->setPixmap(dayPicture(date.day()));

    // The table rows and m_rowEvents are emptied together so the row-to-event mapping stays
    // aligned, and Edit and Delete go off until a new row is picked.
    m_eventList->clearSelection();
    m_eventList->setRowCount(0);
    m_rowEvents.clear();
    m_editButton->setEnabled(false);
    m_deleteButton->setEnabled(false);

    // Appends one table row and its event at the same position; the tooltip holds the whole text,
    // which the unwrapped column may cut off.
    auto addRow = [this](const QString& text, const QString& recur, CalendarEvent* event) {
        const int row = m_eventList->rowCount();
        m_eventList->insertRow(row);
        auto* textItem = new QTableWidgetItem(text);
        textItem->setToolTip(text);
        m_eventList->setItem(row, 0, textItem);
        m_eventList->setItem(row, 1, new QTableWidgetItem(recur));
        m_rowEvents << event;
    };
    for (CalendarEvent* event : document->eventsForDate(date))
        addRow(rowText(*event), repeatText(*event), event);
    // An empty date still shows one row, whose null event marks it as the placeholder.
    if (m_rowEvents.isEmpty())
        addRow(placeholderText(), QString(), nullptr);
    // No row starts current or selected, so Edit and Delete stay off until the user picks one.
    m_eventList->setCurrentItem(nullptr);
    m_eventList->clearSelection();
}

// simplified() turns each run of whitespace, line breaks included, into one space and trims the
// ends.
QString EventsPage::rowText(const CalendarEvent& event)
{
    // As visitors read it: no tags, entities decoded, the lines on one row.
    const QString text = plainTextOfEventHtml(event.text).simplified();
    if (!text.isEmpty())
        return text;
    // A picture alone: its markup says more than an empty row.
    QString raw = event.text;
    return raw.replace(u'\r', u' ').replace(u'\n', u' ');
}

// A range counts both ends: 3 May to 5 May gives daysTo 2, plus 1, so "3 days". The range test
// comes first, so a range shows its length whatever its repeat fields hold.
QString EventsPage::repeatText(const CalendarEvent& event)
{
    if (event.isRange)
        return tr("%n days", nullptr, int(event.startDate.daysTo(event.endDate)) + 1);
    if (!event.recurrent)
        return QString();
    // The event editor's words for the four kinds; a repeat of no known kind is listed on its
    // start date only, so it says nothing here.
    if (event.recurrence == QLatin1String("day"))
        return tr("Daily");
    if (event.recurrence == QLatin1String("week"))
        return tr("Weekly");
    if (event.recurrence == QLatin1String("month"))
        return tr("Monthly");
    if (event.recurrence == QLatin1String("year"))
        return tr("Yearly");
    return QString();
}

// Rows outside the list, including -1 from selectedRow with nothing selected, give null just as
// the placeholder row does.
CalendarEvent* EventsPage::rowEvent(int row) const
{
    return row >= 0 && row < m_rowEvents.size() ? m_rowEvents.at(row) : nullptr;
}

// The list allows single selection, so the first selected row is the only one; -1 when none is.
int EventsPage::selectedRow() const
{
    const QModelIndexList rows = m_eventList->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void EventsPage::enableRowCommands()
{
    const bool selected = selectedRow() >= 0;
    m_editButton->setEnabled(selected);
    m_deleteButton->setEnabled(selected);
}

// All four actions follow the one selection test; a move past the first or last row is left to
// moveBy to ignore. The position is in viewport coordinates, hence the viewport maps it to the
// screen.
void EventsPage::showContextMenu(const QPoint& pos)
{
    const bool selected = selectedRow() >= 0;
    for (QAction* action : {m_editAction, m_deleteAction, m_moveUpAction, m_moveDownAction})
        action->setEnabled(selected);
    m_contextMenu->popup(m_eventList->viewport()->mapToGlobal(pos));
}

bool EventsPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_eventList && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The editor opens once the key is done, never inside the list's key handling.
        const auto queue = [this](void (EventsPage::*command)()) {
            QMetaObject::invokeMethod(this, command, Qt::QueuedConnection);
        };
        // The keypad flag is dropped so the keypad's Enter and Insert count as unmodified keys.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::NoModifier) {
            switch (key->key()) {
            case Qt::Key_Insert:
                queue(&EventsPage::addEvent);
                return true;
            case Qt::Key_Return:
            case Qt::Key_Enter:
                queue(&EventsPage::editSelectedEvent);
                return true;
            default:
                break;
            }
        } else if (modifiers == Qt::AltModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            moveBy(key->key() == Qt::Key_Up ? -1 : 1);
            return true;
        }
    }
    if (watched == m_eventList && event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Acting on release and skipping auto-repeats means a held Delete key asks only once.
        if (key->key() == Qt::Key_Delete && !key->isAutoRepeat()) {
            deleteSelectedEvent();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A null event tells the editor to start a new event; nothing happens while there is no editor.
void EventsPage::addEvent()
{
    if (m_eventDialog)
        m_eventDialog->editEvent(nullptr);
}

void EventsPage::editSelectedEvent()
{
    if (!m_document.data())
        return;
    const int row = selectedRow();
    if (row < 0)
        return;
    // The placeholder row gives null and so a new event; a row whose event is no longer in the
    // document is ignored below.
    CalendarEvent* event = rowEvent(row); // the placeholder row gives a new event
    if (event && m_document.data()->indexOfEvent(event) < 0)
        return;
    if (m_eventDialog)
        m_eventDialog->editEvent(event);
}

// The placeholder row returns early. The confirmation is modal, so the document is compared again
// after it, and the event's index is looked up only then.
void EventsPage::deleteSelectedEvent()
{
    CalendarDocument* document = m_document.data();
    const int row = selectedRow();
    if (!document || row < 0 || !rowEvent(row))
        return;
    const auto answer =
        Dialogs::message(this, QMessageBox::Question, QString(),
                         tr("Are you sure you want to delete the selected event?"), QMessageBox::Yes | QMessageBox::No);
    if (answer != QMessageBox::Yes || m_document.data() != document)
        return;
    const int index = document->indexOfEvent(rowEvent(row));
    if (index < 0)
        return;
    document->undoStack().push(new RemoveEventsCommand(*document, {index}, tr("Delete Event")));
    // Listed again at once so that no row keeps pointing at the removed event.
    listEventsForDate(calendarDate());
}

void EventsPage::moveSelectedUp()
{
    moveBy(-1);
}

void EventsPage::moveSelectedDown()
{
    moveBy(1);
}

// Swaps the selected event with its neighbouring row's event in the document's own order. Example:
// rows 0 and 1 at document indexes 4 and 9 swap positions 4 and 9. A step past either end, the
// placeholder or an event no longer in the document stops it.
void EventsPage::moveBy(int step)
{
    CalendarDocument* document = m_document.data();
    const int row = selectedRow();
    const int other = row + step;
    if (!document || row < 0 || other < 0 || other >= m_rowEvents.size())
        return;
    const int a = document->indexOfEvent(rowEvent(row));
    const int b = document->indexOfEvent(rowEvent(other));
    if (a < 0 || b < 0)
        return;
    CalendarEvent* moved = rowEvent(row);
    document->undoStack().push(new SwapEventsCommand(*document, a, b, tr("Move Event")));
    listEventsForDate(calendarDate());
    // The moved event stays selected, so that it can be moved on.
    const int at = int(m_rowEvents.indexOf(moved));
    if (at >= 0) {
        m_eventList->setCurrentCell(at, 0);
        m_eventList->selectRow(at);
    }
}

// A guarded copy, because the editor's modal loop can replace or delete the document. The undo
// stack's index is compared before and after: a change means something was pushed, as OK in the
// editor does; Cancel leaves it alone and the preview is not refreshed.
void EventsPage::addEventOn(const QDate& date)
{
    QPointer<CalendarDocument> document = m_document;
    if (!document || !date.isValid())
        return;
    showDate(date);
    const int step = document->undoStack().index();
    addEvent();
    // Asked from the preview: it shows the new event at once.
    if (document && m_document == document && document->undoStack().index() != step)
        document->refreshPreview();
}

// A guarded copy, as the dialog's modal loop could see the dialog deleted before the flags are
// read.
void EventsPage::showHolidays()
{
    QPointer<HolidaysDialog> holidays = m_holidaysDialog;
    if (!holidays)
        return;
    holidays->showHolidays();
    // Added holidays show at the next refresh; but rows of removed ones would refer to events
    // that no longer exist, so then the list is rebuilt at once.
    if (holidays->eventsRemoved())
        listEventsForDate(calendarDate());
}

// Only stores the document; showDate is what lists a date for it.
void EventsPage::setDocument(CalendarDocument* document)
{
    m_document = document;
}

CalendarDocument* EventsPage::document() const
{
    return m_document;
}

} // namespace datelark::ui
