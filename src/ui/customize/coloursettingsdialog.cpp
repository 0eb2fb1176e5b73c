/*
 * Builds a modal, always-on-top dialog that edits the colours of the calendar background, the
 * mouse-over viewer, four kinds of day cell, the hovered border and today's fill, and two fonts.
 * showColourSettings loads the controls from the document set by setDocument and preselects the
 * theme that document matches. Choosing a theme copies its values into the controls and remembers
 * it, while any later colour or font edit only clears the list's selection. accept then records
 * storeInto as one undoable settings step, applying the remembered theme first so its unshown
 * parts come along, and refreshes the views.
 */
#include "ui/customize/coloursettingsdialog.h"

#include "document/calendardocument.h"
#include "document/calendartheme.h"
#include "document/undocommands.h"
#include "ui/widgets/colourbuttons.h"
#include "ui/widgets/dialogparts.h"
#include "util/conversions.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace datelark::ui {

// ---- dialog ----------------------------------------------------------------------------

ColourSettingsDialog::ColourSettingsDialog(QWidget* parent) : QDialog(parent)
{
    // Each widget gets a fixed object name, so it can be looked up by name with findChild.
    setObjectName(QStringLiteral("colourSettingsDialog"));
    setWindowTitle(tr("Settings"));
    // CustomizeWindowHint with only the title and close hints leaves out the minimise and maximise
    // buttons; WindowStaysOnTopHint keeps the dialog above other windows.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setModal(true);

    auto* header = new QLabel(
        tr("Here you can change the color settings for the different types of days in your calendar."), this);
    header->setWordWrap(true);

    // The list shows the theme the colours match; "Custom" when they match none.
    m_themeList = new QComboBox(this);
    m_themeList->setObjectName(QStringLiteral("themeList"));
    m_themeList->setPlaceholderText(tr("Custom"));
    // Themes are added in calendarThemes() order, so a list index is also the theme's index there,
    // which loadFrom and chooseTheme rely on.
    for (const CalendarTheme& theme : calendarThemes())
        m_themeList->addItem(theme.caption);
    m_themeList->setToolTip(tr("Sets the colors of every kind of day, the fonts and the border"));
    auto* themeRow = new QHBoxLayout;
    auto* themeLabel = new QLabel(tr("&Theme:"), this);
    // The ampersand in the label makes Alt+T move the focus to the theme list.
    themeLabel->setBuddy(m_themeList);
    themeRow->addWidget(themeLabel);
    themeRow->addWidget(m_themeList);
    themeRow->addStretch(1);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("settingsPages"));
    m_tabs->setUsesScrollButtons(false); // all five pages in sight

    // Background and Fonts
    m_backgroundColour = new ColourDialogButton(false, this);
    m_backgroundColour->setObjectName(QStringLiteral("bkfillclr"));
    m_transparentBox = new QCheckBox(tr("Transparent"), this);
    m_transparentBox->setObjectName(QStringLiteral("transparent"));
    auto* background = new QGroupBox(tr("Calendar Background"), this);
    auto* backgroundForm = new QFormLayout(background);
    backgroundForm->addRow(tr("Calendar Background Color:"), m_backgroundColour);
    // The empty label puts the check box under the colour button, in the field column.
    backgroundForm->addRow(QString(), m_transparentBox);

    m_titleColour = new ColourDialogButton(true, this);
    m_titleColour->setObjectName(QStringLiteral("titleformatcolor"));
    m_titleFont = makeFontList(QStringLiteral("titleformatfont"));
    auto* names = new QGroupBox(tr("Month and Day Names:"), this);
    auto* namesRow = new QHBoxLayout(names);
    namesRow->addWidget(new QLabel(tr("Month and Day Names:"), names));
    namesRow->addWidget(m_titleColour);
    namesRow->addWidget(m_titleFont, 1);

    m_captionColour = new ColourDialogButton(false, this);
    m_captionColour->setObjectName(QStringLiteral("captionfontcolor"));
    m_captionFont = makeFontList(QStringLiteral("captionfont"));
    m_captionBackgroundColour = new ColourDialogButton(false, this);
    m_captionBackgroundColour->setObjectName(QStringLiteral("captionfontbkcolor"));
    m_showCaption = new QCheckBox(tr("Show Viewer"), this);
    m_showCaption->setObjectName(QStringLiteral("docaption"));
    auto* dropDown = new QGroupBox(tr("Mouse Over Drop Down"), this);
    auto* dropDownGrid = new QGridLayout(dropDown);
    dropDownGrid->addWidget(new QLabel(tr("Font Color:"), dropDown), 0, 0);
    dropDownGrid->addWidget(m_captionColour, 0, 1);
    dropDownGrid->addWidget(m_captionFont, 0, 2);
    dropDownGrid->addWidget(new QLabel(tr("Background:"), dropDown), 1, 0);
    dropDownGrid->addWidget(m_captionBackgroundColour, 1, 1);
    // The check box spans all three columns of row 2; column 2, holding the font list, takes the
    // spare width.
    dropDownGrid->addWidget(m_showCaption, 2, 0, 1, 3);
    dropDownGrid->setColumnStretch(2, 1);

    auto* fontsContent = new QVBoxLayout;
    fontsContent->addWidget(background);
    fontsContent->addWidget(names);
    fontsContent->addWidget(dropDown);
    // makePage stacks a bold heading and the explanation above the group boxes and returns the
    // widget that becomes the tab.
    m_tabs->addTab(makePage(tr("Background and Font Settings"),
                            tr("Here are the settings for the background of your calendar."), fontsContent),
                   tr("Background and Fonts"));

    // Default Days, with the mouse-over border and the current day.
    m_hoverBorderColour = new ColourDialogButton(false, this);
    m_hoverBorderColour->setObjectName(QStringLiteral("dayoverbkbdrcolor"));
    m_specialFillColour = new ColourDialogButton(false, this);
    m_specialFillColour->setObjectName(QStringLiteral("specialupbkfillclr"));
    auto* over = new QGroupBox(tr("Mouse Over Border Color"), this);
    auto* overForm = new QFormLayout(over);
    overForm->addRow(tr("Mouse Over Color:"), m_hoverBorderColour);
    auto* current = new QGroupBox(tr("Current Day Color"), this);
    auto* currentForm = new QFormLayout(current);
    currentForm->addRow(tr("Current Day Color:"), m_specialFillColour);
    auto* dayExtra = new QVBoxLayout;
    dayExtra->addWidget(over);
    dayExtra->addWidget(current);
    // makeDayPage fills the DayPage passed by reference and prefixes its buttons' object names:
    // "dayup" gives dayupbkfillclr, dayupbkgradclr and dayupbkbdrcolor. Only this page takes the
    // extra groups.
    m_tabs->addTab(makeDayPage(QStringLiteral("dayup"), tr("Default Day Settings"),
                               tr("These are the colors that will be used for days that have no scheduled events."),
                               m_normalDays, dayExtra),
                   tr("Default Days"));
    m_tabs->addTab(makeDayPage(QStringLiteral("daysel"), tr("Selected Day Settings"),
                               tr("These are the colors that will be used for the selected day."), m_selectedDay),
                   tr("Selected Days"));
    m_tabs->addTab(makeDayPage(QStringLiteral("eventup"), tr("Event Settings"),
                               tr("These are the colors that will be used for days that have scheduled events."),
                               m_eventDays),
                   tr("Events"));
    m_tabs->addTab(makeDayPage(QStringLiteral("hdayup"), tr("Holiday Settings"),
                               tr("These are the colors that will be used for holidays."), m_holidays),
                   tr("Holidays"));

    // m_ok and m_cancel are passed by address and connected below.
    auto* buttons = okCancelRow(this, &m_ok, &m_cancel, tr("&Ok"), tr("&Cancel"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(header);
    layout->addLayout(themeRow);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(buttons);
    resize(540, 440);

    connect(m_ok, &QPushButton::clicked, this, &ColourSettingsDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &ColourSettingsDialog::reject);
    // activated fires only on a user's choice, not on setCurrentIndex, so loadFrom, chooseTheme
    // and showThemeEdited moving the index never start chooseTheme again.
    connect(m_themeList, &QComboBox::activated, this, &ColourSettingsDialog::chooseTheme);
    // An edit after choosing a theme keeps the rest of the theme, but the look is no longer it.
    for (ColourDialogButton* button : findChildren<ColourDialogButton*>())
        connect(button, &ColourDialogButton::colourChanged, this, &ColourSettingsDialog::showThemeEdited);
    // currentTextChanged also fires while a font name is typed into the editable list and when
    // setCurrentText changes it.
    for (QComboBox* fonts : {m_titleFont, m_captionFont})
        connect(fonts, &QComboBox::currentTextChanged, this, &ColourSettingsDialog::showThemeEdited);
}

ColourSettingsDialog::~ColourSettingsDialog() = default;

QWidget* ColourSettingsDialog::makePage(const QString& heading, const QString& explanation, QLayout* content)
{
    auto* page = new QWidget(m_tabs);
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(boldLabel(heading, page, 2));
    auto* text = new QLabel(explanation, page);
    text->setWordWrap(true);
    layout->addWidget(text);
    layout->addSpacing(4);
    layout->addLayout(content);
    // The final stretch keeps the content at the top of a page taller than it.
    layout->addStretch();
    return page;
}

QWidget* ColourSettingsDialog::makeDayPage(const QString& name, const QString& heading, const QString& explanation,
                                           DayPage& page, QLayout* extra)
{
    page.fill = new ColourDialogButton(false, this);
    page.fill->setObjectName(name + QStringLiteral("bkfillclr"));
    page.gradient = new ColourDialogButton(true, this);
    page.gradient->setObjectName(name + QStringLiteral("bkgradclr"));
    page.border = new ColourDialogButton(false, this);
    page.border->setObjectName(name + QStringLiteral("bkbdrcolor"));
    auto* colours = new QGroupBox(tr("Colors"), this);
    auto* form = new QFormLayout(colours);
    form->addRow(tr("Background Color:"), page.fill);
    form->addRow(tr("Gradient Color:"), page.gradient);
    form->addRow(tr("Border Color:"), page.border);
    auto* content = new QVBoxLayout;
    content->addWidget(colours);
    // Only the Default Days page passes an extra layout; the others get the colour group alone.
    if (extra)
        content->addLayout(extra);
    return makePage(heading, explanation, content);
}

QComboBox* ColourSettingsDialog::makeFontList(const QString& name)
{
    // Editable, so that a font this machine lacks is still shown and kept as stored.
    auto* list = new QComboBox(this);
    list->setObjectName(name);
    list->setEditable(true);
    // NoInsert keeps typed names out of the list, so it holds only this machine's families while
    // the edit field can show any stored name.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->addItems(QFontDatabase::families());
    list->setMinimumWidth(140);
    return list;
}

void ColourSettingsDialog::loadFrom(const CalendarDocument& document)
{
    // Cleared at every load, so a theme picked in an earlier, cancelled opening is not applied by
    // a later OK.
    m_chosenTheme = nullptr;
    m_transparentBox->setChecked(document.settings().transparent);
    m_showCaption->setChecked(document.settings().showViewer);
    loadControls(currentLook(document));
    const CalendarTheme* match = matchingTheme(document);
    // Subtracting the array start gives the theme's index, e.g. a match at the third element gives
    // 2; -1 shows the "Custom" placeholder. This comes after loadControls, whose font updates may
    // have cleared the index through showThemeEdited.
    m_themeList->setCurrentIndex(match ? int(match - calendarThemes().constData()) : -1);
}

void ColourSettingsDialog::loadControls(const CalendarTheme& look)
{
    m_backgroundColour->setColour(look.background);
    m_titleColour->setColour(look.namesColour);
    m_titleFont->setCurrentText(look.namesFont);
    m_captionColour->setColour(look.viewerTextColour);
    m_captionFont->setCurrentText(look.viewerFont);
    m_captionBackgroundColour->setColour(look.viewerBackgroundColour);
    auto loadDay = [&look](DayPage& page, DayKind family) {
        const DayStyle& cell = look.dayStyles[std::size_t(family)];
        page.fill->setColour(cell.fillColour);
        // A cell whose gradient is off shows NoColour, which storeInto reads back as gradient off.
        page.gradient->setColour(cell.gradient ? cell.gradientColour : NoColour);
        page.border->setColour(cell.borderColour);
    };
    loadDay(m_normalDays, DayKind::Day);
    // Of the hovered and today styles the dialog edits only the hovered border and today's fill;
    // their other fields are left to the document or a chosen theme.
    m_hoverBorderColour->setColour(look.dayStyles[std::size_t(DayKind::DayHovered)].borderColour);
    m_specialFillColour->setColour(look.dayStyles[std::size_t(DayKind::Today)].fillColour);
    loadDay(m_selectedDay, DayKind::SelectedDay);
    loadDay(m_eventDays, DayKind::EventDay);
    loadDay(m_holidays, DayKind::Holiday);
}

void ColourSettingsDialog::chooseTheme(int index)
{
    // An index outside the theme list, -1 included, leaves the controls and the chosen theme
    // unchanged.
    if (index < 0 || index >= calendarThemes().size())
        return;
    const CalendarTheme& theme = calendarThemes().at(index);
    loadControls(theme);
    m_chosenTheme = &theme;
    // Set last: the font lists' setCurrentText emits currentTextChanged, which clears the list
    // through showThemeEdited, and the colour buttons may do likewise.
    m_themeList->setCurrentIndex(index);
}

void ColourSettingsDialog::showThemeEdited()
{
    // m_chosenTheme stays set, so OK still applies the whole theme and then stores the edited
    // controls over it.
    m_themeList->setCurrentIndex(-1);
}

void ColourSettingsDialog::storeInto(CalendarDocument& document) const
{
    // The theme goes first so every value stored below overrides it; it alone supplies the
    // settings the dialog does not show.
    if (m_chosenTheme)
        applyTheme(document, *m_chosenTheme);
    // The component setter of the background marks the document modified.
    document.setFillColour(m_backgroundColour->colour());
    document.settings().transparent = m_transparentBox->isChecked();
    auto storeDay = [&document](const DayPage& page, DayKind family) {
        // cell is bound by reference, so the writes below go to the style dayStyle hands back.
        DayStyle& cell = document.settings().dayStyle(family);
        cell.fillColour = page.fill->colour();
        // No colour switches the gradient off and keeps the old gradient colour.
        if (page.gradient->colour() == NoColour) {
            cell.gradient = false;
        } else {
            cell.gradient = true;
            cell.gradientColour = page.gradient->colour();
        }
        cell.borderColour = page.border->colour();
    };
    storeDay(m_normalDays, DayKind::Day);
    document.settings().dayStyle(DayKind::DayHovered).borderColour = m_hoverBorderColour->colour();
    document.settings().dayStyle(DayKind::Today).fillColour = m_specialFillColour->colour();
    storeDay(m_selectedDay, DayKind::SelectedDay);
    storeDay(m_eventDays, DayKind::EventDay);
    storeDay(m_holidays, DayKind::Holiday);
    document.settings().namesColour = m_titleColour->colour();
    document.settings().namesFont = m_titleFont->currentText();
    document.settings().viewerTextColour = m_captionColour->colour();
    document.settings().viewerFont = m_captionFont->currentText();
    document.settings().viewerBackgroundColour = m_captionBackgroundColour->colour();
    document.settings().showViewer = m_showCaption->isChecked();
}

void ColourSettingsDialog::showColourSettings()
{
    CalendarDocument* document = m_document.data();
    // With no open document the dialog is not shown at all.
    if (!document)
        return;
    loadFrom(*document);
    // Each opening starts on the first page, Background and Fonts.
    m_tabs->setCurrentIndex(0);
    // exec blocks until the dialog closes; OK runs accept, which stores the controls.
    exec();
}

void ColourSettingsDialog::accept()
{
    // m_document is a QPointer, so this is null if the document was destroyed while the dialog was
    // open.
    CalendarDocument* document = m_document.data();
    // One step for the whole dialog, whatever it changed.
    if (document)
        SettingsCommand::record(*document, m_chosenTheme ? tr("Apply Theme") : tr("Change Colors"),
                                [this](CalendarDocument& d) { storeInto(d); });
    // The dialog closes even with no document; the views are refreshed only after it has closed.
    QDialog::accept();
    if (!document)
        return;
    // A theme also sets the border, which the settings panel shows: every view shows the
    // document again, the preview with them.
    if (m_chosenTheme)
        document->host().showRestoredState(*document);
    else
        document->refreshPreview();
}

void ColourSettingsDialog::setDocument(CalendarDocument* document)
{
    // Only remembered here; the controls are loaded from it at the next showColourSettings.
    m_document = document;
}

CalendarDocument* ColourSettingsDialog::document() const
{
    return m_document;
}

} // namespace datelark::ui
