#pragma once

#include "util/conversions.h"

#include <QDialog>
#include <QPointer>
#include <QToolButton>

class QCheckBox;
class QComboBox;
class QMenu;
class QPushButton;
class QTabWidget;

namespace datelark {
class CalendarDocument;
struct CalendarTheme;
} // namespace datelark

namespace datelark::ui {

class ColourDialogButton;

// The colour settings dialog "Settings": the colours of the calendar's background, its day
// cells and the mouse-over viewer, and two fonts. Loaded from the document at each opening;
// "&Ok" writes every control back.
class ColourSettingsDialog : public QDialog {
    Q_OBJECT
public:
    explicit ColourSettingsDialog(QWidget* parent = nullptr);
    ~ColourSettingsDialog() override;

    // The open document, which the window works on; null while there is none.
    void setDocument(CalendarDocument* document);
    CalendarDocument* document() const;

    // Loads the controls from the open document and shows the dialog modally.
    void showColourSettings();
    // Loads the controls from a document (what showColourSettings does before showing).
    void loadFrom(const CalendarDocument& document);
    // Stores every control into a document, in the dialog's order, over the chosen theme.
    void storeInto(CalendarDocument& document) const;
    // Shows a theme's colours and fonts in the controls; OK then sets the whole theme.
    void chooseTheme(int index);

    // OK: stores every control into the open document and refreshes its preview.
    void accept() override;

private:
    struct DayPage {
        ColourDialogButton* fill = nullptr;
        ColourDialogButton* gradient = nullptr;
        ColourDialogButton* border = nullptr;
    };
    QWidget* makePage(const QString& heading, const QString& explanation, QLayout* content);
    QWidget* makeDayPage(const QString& name, const QString& heading, const QString& explanation, DayPage& page,
                         QLayout* extra = nullptr);
    QComboBox* makeFontList(const QString& name);
    void loadControls(const CalendarTheme& look);
    void showThemeEdited();

    QComboBox* m_themeList = nullptr;
    // The theme chosen since the dialog opened: it also sets what the controls do not show.
    const CalendarTheme* m_chosenTheme = nullptr;
    QTabWidget* m_tabs = nullptr;
    ColourDialogButton* m_backgroundColour = nullptr;
    QCheckBox* m_transparentBox = nullptr;
    ColourDialogButton* m_titleColour = nullptr;
    QComboBox* m_titleFont = nullptr;
    ColourDialogButton* m_captionColour = nullptr;
    QComboBox* m_captionFont = nullptr;
    ColourDialogButton* m_captionBackgroundColour = nullptr;
    QCheckBox* m_showCaption = nullptr;
    DayPage m_normalDays;
    ColourDialogButton* m_hoverBorderColour = nullptr;
    ColourDialogButton* m_specialFillColour = nullptr;
    DayPage m_selectedDay;
    DayPage m_eventDays;
    DayPage m_holidays;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QPointer<CalendarDocument> m_document;
};

} // namespace datelark::ui
