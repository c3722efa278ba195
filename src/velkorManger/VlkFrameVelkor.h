#pragma once

#include <QByteArray>

// One received frame: its ten header values and its payload. The check byte is not kept.
struct VlkFrameVelkor
{
    int deviceId = 0;
    int frameType = 0;
    int dataType = 0;
    int module = 0;
    int srcType = 0;
    int srcIndex = 0;
    int dstType = 0;
    int dstIndex = 0;
    int offset = 0;
    int bufLen = 0;
    QByteArray buf;
};
