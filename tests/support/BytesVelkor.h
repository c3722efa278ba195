#pragma once

#include "TestBytesVelkor.h"

#include <QByteArray>

// `count` bytes that differ from their neighbours and from zero, so a field read from the
// wrong place or dropped on the way back shows up.
inline QByteArray patternBytes(int count, int seed = 1)
{
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out.append(char((seed + i * 7) % 255 + 1));
    return out;
}

// UTF-8 text zero padded to `width`.
inline QByteArray textField(const char *utf8, int width)
{
    QByteArray out(utf8);
    out.append(QByteArray(width - out.size(), '\0'));
    return out;
}
