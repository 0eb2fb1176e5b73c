#pragma once

#include "util/conversions.h"

#include <QImage>
#include <QObject>
#include <QRect>
#include <QString>

#include <memory>

namespace datelark {

// The font a component shows its text with in the editor; follows textFont, textSize,
// textColour, textWeight and textStyle.
struct DisplayFont {
    QString family = QStringLiteral("Arial");
    int size = 7;
    Colour colour = 0x000000;
    bool bold = false;
    bool italic = false;
};

class CalendarDocument;

// The common appearance of a placeable component: position, background fill, gradient,
// image, border, mask and text, with their attribute lines in the calendar file. Plain values
// and their change signals; selecting, dragging and painting belong to the design surface.
class CalendarComponent : public QObject {
    Q_OBJECT

public:
    CalendarComponent();
    ~CalendarComponent() override;

    // Geometry, in the coordinates of whatever the component is placed on.
    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    QRect bounds() const { return QRect(m_left, m_top, m_width, m_height); }
    void setWidth(int w) { setBounds(m_left, m_top, w, m_height); }
    void setHeight(int h) { setBounds(m_left, m_top, m_width, h); }
    void setSize(int w, int h) { setBounds(m_left, m_top, w, h); }
    void setBounds(int x, int y, int w, int h);

    // Changed since the last save.
    bool modified() const { return m_modified; }
    void setModified(bool value) { m_modified = value; }

    // Fill modes: colour, gradient and image exclude each other.
    bool fillsWithColour() const { return m_fillsWithColour; }
    bool fillsWithGradient() const { return m_fillsWithGradient; }
    Colour fillColour() const { return m_fillColour; }
    int fillAlpha() const { return m_fillAlpha; }
    Colour gradientColour() const { return m_gradientColour; }
    int gradientAlpha() const { return m_gradientAlpha; }
    int gradientAngle() const { return m_gradientAngle; }
    bool fillsWithImage() const { return m_fillsWithImage; }
    QString imageSource() const { return m_imageSource; }
    QString imageFile() const { return m_imageFile; }
    bool drawsBorder() const { return m_drawsBorder; }
    bool solidBorder() const { return m_solidBorder; }
    Colour borderColour() const { return m_borderColour; }
    bool usesMask() const { return m_usesMask; }
    int textX() const { return m_textX; }
    int textY() const { return m_textY; }
    int textAlpha() const { return m_textAlpha; }
    QString text() const { return m_text; }
    int textSize() const { return m_textSize; }
    Colour textColour() const { return m_textColour; }
    // In file form: "bold" and "italic" switch the text style on, anything else leaves it off.
    QString textWeight() const { return m_textWeight; }
    QString textStyle() const { return m_textStyle; }
    QString textFont() const { return m_textFont; }
    bool autoSizeToImage() const { return m_autoSizeToImage; }
    const DisplayFont& displayFont() const { return m_displayFont; }
    // The loaded picture; null until an image was loaded.
    const QImage* picture() const { return m_picture.get(); }

    virtual void setFillsWithColour(bool value);
    virtual void setFillsWithGradient(bool value);
    virtual void setFillColour(Colour value);
    virtual void setGradientColour(Colour value);
    virtual void setFillAlpha(int value);
    virtual void setGradientAngle(int value);
    virtual void setGradientAlpha(int value);
    virtual void setFillsWithImage(bool value);
    virtual void loadBackgroundImage(const QString& path);
    virtual void setImageFile(const QString& fileName); // the name only: no loading, no side effects
    virtual void setSolidBorder(bool value);
    virtual void setDrawsBorder(bool value);
    virtual void setBorderColour(Colour value);
    virtual void exportMedia(const QString& folder) const;

    void setUsesMask(bool value) { m_usesMask = value; }
    void setTextX(int value);
    void setTextY(int value);
    void setTextAlpha(int value);
    void setText(const QString& value);
    void setTextSize(int value);
    void setTextColour(Colour value);
    void setTextWeight(const QString& value);
    void setTextStyle(const QString& value);
    void setTextFont(const QString& value);
    void setAutoSizeToImage(bool value) { m_autoSizeToImage = value; }

    // Display size of a text size, or 0 when the table has none.
    static int displaySizeFor(int textSize);

    // The attribute lines of the calendar file.
    virtual QString toXml() const;
    // Appends the component's own files to the document's list of files to upload.
    virtual void collectRequiredFiles(CalendarDocument& document) const;

    // Switches of the attribute writer; writeBackground also switches the background painting
    // on a design surface.
    bool writePosition = true;
    bool writeBackground = true;
    bool writeFont = true;

Q_SIGNALS:
    // The position or the size changed.
    void boundsChanged();
    // Something that shows the component has to be painted again.
    void appearanceChanged();

protected:
    void changed(); // sets modified and asks for a repaint
    // Called after the size or position changed.
    virtual void resized() {}
    // Where the preview copies the component's pictures; none for a component on its own.
    virtual QString previewFolder() const { return QString(); }

private:
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_modified = false;
    bool m_fillsWithColour = true;
    bool m_fillsWithGradient = false;
    Colour m_fillColour = 0xFFFFFF;
    int m_fillAlpha = 100;
    Colour m_gradientColour = 0x808080;
    int m_gradientAlpha = 70;
    int m_gradientAngle = 70;
    bool m_fillsWithImage = false;
    QString m_imageSource;
    QString m_imageFile;
    bool m_drawsBorder = false;
    bool m_solidBorder = false;
    Colour m_borderColour = 0x000000;
    bool m_usesMask = true;
    int m_textX = 0;
    int m_textY = 0;
    int m_textAlpha = 100;
    QString m_text = QStringLiteral("Search");
    int m_textSize = 10;
    Colour m_textColour = 0x000000;
    QString m_textWeight = QStringLiteral("f");
    QString m_textStyle = QStringLiteral("f");
    QString m_textFont = QStringLiteral("Arial");
    bool m_autoSizeToImage = true;
    DisplayFont m_displayFont;
    std::unique_ptr<QImage> m_picture;
};

} // namespace datelark
