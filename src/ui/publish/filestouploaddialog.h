#pragma once

#include <QDialog>

class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace datelark {
class CalendarDocument;
}

namespace datelark::ui {

class LinkLabel;

// "Files to Upload": the files the calendar needs on the web site, the folder they lie in,
// and the HTML code every page showing the calendar must contain. Made once, on first use.
class FilesToUploadDialog : public QDialog {
    Q_OBJECT
public:
    explicit FilesToUploadDialog(QWidget* parent = nullptr);

    // Whether an entry of the required files is listed: a plain file name, no folder part.
    static bool isListed(const QString& entry);

    QListWidget* RzListBox1;
    LinkLabel* Label1; // the folder link
    QPlainTextEdit* Memo1;
    QPushButton* RzButton3; // "Upload Now"
    QPushButton* RzBitBtn2; // "Copy to Clipboard"

public Q_SLOTS:
    void Label1Click();
    void RzBitBtn2Click();
    void RzButton3Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
};

} // namespace datelark::ui
