/*
 * Gives each control that the publishing tests drive a lookup function named after the object name
 * it searches for, so a test writes passwordEdit(window) instead of repeating the string. Every
 * lookup goes through child, so a control missing from the window ends the test program instead of
 * returning null. The macro is undefined at the end of the file, and cancelButtons is the one
 * lookup that gathers several controls, page by page.
 */
#pragma once

// The widgets of the publishing windows that tests drive, found by object name. Windows that
// share a role share the name ("passwordEdit" in "My Sites", the wizard and the proxy window).

#include "ui/publish/proxydialog.h"

#include "controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace datelark::test {

// #name turns the function's own name into the object name it searches for, so the two always
// match; renaming a control in a window means renaming its function here, or the lookup ends the
// program. The window is taken by reference and its address passed on, so a null window cannot
// reach child.
#define DATELARK_CHILD(Type, name)                                                                                     \
    inline Type* name(const QObject& window)                                                                           \
    {                                                                                                                  \
        return child<Type>(&window, #name);                                                                            \
    }

// Shared roles
DATELARK_CHILD(QLineEdit, hostEdit)
DATELARK_CHILD(QLineEdit, userNameEdit)
DATELARK_CHILD(QLineEdit, passwordEdit)
DATELARK_CHILD(QLineEdit, remoteFolderEdit)
DATELARK_CHILD(QCheckBox, anonymousCheck)
DATELARK_CHILD(QCheckBox, savePasswordCheck)
DATELARK_CHILD(QPushButton, proxyButton)
DATELARK_CHILD(QPushButton, closeButton)
DATELARK_CHILD(QPushButton, uploadButton)

// "My Sites"
DATELARK_CHILD(QTreeWidget, profileTree)
DATELARK_CHILD(QPushButton, addButton)
DATELARK_CHILD(QLabel, passwordPlaceLabel)
DATELARK_CHILD(QPushButton, deleteButton)
DATELARK_CHILD(QCheckBox, passiveModeCheck)
DATELARK_CHILD(QCheckBox, keepAliveCheck)
DATELARK_CHILD(QLineEdit, portEdit)
DATELARK_CHILD(QLineEdit, timeoutEdit)
DATELARK_CHILD(QToolButton, timeoutUpButton)
DATELARK_CHILD(QToolButton, timeoutDownButton)
DATELARK_CHILD(QComboBox, protocolCombo)
DATELARK_CHILD(QLineEdit, localFolderEdit)
DATELARK_CHILD(QToolButton, browseButton)
DATELARK_CHILD(QLineEdit, commentEdit)
DATELARK_CHILD(QPushButton, connectButton)
DATELARK_CHILD(QLineEdit, regionEdit) // the wizard's too
DATELARK_CHILD(QLineEdit, bucketEdit)
DATELARK_CHILD(QLineEdit, prefixEdit)

// The server profile wizard
DATELARK_CHILD(QStackedWidget, pages)
DATELARK_CHILD(QLineEdit, nameEdit)
DATELARK_CHILD(QComboBox, kindCombo)
DATELARK_CHILD(QPushButton, nameNextButton)
DATELARK_CHILD(QPushButton, loginNextButton)
DATELARK_CHILD(QPushButton, loginBackButton)
DATELARK_CHILD(QPushButton, hostNextButton)
DATELARK_CHILD(QPushButton, hostBackButton)
DATELARK_CHILD(QPushButton, noProxyButton)
DATELARK_CHILD(QPushButton, proxyNextButton)
DATELARK_CHILD(QPushButton, proxyBackButton)
DATELARK_CHILD(QPushButton, finishBackButton)
DATELARK_CHILD(QPushButton, finishButton)
DATELARK_CHILD(QPushButton, hostingPicture)
// One "Cancel" on each of the pages 1 to 4, in page order.
inline QList<QPushButton*> cancelButtons(const QObject& window)
{
    // Stays empty if no page of the stack has a Cancel button.
    QList<QPushButton*> list;
    // pages itself goes through child, so a window without a "pages" stack ends the program before
    // the loop starts.
    const QStackedWidget* stack = pages(window);
    // Walking the stack by index, instead of searching the whole window, is what keeps the list in
    // page order.
    for (int i = 0; i < stack->count(); ++i) {
        // Each page's own subtree is searched and its first "cancelButton" taken; a page without
        // one adds nothing, so an index into the list is not always a page index.
        if (auto* b = stack->widget(i)->findChild<QPushButton*>(QStringLiteral("cancelButton")))
            list << b;
    }
    // For example, a stack of five pages whose first page has no Cancel gives four buttons, and
    // index 0 is the button of the stack's page 1.
    return list;
}

// "Proxy Server"
DATELARK_CHILD(QLineEdit, loginEdit)
DATELARK_CHILD(datelark::ui::PortSpinBox, portSpin)
DATELARK_CHILD(QComboBox, typeCombo)
DATELARK_CHILD(QPushButton, okButton)
DATELARK_CHILD(QPushButton, cancelButton)

// "Files to Upload"
DATELARK_CHILD(QListWidget, fileList)
DATELARK_CHILD(QLabel, folderLink)
DATELARK_CHILD(QPlainTextEdit, htmlCode)
DATELARK_CHILD(QPushButton, copyButton)

// "Remote Server"
DATELARK_CHILD(QTabWidget, tabs)
DATELARK_CHILD(QTreeWidget, remoteView)
DATELARK_CHILD(QToolButton, parentButton)
DATELARK_CHILD(QToolButton, refreshButton)
DATELARK_CHILD(QTextEdit, logView)
DATELARK_CHILD(QLabel, statusLine)
DATELARK_CHILD(QLabel, pathLine)
DATELARK_CHILD(QLabel, progressLine)
DATELARK_CHILD(QProgressBar, fileProgress)

#undef DATELARK_CHILD

} // namespace datelark::test
