#include "ui/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QUrl>

#include <unistd.h>

namespace datelark::ui {

namespace {

// One request a line: "raise", or "open " and a percent-encoded path (a path may hold a
// line break).
const QByteArray RaiseRequest = "raise";
const QByteArray OpenRequest = "open ";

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

bool SingleInstance::askRunningCopy(const QStringList& files)
{
    QLocalSocket socket;
    socket.connectToServer(m_key);
    if (!socket.waitForConnected(500))
        return false;
    QByteArray requests = RaiseRequest + '\n';
    for (const QString& file : files)
        requests += OpenRequest + QUrl::toPercentEncoding(file) + '\n';
    socket.write(requests);
    socket.waitForBytesWritten(500);
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(500);
    return true;
}

void SingleInstance::readRequests(QLocalSocket* socket)
{
    // All lines are read before any is acted on: opening a file may ask a question, and the
    // socket can go away while that box is up.
    QList<QByteArray> lines;
    while (socket->canReadLine())
        lines << socket->readLine().chopped(1);
    for (const QByteArray& line : lines) {
        if (line == RaiseRequest)
            Q_EMIT activationRequested();
        else if (line.startsWith(OpenRequest))
            Q_EMIT fileOpenRequested(QUrl::fromPercentEncoding(line.mid(OpenRequest.size())));
    }
}

bool SingleInstance::activateRunningCopy(const QStringList& files)
{
    if (askRunningCopy(files))
        return true;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_key)) {
        // Two copies starting at once: the other may have just begun to listen.
        if (askRunningCopy(files))
            return true;
        // A socket left behind by a copy that crashed.
        QLocalServer::removeServer(m_key);
        if (!m_server->listen(m_key))
            qWarning("Cannot watch for a second start of the program: %s", qPrintable(m_server->errorString()));
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readRequests(socket); });
            readRequests(socket);
        }
    });
    return false;
}

} // namespace datelark::ui
