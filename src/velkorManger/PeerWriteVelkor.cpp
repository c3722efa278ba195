#include "velkorManger/PeerWriteVelkor.h"

#include <QAbstractSocket>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <sys/socket.h>
#include <sys/types.h>
#endif

void PeerWriteVelkor::write(QIODevice *device, const QByteArray &bytes)
{
    if (!device)
        return;
    qsizetype sent = 0;
#ifdef Q_OS_UNIX
    auto *socket = qobject_cast<QAbstractSocket *>(device);
    if (socket && socket->socketType() == QAbstractSocket::TcpSocket
        && socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() == 0
        && socket->socketDescriptor() >= 0 && !bytes.isEmpty()) {
        ssize_t n;
        do {
            n = ::send(int(socket->socketDescriptor()), bytes.constData(), size_t(bytes.size()),
                       MSG_NOSIGNAL | MSG_DONTWAIT);
        } while (n < 0 && errno == EINTR);
        // A refusal (a full send buffer, a broken link) is left to the socket, which waits or
        // reports it as it does for its own writes.
        if (n > 0)
            sent = qsizetype(n);
    }
#endif
    if (sent < bytes.size())
        device->write(bytes.constData() + sent, bytes.size() - sent);
}
