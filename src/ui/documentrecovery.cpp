#include "ui/documentrecovery.h"

#include "document/calendardocument.h"
#include "document/recoveryfile.h"
#include "ui/seams/dialogs.h"

#include <QTimer>

namespace datelark::ui {

namespace {

// Long enough to gather a burst of changes into one write, short enough to lose little.
constexpr int RecoveryDelay = 3000;

} // namespace

QString untitledName()
{
    return DocumentRecovery::tr("Untitled");
}

DocumentRecovery::DocumentRecovery(const QString& folder, QWidget* window)
    : QObject(window), m_folder(folder), m_window(window), m_timer(new QTimer(this)),
      m_file(std::make_unique<RecoveryFile>(folder))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(RecoveryDelay);
    connect(m_timer, &QTimer::timeout, this, &DocumentRecovery::write);
}

DocumentRecovery::~DocumentRecovery() = default;

void DocumentRecovery::setDocument(CalendarDocument* document)
{
    m_document = document;
}

void DocumentRecovery::setDelay(int milliseconds)
{
    m_timer->setInterval(milliseconds);
}

QString DocumentRecovery::calendarPath() const
{
    return m_file->calendarPath();
}

void DocumentRecovery::scheduleWrite()
{
    // Not restarted by later changes: a steady stream of them still gets written every few seconds.
    if (!m_timer->isActive())
        m_timer->start();
}

void DocumentRecovery::discard()
{
    m_timer->stop();
    m_file->remove();
}

void DocumentRecovery::write()
{
    CalendarDocument* d = m_document;
    if (!d || !d->modified()) {
        discard();
        return;
    }
    m_timer->stop();
    RecoveryRecord record;
    if (!d->documentName().isEmpty())
        record.filePath = d->documentFolder() + d->documentName() + QLatin1String(".xml");
    // Stored in English; shown in the language of the run that offers it.
    record.title = d->documentName().isEmpty() ? QStringLiteral("Untitled") : d->documentName() + QLatin1String(".xml");
    record.savedAt = QDateTime::currentDateTime();
    record.imageSource = d->backgroundImageSource();
    record.soundSource = d->mouseOverSoundSource();
    try {
        m_file->write(d->toXml(), record);
    } catch (const DatelarkError& e) {
        // The calendar cannot be written as it stands; the next change tries again.
        qWarning("No recovery file: %s", qPrintable(e.message()));
    }
}

void DocumentRecovery::offer(const std::function<bool(const RecoveryRecord&)>& restore)
{
    const QList<RecoveryRecord> left = RecoveryFile::leftBehind(m_folder);
    for (const RecoveryRecord& record : left) {
        const QDateTime at = record.savedAt.toLocalTime();
        const QString when = at.date() == QDate::currentDate() ? at.toString(QStringLiteral("HH:mm"))
                                                               : at.toString(tr("HH:mm 'on' M/d/yyyy"));
        const auto answer = Dialogs::message(
            m_window, QMessageBox::Question, QString(),
            tr("Restore unsaved changes to %1 from %2?")
                .arg(record.title.isEmpty() || record.title == QLatin1String("Untitled") ? untitledName()
                                                                                         : record.title,
                     when),
            QMessageBox::Yes | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Yes,
            {{QMessageBox::Yes, tr("Restore")},
             {QMessageBox::Discard, tr("Discard")},
             {QMessageBox::Cancel, tr("Later")}});
        if (answer == QMessageBox::Cancel)
            continue;
        const bool restored = answer == QMessageBox::Yes && restore(record);
        // Restore that fails (the changes question cancelled, a broken file) leaves it for later.
        if (answer == QMessageBox::Discard || restored)
            RecoveryFile::discard(m_folder, record);
        if (restored)
            return;
    }
}

} // namespace datelark::ui
