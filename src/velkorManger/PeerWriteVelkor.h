#pragma once

#include <QByteArray>

class QIODevice;

// Writes bytes to the mixer. A connected TCP socket with nothing waiting in its own buffer hands
// them to the kernel at once: through the socket, the bytes would wait in its buffer for a write
// notifier, switched on and off again, and a further pass of the event loop, for an answer of a
// few bytes the mixer wants for every meter frame. What the kernel does not take at once, and
// everything while earlier bytes still wait, goes through the device, so the order holds.
class PeerWriteVelkor
{
public:
    static void write(QIODevice *device, const QByteArray &bytes);
};
