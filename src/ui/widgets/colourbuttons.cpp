/*
 * Draws and runs two colour buttons. ColourMenuButton rebuilds its drop-down each time it opens,
 * from the sixteen basic colours and QColorDialog's application-wide custom colours, and reports a
 * choice through pickColour. ColourDialogButton holds a Colour value and shows it as a swatch with
 * its hex text. It changes that value through the colour dialog or, when made with a no-colour
 * choice, through a small menu. Every change, from the dialog, the menu or outside, goes through
 * setColour, which alone emits colourChanged.
 */
#include "ui/widgets/colourbuttons.h"

#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

namespace datelark::ui {

namespace {

// The sixteen colours of the classic system palette, offered above the custom colours.
const QRgb BasicColours[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0xC0C0C0,
                               0x808080, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// Fills the pixmap with transparency, then draws a grey-bordered box one pixel short on the right
// and bottom. A one-pixel pen's outline reaches one pixel past the rectangle's width and height.
QIcon swatchIcon(const QColor& colour, const QSize& size)
{
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(0x60, 0x60, 0x60));
    p.setBrush(colour);
    p.drawRect(QRect(QPoint(0, 0), size).adjusted(0, 0, -1, -1));
    return QIcon(pm);
}

} // namespace

// ---- colour picker -----------------------------------------------------------------------

ColourMenuButton::ColourMenuButton(QWidget* parent) : QToolButton(parent)
{
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize(QSize(28, 14));
    setMenu(new QMenu(this));
    // The menu is built on aboutToShow rather than once, so custom colours added in a colour
    // dialog since it last opened are offered.
    connect(menu(), &QMenu::aboutToShow, this, &ColourMenuButton::rebuildMenu);
    updateSwatch();
}

void ColourMenuButton::setColour(const QColor& colour)
{
    m_colour = colour;
    updateSwatch();
}

void ColourMenuButton::pickColour(const QColor& colour)
{
    setColour(colour);
    Q_EMIT colourPicked(colour);
}

void ColourMenuButton::updateSwatch()
{
    setIcon(swatchIcon(m_colour, iconSize()));
    // The text is the colour as "#RRGGBB" in capitals.
    setText(m_colour.name().toUpper());
}

void ColourMenuButton::rebuildMenu()
{
    QMenu* m = menu();
    m->clear();
    auto* grid = new QWidget(m);
    auto* layout = new QGridLayout(grid);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(3);
    auto addSwatch = [&](const QColor& c, int row, int column) {
        auto* b = new QToolButton(grid);
        b->setAutoRaise(true);
        b->setIcon(swatchIcon(c, QSize(16, 16)));
        b->setToolTip(c.name().toUpper());
        connect(b, &QToolButton::clicked, this, [this, m, c] {
            m->close();
            pickColour(c);
        });
        layout->addWidget(b, row, column);
    };
    for (int i = 0; i < 16; ++i)
        addSwatch(QColor(BasicColours[i]), i / 8, i % 8);
    auto* customLabel = new QLabel(tr("Custom colours"), grid);
    layout->addWidget(customLabel, 2, 0, 1, 8);
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        addSwatch(QColorDialog::customColor(i), 3 + i / 8, i % 8);
    auto* gridAction = new QWidgetAction(m);
    gridAction->setDefaultWidget(grid);
    m->addAction(gridAction);
    m->addSeparator();
    m->addAction(tr("More Colors..."), this, [this] {
        // A cancelled dialog gives an invalid colour, which leaves the current colour unchanged.
        const QColor c = QColorDialog::getColor(m_colour, window(), tr("Border Color"));
        if (c.isValid())
            pickColour(c);
    });
}

// ---- colour chooser --------------------------------------------------------------------

ColourDialogButton::ColourDialogButton(bool allowNoColour, QWidget* parent)
    : QToolButton(parent), m_allowNoColour(allowNoColour)
{
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setIconSize(QSize(36, 14));
    setMinimumWidth(130);
    if (m_allowNoColour) {
        m_menu = new QMenu(this);
        m_menu->addAction(tr("No Color"), this, [this] { setColour(NoColour); });
        m_menu->addAction(tr("More Colors..."), this, &ColourDialogButton::chooseColour);
    }
    // Without a no-colour menu a click goes straight to the colour dialog; with one, the menu
    // opens below the button's bottom-left corner.
    connect(this, &QToolButton::clicked, this, &ColourDialogButton::clickedChooser);
    updateLook();
}

void ColourDialogButton::setColour(Colour colour)
{
    if (!m_allowNoColour && colour == NoColour)
        colour = colour & 0xFFFFFFu;
    // Setting the same value again neither repaints nor emits colourChanged.
    if (colour == m_colour)
        return;
    m_colour = colour;
    updateLook();
    Q_EMIT colourChanged(colour);
}

void ColourDialogButton::clickedChooser()
{
    if (m_menu)
        m_menu->popup(mapToGlobal(QPoint(0, height())));
    else
        chooseColour();
}

void ColourDialogButton::chooseColour()
{
    // The custom colours of QColorDialog are application-wide: the settings panel's picker
    // offers the same sixteen.
    QColorDialog dialog(m_colour == NoColour ? QColor(Qt::white) : toQColor(m_colour), this);
    dialog.setObjectName(QStringLiteral("colourDialog"));
    dialog.setWindowTitle(tr("Color"));
    dialog.setOption(QColorDialog::DontUseNativeDialog); // a desktop's own dialog has other custom colours
    if (dialog.exec() == QDialog::Accepted && dialog.selectedColor().isValid())
        setColour(toColour(dialog.selectedColor()));
}

void ColourDialogButton::updateLook()
{
    QPixmap swatch(iconSize());
    QPainter p(&swatch);
    const QRect box(0, 0, swatch.width() - 1, swatch.height() - 1);
    // No colour is drawn as white crossed by a red diagonal from bottom left to top right.
    if (m_colour == NoColour) {
        p.fillRect(swatch.rect(), Qt::white);
        p.setPen(QPen(QColor(0xC0, 0x20, 0x20), 1.5));
        p.setRenderHint(QPainter::Antialiasing);
        p.drawLine(box.bottomLeft(), box.topRight());
        p.setRenderHint(QPainter::Antialiasing, false);
        setText(tr("No Color"));
    } else {
        p.fillRect(swatch.rect(), toQColor(m_colour));
        setText(QStringLiteral("#") + colorToRgbHex(m_colour));
    }
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.drawRect(box);
    // The painter is ended before the pixmap becomes an icon, so all the drawing is in it.
    p.end();
    setIcon(QIcon(swatch));
}

} // namespace datelark::ui
