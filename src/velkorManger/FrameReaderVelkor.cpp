/*
 * Splits a byte stream into frames: append adds bytes, next takes one complete frame at a time,
 * and clear drops everything. next only advances mPos, and append removes the consumed prefix
 * before adding the new chunk, so a run of next calls moves no memory.
 */
#include "velkorManger/FrameReaderVelkor.h"

#include "velkorManger/MessagePack.h"

void FrameReaderVelkor::append(const QByteArray &chunk)
{
    if (mPos > 0) {
        mBuffer.remove(0, mPos);
        mPos = 0;
    }
    if (mBuffer.isEmpty())
        mBuffer = chunk;  // shares the chunk's storage; most chunks hold whole frames
    else
        mBuffer.append(chunk);
}

void FrameReaderVelkor::clear()
{
    mBuffer.clear();
    mPos = 0;
}

FrameReaderVelkor::Result FrameReaderVelkor::next(VlkFrameVelkor &frame)
{
    const qsizetype avail = buffered();
    const auto *p = reinterpret_cast<const quint8 *>(mBuffer.constData() + mPos);
    // Only the head bytes already received are checked, so 5A 00 gives BadHead at once instead of
    // waiting for more bytes.
    for (qsizetype i = 0; i < 3 && i < avail; ++i) {
        if (p[i] != MessagePack::kHead)
            return Result::BadHead;
    }
    if (avail < MessagePack::kHeaderSize)
        return Result::NeedMore;
    // The length is little endian: 10 01 gives 272, so the frame needs 288 bytes and its end byte
    // sits at index 287.
    const int len = p[12] | (p[13] << 8);
    if (avail < len + MessagePack::kFrameOverhead)
        return Result::NeedMore;
    if (p[MessagePack::kHeaderSize + len + 1] != MessagePack::kEnd)
        return Result::BadEnd;

    frame.deviceId = p[3];
    frame.frameType = p[4];
    frame.dataType = p[5];
    frame.module = p[6];
    frame.srcType = p[7];
    frame.srcIndex = p[8];
    frame.dstType = p[9];
    frame.dstIndex = p[10];
    frame.offset = p[11];
    frame.bufLen = len;
    frame.buf = mBuffer.mid(mPos + MessagePack::kHeaderSize, len);
    mPos += len + MessagePack::kFrameOverhead;
    if (mPos == mBuffer.size()) {
        mBuffer.clear();
        mPos = 0;
    }
    return Result::Frame;
}
