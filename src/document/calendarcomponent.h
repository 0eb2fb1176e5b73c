#pragma once

#include "surfaceobject.h"
#include "conversions.h"

#include <QImage>
#include <QString>

#include <memory>

namespace datelark {

// The font a component shows its text with in the editor; follows fnt, fntsize, fntclr,
// fntbold and fntitalic.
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

    // Fill modes: bkdobk, bkdogradient and bkdoimg exclude each other.
    bool bkdobk() const { return m_bkdobk; }
    bool bkdogradient() const { return m_bkdogradient; }
    Colour bkfillclr() const { return m_bkfillclr; }
    int bkfillalpha() const { return m_bkfillalpha; }
    Colour bkgradclr() const { return m_bkgradclr; }
    int bkgradalpha() const { return m_bkgradalpha; }
    int bkgradangle() const { return m_bkgradangle; }
    bool bkdoimg() const { return m_bkdoimg; }
    QString imageSource() const { return m_imageSource; }
    QString bkimg() const { return m_bkimg; }
    bool bkdobdr() const { return m_bkdobdr; }
    bool bkbdrsolid() const { return m_bkbdrsolid; }
    Colour bkbdrcolor() const { return m_bkbdrcolor; }
    bool bkdomask() const { return m_bkdomask; }
    int fntx() const { return m_fntx; }
    int fnty() const { return m_fnty; }
    int fntalpha() const { return m_fntalpha; }
    QString fnttext() const { return m_fnttext; }
    int fntsize() const { return m_fntsize; }
    Colour fntclr() const { return m_fntclr; }
    QString fntbold() const { return m_fntbold; }
    QString fntitalic() const { return m_fntitalic; }
    QString fnt() const { return m_fnt; }
    bool autoSizeToImage() const { return m_autoSizeToImage; }
    const DisplayFont& displayFont() const { return m_displayFont; }
    // The loaded picture; null until an image was loaded.
    const QImage* picture() const { return m_picture.get(); }

    virtual void setBkdobk(bool value);
    virtual void setBkdogradient(bool value);
    virtual void setBkfillclr(Colour value);
    virtual void setBkgradclr(Colour value);
    virtual void setBkfillalpha(int value);
    virtual void setBkgradangle(int value);
    virtual void setBkgradalpha(int value);
    virtual void setBkdoimg(bool value);
    virtual void loadBackgroundImage(const QString& path);
    virtual void setBkimg(const QString& fileName); // the name only: no loading, no side effects
    virtual void setBkbdrsolid(bool value);
    virtual void setBkdobdr(bool value);
    virtual void setBkbdrcolor(Colour value);
    virtual void exportMedia(const QString& folder) const;

    void setBkdomask(bool value) { m_bkdomask = value; }
    void setFntx(int value);
    void setFnty(int value);
    void setFntalpha(int value);
    void setFnttext(const QString& value);
    void setFntsize(int value);
    void setFntclr(Colour value);
    void setFntbold(const QString& value);
    void setFntitalic(const QString& value);
    void setFnt(const QString& value);
    void setAutoSizeToImage(bool value) { m_autoSizeToImage = value; }

    // Display size of a text size, or 0 when the table has none.
    static int displaySizeFor(int fntsize);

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
    bool m_bkdobk = true;
    bool m_bkdogradient = false;
    Colour m_bkfillclr = 0xFFFFFF;
    int m_bkfillalpha = 100;
    Colour m_bkgradclr = 0x808080;
    int m_bkgradalpha = 70;
    int m_bkgradangle = 70;
    bool m_bkdoimg = false;
    QString m_imageSource;
    QString m_bkimg;
    bool m_bkdobdr = false;
    bool m_bkbdrsolid = false;
    Colour m_bkbdrcolor = 0x000000;
    bool m_bkdomask = true;
    int m_fntx = 0;
    int m_fnty = 0;
    int m_fntalpha = 100;
    QString m_fnttext = QStringLiteral("Search");
    int m_fntsize = 10;
    Colour m_fntclr = 0x000000;
    QString m_fntbold = QStringLiteral("f");
    QString m_fntitalic = QStringLiteral("f");
    QString m_fnt = QStringLiteral("Arial");
    bool m_autoSizeToImage = true;
    DisplayFont m_displayFont;
    std::unique_ptr<QImage> m_picture;
};

} // namespace datelark
