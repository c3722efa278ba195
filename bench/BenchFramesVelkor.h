#pragma once

#include <QByteArray>

// Frames as the mixer sends them, built by hand for the benchmarks.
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

} // namespace bench_frames
