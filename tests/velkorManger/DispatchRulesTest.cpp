// Which events the receive path fires for which frames, and the preset-library lists as the
// link's frames fill them: frames fed to the link by hand, events recorded in order.
#include "LinkHarness.h"
#include "MixerEmulator.h"

#include "modelsVelkor/even/SceneDataEvent.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QBuffer>
#include <gtest/gtest.h>

#include <typeinfo>

namespace {

DataMangerVelkor &data() { return velkorDataManger(); }
SocketVelkorManger &link() { return SocketVelkorManger::instance(); }

template <class E>
QByteArray nameOf()
{
    return QByteArray(typeid(E).name());
}

class Dispatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        wire.open(QIODevice::WriteOnly);
        link().setSendIntervalMs(3600 * 1000);
        link().beginLinkOn(&wire);
        eventBusVelkor().onEventBus<BusEvent>(&context, [this](const BusEvent &e) {
            events.append(QByteArray(typeid(e).name()));
            if (const auto *lib = dynamic_cast<const BaseLibModel *>(&e))
                operations.append(lib->mOperation);
        });
        saved = {data().mEffectLibList, data().mEqLibList, data().mCompressorLibList, data().mNoiseGateLibList,
                 data().mGeqLibList};
    }
    void TearDown() override
    {
        data().mEffectLibList = saved.effect;
        data().mEqLibList = saved.eq;
        data().mCompressorLibList = saved.compressor;
        data().mNoiseGateLibList = saved.gate;
        data().mGeqLibList = saved.geq;
    }
    // One frame from the mixer; returns the events it fired.
    QList<QByteArray> feed(int type, int dataType, int module, int offset, const QByteArray &payload)
    {
        events.clear();
        operations.clear();
        link().onData16(MixerEmulator::encode(data().mDeviceId, type, dataType, module, 0, offset, payload));
        LinkHarness::drain();
        return events;
    }

    LinkHarness h;
    QBuffer wire;
    QObject context;
    QList<QByteArray> events;
    QList<int> operations;
    struct
    {
        QList<EffectLibModelVelkor> effect;
        QList<EqLibModel> eq;
        QList<CompressorLibModel> compressor;
        QList<NoiseGateLibModel> gate;
        QList<GeqLibModel> geq;
    } saved;
};

QByteArray entries(int count, int extra = 0)
{
    QByteArray out;
    for (int i = 0; i < count; ++i) {
        QByteArray e(56, '\0');
        e[0] = char(i + 1);
        e.replace(1, 5, "Entry");
        out += e;
    }
    return out + QByteArray(extra, '\x7F');
}

} // namespace

TEST_F(Dispatch, WholeFormPushesOfThePlayerGeneratorAndSystemBlocksFireNothing)
{
    // Each block as the model holds it, so the state stays as it was.
    const bool meet = data().getDeviceIsMeet();
    const struct
    {
        const char *name;
        int dataType;
        int module;
        int offset;
        QByteArray block;
    } rows[] = {
        {"usb player", 1, 0, 255, data().mMusicPlayerModel.getSystemDataByModule(255)},
        {"signal generator", 3, 0, 255, data().mSignalGeneratorModel.getAllData()},
        {"system block", 5, 0, 255, data().mSystemModel.getAllData(meet)},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_FALSE(row.block.isEmpty());
        EXPECT_TRUE(feed(0xA1, row.dataType, row.module, row.offset, row.block).isEmpty());
        EXPECT_EQ(link().linkState(), SocketVelkorManger::LinkState::Linked);
    }
    // A single module of the same blocks fires the block's event.
    const QByteArray level = data().mSignalGeneratorModel.getSystemDataByModule(2);
    EXPECT_EQ(feed(0xA1, 3, 2, 0, level), QList<QByteArray>{nameOf<SignalGeneratorModelVelkor>()});
}

// Every way a whole mixer state arrives tells the screens to redraw from it, once the model
// holds it: the reply to the start-up read and a scene push also announce the connection.
TEST_F(Dispatch, EveryWholeStateLoadedFiresSceneData)
{
    const QByteArray state = data().getCurrentSceneData();
    const QByteArray scene = nameOf<SceneDataEvent>();
    const QByteArray tcp = nameOf<TcpStateEvent>();
    EXPECT_EQ(feed(0xA1, 4, 255, 0, state), QList<QByteArray>{scene});
    EXPECT_EQ(feed(0xA1, 9, 0, 0, state), (QList<QByteArray>{scene, tcp}));
    EXPECT_EQ(feed(0xA0, 4, 255, 0, state), (QList<QByteArray>{scene, tcp}));
}

TEST_F(Dispatch, TheBluetoothBlockFiresEvenWithAnEmptyPayload)
{
    const QByteArray before = data().mBlePlayerModel.getAllData();
    EXPECT_EQ(feed(0xA1, 2, 255, 0, {}), QList<QByteArray>{nameOf<BlePlayerModelVelkor>()});
    EXPECT_EQ(data().mBlePlayerModel.getAllData(), before);
}

TEST_F(Dispatch, ReadRepliesOfWholeBlocksWithAnEmptyPayloadChangeAndFireNothing)
{
    const QByteArray state = data().getCurrentSceneData();
    const QByteArray scenes = data().mSceneModel.getAllData();
    for (int dataType : {1, 2, 3, 4, 6}) {
        SCOPED_TRACE(dataType);
        EXPECT_TRUE(feed(0xA0, dataType, 255, 0, {}).isEmpty());
    }
    EXPECT_EQ(data().getCurrentSceneData(), state);
    EXPECT_EQ(data().mSceneModel.getAllData(), scenes);
    EXPECT_TRUE(h.tcpStates.isEmpty()) << "an empty whole-state reply announces no connection";
    EXPECT_FALSE(link().isStartupDone());
}

TEST_F(Dispatch, LibraryListsThroughTheLink)
{
    // 130 bytes: two whole entries, the partial third is ignored.
    feed(0xA0, 17, 5, 0, entries(2, 18));
    ASSERT_EQ(data().mEqLibList.size(), 2);
    EXPECT_EQ(data().mEqLibList[1].mId, 2);
    EXPECT_EQ(data().mEqLibList[0].getNameStr(), QStringLiteral("Entry"));
    // An equaliser-library frame fires its entry and then the scene-data event.
    EXPECT_EQ(events, (QList<QByteArray>{nameOf<EqLibModel>(), nameOf<SceneDataEvent>()}));
    EXPECT_EQ(operations, QList<int>{5});
    // An empty payload keeps the list, and still fires.
    EXPECT_EQ(feed(0xA0, 17, 5, 0, {}), (QList<QByteArray>{nameOf<EqLibModel>(), nameOf<SceneDataEvent>()}));
    EXPECT_EQ(data().mEqLibList.size(), 2);
    // The other libraries, through a push of their list.
    for (int dataType : {16, 18, 19, 20}) {
        SCOPED_TRACE(dataType);
        EXPECT_EQ(feed(0xA1, dataType, 5, 0, entries(3)).size(), 1);
    }
    EXPECT_EQ(data().mEffectLibList.size(), 3);
    EXPECT_EQ(data().mCompressorLibList.size(), 3);
    EXPECT_EQ(data().mNoiseGateLibList.size(), 3);
    EXPECT_EQ(data().mGeqLibList.size(), 3);
    // Another module of a library (a save, a delete) fires its entry and leaves the list.
    EXPECT_EQ(feed(0xA1, 18, 2, 0, entries(1)).size(), 1);
    EXPECT_EQ(operations, QList<int>{2});
    EXPECT_EQ(data().mCompressorLibList.size(), 3);
}
