#pragma once

#include <QByteArray>
#include <QString>

namespace datelark {

// What a chosen background picture needs before the player can show it.
enum class BackgroundPictureKind {
    BaselineJpeg,    // used as it is
    ProgressiveJpeg, // converted
    Other,           // any other format, or unreadable: converted
};
BackgroundPictureKind backgroundPictureKind(const QString& path);
// True when the file holds a picture of a kind the picture dialog offers (JPEG, GIF, BMP, PNG,
// TIFF), told by its content, not its name.
bool isBackgroundPicture(const QString& path);
// True when the JPEG data declares a progressive frame (SOF2 and its kin) before its scan.
bool isProgressiveJpeg(const QByteArray& data);
// Loads a picture and saves it as a baseline JPEG; false with a message when it cannot.
bool convertToBaselineJpeg(const QString& source, const QString& target, QString* errorText);

} // namespace datelark
