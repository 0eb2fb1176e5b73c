#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace datelark::ui {

// Lets only one copy of the program run per user. The first copy listens on a local socket
// named for the user; a later copy finds it there, asks it to come to the front and ends.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& key = defaultKey(), QObject* parent = nullptr);
    ~SingleInstance() override;

    static QString defaultKey();

    // True when another copy runs; it has then been asked to come to the front. Otherwise
    // this copy becomes the one that listens.
    bool activateRunningCopy();

Q_SIGNALS:
    // A later copy asked this one to come to the front.
    void activationRequested();

private:
    bool askRunningCopy();

    QString m_key;
    QLocalServer* m_server = nullptr;
};

} // namespace datelark::ui
