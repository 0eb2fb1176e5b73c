#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;
class QLocalSocket;

namespace datelark::ui {

// Lets only one copy of the program run per user. The first copy listens on a local socket
// named for the user; a later copy finds it there, asks it to come to the front, hands over
// the calendar files it was started with and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& key = defaultKey(), QObject* parent = nullptr);
    ~SingleInstance() override;

    static QString defaultKey();

    // True when another copy runs; it has then been asked to come to the front and to open
    // files (absolute paths). Otherwise this copy becomes the one that listens.
    bool activateRunningCopy(const QStringList& files = {});

Q_SIGNALS:
    // A later copy asked this one to come to the front.
    void activationRequested();
    // A later copy was started with this file (absolute path).
    void fileOpenRequested(const QString& path);

private:
    bool askRunningCopy(const QStringList& files);
    void readRequests(QLocalSocket* socket);

    QString m_key;
    QLocalServer* m_server = nullptr;
};

} // namespace datelark::ui
