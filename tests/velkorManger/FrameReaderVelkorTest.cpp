/*
 * Feeds encoded frames to FrameReaderVelkor and checks what next() returns: every header field and
 * the payload of a whole frame, the same frames however the stream is cut, and BadHead, BadEnd or
 * NeedMore for malformed or short input.
 */
#include "MixerEmulator.h"
#include "velkorManger/FrameReaderVelkor.h"

#include <gtest/gtest.h>

namespace {
QByteArray frame(int type, int dataType, int module, const QByteArray &payload)
{
    // Each header field gets its own value so one read from the wrong place shows: device 22,
    // source index 3, offset 4, then source type 1, destination type 2 and destination index 5.
    return MixerEmulator::encode(22, type, dataType, module, 3, 4, payload, 1, 2, 5);
}
} // namespace

TEST(FrameReaderVelkor, ReadsEveryHeaderFieldAndThePayload)
{
    FrameReaderVelkor reader;
    reader.append(frame(0xA1, 4, 13, QByteArray("abc")));
    VlkFrameVelkor f;
    ASSERT_EQ(reader.next(f), FrameReaderVelkor::Result::Frame);
    EXPECT_EQ(f.deviceId, 22);
    EXPECT_EQ(f.frameType, 0xA1);
    EXPECT_EQ(f.dataType, 4);
    EXPECT_EQ(f.module, 13);
    EXPECT_EQ(f.srcType, 1);
    EXPECT_EQ(f.srcIndex, 3);
    EXPECT_EQ(f.dstType, 2);
    EXPECT_EQ(f.dstIndex, 5);
    EXPECT_EQ(f.offset, 4);
    EXPECT_EQ(f.bufLen, 3);
    EXPECT_EQ(f.buf, QByteArray("abc"));
    // NeedMore with nothing buffered shows that a returned frame's bytes leave the reader.
    EXPECT_EQ(reader.next(f), FrameReaderVelkor::Result::NeedMore);
    EXPECT_EQ(reader.buffered(), 0);
}

TEST(FrameReaderVelkor, AnySplitOfAStreamGivesTheSameFrames)
{
    const QByteArray stream = frame(0xA0, 5, 255, QByteArray(191, 'x')) + frame(0xA9, 0xA9, 0, QByteArray(340, 'm'))
                              + frame(0xA1, 4, 2, QByteArray(1, char(80)));
    // Pieces of 1 to 40 bytes split the 207-, 356- and 17-byte frames at every position, so a
    // partial frame must wait as NeedMore and never be reported bad.
    for (int cut = 1; cut <= 40; ++cut) {
        FrameReaderVelkor reader;
        QList<int> sizes;
        for (int at = 0; at < stream.size(); at += cut) {
            reader.append(stream.mid(at, cut));
            VlkFrameVelkor f;
            FrameReaderVelkor::Result r;
            while ((r = reader.next(f)) == FrameReaderVelkor::Result::Frame)
                sizes.append(f.bufLen);
            ASSERT_EQ(r, FrameReaderVelkor::Result::NeedMore) << "cut " << cut;
        }
        EXPECT_EQ(sizes, (QList<int>{191, 340, 1})) << "cut " << cut;
    }
}

TEST(FrameReaderVelkor, BadHeadAndBadEndAreReported)
{
    struct Row
    {
        const char *name;
        QByteArray bytes;
        FrameReaderVelkor::Result expected;
    };
    // With a length of 2 the end byte is expected at byte 17, which holds payload, so the reader
    // reports BadEnd instead of waiting.
    QByteArray wrongLength = frame(0xA1, 4, 2, QByteArray(4, 'a'));
    wrongLength[12] = 2;  // says 2, carries 4
    const std::vector<Row> rows = {
        {"garbage", QByteArray::fromHex("0011223344"), FrameReaderVelkor::Result::BadHead},
        {"two good head bytes", QByteArray::fromHex("5A5A00"), FrameReaderVelkor::Result::BadHead},
        {"short but plausible", QByteArray::fromHex("5A5A5A16"), FrameReaderVelkor::Result::NeedMore},
        {"length does not match", wrongLength, FrameReaderVelkor::Result::BadEnd},
    };
    for (const auto &row : rows) {
        FrameReaderVelkor reader;
        reader.append(row.bytes);
        VlkFrameVelkor f;
        EXPECT_EQ(reader.next(f), row.expected) << row.name;
    }
}
