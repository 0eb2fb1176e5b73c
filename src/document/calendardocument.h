#pragma once

#include "document/calendarcomponent.h"
#include "document/calendarevent.h"
#include "document/calendarsettings.h"
#include "util/appfolders.h"
#include "util/conversions.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QUndoStack>

#include <memory>
#include <optional>
#include <vector>

namespace datelark {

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
    // The file just read held events that it cannot hold; they were left out, the rest opened.
    // By default an information box.
    virtual void reportSkippedEvents(const QString& text);
    // Whether there is a live preview to write and navigate (refreshPreview does nothing else).
    virtual bool hasLivePreview() const;
    // An undo or redo changed the document: every view shows it again.
    virtual void showRestoredState(CalendarDocument& document);
    // The calendar was written to its own file.
    virtual void documentSaved(CalendarDocument& document);
    // The user's choice to publish NAME.ics, an iCalendar feed of the events, beside the page.
    virtual bool publishesFeed() const;
};

enum class AttrKind { Bool, Int, Colour, Text };

// A calendar-element attribute, in the order the writer puts them.
struct CalendarAttribute {
    QString name;
    AttrKind kind;
    // Not written when it has this value (a setting newer than the file format: files that
    // keep its default stay as older versions wrote them); none: always written.
    std::optional<QString> omittedValue = std::nullopt;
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
    // Puts back a preset and a size exactly as they were (undo).
    void restoreSize(int preset, int width, int height);
    static QString sizePresetName(int index);

    // Calendar-wide settings that are plain values (storing one does not mark the change)
    const CalendarSettings& settings() const { return m_settings; }
    CalendarSettings& settings() { return m_settings; }

    // Generic access by calendar-file attribute name, in file form ("t"/"f", "0xRRGGBB",
    // decimal, plain text). setAttributeText throws ConversionError on a bad value and
    // DatelarkError on an unknown name.
    static const QList<CalendarAttribute>& calendarAttributes();
    static bool hasAttribute(const QString& name);
    QString attributeText(const QString& name) const;
    void setAttributeText(const QString& name, const QString& value);

    // Events, kept in date order by addEvent. Every way in spells line-break tags "<br>".
    const std::vector<std::unique_ptr<CalendarEvent>>& eventList() const { return m_events; }
    int eventCount() const { return int(m_events.size()); }
    CalendarEvent* eventAt(int index) const { return m_events.at(size_t(index)).get(); }
    int indexOfEvent(const CalendarEvent* event) const;
    CalendarEvent* addEvent(std::unique_ptr<CalendarEvent> event);
    // The same as addEvent for each event in turn.
    void addEvents(std::vector<std::unique_ptr<CalendarEvent>> events);
    void removeEventAt(int index);
    // Takes an event out of the list, and puts one at a given place (undo and redo).
    std::unique_ptr<CalendarEvent> takeEventAt(int index);
    void insertEvent(int index, std::unique_ptr<CalendarEvent> event);
    void swapEvents(int a, int b);
    // Removes every event of a holiday category, scanning from the last; returns how many.
    int removeEventsOfCategory(const QString& category);
    bool hasEventOfCategory(const QString& category) const;
    // The rule of the events list: which events belong to a date, in list order.
    static bool eventMatchesDate(const CalendarEvent& event, const QDate& date);
    QList<CalendarEvent*> eventsForDate(const QDate& date) const;

    // The calendar file (writer) and reading it back.
    QString toXml() const override;
    // False when the file holds no calendar (reported as "cannot be opened").
    bool loadFromFile(const QString& path);

    // Embed code
    QString buildEmbedCode(const QString& movieFileName);
    QString buildPreviewEmbedCode(const QString& movieFileName) const;
    QString embedCode() const { return m_embedCode; }
    QString playerId() const { return m_playerId; }

    // Files
    QString documentName() const { return m_documentName; }
    QString documentFolder() const { return m_documentFolder; }
    void setDocumentName(const QString& text);
    void setDocumentFolder(const QString& text);
    // Makes the document belong to a calendar file, or to none (an empty path), as if opened
    // from there; nothing is read or written.
    void setDocumentPath(const QString& path);
    QString backgroundImageFile() const { return m_backgroundImageFile; }
    QString backgroundImageSource() const { return m_backgroundImageSource; }
    QString mouseOverSoundFile() const { return m_mouseOverSoundFile; }
    QString mouseOverSoundSource() const { return m_mouseOverSoundSource; }
    void setBackgroundImage(const QString& path);
    void setMouseOverSound(const QString& path);
    void setBackgroundImageFile(const QString& name) { m_backgroundImageFile = name; }
    void setMouseOverSoundFile(const QString& name) { m_mouseOverSoundFile = name; }
    void setBackgroundImageSource(const QString& path) { m_backgroundImageSource = path; }
    void setMouseOverSoundSource(const QString& path) { m_mouseOverSoundSource = path; }

    // A picture from the computer for an event: copied beside the calendar with the other
    // media and named in the event by the returned file name. Throws DatelarkError when the
    // file is missing or not a picture.
    QString addEventPicture(const QString& path);
    QString eventPictureSource(const QString& fileName) const { return m_eventPictures.value(fileName); }
    // The plain file names that event texts show as pictures, in list order.
    QStringList eventPictureNames() const;

    void exportFiles(const QString& folder, const QString& baseName, bool preview);
    // Copies the background image and click sound into the folder, keeping a file of the same
    // name that is already there.
    void copyMediaFiles(const QString& folder) const;
    static void writeUtf8File(const QString& path, const QString& text);
    void saveFiles();
    void exportPreview();
    QString previewPagePath() const;
    bool saveAs(); // false when the dialog was cancelled
    void showPreviewWindow();
    void refreshPreview();
    // Lists the files the page needs on the server again; requiredFiles() is the last list.
    // A background image or click sound that is not in the folder (the document's folder when
    // empty) is left out and named by missingFilesMessage() instead.
    QStringList listRequiredFiles(const QString& folder = QString());
    // Empty when the last list left nothing out.
    QString missingFilesMessage() const { return m_missingFilesMessage; }
    void addRequiredFile(const QString& name) { m_requiredFiles << name; }
    QStringList requiredFiles() const { return m_requiredFiles; }
    QString htmlCode();

    void showSettings();
    void markHolidayChecks();

    // The history of changes. The modified flag follows its clean state; a save marks it clean.
    QUndoStack& undoStack() { return *m_undoStack; }

    int lastKnownWidth() const { return m_lastWidth; }
    int lastKnownHeight() const { return m_lastHeight; }

protected:
    void resized() override;
    QString previewFolder() const override { return m_folders.temp; }

private:
    void appendEventElement(QString& out, const CalendarEvent& event, const QString& extra) const;
    void applyCalendarElement(const void* element); // a pugi::xml_node
    void insertEventAt(int index, std::unique_ptr<CalendarEvent> event);
    // addEvents without changing the texts: what a file holds is read as it is.
    void placeEvents(std::vector<std::unique_ptr<CalendarEvent>> events);
    int inversionAt(int index) const; // 1 when events index and index + 1 are out of date order

    AppFolders m_folders;
    DocumentHost* m_host;
    int m_sizePreset = 0;
    int m_lastWidth = 200;
    int m_lastHeight = 220;

    CalendarSettings m_settings;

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
    QMap<QString, QString> m_eventPictures; // file name in the events -> the picture on the computer
    QStringList m_requiredFiles;
    QString m_missingFilesMessage;
    // Last: its commands go before the events and settings they refer to.
    std::unique_ptr<QUndoStack> m_undoStack;
};

} // namespace datelark
