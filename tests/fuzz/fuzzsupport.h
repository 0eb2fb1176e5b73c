#pragma once
// Shared by the fuzz targets: a scratch folder, writing an input into a file there, and a
// stop that libFuzzer reports with the input that caused it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace datelark::fuzz {

// One folder per process, removed at exit. In memory where there is a /dev/shm: the settings
// store syncs every write to disk, which would make it the bulk of each run.
inline QString scratchFolder()
{
    static const QTemporaryDir folder(
        (QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
        QStringLiteral("/datelark-fuzz-XXXXXX"));
    if (!folder.isValid()) {
        std::fprintf(stderr, "cannot create a scratch folder\n");
        std::abort();
    }
    return folder.path() + u'/';
}

inline QString writeInput(const QString& name, const QByteArray& bytes)
{
    const QString path = scratchFolder() + name;
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}

inline QByteArray input(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// The text without what XML 1.0 cannot hold (its Char production), which the writer drops.
inline QString xmlCharacters(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += text.mid(i++, 2);
        } else if (c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)) {
            out += QChar(c);
        }
    }
    return out;
}

// A broken promise of the code under test: printed, then abort() so libFuzzer keeps the input.
[[noreturn]] inline void fail(const char* what, const QString& detail = QString())
{
    std::fprintf(stderr, "FUZZ FAILURE: %s\n%s\n", what, qPrintable(detail));
    std::abort();
}

} // namespace datelark::fuzz
