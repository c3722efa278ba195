/*
 * Emulates the mixer's scene memory. It keeps a list image (a header whose first 36 bytes name the
 * current scene, then fixed-size records) and, per record index, the whole state that scene
 * stores. onWrite takes a frame, runs apply for scene operations (data type 7) or copyChannel for
 * channel copies (type 8), and queues the full list and the full state when they changed. apply
 * parses the list into records, changes them and mStates, and writes the list back only when the
 * operation succeeds. A record with no stored state recalls the state captured on the first apply.
 */
#include "EmulatorSceneStore.h"

#include "MixerEmulator.h"

#include <QDateTime>

#include <algorithm>

namespace {
constexpr int kNameAt = 1;
constexpr int kNameSize = 36;
constexpr int kFadeAt = 37;
constexpr int kLockAt = 38;
constexpr int kDateAt = 39;
constexpr int kDateSize = 17;
constexpr quint8 kNoChannel = 0xFF;

// Blocks of the whole mixer state that hold one entry per channel, as (offset, entry size,
// entries): the faders of all 39 channels, then the processing of channels 0..33.
struct ChannelBlock
{
    int offset;
    int entrySize;
    int count;
};
// Channel n's entry lies at offset + entrySize·n. Channel 2's fader is at 72 and its compressor at
// 2036 + 13·2 = 2062.
constexpr ChannelBlock kChannelBlocks[] = {
    {70, 1, 39},     // fader
    {2036, 13, 34},  // compressor
    {2522, 102, 34}, // send matrix row
    {5990, 6, 34},   // delay
    {6942, 41, 34},  // parametric equaliser
    {8336, 16, 34},  // crossover
};
} // namespace

QList<EmulatorSceneStore::Record> EmulatorSceneStore::_records(const QByteArray &list)
{
    QList<Record> out;
    // Records start after the header; a trailing fragment shorter than a record is dropped.
    for (int at = kListHeader; at + kRecordSize <= list.size(); at += kRecordSize)
        out.append({list.mid(at, kRecordSize)});
    return out;
}

void EmulatorSceneStore::_write(QByteArray &list, const QList<Record> &records)
{
    // The header is kept as it was and padded with zeros if the list was shorter, so records
    // always begin at kListHeader.
    QByteArray head = list.left(kListHeader);
    head.resize(kListHeader, '\0');
    for (const Record &r : records)
        head += r.bytes;
    list = head;
}

void EmulatorSceneStore::_stamp(Record &record)
{
    // Local time in 16 characters, padded with one zero byte to fill the 17-byte date field.
    QByteArray date = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm")).toUtf8();
    date.resize(kDateSize, '\0');
    record.bytes.replace(kDateAt, kDateSize, date);
}

int EmulatorSceneStore::_freeIndex(const QList<Record> &records)
{
    // Returns the lowest index from 0 to 255 that no record uses, or -1 when all 256 are taken.
    for (int index = 0; index < 256; ++index)
        if (std::none_of(records.begin(), records.end(), [index](const Record &r) { return r.index() == index; }))
            return index;
    return -1;
}

bool EmulatorSceneStore::_append(QList<Record> &records, const QByteArray &nameRecord, const QByteArray &state)
{
    const int index = _freeIndex(records);
    if (index < 0 || nameRecord.size() < kRecordSize)
        return false;
    Record r{QByteArray(kRecordSize, '\0')};
    r.bytes[0] = char(index);
    r.bytes.replace(kNameAt, kNameSize, _name(nameRecord));
    _stamp(r);
    records.append(r);
    mStates.insert(index, state);
    return true;
}

QByteArray EmulatorSceneStore::_stateOf(int index) const
{
    return mStates.value(index, mInitialState);
}

EmulatorSceneStore::Outcome EmulatorSceneStore::apply(int operation, const QByteArray &payload, QByteArray &list,
                                                      QByteArray &state, int stateSize)
{
    // The first call keeps the state as it then was; it stands in for every scene that was never
    // saved.
    if (mInitialState.isEmpty())
        mInitialState = state.left(stateSize);
    QList<Record> records = _records(list);
    const auto row = [&](int at) -> Record * {
        return at >= 0 && at < records.size() ? &records[at] : nullptr;
    };
    const auto byIndex = [&](int index) -> Record * {
        for (Record &r : records)
            if (r.index() == index)
                return &r;
        return nullptr;
    };
    // Save and Load address a record by its row, while Modify and Copy address it by its index
    // byte. An empty payload gives -1, which matches no row.
    const int first = payload.isEmpty() ? -1 : quint8(payload.at(0));
    Outcome out;
    switch (operation) {
    case Save: {
        Record *r = row(first);
        if (!r || r->locked())
            return out;
        mStates.insert(r->index(), state.left(stateSize));
        _stamp(*r);
        // The mixer now stands on the scene it just stored.
        list.replace(0, kNameSize, _name(r->bytes));
        // Both save and load set the header's byte after the name to 0.
        list[kNameSize] = 0;
        break;
    }
    case Load: {
        Record *r = row(first);
        if (!r)
            return out;
        const QByteArray recalled = _stateOf(r->index());
        // A stored state whose size does not match the model's is not applied, yet the header
        // still takes the scene's name and the list is pushed.
        if (recalled.size() == stateSize) {
            state.replace(0, stateSize, recalled);
            out.stateChanged = true;
        }
        list.replace(0, kNameSize, _name(r->bytes));
        list[kNameSize] = 0;
        break;
    }
    case Delete: {
        // Row positions, highest first; each names a row of the list as it was.
        QList<int> rows;
        for (char c : payload)
            if (quint8(c) < records.size() && !rows.contains(quint8(c)))
                rows.append(quint8(c));
        if (rows.isEmpty())
            return out;
        // Removing from the highest row down keeps the lower positions, which refer to the old
        // list, valid.
        std::sort(rows.begin(), rows.end(), std::greater<int>());
        for (int at : rows) {
            mStates.remove(records.at(at).index());
            records.removeAt(at);
        }
        break;
    }
    case Modify: {
        if (payload.size() < kRecordSize)
            return out;
        Record *r = byIndex(quint8(payload.at(0)));
        if (!r)
            return out;
        // Name, fade time and lock are the user's; the index and the date stay the mixer's.
        r->bytes.replace(kNameAt, kNameSize + 2, payload.mid(kNameAt, kNameSize + 2));
        // The lock byte is stored as 1 only when the payload holds 1; any other value unlocks the
        // scene.
        r->bytes[kLockAt] = char(payload.at(kLockAt) == 1 ? 1 : 0);
        break;
    }
    case New:
        if (payload.size() < kRecordSize || !_append(records, payload, state.left(stateSize)))
            return out;
        break;
    case Copy: {
        if (payload.size() < kRecordSize)
            return out;
        const Record *source = byIndex(quint8(payload.at(0)));
        // The copy takes its name from the payload and its state from the source scene, whether
        // saved or initial.
        if (!source || !_append(records, payload, _stateOf(source->index())))
            return out;
        break;
    }
    case Import: {
        // The record, then a whole state (the scene file without its model byte).
        const QByteArray file = payload.mid(kRecordSize);
        // The state part must be exactly one whole state of the model's size.
        if (payload.size() < kRecordSize || file.size() != stateSize || !_append(records, payload, file))
            return out;
        break;
    }
    default:
        return out;
    }
    // Reached only after a successful operation; the rebuilt records replace the list image.
    _write(list, records);
    out.listChanged = true;
    return out;
}

bool EmulatorSceneStore::copyChannel(QByteArray &state, int source, const QByteArray &targets)
{
    bool changed = false;
    for (const ChannelBlock &block : kChannelBlocks) {
        // A block is skipped when the source lies beyond its channel count or when the block
        // overruns the state.
        if (source < 0 || source >= block.count || block.offset + block.entrySize * block.count > state.size())
            continue;
        const QByteArray entry = state.mid(block.offset + block.entrySize * source, block.entrySize);
        for (char c : targets) {
            const int target = quint8(c);
            // 0xFF marks an unused target. A target past a block's count is skipped for that block
            // only: channel 36 gets the source's fader but no processing, since processing blocks
            // cover channels 0..33.
            if (target == kNoChannel || target == source || target >= block.count)
                continue;
            state.replace(block.offset + block.entrySize * target, block.entrySize, entry);
            changed = true;
        }
    }
    return changed;
}

void EmulatorSceneStore::onWrite(int dataType, int module, int offset, const QByteArray &payload, QByteArray &list,
                                 QByteArray &state, int model)
{
    constexpr int kWrite = 0xA1;
    constexpr int kWhole = 255;
    constexpr int kListType = 6;
    constexpr int kStatePush = 9;
    // Only the frames of the latest write are kept.
    mPushes.clear();
    Outcome outcome;
    // For scenes the operation is the frame's module. For a channel copy the source is the frame's
    // offset and each payload byte is a target.
    if (dataType == 7)
        outcome = apply(module, payload, list, state, MixerEmulator::wholeStateSize(model));
    else if (dataType == 8)
        outcome.stateChanged = copyChannel(state, offset, payload);
    // The whole list, then the whole state, as the mixer pushes them after a change.
    if (outcome.listChanged)
        mPushes.append(MixerEmulator::encode(model, kWrite, kListType, kWhole, 0, kWhole, list));
    if (outcome.stateChanged)
        mPushes.append(MixerEmulator::encode(model, kWrite, kStatePush, kWhole, 0, 0, state));
}
