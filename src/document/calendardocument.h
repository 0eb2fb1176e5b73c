#pragma once

#include "appfolders.h"
#include "calendarcomponent.h"
#include "conversions.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

namespace datelark {

// One event of the calendar.
struct CalendarEvent {
    QDate startDate;
    QDate endDate;
    QString dateText;
    QString value;
    QString state;
    QString text;
    QString recurType;
    QString catagory;
    QString endDateText;
    bool recurrent = false;
    mutable bool written = false; // scratch flag of the file writer
    bool isRange = false;
};

// What the document asks of the program around it: the desktop program shows windows, the
// command line and the tests answer without them. Every method has a quiet default.
class DocumentHost {
public:
    virtual ~DocumentHost();
    // Fills the settings panel from the document (the document refreshes the preview itself).
    virtual void showSettings(CalendarDocument& document);
    virtual void clearHolidayChecks();
    virtual void markHolidayChecks(CalendarDocument& document);
    // Navigates the live preview to the page just written.
    virtual void navigatePreview(const QString& pagePath);
    virtual void openPreviewWindow(const QString& pagePath, int width, int height);
    // The project save dialog: returns the chosen path, empty when cancelled.
    virtual QString chooseSaveFileName(const QString& initialFolder, const QString& initialName);
    // The files-to-upload window, opened after every save.
    virtual void showRequiredFiles(CalendarDocument& document);
    // An information box with an OK button.
    virtual void showMessage(const QString& text);
    // An operation failed; the desktop program shows the text in an error box.
    virtual void reportError(const QString& text);
    // Whether there is a live preview to write and navigate (refreshPreview does nothing else).
    virtual bool hasLivePreview() const;
};

// The kinds of day cell, in the order the calendar file lists them.
enum DayKind {
    DayUp, DayOver, DaySel, DayDis, WeekendUp, WeekendOver, SpecialUp, SpecialOver, HdayUp, HdayOver, EventUp,
    EventOver, DayKindCount
};

struct DayStyle {
    Colour bkfillclr = 0xFFFFFF;
    int bkfillalpha = 100;
    bool bkdogradient = false;
    Colour bkgradclr = 0xC0C0C0;
    int bkgradalpha = 100;
    int bkgradangle = 70;
    Colour bkbdrcolor = 0x000000;
};

enum class AttrKind { Bool, Int, Colour, Text };

// A calendar-element attribute, in the order the writer puts them.
struct CalendarAttribute {
    QString name;
    AttrKind kind;
};

// The calendar document: every setting of the calendar and its events.
class CalendarDocument : public CalendarComponent {
public:
    explicit CalendarDocument(const AppFolders& folders, DocumentHost* host = nullptr);
    ~CalendarDocument() override;

    const AppFolders& folders() const { return m_folders; }
    DocumentHost& host() const { return *m_host; }
    void setHost(DocumentHost* host);

    // Size
    int sizePreset() const { return m_sizePreset; }
    void setSizePreset(int index);
    static QString sizePresetName(int index);

    // Calendar-wide settings (setters store only; see setModified)
    QString calendarlabel() const { return m_calendarlabel; }
    void setCalendarlabel(const QString& v) { m_calendarlabel = v; }
    QString months() const { return m_months; }
    void setMonths(const QString& v) { m_months = v; }
    QString days() const { return m_days; }
    void setDays(const QString& v) { m_days = v; }
    QString dateformat() const { return m_dateformat; }
    void setDateformat(const QString& v) { m_dateformat = v; }
    int transition() const { return m_transition; }
    void setTransition(int v) { m_transition = v; }
    bool bordersolid() const { return m_bordersolid; }
    void setBordersolid(bool v) { m_bordersolid = v; }
    bool borderdashed() const { return m_borderdashed; }
    void setBorderdashed(bool v) { m_borderdashed = v; }
    Colour bordercolor() const { return m_bordercolor; }
    void setBordercolor(Colour v) { m_bordercolor = v; }
    bool useclickactivatescript = true; // stored directly, it has no setter
    bool transparent() const { return m_transparent; }
    void setTransparent(bool v) { m_transparent = v; }
    QString titleformatfont() const { return m_titleformatfont; }
    void setTitleformatfont(const QString& v) { m_titleformatfont = v; }
    Colour titleformatcolor() const { return m_titleformatcolor; }
    void setTitleformatcolor(Colour v) { m_titleformatcolor = v; }
    bool docaption() const { return m_docaption; }
    void setDocaption(bool v) { m_docaption = v; }
    QString captionfont() const { return m_captionfont; }
    void setCaptionfont(const QString& v) { m_captionfont = v; }
    Colour captionfontcolor() const { return m_captionfontcolor; }
    void setCaptionfontcolor(Colour v) { m_captionfontcolor = v; }
    Colour captionfontbkcolor() const { return m_captionfontbkcolor; }
    void setCaptionfontbkcolor(Colour v) { m_captionfontbkcolor = v; }
    bool showmonthyear() const { return m_showmonthyear; }
    void setShowmonthyear(bool v) { m_showmonthyear = v; }
    int daymax() const { return m_daymax; }
    void setDaymax(int v) { m_daymax = v; }
    QString defaulttextfont() const { return m_defaulttextfont; }
    void setDefaulttextfont(const QString& v) { m_defaulttextfont = v; }
    Colour defaulttextcolor() const { return m_defaulttextcolor; }
    void setDefaulttextcolor(Colour v) { m_defaulttextcolor = v; }
    bool defaulttextbold() const { return m_defaulttextbold; }
    void setDefaulttextbold(bool v) { m_defaulttextbold = v; }
    bool defaulttextitalic() const { return m_defaulttextitalic; }
    void setDefaulttextitalic(bool v) { m_defaulttextitalic = v; }
    int defaulttextsize() const { return m_defaulttextsize; }
    void setDefaulttextsize(int v) { m_defaulttextsize = v; }
    QString defaulttextalign() const { return m_defaulttextalign; }
    void setDefaulttextalign(const QString& v) { m_defaulttextalign = v; }
    QString titletextfont() const { return m_titletextfont; }
    void setTitletextfont(const QString& v) { m_titletextfont = v; }
    Colour titletextcolor() const { return m_titletextcolor; }
    void setTitletextcolor(Colour v) { m_titletextcolor = v; }
    bool titletextbold() const { return m_titletextbold; }
    void setTitletextbold(bool v) { m_titletextbold = v; }
    bool titletextitalic() const { return m_titletextitalic; }
    void setTitletextitalic(bool v) { m_titletextitalic = v; }
    int titletextsize() const { return m_titletextsize; }
    void setTitletextsize(int v) { m_titletextsize = v; }
    Colour selectedtextcolor() const { return m_selectedtextcolor; }
    void setSelectedtextcolor(Colour v) { m_selectedtextcolor = v; }
    Colour disabledtextcolor() const { return m_disabledtextcolor; }
    void setDisabledtextcolor(Colour v) { m_disabledtextcolor = v; }

    // Day-cell families
    const DayStyle& cell(DayKind family) const { return m_cells[family]; }
    DayStyle& cell(DayKind family) { return m_cells[family]; }
    static QString familyName(DayKind family);

    // Generic access by calendar-file attribute name, in file form ("t"/"f", "0xRRGGBB",
    // decimal, plain text). setAttributeText throws ConversionError on a bad value and
    // DatelarkError on an unknown name.
    static const QList<CalendarAttribute>& calendarAttributes();
    static bool hasAttribute(const QString& name);
    QString attributeText(const QString& name) const;
    void setAttributeText(const QString& name, const QString& value);

    // Events, kept in date order by addEvent.
    const std::vector<std::unique_ptr<CalendarEvent>>& eventList() const { return m_events; }
    int eventCount() const { return int(m_events.size()); }
    CalendarEvent* eventAt(int index) const { return m_events.at(size_t(index)).get(); }
    int indexOfEvent(const CalendarEvent* event) const;
    CalendarEvent* addEvent(std::unique_ptr<CalendarEvent> event);
    // The same as addEvent for each event in turn.
    void addEvents(std::vector<std::unique_ptr<CalendarEvent>> events);
    void removeEventAt(int index);
    void swapEvents(int a, int b);
    // Removes every event of a holiday category, scanning from the last; returns how many.
    int removeEventsOfCategory(const QString& catagory);
    bool hasEventOfCategory(const QString& catagory) const;
    // The rule of the events list: which events belong to a date, in list order.
    static bool eventMatchesDate(const CalendarEvent& event, const QDate& date);
    QList<CalendarEvent*> eventsForDate(const QDate& date) const;

    // The calendar file (writer) and reading it back.
    QString toXml() const override;
    void loadFromFile(const QString& path);

    // Embed code
    QString buildEmbedCode(const QString& movieFileName);
    QString buildPreviewEmbedCode(const QString& movieFileName) const;
    QString embedCode() const { return m_embedCode; }
    QString playerId() const { return m_playerId; }

    // Files
    QString documentName() const { return m_documentName; }
    QString documentFolder() const { return m_documentFolder; }
    QString getDocumentFolder() const { return m_documentFolder; }
    void setDocumentName(const QString& text);
    void setDocumentFolder(const QString& text);
    QString backgroundImageFile() const { return m_backgroundImageFile; }
    QString backgroundImageSource() const { return m_backgroundImageSource; }
    QString mouseOverSoundFile() const { return m_mouseOverSoundFile; }
    QString mouseOverSoundSource() const { return m_mouseOverSoundSource; }
    void setBackgroundImage(const QString& path);
    void setMouseOverSound(const QString& path);
    void setBackgroundImageFile(const QString& name) { m_backgroundImageFile = name; }
    void setMouseOverSoundFile(const QString& name) { m_mouseOverSoundFile = name; }

    void exportFiles(const QString& folder, const QString& baseName, bool preview);
    static void writeUtf8File(const QString& path, const QString& text);
    void saveFiles();
    void exportPreview();
    QString previewPagePath() const;
    bool saveAs(); // false when the dialog was cancelled
    void showPreviewWindow();
    void refreshPreview();
    QStringList getRequiredFiles();
    void addRequiredFile(const QString& name) { m_requiredFiles << name; }
    QStringList requiredFiles() const { return m_requiredFiles; }
    QString getHtmlCode();

    // Placeable components inside the calendar; always empty in this program.
    const QList<CalendarComponent*>& childComponents() const { return m_childComponents; }
    void addChildComponent(CalendarComponent* component);

    void showSettings();
    void markHolidayChecks();
    void releaseDocument();

    int lastKnownWidth() const { return m_lastWidth; }
    int lastKnownHeight() const { return m_lastHeight; }

protected:
    void resized() override;

private:
    void appendEventElement(QString& out, const CalendarEvent& event, const QString& extra) const;
    void applyCalendarElement(const void* element); // a pugi::xml_node
    void insertEventAt(int index, std::unique_ptr<CalendarEvent> event);
    int inversionAt(int index) const; // 1 when events index and index + 1 are out of date order

    AppFolders m_folders;
    DocumentHost* m_host;
    int m_sizePreset = 0;
    int m_lastWidth = 200;
    int m_lastHeight = 220;

    QString m_calendarlabel;
    QString m_months;
    QString m_days;
    QString m_dateformat;
    int m_transition = 0;
    bool m_bordersolid = false;
    bool m_borderdashed = true;
    Colour m_bordercolor = 0x000000;
    bool m_transparent = false;
    QString m_titleformatfont;
    Colour m_titleformatcolor = 0;
    bool m_docaption = true;
    QString m_captionfont;
    Colour m_captionfontcolor = 0;
    Colour m_captionfontbkcolor = 0xC0C0C0;
    bool m_showmonthyear = true;
    int m_daymax = 3;
    QString m_defaulttextfont;
    Colour m_defaulttextcolor = 0;
    bool m_defaulttextbold = false;
    bool m_defaulttextitalic = false;
    int m_defaulttextsize = 8;
    QString m_defaulttextalign;
    QString m_titletextfont;
    Colour m_titletextcolor = 0;
    bool m_titletextbold = false;
    bool m_titletextitalic = false;
    int m_titletextsize = 0;
    Colour m_selectedtextcolor = 0;
    Colour m_disabledtextcolor = 0xFFFFFF;
    std::array<DayStyle, DayKindCount> m_cells;

    std::vector<std::unique_ptr<CalendarEvent>> m_events;
    int m_inversions = 0; // adjacent pairs out of date order; 0 lets addEvent search by halves

    QString m_embedCode;
    QString m_playerId;
    QString m_documentName;
    QString m_documentFolder;
    QString m_backgroundImageFile;
    QString m_backgroundImageSource;
    QString m_mouseOverSoundFile;
    QString m_mouseOverSoundSource;
    QStringList m_requiredFiles;
    QList<CalendarComponent*> m_childComponents;
};

// The open document, null only while one document is being replaced by the next.
CalendarDocument* currentDocument();
void setCurrentDocument(CalendarDocument* document);
// Set while a document is created or read, so that filling the controls does not write back.
extern bool documentLoading;

} // namespace datelark
