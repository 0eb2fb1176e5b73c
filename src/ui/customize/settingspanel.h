#pragma once

#include "util/conversions.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QTabWidget>
#include <QToolButton>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QWebEnginePage;

namespace datelark {
class CalendarDocument;
}

namespace datelark::ui {

class ColourMenuButton;

// The right-hand panel of the "Customize" page: the calendar's general settings on
// "Settings" and the day and month names on "Advanced". Each control edits one setting of
// the document it was handed; showSettings fills the controls from a document.
class SettingsPanel : public QTabWidget {
    Q_OBJECT
public:
    explicit SettingsPanel(QWidget* parent = nullptr);

    // The open document, which the window works on; null while there is none.
    void setDocument(CalendarDocument* document);
    CalendarDocument* document() const;

    // First folders of the sound and background image dialogs.
    void setSoundsFolder(const QString& folder) { m_soundFolder = folder; }
    void setBackgroundsFolder(const QString& folder) { m_backgroundFolder = folder; }
    QString soundsFolder() const { return m_soundFolder; }
    QString backgroundsFolder() const { return m_backgroundFolder; }

    void showSettings(const CalendarDocument& document);
    void showMonthNames(const QString& months);
    void showDayNames(const QString& days);

    // Applies a title typed but not yet applied (before Save, Preview, Upload and closing).
    void applyPendingEdits();

    // The index of the date format list (0: mm/dd/yy, 1: dd/mm/yy).
    int dateFormatIndex() const;
    // The first day of the week the panel shows.
    Qt::DayOfWeek firstDayOfWeek() const;

Q_SIGNALS:
    // "Choose Colors": the main window opens the colour settings dialog.
    void colourSettingsRequested();
    // The user chose another date format (the events frame shows its date in it).
    void dateFormatChanged(int index);
    // The week start shown changed, chosen by the user or shown for another document.
    void firstDayOfWeekChanged(Qt::DayOfWeek day);

private:
    QWidget* scrolling(QWidget* page);
    QWidget* buildSettingsPage();
    QWidget* buildAdvancedPage();

    CalendarDocument* editableDocument() const;
    void applySize(int index);
    void applyLanguage(int index);
    void applyDateFormat(int index);
    void applyWeekStart(int index);
    void setDayTitles(bool checked);
    void applyEventList(int index);
    void applyListCount(int count);
    void applyTitle();
    void chooseSound();
    void removeSound();
    // Plays the chosen click sound once.
    void playSound();
    // The chosen sound's name and the background picture's thumbnail and name.
    void showMedia(const CalendarDocument& document);
    void chooseBackground();
    void removeBackground();
    void setBorderShown(bool checked);
    void setBorderDashed(bool checked);
    void applyBorderColour(const QColor& colour);
    void applyTransition(int index);
    void setActiveContent(bool checked);
    void applyMonthNames();
    void applyDayNames();
    // Puts back the names of the document when one was left empty, and says why after the
    // list's editor has closed.
    bool refuseEmptyNames(QListWidget* list, const QString& stored, const QString& message);

    QComboBox* m_sizeList = nullptr;
    QComboBox* m_languageList = nullptr;
    QComboBox* m_dateFormatList = nullptr;
    QComboBox* m_weekStartList = nullptr;
    QCheckBox* m_dayTitlesBox = nullptr;
    QComboBox* m_eventListList = nullptr;
    QSpinBox* m_listCountBox = nullptr;
    QLineEdit* m_titleEdit = nullptr;
    QPushButton* m_applyTitleButton = nullptr;
    QPushButton* m_colourSettingsButton = nullptr;
    QPushButton* m_soundBrowseButton = nullptr;
    QToolButton* m_removeSoundButton = nullptr;
    QPushButton* m_backgroundBrowseButton = nullptr;
    QToolButton* m_removeBackgroundButton = nullptr;
    QToolButton* m_playSoundButton = nullptr;
    QLabel* m_soundNameLabel = nullptr;
    QLabel* m_backgroundThumbnail = nullptr;
    QLabel* m_backgroundNameLabel = nullptr;
    QWebEnginePage* m_soundPlayer = nullptr; // made at the first Play
    QCheckBox* m_showBorderBox = nullptr;
    QCheckBox* m_dashedBox = nullptr;
    ColourMenuButton* m_borderColourPicker = nullptr;
    QComboBox* m_transitionList = nullptr;
    QCheckBox* m_activeContentBox = nullptr;
    QListWidget* m_monthList = nullptr;
    QListWidget* m_dayList = nullptr;
    QString m_soundFolder;
    QString m_backgroundFolder;
    // Set while the controls show a document, so that filling them writes nothing back.
    bool m_filling = false;
    QPointer<CalendarDocument> m_document;
};

} // namespace datelark::ui
