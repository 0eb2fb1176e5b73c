#include "singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

namespace datelark::ui {

namespace {

const QByteArray Request = "raise\n";

} // namespace

SingleInstance::SingleInstance(const QString& key, QObject* parent) : QObject(parent), m_key(key) {}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::defaultKey()
{
    // One name per user: the user id and home folder keep two users on one machine apart.
    const QByteArray who = QByteArray::number(qulonglong(::getuid())) + '|' + QDir::homePath().toUtf8();
    return QStringLiteral("quillmoor-datelark-") +
           QString::fromLatin1(QCryptographicHash::hash(who, QCryptographicHash::Sha256).toHex().left(16));
}

bool SingleInstance::askRunningCopy()
{
    QLocalSocket socket;
    socket.connectToServer(m_key);
    if (!socket.waitForConnected(500))
        return false;
    socket.write(Request);
    socket.waitForBytesWritten(500);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(500);
    return true;
}

bool SingleInstance::activateRunningCopy()
{
    if (askRunningCopy())
        return true;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_key)) {
        // Two copies starting at once: the other may have just begun to listen.
        if (askRunningCopy())
            return true;
        // A socket left behind by a copy that crashed.
        QLocalServer::removeServer(m_key);
        if (!m_server->listen(m_key))
            qWarning("Cannot watch for a second start of the program: %s", qPrintable(m_server->errorString()));
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            auto read = [this, socket] {
                if (socket->readAll().contains(Request.trimmed()))
                    Q_EMIT activationRequested();
            };
            connect(socket, &QLocalSocket::readyRead, this, read);
            if (socket->bytesAvailable() > 0)
                read();
        }
    });
    return false;
}

} // namespace datelark::ui
