#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

class QWidget;

namespace datelark::ui {

// Every message box and file dialog of the program goes through here, so that widget tests
// can answer modal questions offscreen: in test mode nothing is shown, answers and file
// names come from the queues, and every text shown is recorded.
class Dialogs {
public:
    // A message box; returns the button pressed.
    static QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& caption,
                                               const QString& text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static void information(QWidget* parent, const QString& text, const QString& caption = QString());
    static void error(QWidget* parent, const QString& text, const QString& caption = QString());

    // File dialogs; an empty result means cancelled. filter uses Qt's "Name (*.a *.b)" form.
    static QString openFileName(QWidget* parent, const QString& title, const QString& folder,
                                const QString& filter);
    static QString saveFileName(QWidget* parent, const QString& title, const QString& folder,
                                const QString& fileName, const QString& filter, bool confirmOverwrite = true);

    // Test hooks.
    static void setTestMode(bool on);
    static bool testMode();
    static void setNextAnswer(QMessageBox::StandardButton answer); // queued, used in order
    static void setNextFileName(const QString& path);              // queued; empty = cancel
    static QStringList shownMessages();                            // texts of the boxes shown
    static QStringList shownFileDialogs();                         // titles of the file dialogs shown
    static void clearRecords();
};

} // namespace datelark::ui
