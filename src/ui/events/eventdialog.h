#pragma once

#include <QDialog>
#include <QPointer>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace datelark {
class CalendarDocument;
struct CalendarEvent;
} // namespace datelark

namespace datelark::ui {

class EventsPage;
class InsertLinkDialog;
class InsertImageDialog;

// The "Calendar Event" dialog: writes a new event on the events frame's date or changes one
// in place, then lists the frame's date again. Made once and reused; every opening sets all of
// its choices.
class EventDialog : public QDialog {
    Q_OBJECT
public:
    explicit EventDialog(EventsPage* eventsPage, QWidget* parent = nullptr);
    ~EventDialog() override;

    // The open document, which the window works on; null while there is none.
    void setDocument(CalendarDocument* document);
    CalendarDocument* document() const;

    // Fills the dialog from an event (null: a new event) and shows it modally.
    void editEvent(CalendarEvent* event);
    CalendarEvent* editedEvent() const { return m_editedEvent; }

    QPlainTextEdit* textBox() const { return m_textBox; }
    // Replaces the text box's selection (the cursor when nothing is selected) and leaves the
    // cursor right after the inserted text.
    void replaceSelection(const QString& text);
    // The selected text with line breaks as "\n".
    QString selectedText() const;

    // OK: stores the text and the choices into the event (a new one joins the calendar).
    void accept() override;
    void makeBold();
    void makeItalic();
    void makeUnderlined();
    void insertLink();
    void insertImage();

private:
    void loadEvent(CalendarEvent* event);
    // "Calendar Event" and the date the dialog edits.
    QString titleFor(const CalendarEvent* event) const;
    void wrapSelection(const QString& open, const QString& close);
    void choiceToggled(QAbstractButton* button, bool checked);

    CalendarEvent* m_editedEvent = nullptr;
    QPointer<EventsPage> m_eventsPage;
    InsertLinkDialog* m_linkDialog = nullptr;
    InsertImageDialog* m_imageDialog = nullptr;

    QPlainTextEdit* m_textBox = nullptr;
    QToolButton* m_boldButton = nullptr;
    QToolButton* m_italicButton = nullptr;
    QToolButton* m_underlineButton = nullptr;
    QPushButton* m_addLinkButton = nullptr;
    QPushButton* m_addImageButton = nullptr;
    QButtonGroup* m_choices = nullptr;
    QRadioButton* m_dontRepeat = nullptr;
    QRadioButton* m_daily = nullptr;
    QRadioButton* m_weekly = nullptr;
    QRadioButton* m_monthly = nullptr;
    QRadioButton* m_yearly = nullptr;
    QRadioButton* m_severalDays = nullptr;
    QSpinBox* m_daysSpinner = nullptr;
    QCheckBox* m_holidayBox = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPointer<CalendarDocument> m_document;
};

} // namespace datelark::ui
