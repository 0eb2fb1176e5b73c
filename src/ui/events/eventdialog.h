#pragma once

#include <QDialog>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QToolButton;

namespace datelark {
struct CalendarEvent;
}

namespace datelark::ui {

class InsertLinkDialog;
class InsertImageDialog;

// The "Calendar Event" dialog: writes a new event on the events frame's date or changes one
// in place. Made once and reused, so what an opening does not set carries over.
class EventDialog : public QDialog {
    Q_OBJECT
public:
    explicit EventDialog(QWidget* parent = nullptr);
    ~EventDialog() override;

    void setInserters(InsertLinkDialog* link, InsertImageDialog* image);

    // Fills the dialog from an event (null: a new event) and shows it modally.
    void editEvent(CalendarEvent* event);
    CalendarEvent* editedEvent() const { return m_editedEvent; }

    QPlainTextEdit* textBox() const { return m_text; }
    // Replaces the text box's selection (the cursor when nothing is selected) and leaves the
    // cursor right after the inserted text.
    void replaceSelection(const QString& text);
    // The selected text with line breaks as "\n".
    QString selectedText() const;

    // Handlers
    void RzButtonOkClick();
    void RzButtonCancelClick();
    void boldClick();
    void italicClick();
    void underlineClick();
    void addLinkClick();
    void addImageClick();

private:
    void loadEvent(CalendarEvent* event);
    void wrapSelection(const QString& open, const QString& close);
    void choiceToggled(QAbstractButton* button, bool checked);

    CalendarEvent* m_editedEvent = nullptr;
    InsertLinkDialog* m_link = nullptr;
    InsertImageDialog* m_image = nullptr;

    QPlainTextEdit* m_text = nullptr;
    QToolButton* m_bold = nullptr;
    QToolButton* m_italic = nullptr;
    QToolButton* m_underline = nullptr;
    QPushButton* m_addLink = nullptr;
    QPushButton* m_addImage = nullptr;
    QButtonGroup* m_choices = nullptr;
    QRadioButton* m_dontRepeat = nullptr;
    QRadioButton* m_daily = nullptr;
    QRadioButton* m_weekly = nullptr;
    QRadioButton* m_monthly = nullptr;
    QRadioButton* m_yearly = nullptr;
    QRadioButton* m_severalDays = nullptr;
    QSpinBox* m_days = nullptr;
    QCheckBox* m_holiday = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace datelark::ui
