// Feeds arbitrary byte streams, cut at points the fuzzer chooses, through the link's receive
// path: reassembly, frame dispatch and every block the mixer state hands frames to.
//
// Input: byte 0 picks the model byte held before the stream (bit 0: 22 or 23) and whether the
// system block has told it (bit 1, so meter frames are parsed); then records of
// [length byte][that many stream bytes][1 control byte], where the control byte's bit 0 ticks
// the send timer and bit 1 opens a new link if the stream closed the old one.
#include "utilsVelkor/LogUtils16.h"
#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/SocketVelkorManger.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <fuzzer/FuzzedDataProvider.h>

namespace {
void quiet(QtMsgType, const QMessageLogContext &, const QString &) {}

SocketVelkorManger &link() { return SocketVelkorManger::instance(); }

void openLink(int model, bool modelKnown)
{
    auto &data = velkorDataManger();
    data.mDeviceId = model;
    link().beginLinkOn(nullptr);
    link().checkMessageAndSend();  // the system-block read is in flight
    if (modelKnown) {
        // A reply the emulator would send: 5A 5A 5A, model, A0 05 FF ..., the block, check, AA.
        const int size = model == 23 ? 192 : 191;
        QByteArray f(16 + size, '\0');
        f[0] = f[1] = f[2] = char(0x5A);
        f[3] = char(model);
        f[4] = char(0xA0);
        f[5] = 5;
        f[6] = char(0xFF);
        f[12] = char(size & 0xFF);
        f[13] = char(size >> 8);
        quint8 x = 0;
        for (int i = 0; i < 14 + size; ++i)
            x ^= quint8(f[i]);
        f[14 + size] = char(x);
        f[15 + size] = char(0xAA);
        link().onData16(f);
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    qInstallMessageHandler(quiet);
    LogUtils16::setEnabled(false);
    link().setSendIntervalMs(24 * 3600 * 1000);
    link().setRefusalInfoDelayMs(0);
    link().setClock([] { return qint64(0); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    FuzzedDataProvider in(bytes, size);
    const quint8 mode = in.ConsumeIntegral<quint8>();
    const int model = (mode & 1) ? 23 : 22;
    const bool modelKnown = mode & 2;
    openLink(model, modelKnown);
    while (in.remaining_bytes() > 0) {
        const size_t n = in.ConsumeIntegralInRange<size_t>(1, 4096);
        const std::string chunk = in.ConsumeBytesAsString(n);
        link().onData16(QByteArray(chunk.data(), qsizetype(chunk.size())));
        const quint8 control = in.ConsumeIntegral<quint8>();
        if (control & 1)
            link().checkMessageAndSend();
        if ((control & 2) && link().linkState() != SocketVelkorManger::LinkState::Linked)
            openLink(model, modelKnown);
    }
    link().closeVlkSocket(QString(), false);
    // Deliver what the stream queued (bus events, the refusal message) so nothing piles up.
    QCoreApplication::processEvents();
    return 0;
}
