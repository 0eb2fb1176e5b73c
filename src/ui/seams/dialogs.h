#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace datelark::ui {

// Every message box and file dialog of the program goes through here, so that widget tests
// can answer modal questions offscreen: in test mode nothing is shown, answers and file
// names come from the queues, and every text shown is recorded.
class Dialogs {
public:
    // A message box; returns the button pressed. buttonTexts renames standard buttons.
    static QMessageBox::StandardButton
    message(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text,
            QMessageBox::StandardButtons buttons = QMessageBox::Ok,
            QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
            const QList<QPair<QMessageBox::StandardButton, QString>>& buttonTexts = {});
    static void information(QWidget* parent, const QString& text, const QString& caption = QString());
    static void error(QWidget* parent, const QString& text, const QString& caption = QString());
    // Runs a command of a window and shows the text of an error it raises.
    static void guarded(QWidget* parent, const std::function<void()>& command);

    // File dialogs; an empty result means cancelled. filter uses Qt's "Name (*.a *.b)" form.
    static QString openFileName(QWidget* parent, const QString& title, const QString& folder, const QString& filter);
    static QString saveFileName(QWidget* parent, const QString& title, const QString& folder, const QString& fileName,
                                const QString& filter, bool confirmOverwrite = true);
    // The save dialog of a picture: Qt's own file dialog with a preview beside the file list
    // (object name "picturePreview") showing the highlighted picture, or picture when the
    // highlighted file is none.
    static QString savePictureName(QWidget* parent, const QString& title, const QString& folder,
                                   const QString& fileName, const QString& filter, const QString& picture);
    // A folder chooser that can make and delete folders and shows hidden ones; empty means
    // cancelled. In test mode the answer is the next queued file name.
    static QString folderName(QWidget* parent, const QString& title, const QString& folder);
    // One line typed by the user, shown as "*" when secret; false when cancelled. In test mode
    // the answer is the next queued text (cancelled when none is queued) and the label is
    // recorded with the messages.
    static bool textInput(QWidget* parent, const QString& caption, const QString& label, bool secret, QString* text);

    // Test hooks.
    static void setTestMode(bool on);
    static bool testMode();
    static void setNextAnswer(QMessageBox::StandardButton answer); // queued, used in order
    static void setNextFileName(const QString& path);              // queued; empty = cancel
    static void setNextText(const QString& text);                  // queued answers of textInput
    static QStringList shownMessages();                            // texts of the boxes shown
    static QStringList shownFileDialogs();                         // titles of the file dialogs shown
    static QStringList shownFileDialogFolders();                   // the folder each of them started in
    static void clearRecords();
};

} // namespace datelark::ui
