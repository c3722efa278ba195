#pragma once

#include "velkorManger/DataMangerVelkor.h"
#include "velkorManger/SocketVelkorManger.h"

#include <QByteArray>
#include <QList>
#include <gtest/gtest.h>

// Runs the link without a socket, so a test reads the frames its requests queue. The
// system-block read that opens every link is in flight and not counted.
class LinkCaptureVelkor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        link().setSendIntervalMs(3600 * 1000);
        link().beginLinkOn(nullptr);
        link().checkMessageAndSend();
        mSeen = link().sendQueue().size();
        velkorDataManger().mDeviceId = 22;
    }
    void TearDown() override
    {
        link().closeVlkSocket(QString(), false);
        link().setSendIntervalMs(SocketVelkorManger::kSendIntervalMs);
        velkorDataManger().mDeviceId = 23;
    }
    static SocketVelkorManger &link() { return SocketVelkorManger::instance(); }

    // Frames queued since the last call.
    QList<QByteArray> newFrames()
    {
        const QList<QByteArray> &queue = link().sendQueue();
        const QList<QByteArray> out = queue.mid(mSeen);
        mSeen = queue.size();
        return out;
    }

    // The waiting write of one block (frame type A1), empty when none: a later write of the same
    // block takes the earlier one's place, so this is the value the mixer will get.
    static QByteArray queuedWrite(int dataType, int module, int srcIndex = 0, int offset = 0)
    {
        for (const QByteArray &f : link().sendQueue())
            if (f.size() > 11 && quint8(f.at(4)) == 0xA1 && quint8(f.at(5)) == dataType && quint8(f.at(6)) == module
                && quint8(f.at(8)) == srcIndex && quint8(f.at(11)) == offset)
                return f;
        return {};
    }

    // A write frame built here by hand, independently of the frame builder.
    static QByteArray writeFrame(int deviceId, int dataType, int module, int srcIndex, int offset,
                                 const QByteArray &payload)
    {
        QByteArray f("\x5A\x5A\x5A", 3);
        for (int v : {deviceId, 0xA1, dataType, module, 0, srcIndex, 0, 0, offset})
            f.append(char(v));
        f.append(char(payload.size() & 0xFF));
        f.append(char(payload.size() >> 8));
        f.append(payload);
        char check = 0;
        for (char c : f)
            check ^= c;
        f.append(check);
        f.append(char(0xAA));
        return f;
    }

private:
    qsizetype mSeen = 0;
};
