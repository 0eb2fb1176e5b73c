// Writing and copying the file set of a calendar, for the project and for the preview.
#include "document/calendardocument.h"
#include "document/calendarlock.h"
#include "document/icalendarexport.h"
#include "util/atomicfile.h"
#include "util/coretext.h"
#include "util/paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QRegularExpression>

#include <optional>

namespace datelark {

void CalendarDocument::setDocumentName(const QString& text)
{
    m_documentName = baseNameOf(cleanFileName(text));
}

void CalendarDocument::setDocumentFolder(const QString& text)
{
    // The separator first: trimming must not take the blank off a folder named "x ".
    const QString folder = cleanPath(withTrailingSlash(text));
    if (folder.size() < MaxPathLength)
        m_documentFolder = folder;
}

void CalendarDocument::setDocumentPath(const QString& path)
{
    if (path.isEmpty()) {
        m_documentName.clear();
        m_documentFolder.clear();
        return;
    }
    const QFileInfo info(path);
    setDocumentFolder(withTrailingSlash(info.absolutePath()));
    setDocumentName(info.fileName());
}

void CalendarDocument::writeUtf8File(const QString& path, const QString& text)
{
    if (path.isEmpty())
        throw DatelarkError(datelark::CoreText::tr("Cannot write the file: its path is too long."));
    AtomicFile file(path);
    // Encoded a slice at a time: a large calendar is not held twice in memory. Slices end
    // between surrogate pairs, never inside one.
    constexpr qsizetype Slice = 256 * 1024;
    for (qsizetype at = 0; at < text.size();) {
        qsizetype length = qMin(Slice, text.size() - at);
        if (at + length < text.size() && text.at(at + length - 1).isHighSurrogate())
            --length;
        file.write(QStringView(text).mid(at, length).toUtf8());
        at += length;
    }
    file.commit();
}

namespace {

// The player id is drawn anew on every build. A saved page that differs in nothing else
// stays as it is (its id need not match the build's), so that an upload of only what changed
// need not send it again.
bool keepPageWithOtherId(const QString& path, const QString& page, const QString& playerId)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > 4 * page.size() + 4096)
        return false;
    const QString old = QString::fromUtf8(file.readAll());
    static const QRegularExpression id(QStringLiteral("QM\\d{1,7}"));
    const QString oldId = id.match(old).captured(0);
    return !oldId.isEmpty() && !playerId.isEmpty() && QString(page).replace(playerId, oldId) == old;
}

} // namespace

void CalendarDocument::exportFiles(const QString& folder, const QString& baseName, bool preview)
{
    const QString htmlPath = makeFilePath(folder, baseName, QStringLiteral(".html"));
    const QString swfPath = makeFilePath(folder, baseName, QStringLiteral(".swf"));
    const QString xmlPath = makeFilePath(folder, baseName, QStringLiteral(".xml"));
    if (!QFileInfo(folder).isDir())
        throw DatelarkError(datelark::CoreText::tr("Cannot write the calendar: the folder \"%1\" does not exist.")
                                .arg(QDir::toNativeSeparators(folder)));

    // Save and the command line's changes take turns on the calendar file.
    std::optional<CalendarLock> lock;
    if (!preview && !xmlPath.isEmpty())
        lock.emplace(xmlPath);
    writeUtf8File(xmlPath, toXml());
    const QString movie = baseName + QLatin1String(".swf");
    const QString page = preview ? buildPreviewEmbedCode(movie) : buildEmbedCode(movie);
    if (preview || !keepPageWithOtherId(htmlPath, page, m_playerId))
        writeUtf8File(htmlPath, page);

    // The player copy always replaces an older one.
    copyFileAtomically(m_folders.swf + QLatin1String("ravirareda.diz"), swfPath);

    const QString target = withTrailingSlash(folder);
    if (m_settings.embedWithScript)
        copyFileIfMissing(m_folders.playerScript(), target + PlayerScriptName);
    copyMediaFiles(target);
    if (!preview && m_host->publishesFeed())
        writeICalendarFeed(*this, makeFilePath(folder, baseName, QStringLiteral(".ics")));
}

void CalendarDocument::copyMediaFiles(const QString& folder) const
{
    const QString target = withTrailingSlash(folder);
    if (!m_backgroundImageFile.isEmpty() && !m_backgroundImageSource.isEmpty())
        copyFileIfMissing(m_backgroundImageSource, target + m_backgroundImageFile);
    if (!m_mouseOverSoundFile.isEmpty() && !m_mouseOverSoundSource.isEmpty())
        copyFileIfMissing(m_mouseOverSoundSource, target + m_mouseOverSoundFile);
    for (const QString& picture : eventPictureNames()) {
        if (m_eventPictures.contains(picture))
            copyFileIfMissing(m_eventPictures.value(picture), target + picture);
    }
}

QString CalendarDocument::addEventPicture(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        throw DatelarkError(datelark::CoreText::tr("Cannot find the picture %1.").arg(QDir::toNativeSeparators(path)));
    if (QImageReader::imageFormat(path).isEmpty())
        throw DatelarkError(datelark::CoreText::tr("%1 is not a picture.").arg(QDir::toNativeSeparators(path)));
    const QString source = info.absoluteFilePath();
    // The name goes into an HTML attribute and onto the server as it is: only safe characters.
    QString name = info.fileName();
    for (QChar& c : name) {
        if (c == u'"' || c == u'<' || c == u'>' || c == u'&' || c == u'\'' || c == u'#' || c == u'?' || c == u'%')
            c = u'_';
    }
    // Another picture of the same name gets a name of its own.
    const QString base = QFileInfo(name).completeBaseName();
    const QString suffix = QFileInfo(name).suffix();
    for (int n = 2; m_eventPictures.contains(name) && m_eventPictures.value(name) != source; ++n)
        name = QStringLiteral("%1-%2.%3").arg(base).arg(n).arg(suffix);
    m_eventPictures.insert(name, source);
    return name;
}

QStringList CalendarDocument::eventPictureNames() const
{
    // Pictures beside the page, named by a plain file name in an event's img tag.
    static const QRegularExpression image(
        QStringLiteral("<img\\b[^>]*?\\bsrc\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    for (const auto& event : m_events) {
        for (auto match = image.globalMatch(event->text); match.hasNext();) {
            const QRegularExpressionMatch m = match.next();
            QString src = m.captured(1) + m.captured(2) + m.captured(3);
            if (src.isEmpty() || src.contains(u'/') || src.contains(u'\\') || src.contains(u':'))
                continue;
            if (!names.contains(src))
                names << src;
        }
    }
    return names;
}

void CalendarDocument::saveFiles()
{
    exportFiles(m_documentFolder, m_documentName, false);
    m_undoStack->setClean();
    setModified(false);
    m_host->documentSaved(*this);
}

void CalendarDocument::exportPreview()
{
    exportFiles(m_folders.temp, QStringLiteral("temp"), true);
}

QString CalendarDocument::previewPagePath() const
{
    return makeFilePath(m_folders.temp, QStringLiteral("temp"), QStringLiteral(".html"));
}

bool CalendarDocument::saveAs()
{
    const QString initialFolder = m_documentFolder;
    const QString initialName =
        m_documentName.isEmpty() ? QStringLiteral("mycalendar.xml") : m_documentName + QLatin1String(".xml");
    const QString chosen = m_host->chooseSaveFileName(initialFolder, initialName);
    if (chosen.isEmpty())
        return false;
    const QFileInfo info(chosen);
    // A failed save leaves the calendar where it was.
    const QString oldFolder = m_documentFolder;
    const QString oldName = m_documentName;
    setDocumentFolder(withTrailingSlash(info.absolutePath()));
    setDocumentName(info.fileName());
    try {
        saveFiles();
    } catch (...) {
        m_documentFolder = oldFolder;
        m_documentName = oldName;
        throw;
    }
    m_host->showRequiredFiles(*this);
    return true;
}

void CalendarDocument::showPreviewWindow()
{
    exportPreview();
    m_host->openPreviewWindow(previewPagePath(), width() + 20, height() + 20);
}

void CalendarDocument::refreshPreview()
{
    if (!m_host->hasLivePreview())
        return;
    try {
        exportPreview();
    } catch (const DatelarkError& e) {
        m_host->reportError(e.message());
        return;
    }
    m_host->navigatePreview(previewPagePath());
}

void CalendarDocument::setBackgroundImage(const QString& path)
{
    m_backgroundImageSource = QFileInfo(path).isFile() ? path : m_documentFolder + path;
    m_backgroundImageFile = fileNameOf(m_backgroundImageSource);
}

void CalendarDocument::setMouseOverSound(const QString& path)
{
    m_mouseOverSoundSource = QFileInfo(path).isFile() ? path : m_documentFolder + path;
    m_mouseOverSoundFile = fileNameOf(m_mouseOverSoundSource);
}

QStringList CalendarDocument::listRequiredFiles(const QString& folder)
{
    const QString where = withTrailingSlash(folder.isEmpty() ? m_documentFolder : folder);
    m_requiredFiles.clear();
    m_missingFilesMessage.clear();
    m_requiredFiles << m_documentName + QLatin1String(".swf") << m_documentName + QLatin1String(".html")
                    << m_documentName + QLatin1String(".xml");
    if (m_settings.embedWithScript)
        m_requiredFiles << QString(PlayerScriptName);
    if (m_host->publishesFeed())
        m_requiredFiles << m_documentName + QLatin1String(".ics");
    // A page that names a missing picture or sound is published broken: say so instead.
    QStringList missing;
    // missingText names the kind of file in a whole sentence, so that each translates as one.
    const auto addMedia = [&](const QString& file, const QString& source, const char* missingText) {
        if (file.isEmpty() || source.isEmpty())
            return;
        if (QFileInfo(where + file).isFile()) {
            m_requiredFiles << file;
            return;
        }
        // Missing from the calendar's folder too, it must be put back there: the export copies from it.
        const QString folder = QFileInfo(source).isFile() || m_documentFolder.isEmpty() ? where : m_documentFolder;
        missing << datelark::CoreText::tr(missingText).arg(file, QDir::toNativeSeparators(folder));
    };
    addMedia(m_mouseOverSoundFile, m_mouseOverSoundSource,
             QT_TRANSLATE_NOOP("datelark::CoreText", "The mouse click sound \"%1\" is not in the folder \"%2\"."));
    addMedia(m_backgroundImageFile, m_backgroundImageSource,
             QT_TRANSLATE_NOOP("datelark::CoreText", "The background image \"%1\" is not in the folder \"%2\"."));
    // A picture of an event: one chosen from the computer must be there; another plain name
    // is listed when it is there (copied by an earlier save), else taken to be on the server.
    for (const QString& picture : eventPictureNames()) {
        if (m_eventPictures.contains(picture))
            addMedia(picture, m_eventPictures.value(picture),
                     QT_TRANSLATE_NOOP("datelark::CoreText", "The picture \"%1\" is not in the folder \"%2\"."));
        else if (QFileInfo(where + picture).isFile())
            m_requiredFiles << picture;
    }
    m_missingFilesMessage = missing.join(u'\n');
    collectRequiredFiles(*this);
    return m_requiredFiles;
}

QString CalendarDocument::htmlCode()
{
    if (m_documentName.isEmpty())
        saveAs();
    if (!m_documentName.isEmpty()) {
        buildEmbedCode(m_documentName + QLatin1String(".swf"));
        return m_embedCode;
    }
    m_host->showMessage(datelark::CoreText::tr("You must save your flash to see the HTML!"));
    return QString();
}

} // namespace datelark
