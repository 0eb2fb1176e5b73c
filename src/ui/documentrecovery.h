#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QTimer;
class QWidget;

namespace datelark {
class CalendarDocument;
class RecoveryFile;
struct RecoveryRecord;
} // namespace datelark

namespace datelark::ui {

// The recovery file of the open document: written a little after its changes, removed when
// nothing is left unsaved, and the offer of the files left by copies that did not close.
class DocumentRecovery : public QObject {
    Q_OBJECT
public:
    DocumentRecovery(const QString& folder, QWidget* window);
    ~DocumentRecovery() override;

    void setDocument(CalendarDocument* document);
    // The delay between the last change and the writing of the file.
    void setDelay(int milliseconds);
    QString calendarPath() const;

    // The document changed: the file is written once the delay has passed.
    void scheduleWrite();
    // Writes the file now, or removes it when nothing is unsaved.
    void write();
    // Nothing is left to recover (a new, opened, saved or closed document): the file goes.
    void discard();
    // Offers each recovery file left behind, newest first; restore puts one back and returns
    // true when it did, which ends the offer.
    void offer(const std::function<bool(const RecoveryRecord&)>& restore);

private:
    QString m_folder;
    QWidget* m_window;
    QPointer<CalendarDocument> m_document;
    QTimer* m_timer;
    std::unique_ptr<RecoveryFile> m_file;
};

// How a calendar not yet saved is called in the title and the recovery offer.
QString untitledName();

} // namespace datelark::ui
