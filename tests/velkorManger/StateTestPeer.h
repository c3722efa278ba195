#pragma once

#include "velkorManger/DataMangerVelkor.h"

#include <QByteArray>
#include <memory>
#include <random>

// Test access to the mixer state: a fresh holder with the defaults, for tests that must not see
// what other tests left in the process-wide one. A fresh holder is never used to send: frames
// are built from the process-wide holder.
class DataMangerVelkorTestPeer
{
public:
    static std::unique_ptr<DataMangerVelkor> fresh()
    {
        return std::unique_ptr<DataMangerVelkor>(new DataMangerVelkor());
    }
};

// Recognisable bytes: seed, seed + 7, ... (low 8 bits); named apart from the support
// library's zero-free patternBytes, which one program must not define twice.
inline QByteArray seededBytes(int size, int seed)
{
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i)
        out[i] = char((seed + i * 7) & 0xFF);
    return out;
}

// Reproducible random bytes.
inline QByteArray randomBytes(int size, unsigned seed)
{
    std::mt19937 gen(seed);
    QByteArray out(size, '\0');
    for (auto &c : out)
        c = char(gen() & 0xFF);
    return out;
}

// A whole state as the holder keeps it: on the conference model the feedback suppressors' clear
// bytes (9221 and 9224) are requests, never state, and read 0 whatever the mixer sent.
inline QByteArray asHeld(QByteArray state, bool meet)
{
    if (meet && state.size() >= 9225) {
        state[9221] = 0;
        state[9224] = 0;
    }
    return state;
}
