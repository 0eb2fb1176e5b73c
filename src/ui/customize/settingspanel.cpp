/*
 * Shows a calendar document's settings in two tabs, Settings and Advanced, and turns each change
 * in a control into an edit of that document. showSettings fills every control from the document
 * while m_filling is set, and editableDocument then hands the handlers no document, so the signals
 * the filling raises record nothing. Each handler otherwise passes a label and a lambda that
 * changes the document to SettingsCommand::record, then calls refreshPreview. The handlers act
 * only after setDocument has given the panel a document. The month and day lists are edited in
 * place and checked when their editor closes.
 */
#include "ui/customize/settingspanel.h"

#include "document/backgroundpicture.h"
#include "document/calendardocument.h"
#include "document/calendarlanguage.h"
#include "document/undocommands.h"
#include "ui/seams/dialogs.h"
#include "ui/widgets/colourbuttons.h"
#include "util/paths.h"

#include <QAbstractItemDelegate>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineSettings>
#include <QWidgetAction>

namespace datelark::ui {

namespace {

// The background picture beside its name.
constexpr QSize ThumbnailSize(64, 40);

// Shown before the save dialog when the chosen picture is not a baseline JPEG.
QString convertMessage()
{
    return SettingsPanel::tr("This image must be converted to work in Quillmoor Datelark\r\n"
                             "Please choose where you want to save the converted version.");
}

// Joins the entries in list order with commas, e.g. "Jan", "Feb" gives "Jan,Feb"; an empty list
// gives an empty string.
QString joinNames(const QListWidget* list)
{
    QStringList names;
    for (int i = 0; i < list->count(); ++i)
        names << list->item(i)->text();
    return names.join(QLatin1Char(','));
}

// One editable entry for each piece splitDelimitedText returns; the previous entries are dropped
// first.
void fillNameList(QListWidget* list, const QString& text)
{
    list->clear();
    for (const QString& name : splitDelimitedText(text)) {
        auto* item = new QListWidgetItem(name, list);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
    }
}

// Removes the given characters from every entry; the list shows the cleaned names.
void cleanNames(QListWidget* list, const QString& characters)
{
    for (int i = 0; i < list->count(); ++i) {
        QString text = list->item(i)->text();
        for (const QChar c : characters)
            text.remove(c);
        // Only a changed entry is rewritten, so untouched entries raise no change of their own.
        if (text != list->item(i)->text())
            list->item(i)->setText(text);
    }
}

} // namespace

// ---- panel -------------------------------------------------------------------------------

SettingsPanel::SettingsPanel(QWidget* parent) : QTabWidget(parent)
{
    // Settings comes first and Advanced second, each inside its own scroll area.
    setObjectName(QStringLiteral("settingsPanel"));
    addTab(scrolling(buildSettingsPage()), tr("Settings"));
    addTab(scrolling(buildAdvancedPage()), tr("Advanced"));
}

QWidget* SettingsPanel::scrolling(QWidget* page)
{
    // A window lower than the page's controls scrolls them rather than pressing them together.
    auto* area = new QScrollArea(this);
    area->setFrameShape(QFrame::NoFrame);
    area->setFocusPolicy(Qt::NoFocus); // Tab goes from the last control on, not to the area
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setWidgetResizable(true);
    area->setWidget(page);
    // Without a floor the area fits the page to its own height, pressing the rows together.
    page->setMinimumHeight(page->minimumSizeHint().height());
    area->viewport()->setAutoFillBackground(false);
    page->setAutoFillBackground(false);
    // As wide as the page needs, a scroll bar included: the panel grows with the translation.
    area->setMinimumWidth(page->minimumSizeHint().width() + area->verticalScrollBar()->sizeHint().width());
    return area;
}

QWidget* SettingsPanel::buildSettingsPage()
{
    auto* page = new QWidget(this);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(6, 6, 6, 6);

    auto* group = new QGroupBox(page);
    auto* form = new QFormLayout(group);
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->setVerticalSpacing(7);

    // The index is the size preset: showSettings sets it from sizePreset() and applySize passes it
    // to setSizePreset().
    m_sizeList = new QComboBox(group);
    m_sizeList->setObjectName(QStringLiteral("sizeList"));
    m_sizeList->addItems({tr("Small"), tr("Medium"), tr("Large")});
    form->addRow(tr("Calendar Size:"), m_sizeList);

    // The visitors' language, each in its own words; the tag is the item's data.
    m_languageList = new QComboBox(group);
    m_languageList->setObjectName(QStringLiteral("languageList"));
    // Each tag from calendarLanguages() becomes one item; showSettings finds the item again by
    // that data.
    for (const QString& tag : calendarLanguages())
        m_languageList->addItem(calendarLanguageName(tag), tag);
    form->addRow(tr("Calendar language:"), m_languageList);

    m_dateFormatList = new QComboBox(group);
    m_dateFormatList->setObjectName(QStringLiteral("dateFormatList"));
    // The file keeps the English pattern, whatever the list shows.
    m_dateFormatList->addItem(tr("mm/dd/yy"), QStringLiteral("mm/dd/yy"));
    m_dateFormatList->addItem(tr("dd/mm/yy"), QStringLiteral("dd/mm/yy"));
    form->addRow(tr("Date Format:"), m_dateFormatList);

    // In the order of WeekStart.
    m_weekStartList = new QComboBox(group);
    m_weekStartList->setObjectName(QStringLiteral("weekStartList"));
    // The item index is cast straight to WeekStart, so this order must match that enum's.
    m_weekStartList->addItems({tr("Sunday"), tr("Monday"), tr("Saturday")});
    form->addRow(tr("Week Starts On:"), m_weekStartList);

    m_dayTitlesBox = new QCheckBox(tr("Show Event Titles in the Days"), group);
    m_dayTitlesBox->setObjectName(QStringLiteral("dayTitlesBox"));
    form->addRow(m_dayTitlesBox);

    // In the order of EventList.
    m_eventListList = new QComboBox(group);
    m_eventListList->setObjectName(QStringLiteral("eventListList"));
    // Cast straight to EventList by index; only the third item, Upcoming, enables the count box
    // below.
    m_eventListList->addItems({tr("None"), tr("The Month's Events"), tr("Upcoming Events")});
    form->addRow(tr("Event List:"), m_eventListList);

    // Without keyboard tracking a typed number is one change, not one per digit.
    m_listCountBox = new QSpinBox(group);
    m_listCountBox->setObjectName(QStringLiteral("listCountBox"));
    m_listCountBox->setRange(ListCount::Minimum, ListCount::Maximum);
    m_listCountBox->setKeyboardTracking(false);
    m_listCountBox->setToolTip(tr("How many upcoming events the list shows before \"More events\""));
    form->addRow(tr("Events Listed:"), m_listCountBox);

    m_titleEdit = new QLineEdit(group);
    m_titleEdit->setObjectName(QStringLiteral("titleEdit"));
    m_applyTitleButton = new QPushButton(tr("Apply"), group);
    m_applyTitleButton->setObjectName(QStringLiteral("applyTitleButton"));
    m_applyTitleButton->setAutoDefault(false);
    {
        // The title box takes all spare width, and the Apply button keeps its own size.
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        row->addWidget(m_titleEdit, 1);
        row->addWidget(m_applyTitleButton);
        // The title gets the whole width of the panel, below its label.
        form->addRow(new QLabel(tr("Calendar Title:"), group));
        form->addRow(row);
    }

    m_colourSettingsButton = new QPushButton(tr("Choose Colors"), group);
    m_colourSettingsButton->setObjectName(QStringLiteral("colourSettingsButton"));
    m_colourSettingsButton->setAutoDefault(false);
    form->addRow(tr("Color Settings:"), m_colourSettingsButton);

    // Builds a small tool button with the style's discard icon, for the remove buttons of the
    // sound and the background.
    auto removeButton = [&](const QString& name, const QString& hint) {
        auto* b = new QToolButton(group);
        b->setObjectName(name);
        b->setIcon(style()->standardIcon(QStyle::SP_DialogDiscardButton));
        b->setToolTip(hint);
        return b;
    };
    m_soundBrowseButton = new QPushButton(tr("Browse"), group);
    m_soundBrowseButton->setObjectName(QStringLiteral("soundBrowseButton"));
    m_soundBrowseButton->setAutoDefault(false);
    m_removeSoundButton = removeButton(QStringLiteral("removeSoundButton"), tr("Remove Sound"));
    m_playSoundButton = new QToolButton(group);
    m_playSoundButton->setObjectName(QStringLiteral("playSoundButton"));
    m_playSoundButton->setIcon(style()->standardIcon(QStyle::SP_MediaPlay));
    m_playSoundButton->setText(tr("Play"));
    m_playSoundButton->setToolTip(tr("Play the click sound"));
    m_playSoundButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_soundNameLabel = new QLabel(group);
    m_soundNameLabel->setObjectName(QStringLiteral("soundNameLabel"));
    // An ignored width hint means a long file name is cut off rather than widening the panel.
    m_soundNameLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    {
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        row->addWidget(m_soundBrowseButton, 1);
        row->addWidget(m_removeSoundButton);
        form->addRow(tr("Mouse Click Sound:"), row);
        auto* chosen = new QHBoxLayout;
        chosen->setSpacing(4);
        chosen->addWidget(m_playSoundButton);
        chosen->addWidget(m_soundNameLabel, 1);
        form->addRow(chosen);
    }

    m_backgroundBrowseButton = new QPushButton(tr("Browse"), group);
    m_backgroundBrowseButton->setObjectName(QStringLiteral("backgroundBrowseButton"));
    m_backgroundBrowseButton->setAutoDefault(false);
    m_removeBackgroundButton = removeButton(QStringLiteral("removeBackgroundButton"), tr("Remove Background Image"));
    m_backgroundThumbnail = new QLabel(group);
    m_backgroundThumbnail->setObjectName(QStringLiteral("backgroundThumbnail"));
    // Two pixels larger than ThumbnailSize, 66 by 42, to leave room for the one-pixel box frame.
    m_backgroundThumbnail->setFixedSize(ThumbnailSize + QSize(2, 2));
    m_backgroundThumbnail->setFrameShape(QFrame::Box);
    m_backgroundThumbnail->setAlignment(Qt::AlignCenter);
    m_backgroundNameLabel = new QLabel(group);
    m_backgroundNameLabel->setObjectName(QStringLiteral("backgroundNameLabel"));
    m_backgroundNameLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    {
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        row->addWidget(m_backgroundBrowseButton, 1);
        row->addWidget(m_removeBackgroundButton);
        form->addRow(tr("Background Image:"), row);
        auto* chosen = new QHBoxLayout;
        chosen->setSpacing(6);
        chosen->addWidget(m_backgroundThumbnail);
        chosen->addWidget(m_backgroundNameLabel, 1);
        form->addRow(chosen);
    }

    m_showBorderBox = new QCheckBox(tr("Show Border"), group);
    m_showBorderBox->setObjectName(QStringLiteral("showBorderBox"));
    m_dashedBox = new QCheckBox(tr("Dashed"), group);
    m_dashedBox->setObjectName(QStringLiteral("dashedBox"));
    {
        auto* row = new QHBoxLayout;
        row->addWidget(m_showBorderBox);
        row->addWidget(m_dashedBox);
        row->addStretch(1);
        form->addRow(row);
    }

    m_borderColourPicker = new ColourMenuButton(group);
    m_borderColourPicker->setObjectName(QStringLiteral("borderColourPicker"));
    m_borderColourPicker->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    form->addRow(tr("Border Color:"), m_borderColourPicker);

    m_transitionList = new QComboBox(group);
    m_transitionList->setObjectName(QStringLiteral("transitionList"));
    // Item indexes are stored as the transition number unchanged by applyTransition and read back
    // by showSettings.
    m_transitionList->addItems({tr("Left to Right"), tr("Right to Left"), tr("Top to Bottom"), tr("Bottom to Top")});
    form->addRow(tr("Event Transition:"), m_transitionList);
    pageLayout->addWidget(group);

    auto* ieGroup = new QGroupBox(tr("Internet Explorer/WordPress"), page);
    auto* ieLayout = new QVBoxLayout(ieGroup);
    m_activeContentBox = new QCheckBox(tr("Fix for Displaying Active Content:"), ieGroup);
    m_activeContentBox->setObjectName(QStringLiteral("activeContentBox"));
    m_activeContentBox->setLayoutDirection(Qt::RightToLeft); // the box stands after its caption
    ieLayout->addWidget(m_activeContentBox, 0, Qt::AlignLeft);
    pageLayout->addWidget(ieGroup);
    pageLayout->addStretch(1);

    // Every control reports to its own handler. Check boxes use clicked, which only a user's click
    // emits, so setChecked in showSettings and in the border handlers starts no handler.
    connect(m_sizeList, &QComboBox::currentIndexChanged, this, &SettingsPanel::applySize);
    connect(m_languageList, &QComboBox::currentIndexChanged, this, &SettingsPanel::applyLanguage);
    connect(m_dateFormatList, &QComboBox::currentIndexChanged, this, &SettingsPanel::applyDateFormat);
    connect(m_weekStartList, &QComboBox::currentIndexChanged, this, &SettingsPanel::applyWeekStart);
    connect(m_dayTitlesBox, &QCheckBox::clicked, this, &SettingsPanel::setDayTitles);
    connect(m_eventListList, &QComboBox::currentIndexChanged, this, &SettingsPanel::applyEventList);
    connect(m_listCountBox, &QSpinBox::valueChanged, this, &SettingsPanel::applyListCount);
    connect(m_applyTitleButton, &QPushButton::clicked, this, &SettingsPanel::applyTitle);
    connect(m_titleEdit, &QLineEdit::returnPressed, this, &SettingsPanel::applyTitle);
    connect(m_colourSettingsButton, &QPushButton::clicked, this, &SettingsPanel::colourSettingsRequested);
    connect(m_soundBrowseButton, &QPushButton::clicked, this, &SettingsPanel::chooseSound);
    connect(m_removeSoundButton, &QToolButton::clicked, this, &SettingsPanel::removeSound);
    connect(m_playSoundButton, &QToolButton::clicked, this, &SettingsPanel::playSound);
    connect(m_backgroundBrowseButton, &QPushButton::clicked, this, &SettingsPanel::chooseBackground);
    connect(m_removeBackgroundButton, &QToolButton::clicked, this, &SettingsPanel::removeBackground);
    connect(m_showBorderBox, &QCheckBox::clicked, this, &SettingsPanel::setBorderShown);
    connect(m_dashedBox, &QCheckBox::clicked, this, &SettingsPanel::setBorderDashed);
    connect(m_borderColourPicker, &ColourMenuButton::colourPicked, this, &SettingsPanel::applyBorderColour);
    connect(m_transitionList, &QComboBox::currentIndexChanged, this, &SettingsPanel::applyTransition);
    connect(m_activeContentBox, &QCheckBox::clicked, this, &SettingsPanel::setActiveContent);
    return page;
}

QWidget* SettingsPanel::buildAdvancedPage()
{
    auto* page = new QWidget(this);
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->setContentsMargins(6, 6, 6, 6);
    auto* group = new QGroupBox(tr("Day and Month Names"), page);
    auto* layout = new QVBoxLayout(group);
    auto* hint = new QLabel(tr("Click a Day or Month Name to Edit:"), group);
    hint->setWordWrap(true); // longer in some languages than the panel is wide
    layout->addWidget(hint);
    auto* lists = new QHBoxLayout;
    m_monthList = new QListWidget(group);
    m_monthList->setObjectName(QStringLiteral("monthList"));
    m_dayList = new QListWidget(group);
    m_dayList->setObjectName(QStringLiteral("dayList"));
    for (QListWidget* list : {m_monthList, m_dayList}) {
        // A click on an entry opens its editor, and so do F2 and a double click; nothing else
        // does: opening on a change of the current entry would open one on "January" as soon
        // as the list takes the focus.
        list->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::DoubleClicked |
                              QAbstractItemView::EditKeyPressed);
        // The list itself is the context object, so the connection goes away with the list.
        connect(list, &QListWidget::itemClicked, list, [list](QListWidgetItem* item) { list->editItem(item); });
        lists->addWidget(list);
    }
    layout->addLayout(lists, 1);
    pageLayout->addWidget(group, 1);

    // A name is applied when its editor closes, not on each key, so one edit makes one change.
    connect(m_monthList->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, &SettingsPanel::applyMonthNames);
    connect(m_dayList->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, &SettingsPanel::applyDayNames);
    // English names fill the lists until a document is shown; with no document set, the handlers
    // would ignore them anyway.
    fillNameList(m_monthList, QStringLiteral("January,February,March,April,May,June,July,August,September,October,"
                                             "November,December"));
    fillNameList(m_dayList, QStringLiteral("Sunday,Monday,Tuesday,Wednesday,Thursday,Friday,Saturday"));
    return page;
}

int SettingsPanel::dateFormatIndex() const
{
    // Minus one when no item is selected, as after showSettings meets a date format it does not
    // know.
    return m_dateFormatList->currentIndex();
}

Qt::DayOfWeek SettingsPanel::firstDayOfWeek() const
{
    // Indexes other than Monday and Saturday, including minus one for an empty selection, fall
    // through to Sunday.
    switch (WeekStart(m_weekStartList->currentIndex())) {
    case WeekStart::Monday:
        return Qt::Monday;
    case WeekStart::Saturday:
        return Qt::Saturday;
    case WeekStart::Sunday:
        break;
    }
    return Qt::Sunday;
}

void SettingsPanel::showSettings(const CalendarDocument& d)
{
    // Until this scope ends, editableDocument returns null, so the index changes made below record
    // nothing.
    const QScopedValueRollback filling(m_filling, true);
    m_sizeList->setCurrentIndex(d.sizePreset());
    // The box shows a border when either kind is on; the dashed box shows only the dashed flag.
    m_showBorderBox->setChecked(d.settings().solidBorder || d.settings().dashedBorder);
    m_dashedBox->setChecked(d.settings().dashedBorder);
    m_borderColourPicker->setColour(toQColor(d.settings().borderColour));
    m_titleEdit->setText(d.settings().title);
    // A file without the attribute speaks English; one the player does not know shows none.
    const QString& language = d.settings().language;
    // findData returns minus one for a tag it lacks, which leaves the list with no selection.
    m_languageList->setCurrentIndex(language.isEmpty() ? 0 : m_languageList->findData(calendarLanguageFor(language)));
    int format = -1;
    // Stored patterns are matched without regard to case, e.g. "DD/MM/YY" selects the second item;
    // no match leaves format at minus one.
    for (int i = 0; i < m_dateFormatList->count(); ++i) {
        if (m_dateFormatList->itemData(i).toString().compare(d.settings().dateFormat, Qt::CaseInsensitive) == 0) {
            format = i;
            break;
        }
    }
    m_dateFormatList->setCurrentIndex(format);
    m_weekStartList->setCurrentIndex(int(d.settings().weekStart));
    m_dayTitlesBox->setChecked(d.settings().dayTitles);
    m_eventListList->setCurrentIndex(int(d.settings().eventList));
    m_listCountBox->setValue(d.settings().listCount.value);
    // The count box only works for the upcoming-events list, matching what applyEventList does on
    // a change.
    m_listCountBox->setEnabled(d.settings().eventList == EventList::Upcoming);
    m_transitionList->setCurrentIndex(d.settings().transition);
    m_activeContentBox->setChecked(d.settings().embedWithScript);
    showMonthNames(d.settings().monthNames);
    showDayNames(d.settings().dayNames);
    showMedia(d);
}

void SettingsPanel::showMedia(const CalendarDocument& d)
{
    // An empty name shows "None" and no tooltip. Otherwise the tooltip gives the source path with
    // the platform's separators.
    const auto showName = [](QLabel* label, const QString& name, const QString& source) {
        label->setText(name.isEmpty() ? tr("None") : name);
        label->setToolTip(name.isEmpty() ? QString() : QDir::toNativeSeparators(source));
    };
    showName(m_soundNameLabel, d.mouseOverSoundFile(), d.mouseOverSoundSource());
    // Playing needs both a recorded file name and a source that still exists as a file.
    m_playSoundButton->setEnabled(!d.mouseOverSoundFile().isEmpty() && QFileInfo(d.mouseOverSoundSource()).isFile());

    showName(m_backgroundNameLabel, d.backgroundImageFile(), d.backgroundImageSource());
    QImage thumbnail;
    if (!d.backgroundImageFile().isEmpty() && QFileInfo(d.backgroundImageSource()).isFile()) {
        QImageReader reader(d.backgroundImageSource());
        reader.setAutoTransform(true);
        // Read small: a background can be a large photo.
        const QSize size = reader.size();
        if (size.isValid())
            reader.setScaledSize(size.scaled(ThumbnailSize, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
        thumbnail = reader.read();
    }
    // An unreadable or missing picture leaves an empty frame.
    m_backgroundThumbnail->setPixmap(thumbnail.isNull() ? QPixmap() : QPixmap::fromImage(thumbnail));
    // The thumbnail gets the same source path as its name label, or no tooltip when there is none.
    m_backgroundThumbnail->setToolTip(m_backgroundNameLabel->toolTip());
}

void SettingsPanel::playSound()
{
    const CalendarDocument* d = m_document;
    // Also leaves without sound when the source file has gone since the panel was filled.
    if (!d || !QFileInfo(d->mouseOverSoundSource()).isFile())
        return;
    // Played by the browser engine that plays it for visitors; no second media stack.
    if (!m_soundPlayer) {
        m_soundPlayer = new QWebEnginePage(this);
        m_soundPlayer->setObjectName(QStringLiteral("soundPlayer"));
        // With the gesture rule off, loading the file plays it at once, with no click inside the
        // page.
        m_soundPlayer->settings()->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
    }
    // The page is created on the first click and reused; each click loads the file again and so
    // plays it from the start.
    m_soundPlayer->load(QUrl::fromLocalFile(d->mouseOverSoundSource()));
}

void SettingsPanel::showMonthNames(const QString& months)
{
    // The filling flag is set here too, so a call from outside showSettings still records nothing.
    const QScopedValueRollback filling(m_filling, true);
    fillNameList(m_monthList, months);
}

void SettingsPanel::showDayNames(const QString& days)
{
    const QScopedValueRollback filling(m_filling, true);
    fillNameList(m_dayList, days);
}

// ---- handlers ----------------------------------------------------------------------------

// The document a handler may change: none without a document, none while the panel is filled.
CalendarDocument* SettingsPanel::editableDocument() const
{
    return m_filling ? nullptr : m_document.data();
}

void SettingsPanel::applySize(int index)
{
    CalendarDocument* d = editableDocument();
    // A negative index means the list was cleared, which is not a size.
    if (!d || index < 0)
        return;
    SettingsCommand::record(*d, tr("Change Size"), [index](CalendarDocument& doc) { doc.setSizePreset(index); });
    d->refreshPreview();
}

void SettingsPanel::applyLanguage(int index)
{
    CalendarDocument* d = editableDocument();
    if (!d || index < 0)
        return;
    const QString tag = m_languageList->itemData(index).toString();
    // A false result from record ends the handler, so the panel is not refilled and the preview is
    // not refreshed.
    if (!SettingsCommand::record(*d, tr("Change Language"),
                                 [&tag](CalendarDocument& doc) { applyCalendarLanguage(doc.settings(), tag); }))
        return;
    // The names and the date format it set, shown without a step of their own.
    const QSignalBlocker blocker(m_dateFormatList);
    // Refills every control from the document, under m_filling, so the new names and format are
    // shown without recording them.
    showSettings(*d);
    // Sent once with the index the refill chose, because the blocked list announced nothing.
    Q_EMIT dateFormatChanged(m_dateFormatList->currentIndex());
    d->refreshPreview();
}

void SettingsPanel::applyDateFormat(int index)
{
    CalendarDocument* d = editableDocument();
    if (!d || index < 0)
        return;
    SettingsCommand::record(*d, tr("Change Date Format"),
                            [text = m_dateFormatList->itemData(index).toString()](CalendarDocument& doc) {
                                doc.settings().dateFormat = text;
                            });
    Q_EMIT dateFormatChanged(index);
    d->refreshPreview();
}

void SettingsPanel::applyWeekStart(int index)
{
    if (index < 0)
        return;
    // The events frame follows what the panel shows, also when a document is being opened.
    Q_EMIT firstDayOfWeekChanged(firstDayOfWeek());
    CalendarDocument* d = editableDocument();
    // Nothing is recorded when the document already has this start day.
    if (!d || d->settings().weekStart == WeekStart(index))
        return;
    SettingsCommand::record(*d, tr("Change Week Start"),
                            [index](CalendarDocument& doc) { doc.settings().weekStart = WeekStart(index); });
    d->refreshPreview();
}

void SettingsPanel::setDayTitles(bool checked)
{
    CalendarDocument* d = editableDocument();
    if (!d)
        return;
    SettingsCommand::record(*d, tr("Change Event Titles"),
                            [checked](CalendarDocument& doc) { doc.settings().dayTitles = checked; });
    d->refreshPreview();
}

void SettingsPanel::applyEventList(int index)
{
    if (index < 0)
        return;
    // Done before the document check, so the count box follows the list even while showSettings
    // fills the panel.
    m_listCountBox->setEnabled(EventList(index) == EventList::Upcoming);
    CalendarDocument* d = editableDocument();
    // Also skips recording when the document already has this list kind.
    if (!d || d->settings().eventList == EventList(index))
        return;
    SettingsCommand::record(*d, tr("Change Event List"),
                            [index](CalendarDocument& doc) { doc.settings().eventList = EventList(index); });
    d->refreshPreview();
}

void SettingsPanel::applyListCount(int count)
{
    CalendarDocument* d = editableDocument();
    // Nothing is recorded when the count is unchanged.
    if (!d || d->settings().listCount.value == count)
        return;
    SettingsCommand::record(*d, tr("Change Upcoming Events Shown"),
                            [count](CalendarDocument& doc) { doc.settings().listCount.value = count; });
    d->refreshPreview();
}

void SettingsPanel::applyPendingEdits()
{
    // Only what the user typed and did not apply: after a change made elsewhere the box may
    // show an older title, which must not be written back.
    if (m_titleEdit->isModified())
        applyTitle();
}

void SettingsPanel::applyTitle()
{
    CalendarDocument* d = editableDocument();
    // Cleared first, so an Apply that changes nothing still counts as done, and applyPendingEdits
    // will not retry it.
    m_titleEdit->setModified(false);
    // The same text as stored records nothing.
    if (!d || m_titleEdit->text() == d->settings().title)
        return;
    SettingsCommand::record(*d, tr("Change Title"),
                            [title = m_titleEdit->text()](CalendarDocument& doc) { doc.settings().title = title; });
    d->refreshPreview();
}

void SettingsPanel::chooseSound()
{
    CalendarDocument* d = editableDocument();
    if (!d)
        return;
    const QString path =
        Dialogs::openFileName(window(), tr("Mouse Click Sound"), m_soundFolder, tr("MP3 Files (*.mp3)"));
    if (path.isEmpty())
        return;
    // Kept with a trailing slash for the next dialog.
    m_soundFolder = withTrailingSlash(QFileInfo(path).absolutePath());
    SettingsCommand::record(*d, tr("Change Click Sound"),
                            [&path](CalendarDocument& doc) { doc.setMouseOverSound(path); });
    // The name label and the Play button now follow the new sound.
    showMedia(*d);
    d->refreshPreview();
}

void SettingsPanel::removeSound()
{
    CalendarDocument* d = m_document.data();
    if (!d)
        return;
    SettingsCommand::record(*d, tr("Remove Click Sound"),
                            [](CalendarDocument& doc) { doc.setMouseOverSound(QString()); });
    showMedia(*d);
    d->refreshPreview();
}

void SettingsPanel::chooseBackground()
{
    CalendarDocument* d = m_document.data();
    if (!d)
        return;
    const QString chosen = Dialogs::openFileName(window(), tr("Background Image"), m_backgroundFolder,
                                                 tr("All graphics (*.jpeg *.jpg *.gif *.bmp *.png *tif *.tiff)"));
    if (chosen.isEmpty())
        return;
    const QFileInfo chosenInfo(chosen);
    // Remembered even when the conversion below is abandoned.
    m_backgroundFolder = withTrailingSlash(chosenInfo.absolutePath());

    QString use = chosen;
    // A picture that is not a baseline JPEG has to be converted to a new file first, and the user
    // picks where it goes.
    if (backgroundPictureKind(chosen) != BackgroundPictureKind::BaselineJpeg) {
        Dialogs::information(window(), convertMessage());
        QString suggested =
            chosenInfo.absolutePath() + QLatin1Char('/') + chosenInfo.completeBaseName() + QLatin1String(".jpg");
        // Example: for photo.png the suggestion is photo.jpg. For a photo.jpg that needs
        // converting, that name would be the picture itself, so photo-baseline.jpg is offered.
        if (QFileInfo(suggested) == chosenInfo)
            suggested = chosenInfo.absolutePath() + QLatin1Char('/') + chosenInfo.completeBaseName() +
                        QLatin1String("-baseline.jpg");
        const QString target = Dialogs::savePictureName(window(), tr("Save Converted Image"), chosenInfo.absolutePath(),
                                                        QFileInfo(suggested).fileName(),
                                                        tr("JPEG Bitmap (JPG,JPEG) (*.jpg *.jpeg)"), chosen);
        // When the save dialog is cancelled, use is left empty, so the step recorded below sets an
        // empty background image.
        if (target.isEmpty()) {
            use.clear();
        } else {
            QString error;
            if (!convertToBaselineJpeg(chosen, target, &error)) {
                // Nothing changes: the calendar keeps the picture it had.
                Dialogs::error(window(), error);
                return;
            }
            // The converted copy becomes the background, not the file that was chosen.
            use = target;
        }
    }
    SettingsCommand::record(*d, tr("Change Background Image"),
                            [&use](CalendarDocument& doc) { doc.setBackgroundImage(use); });
    showMedia(*d);
    d->refreshPreview();
}

void SettingsPanel::removeBackground()
{
    CalendarDocument* d = m_document.data();
    if (!d)
        return;
    // Both the background image and the image file are cleared in one undoable step.
    SettingsCommand::record(*d, tr("Remove Background Image"), [](CalendarDocument& doc) {
        doc.setBackgroundImage(QString());
        doc.setImageFile(QString());
    });
    showMedia(*d);
    d->refreshPreview();
}

void SettingsPanel::setBorderShown(bool checked)
{
    CalendarDocument* d = editableDocument();
    if (!d)
        return;
    // Hiding the border also unticks the dashed box, so the dashed flag recorded below is false.
    if (!checked)
        m_dashedBox->setChecked(false);
    SettingsCommand::record(*d, tr("Change Border"),
                            [checked, dashed = m_dashedBox->isChecked()](CalendarDocument& doc) {
                                doc.settings().solidBorder = checked;
                                doc.settings().dashedBorder = checked && dashed;
                            });
    d->refreshPreview();
}

void SettingsPanel::setBorderDashed(bool checked)
{
    CalendarDocument* d = editableDocument();
    if (!d)
        return;
    // True only when ticking dashed while the border is hidden; the border box is ticked too and
    // the solid flag set in the same step.
    const bool showBorder = checked && !m_showBorderBox->isChecked();
    if (showBorder)
        m_showBorderBox->setChecked(true);
    SettingsCommand::record(*d, tr("Change Border"), [checked, showBorder](CalendarDocument& doc) {
        if (showBorder)
            doc.settings().solidBorder = true;
        // Unticking dashed clears only the dashed flag and leaves the solid flag as it was.
        doc.settings().dashedBorder = checked;
    });
    d->refreshPreview();
}

void SettingsPanel::applyBorderColour(const QColor& colour)
{
    CalendarDocument* d = editableDocument();
    if (!d)
        return;
    SettingsCommand::record(*d, tr("Change Border Color"),
                            [value = toColour(colour)](CalendarDocument& doc) { doc.settings().borderColour = value; });
    d->refreshPreview();
}

void SettingsPanel::applyTransition(int index)
{
    CalendarDocument* d = editableDocument();
    if (!d || index < 0)
        return;
    SettingsCommand::record(*d, tr("Change Transition"),
                            [index](CalendarDocument& doc) { doc.settings().transition = index; });
    d->refreshPreview();
}

void SettingsPanel::setActiveContent(bool checked)
{
    CalendarDocument* d = editableDocument();
    if (!d)
        return;
    SettingsCommand::record(*d, tr("Change Active Content Fix"),
                            [checked](CalendarDocument& doc) { doc.settings().embedWithScript = checked; });
    d->refreshPreview();
}

void SettingsPanel::applyMonthNames()
{
    CalendarDocument* d = editableDocument();
    if (!d)
        return;
    // A comma typed into a month name would split it into two months in the file.
    cleanNames(m_monthList, QStringLiteral(","));
    if (refuseEmptyNames(m_monthList, d->settings().monthNames, tr("A month name cannot be empty.")))
        return;
    // Example: renaming the first month to "Janvier" gives "Janvier,February,…,December", which is
    // compared with the stored text.
    const QString months = joinNames(m_monthList);
    // Closing an editor without a change records nothing.
    if (months == d->settings().monthNames)
        return;
    SettingsCommand::record(*d, tr("Change Month Names"),
                            [&months](CalendarDocument& doc) { doc.settings().monthNames = months; });
    d->refreshPreview();
}

void SettingsPanel::applyDayNames()
{
    CalendarDocument* d = editableDocument();
    if (!d)
        return;
    // Commas and full stops are both removed from day names.
    cleanNames(m_dayList, QStringLiteral(",."));
    if (refuseEmptyNames(m_dayList, d->settings().dayNames, tr("A day name cannot be empty.")))
        return;
    const QString days = joinNames(m_dayList);
    // An editor closed with no change records nothing.
    if (days == d->settings().dayNames)
        return;
    SettingsCommand::record(*d, tr("Change Day Names"),
                            [&days](CalendarDocument& doc) { doc.settings().dayNames = days; });
    d->refreshPreview();
}

bool SettingsPanel::refuseEmptyNames(QListWidget* list, const QString& stored, const QString& message)
{
    bool empty = false;
    // An entry of only spaces counts as empty as well.
    for (int i = 0; i < list->count(); ++i)
        empty = empty || list->item(i)->text().trimmed().isEmpty();
    if (!empty)
        return false;
    // Item by item: this runs while the list closes its editor.
    const QStringList names = splitDelimitedText(stored);
    // Only entries that differ from the stored names are reset. An entry past the end of the
    // stored names keeps its text.
    for (int i = 0; i < list->count() && i < names.size(); ++i) {
        if (list->item(i)->text() != names.at(i))
            list->item(i)->setText(names.at(i));
    }
    // Queued, so the message appears once the editor has closed and not inside its closing.
    QMetaObject::invokeMethod(
        this, [this, message] { Dialogs::error(window(), message); }, Qt::QueuedConnection);
    // True tells the caller to record nothing; the list already shows the stored names again.
    return true;
}

void SettingsPanel::setDocument(CalendarDocument* document)
{
    // The controls are not refilled here; showSettings does that.
    m_document = document;
}

CalendarDocument* SettingsPanel::document() const
{
    return m_document;
}

} // namespace datelark::ui
