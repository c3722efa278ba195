#pragma once

#include "velkorManger/VlkFrameVelkor.h"

#include <QByteArray>

// Reassembles frames from a byte stream cut at arbitrary points. Pure: no socket, no timers.
class FrameReaderVelkor
{
public:
    enum class Result {
        NeedMore,  // no complete frame buffered
        Frame,     // one frame taken off the buffer
        BadHead,   // the buffer does not start with 5A 5A 5A
        BadEnd,    // the byte where the length says the frame ends is not AA
    };

    void append(const QByteArray &chunk);
    // Takes the next complete frame off the buffer. On BadHead or BadEnd the buffer is left as it
    // was, for the caller's diagnostics; the stream cannot be trusted after either.
    Result next(VlkFrameVelkor &frame);
    void clear();

    qsizetype buffered() const { return mBuffer.size() - mPos; }
    QByteArray bufferedBytes() const { return mBuffer.mid(mPos); }

private:
    QByteArray mBuffer;
    qsizetype mPos = 0;  // start of the unread part of mBuffer
};
