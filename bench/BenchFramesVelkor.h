#pragma once

#include "utilsVelkor/LogUtils16.h"
#include "velkorManger/SocketVelkorManger.h"

#include <QByteArray>
#include <QCoreApplication>

// Frames as the mixer sends them, built by hand for the benchmarks, and the link they go into.
namespace bench_frames {

// Head, model, frame type, data type, module, addressing, offset, 16-bit little-endian length,
// payload, XOR check, end byte.
inline QByteArray frame(int model, int type, int dataType, int module, const QByteArray &payload)
{
    QByteArray f("\x5A\x5A\x5A", 3);
    for (int v : {model, type, dataType, module, 0, 0, 0, 0, 0})
        f.append(char(v));
    f.append(char(payload.size() & 0xFF)).append(char((payload.size() >> 8) & 0xFF));
    f.append(payload);
    char check = 0;
    for (char c : f)
        check ^= c;
    return f.append(check).append(char(0xAA));
}

// Performance-model meter frames with levels that differ by phase, so every repaint draws
// something new.
inline QByteArray meterFrame(int phase)
{
    QByteArray p(340, '\0');
    for (int i = 0; i < p.size(); ++i)
        p[i] = char(-40 + ((i * 7 + phase * 11) % 50));
    return frame(22, 0xA9, 0xA9, 0, p);
}

// The link without a socket: frames are parsed and queued, nothing is written. With the system
// block the model byte is known and meter frames are parsed from then on. The start-up reads never
// finish here, so their time-out is put off for as long as a run under a profiler takes.
inline void openQuietLink(bool withSystemBlock = true)
{
    LogUtils16::setEnabled(false);
    auto &link = SocketVelkorManger::instance();
    link.setSendIntervalMs(3600 * 1000);
    constexpr int kDay = 24 * 3600 * 1000;
    link.setTimeouts(kDay, kDay, kDay);
    link.beginLinkOn(nullptr);
    if (withSystemBlock)
        link.onData16(frame(22, 0xA0, 5, 255, QByteArray(191, '\0')));
}

inline void closeQuietLink() { SocketVelkorManger::instance().closeVlkSocket(QString(), false); }

// One meter frame on the UI thread as the socket hands it over: parsed, its event delivered,
// the controllers' deferred redraws run and the repaints they asked for painted, all before the
// next frame comes, as the event loop does it (frames come 20 ms apart). Each pass delivers what
// was posted before it began: the frame's event, with the controllers' deferred redraws right
// after it, then the window's update request; the third pass finds nothing (it is kept so that a
// redraw left to a pass of its own would still be counted). Out of line, so that a profiler can
// take a frame's cost on its own:
//   valgrind --tool=callgrind --toggle-collect='bench_frames::deliverMeterFrame*' ...
[[gnu::noinline]] inline void deliverMeterFrame(const QByteArray &meters)
{
    SocketVelkorManger::instance().onData16(meters);
    QCoreApplication::sendPostedEvents(); // the frame's event, then the controllers' redraws
    QCoreApplication::sendPostedEvents(); // the update request: the repaints painted
    QCoreApplication::sendPostedEvents(); // nothing left, unless a redraw took a pass of its own
}

} // namespace bench_frames
