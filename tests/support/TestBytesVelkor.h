#pragma once

#include <QByteArray>

#include <initializer_list>

// A byte list written as numbers, for the byte-layer tests.
inline QByteArray bytesOf(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}
