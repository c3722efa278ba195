// Link costs on one core: building a write frame, handling one conference-model meter frame
// (parse, event, answer built) and reassembling and dispatching a whole-state reply.
#include "utilsVelkor/LogUtils16.h"
#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/MessagePack.h"
#include "velkorManger/SocketVelkorManger.h"

#include <QCoreApplication>
#include <QtEndian>
#include <benchmark/benchmark.h>

#include <bit>
#include <cstring>

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

SocketVelkorManger &link() { return SocketVelkorManger::instance(); }

// A link without a socket that has seen the system block of `model`.
void openLink(int model)
{
    velkorDataManger().mDeviceId = model;
    link().setSendIntervalMs(24 * 3600 * 1000);
    link().beginLinkOn(nullptr);
    link().checkMessageAndSend();
    QByteArray block(model == 23 ? 192 : 191, '\0');
    block.replace(39, 6, "V1.2.0");
    link().onData16(MessagePack::buildFrame(model, 0xA0, 5, 255, 0, 0, block));
}

QByteArray meterFrame()
{
    QByteArray p(788, '\0');
    for (int i = 0; i < 404; ++i)
        p[i] = char(-30 + i % 25);
    for (int k = 0; k < 48; ++k) {
        const quint64 bits = qToBigEndian(std::bit_cast<quint64>(1000.0 + k));
        std::memcpy(p.data() + 404 + 8 * k, &bits, 8);
    }
    return MessagePack::buildFrame(23, 0xA9, 0xA9, 0, 0, 0, p);
}

void BM_BuildWriteFrame(benchmark::State &state)
{
    const QByteArray payload(1, char(80));
    for (auto _ : state)
        benchmark::DoNotOptimize(MessagePack::buildFrame(22, 0xA1, 4, 2, 3, 0, payload));
}
BENCHMARK(BM_BuildWriteFrame);

// The whole road of a fader write: frame built under the builder's guard and queued, replacing
// the waiting write for the same channel.
void BM_QueueWriteFrame(benchmark::State &state)
{
    openLink(22);
    const QByteArray payload(1, char(80));
    for (auto _ : state)
        velkorDataManger().mMessagePack.sendSceneData(3, 2, 0, payload);
}
BENCHMARK(BM_QueueWriteFrame);

void BM_MeterFrame788(benchmark::State &state)
{
    openLink(23);
    const QByteArray frame = meterFrame();
    for (auto _ : state)
        link().onData16(frame);
    benchmark::DoNotOptimize(velkorDataManger().mLevelModel.mChLevelList[0]);
}
BENCHMARK(BM_MeterFrame788);

// A 9225-byte reply as the network delivers it: in segments of one Ethernet payload.
void wholeStateReply(benchmark::State &state, int dataType)
{
    openLink(23);
    const QByteArray reply = MessagePack::buildFrame(23, 0xA0, dataType, 255, 0, 0, QByteArray(9225, '\0'));
    QList<QByteArray> segments;
    for (qsizetype at = 0; at < reply.size(); at += 1448)
        segments.append(reply.mid(at, 1448));
    for (auto _ : state) {
        for (const QByteArray &s : segments)
            link().onData16(s);
    }
    QCoreApplication::processEvents();
}
// The whole road: reassembly, dispatch, the whole-state parse and the connected event.
BENCHMARK_CAPTURE(wholeStateReply, BM_WholeStateReply9225, 4);
// The link's share alone: the same bytes under a data type nothing stores.
BENCHMARK_CAPTURE(wholeStateReply, BM_Reassembly9225, 99);
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(quiet);
    LogUtils16::setEnabled(false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
