#pragma once

#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace datelark::ui {

// The right-aligned OK and Cancel row of a dialog: OK is the default button, Cancel never
// takes Enter. The buttons get the object names given (tests find them by name).
QHBoxLayout* okCancelRow(QWidget* parent, QPushButton** ok, QPushButton** cancel,
                         const QString& okText = QStringLiteral("Ok"),
                         const QString& cancelText = QStringLiteral("Cancel"),
                         const QString& okName = QStringLiteral("okButton"),
                         const QString& cancelName = QStringLiteral("cancelButton"));

// A label in the bold face of its parent's font, extraPoints larger.
QLabel* boldLabel(const QString& text, QWidget* parent, int extraPoints = 0);

} // namespace datelark::ui
