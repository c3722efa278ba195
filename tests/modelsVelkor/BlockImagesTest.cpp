// Every block of this folder against its byte layout: the image of a fresh block, the round trip
// of a full image (bytes nobody interprets included) and the clean refusal of a short one.
#include "modelsVelkor/BaseLibModel.h"
#include "modelsVelkor/BlePlayerModelVelkor.h"
#include "modelsVelkor/InfoSceneModel.h"
#include "modelsVelkor/MusicPlayerModelVelkor.h"
#include "modelsVelkor/SceneModelVelkor.h"
#include "modelsVelkor/SignalGeneratorModelVelkor.h"
#include "modelsVelkor/SystemModelVelkor.h"
#include "utilsVelkor/ParseErrorVelkor.h"

#include "BytesVelkor.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
struct BlockCase
{
    const char *name;
    QByteArray freshImage; // as long as the fixed part of the layout
    int fullLength;        // a complete image, list entries included
    // Each runs on a new block: serialise it, or parse then serialise.
    std::function<QByteArray()> serialiseFresh;
    std::function<QByteArray(const QByteArray &first, const QByteArray &second, bool &threw)> parseTwice;
};

template <class M>
BlockCase blockCase(const char *name, QByteArray fresh, int fullLength,
                    std::function<void(M &, const QByteArray &)> parse,
                    std::function<QByteArray(const M &)> serialise)
{
    return {name, std::move(fresh), fullLength, [serialise] { return serialise(M()); },
            [parse, serialise](const QByteArray &first, const QByteArray &second, bool &threw) {
                M m;
                parse(m, first);
                threw = false;
                try {
                    parse(m, second);
                } catch (const ParseErrorVelkor &) {
                    threw = true;
                }
                return serialise(m);
            }};
}

QByteArray withByte(QByteArray image, int at, int value)
{
    image[at] = char(value);
    return image;
}

std::vector<BlockCase> cases()
{
    using S = SystemModelVelkor;
    return {
        blockCase<S>("system, performance", withByte(QByteArray(191, 0), 29, 1), 191,
                     [](S &m, const QByteArray &b) { m.refreshAllData(b, false); },
                     [](const S &m) { return m.getAllData(false); }),
        blockCase<S>("system, conference", withByte(QByteArray(192, 0), 29, 1), 192,
                     [](S &m, const QByteArray &b) { m.refreshAllData(b, true); },
                     [](const S &m) { return m.getAllData(true); }),
        blockCase<MusicPlayerModelVelkor>(
            "USB player", QByteArray(151, 0), 151 + 3 * 65,
            [](MusicPlayerModelVelkor &m, const QByteArray &b) { m.refreshAllData(b); },
            [](const MusicPlayerModelVelkor &m) { return m.getAllData(); }),
        blockCase<BlePlayerModelVelkor>(
            "Bluetooth player", QByteArray(28, 0), 28,
            [](BlePlayerModelVelkor &m, const QByteArray &b) { m.refreshAllData(b); },
            [](const BlePlayerModelVelkor &m) { return m.getAllData(); }),
        blockCase<SignalGeneratorModelVelkor>(
            "signal generator", QByteArray(7, 0), 7,
            [](SignalGeneratorModelVelkor &m, const QByteArray &b) { m.refreshAllData(b); },
            [](const SignalGeneratorModelVelkor &m) { return m.getAllData(); }),
        blockCase<SceneModelVelkor>(
            "scene list", QByteArray(37, 0), 37 + 2 * 56,
            [](SceneModelVelkor &m, const QByteArray &b) { m.refreshAllData(b); },
            [](const SceneModelVelkor &m) { return m.getAllData(); }),
        blockCase<InfoSceneModel>(
            "scene record", QByteArray(56, 0), 56,
            [](InfoSceneModel &m, const QByteArray &b) { m.refreshAllData(b); },
            [](const InfoSceneModel &m) { return m.getAllData(); }),
        blockCase<BaseLibModel>(
            "library entry", QByteArray(56, 0), 56,
            [](BaseLibModel &m, const QByteArray &b) { m.refreshAllData(b); },
            [](const BaseLibModel &m) { return m.getAllData(); }),
    };
}
} // namespace

TEST(BlockImages, FreshRoundTripAndShort)
{
    for (const BlockCase &c : cases()) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.serialiseFresh(), c.freshImage);

        const QByteArray full = patternBytes(c.fullLength, 11);
        const QByteArray other = patternBytes(c.fullLength, 3);
        bool threw = true;
        EXPECT_EQ(c.parseTwice(other, full, threw), full) << "round trip keeps every byte";
        EXPECT_FALSE(threw);

        // A short image throws and leaves the block as it was.
        // A fresh block is as long as the fixed part of its layout.
        EXPECT_EQ(c.parseTwice(other, full.left(c.freshImage.size() - 1), threw), other);
        EXPECT_TRUE(threw);
        EXPECT_EQ(c.parseTwice(other, QByteArray(), threw), other);
        EXPECT_TRUE(threw);
    }
}
