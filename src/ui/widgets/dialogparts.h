#pragma once

#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace datelark::ui {

// The right-aligned OK and Cancel row of a dialog: OK is the default button, Cancel never
// takes Enter. The buttons get the object names given (tests find them by name); empty texts
// stand for "Ok" and "Cancel".
QHBoxLayout* okCancelRow(QWidget* parent, QPushButton** ok, QPushButton** cancel, const QString& okText = QString(),
                         const QString& cancelText = QString(), const QString& okName = QStringLiteral("okButton"),
                         const QString& cancelName = QStringLiteral("cancelButton"));

// Fixes a window at the size it was designed for, or larger where its texts need more room
// (a longer translation); call once its layout is complete.
void setDesignedSize(QWidget* window, int width, int height);

// Moves a window that is about to show so that it comes up centred over opener, kept on
// opener's screen: as Qt places a dialog over its parent, for the windows it does not place.
void centreOver(QWidget* window, const QWidget* opener);

// A label in the bold face of its parent's font, extraPoints larger.
QLabel* boldLabel(const QString& text, QWidget* parent, int extraPoints = 0);

} // namespace datelark::ui
