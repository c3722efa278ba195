#pragma once

#include <QByteArray>
#include <QList>
#include <array>
#include <map>
#include <optional>

// The emulated mixer's five preset libraries (data types 16 effect, 17 EQ, 18 compressor,
// 19 gate, 20 graphic EQ). It works on the emulator's list images (56 bytes per entry) and its
// whole mixer state: Save copies a channel's block into the entry, Load copies it back into the
// channel, New, Rename, Delete and Reset change the list. After each operation the mixer pushes
// what changed (the list, the loaded block, the channel's current-preset row), collected here
// until the emulator sends them after its echo.
class EmulatorLibraryStore
{
public:
    static constexpr int kEntrySize = 56;
    static constexpr int kFirstType = 16;
    static constexpr int kLastType = 20;

    EmulatorLibraryStore(std::array<QByteArray, 5> &lists, QByteArray &wholeState, const int &model);

    // A library write (frame type A1 of data type 16..20).
    void apply(int dataType, int module, int offset, const QByteArray &payload);
    // The frames to push after the echo of the last write, in order; empties the collection.
    QList<QByteArray> takePushes();

    // Where a library's channel block lies in the whole state: module, byte offset, size; none
    // for a channel (or FX bus) that has no such block.
    struct Block
    {
        int module = 0;
        int offset = 0;  // frame offset that addresses it
        int at = 0;
        int size = 0;
    };
    std::optional<Block> blockOf(int dataType, int channel) const;
    // The settings an entry holds (empty when none was saved into it).
    QByteArray presetOf(int dataType, int id) const;

private:
    int _index(int dataType) const { return dataType - kFirstType; }
    int _count(int t) const { return int(mLists[size_t(t)].size() / kEntrySize); }
    int _positionOfId(int t, int id) const;
    void _pushList(int dataType);
    void _push(int dataType, int module, int offset, const QByteArray &payload);
    void _setCurrentPreset(int dataType, int channel, int position);

    std::array<QByteArray, 5> &mLists;
    QByteArray &mState;
    const int &mModel;
    std::array<std::optional<QByteArray>, 5> mFactory;
    std::array<std::map<int, QByteArray>, 5> mPresets;  // by entry id
    QList<QByteArray> mPushes;
};
