#pragma once

#include "surfaceobject.h"
#include "conversions.h"

#include <QImage>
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

// The common appearance of a placeable component: position, background fill, gradient,
// image, border, mask and text, with their attribute lines in the calendar file.
class CalendarComponent : public CalendarObject {
public:
    CalendarComponent();
    ~CalendarComponent() override;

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

    QString toXml() const override;
    void collectRequiredFiles(CalendarDocument& document) const override;
    // Background, picture and border (when writeBackground), then the selection frame.
    void paint(QPainter& painter) const override;

    // Switches of the attribute writer; writeBackground also switches the background painting.
    bool writePosition = true;
    bool writeBackground = true;
    bool writeFont = true;

protected:
    void changed(); // sets modified and schedules a repaint
    void textChanged();

private:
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
