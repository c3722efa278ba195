#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>

#include <utility>

// The emulated mixer's stored scenes: the scene list it serves (current name and state, then one
// 56-byte record per scene) and the whole mixer state each scene holds. Scene operations change
// them as a mixer does; the emulator then pushes what changed. It works on the list bytes the
// emulator serves, so a test that replaces those bytes still gets the operations applied to its
// own list. A scene whose state was never stored recalls the state the mixer had before the
// first operation.
class EmulatorSceneStore
{
public:
    // Operation codes (the frame's module byte).
    enum Operation { Save = 0, Load = 1, Delete = 2, Modify = 3, New = 4, Import = 5, Copy = 6 };
    static constexpr int kRecordSize = 56;
    static constexpr int kListHeader = 37;

    // What an operation changed, so the emulator knows what to push after its answer.
    struct Outcome
    {
        bool listChanged = false;
        bool stateChanged = false; // the whole mixer state was replaced (a scene loaded)
    };

    // A write of data type 7 (scene operation, module = code) or 8 (channel copy, offset =
    // source, payload = targets) from the controller: applies it to the served list and state
    // (the model decides the state's size) and keeps the pushes a mixer sends after its answer.
    void onWrite(int dataType, int module, int offset, const QByteArray &payload, QByteArray &list,
                 QByteArray &state, int model);
    // The frames to push after the answer to the write just handled; empty for any other write.
    QList<QByteArray> takePushes() { return std::exchange(mPushes, {}); }

    // Applies one operation with its payload to `list` (the served list bytes) and `state` (the
    // mixer's whole state, stateSize bytes without the preset table). An operation that cannot
    // apply (a row that does not exist, a locked scene to overwrite, a file of the wrong size)
    // changes nothing.
    Outcome apply(int operation, const QByteArray &payload, QByteArray &list, QByteArray &state, int stateSize);

    // Copies one channel's settings to others in a whole mixer state: the fader, compressor,
    // sends, delay, equaliser and crossover. Labels, colours and icons stay each channel's own;
    // 0xFF and the source itself in `targets` are no target. False when nothing was copied.
    static bool copyChannel(QByteArray &state, int source, const QByteArray &targets);

    // The stored state of the scene with this index byte; empty when none was stored.
    QByteArray storedState(int index) const { return mStates.value(index); }

private:
    struct Record
    {
        QByteArray bytes; // 56 bytes
        int index() const { return quint8(bytes.at(0)); }
        bool locked() const { return bytes.at(38) == 1; }
    };
    static QList<Record> _records(const QByteArray &list);
    static void _write(QByteArray &list, const QList<Record> &records);
    static QByteArray _name(const QByteArray &record) { return record.mid(1, 36); }
    static void _stamp(Record &record);
    // The first index byte no scene uses; -1 when all 256 are taken.
    static int _freeIndex(const QList<Record> &records);
    // A new scene from a name record, holding `state`; false when no index is free.
    bool _append(QList<Record> &records, const QByteArray &nameRecord, const QByteArray &state);
    QByteArray _stateOf(int index) const;

    QHash<int, QByteArray> mStates;
    QByteArray mInitialState; // the state at the first operation: what unsaved scenes recall
    QList<QByteArray> mPushes;
};
