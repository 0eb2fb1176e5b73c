#pragma once

// The two colour buttons of the program. Both offer the same sixteen custom colours: those of
// QColorDialog, which are application-wide.

#include "util/conversions.h"

#include <QColor>
#include <QToolButton>

class QMenu;

namespace datelark::ui {

inline QColor toQColor(Colour c)
{
    return QColor::fromRgb(QRgb(0xFF000000u | (c & 0xFFFFFFu)));
}

inline Colour toColour(const QColor& c)
{
    return Colour(c.rgb() & 0xFFFFFFu);
}

// A colour button: a drop-down of the basic colours, the main window's sixteen custom
// colours and "More Colors..." (the colour dialog). pickColour is the user's choice.
class ColourMenuButton : public QToolButton {
    Q_OBJECT
public:
    explicit ColourMenuButton(QWidget* parent = nullptr);

    QColor colour() const { return m_colour; }
    // Shows a colour without reporting it (filling from the document).
    void setColour(const QColor& colour);
    // The user picked a colour: shows it and reports it.
    void pickColour(const QColor& colour);

Q_SIGNALS:
    void colourPicked(const QColor& colour);

private:
    void rebuildMenu();
    void updateSwatch();

    QColor m_colour = Qt::black;
};

// A colour choice: a swatch that opens the colour dialog (with the program's shared custom
// colours). A chooser made with a no-colour choice offers it in a small menu first; its value
// is then NoColour.
class ColourDialogButton : public QToolButton {
    Q_OBJECT
public:
    explicit ColourDialogButton(bool allowNoColour, QWidget* parent = nullptr);

    Colour colour() const { return m_colour; }
    void setColour(Colour colour);
    bool allowsNoColour() const { return m_allowNoColour; }
    QMenu* choiceMenu() const { return m_menu; }
    // Opens the colour dialog on the current colour; keeps the colour when it is cancelled.
    void chooseColour();

Q_SIGNALS:
    void colourChanged(datelark::Colour colour);

private:
    void clickedChooser();
    void updateLook();

    bool m_allowNoColour;
    Colour m_colour = 0x000000;
    QMenu* m_menu = nullptr;
};

} // namespace datelark::ui
