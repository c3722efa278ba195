/*
 * Tests a byte reader and writer that share one layout description. The templated `_layout` is run
 * against a reader to parse a fixed image and then against a writer to rebuild it, and both must
 * give the same bytes. Other cases check that a reader throws `ParseErrorVelkor` for a declared
 * length longer than its input, and also for any read past the end. They also check that the
 * writer cuts values to their field width and pads short byte fields with zeros, that big-endian
 * doubles must be finite, and that `checkIndex` rejects indices outside the list.
 */
#include "utilsVelkor/ByteReaderVelkor.h"
#include "utilsVelkor/ByteWriterVelkor.h"
#include "utilsVelkor/ParseErrorVelkor.h"

#include "TestBytesVelkor.h"

#include <gtest/gtest.h>

#include <limits>

namespace {
// A small layout in the form the blocks use: one description for parse and build.
struct Sample
{
    int a = 0;
    int b = 0;
    std::array<int, 3> list{};
    QByteArray name;

    // Templated on both the object and the visitor, so one sequence of calls fixes the byte
    // offsets for reading and for writing alike. Reordering these calls moves every later field.
    template <class Self, class V>
    static void _layout(Self &s, V &v)
    {
        v.u8(s.a);
        v.u16(s.b);
        v.list(s.list);
        v.bytes(s.name, 4);
    }
};
} // namespace

TEST(ByteReaderVelkor, LayoutReadsAndWritesTheSameBytes)
{
    const QByteArray image = bytesOf({0x07, 0xDC, 0x05, 1, 2, 3, 'A', 0, 'z', 0});
    Sample s;
    ByteReaderVelkor r(image, 10, "Sample");
    Sample::_layout(s, r);
    EXPECT_EQ(s.a, 7);
    // 0xDC then 0x05 give 0x05DC = 1500, so `u16` takes the low byte first.
    EXPECT_EQ(s.b, 1500);
    EXPECT_EQ(s.list, (std::array<int, 3>{1, 2, 3}));
    EXPECT_EQ(s.name, bytesOf({'A', 0, 'z', 0}));
    EXPECT_EQ(r.remaining(), 0);

    ByteWriterVelkor w;
    // `std::as_const` makes `Self` deduce a const `Sample`, so the writer can only read the
    // fields.
    Sample::_layout(std::as_const(s), w);
    EXPECT_EQ(w.result(), image);
}

TEST(ByteReaderVelkor, ShortInputFailsBeforeAnyRead)
{
    EXPECT_THROW(ByteReaderVelkor(bytesOf({1, 2}), 3, "Short"), ParseErrorVelkor);
    try {
        ByteReaderVelkor(bytesOf({1, 2}), 3, "Short");
    } catch (const ParseErrorVelkor &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Short")));
    }
    // Reading past the list fails even when the declared length was too small.
    ByteReaderVelkor r(bytesOf({1}), 0, "Past");
    int v = 0;
    r.u8(v);
    // The constructor accepted a declared length of 0, yet the second `u8` still fails because the
    // single byte has been consumed. `u16` and `take` fail the same way.
    EXPECT_THROW(r.u8(v), ParseErrorVelkor);
    EXPECT_THROW(r.u16(v), ParseErrorVelkor);
    EXPECT_THROW(r.take(1), ParseErrorVelkor);
}

TEST(ByteReaderVelkor, WriterKeepsWidths)
{
    ByteWriterVelkor w;
    // 0x1FF keeps only its low byte 0xFF, and -1 as `u16` gives 0xFF 0xFF. The 3-byte input is cut
    // to 2, and the 1-byte input is padded with two zeros.
    w.u8(0x1FF);
    w.u16(-1);
    w.bytes(bytesOf({1, 2, 3}), 2);
    w.bytes(bytesOf({9}), 3);
    EXPECT_EQ(w.result(), bytesOf({0xFF, 0xFF, 0xFF, 1, 2, 9, 0, 0}));
}

TEST(ByteReaderVelkor, BigEndianDoubles)
{
    // 0x408F400000000000 is 1000.0 in IEEE 754 double, and the next eight bytes are a quiet NaN.
    ByteReaderVelkor r(bytesOf({0x40, 0x8F, 0x40, 0, 0, 0, 0, 0, 0x7F, 0xF8, 0, 0, 0, 0, 0, 0}), 16, "F64");
    EXPECT_DOUBLE_EQ(r.finiteF64BigEndian(), 1000.0);
    EXPECT_THROW(r.finiteF64BigEndian(), ParseErrorVelkor); // NaN
    ByteReaderVelkor inf(bytesOf({0x7F, 0xF0, 0, 0, 0, 0, 0, 0}), 8, "F64");
    EXPECT_THROW(inf.finiteF64BigEndian(), ParseErrorVelkor);
}

TEST(ParseErrorVelkor, IndexCheck)
{
    EXPECT_NO_THROW(ParseErrorVelkor::checkIndex(0, 1, "list"));
    EXPECT_THROW(ParseErrorVelkor::checkIndex(1, 1, "list"), ParseErrorVelkor);
    EXPECT_THROW(ParseErrorVelkor::checkIndex(-1, 1, "list"), ParseErrorVelkor);
    // Even the most negative `qint64` is rejected, not wrapped into range.
    EXPECT_THROW(ParseErrorVelkor::checkIndex(std::numeric_limits<qint64>::min(), 1, "list"), ParseErrorVelkor);
}
