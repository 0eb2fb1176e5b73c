#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace datelark::ui {

class EventDialog;

// "Insert Image": puts an image tag into the event editor's text box.
class InsertImageDialog : public QDialog {
    Q_OBJECT
public:
    explicit InsertImageDialog(EventDialog* editor);
    ~InsertImageDialog() override;

    // Opens the dialog modally with "http://" in the file name box.
    void insertImage();
    // Fills the dialog as insertImage does, without showing it.
    void prepare();

    // OK: puts the result into the editor's text box. A picture on the computer (a path or a
    // file address) joins the calendar's files and goes in by its file name; a missing one
    // is refused and the dialog stays open.
    void accept() override;
    // Browse: a picture on the computer.
    void choosePicture();

private:
    EventDialog* m_editor;
    QLineEdit* m_fileName = nullptr;
    QPushButton* m_browse = nullptr;
    QString m_folder;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
};

} // namespace datelark::ui
