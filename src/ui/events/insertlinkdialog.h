#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace datelark::ui {

class EventDialog;

// "Insert Link": wraps a text in a hyperlink and puts it into the event editor's text box.
// Only the target choice carries over between uses.
class InsertLinkDialog : public QDialog {
    Q_OBJECT
public:
    explicit InsertLinkDialog(EventDialog* editor);
    ~InsertLinkDialog() override;

    // Opens the dialog modally with text as the link text.
    void insertLink(const QString& text);
    // Fills the dialog as insertLink does, without showing it.
    void prepare(const QString& text);
    // The link that OK would insert.
    QString buildLink() const;

    // OK: puts the result into the editor's text box.
    void accept() override;

private:
    EventDialog* m_editor;
    QPlainTextEdit* m_linkText = nullptr;
    QLineEdit* m_url = nullptr;
    QComboBox* m_target = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace datelark::ui
