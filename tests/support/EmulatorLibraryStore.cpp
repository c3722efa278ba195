/*
 * Emulates the mixer's preset libraries. Each library write edits that type's list of 56-byte
 * entries or the whole mixer state, both shared with the emulator by reference, and queues the
 * frames the mixer would push in answer. apply clears the queue, snapshots the list as the factory
 * list on its first write of a type, and dispatches on the module number. blockOf finds a
 * channel's settings in the state, and saved settings live in a per-type map keyed by entry id.
 * takePushes hands over the queue and empties it; the next apply clears whatever was not taken.
 */
#include "EmulatorLibraryStore.h"

#include "MixerEmulator.h"

#include <QDateTime>
#include <algorithm>
#include <cstring>

namespace {
constexpr int kWrite = 0xA1;
constexpr int kEffectType = 16;
constexpr int kSceneData = 4;
constexpr int kPresetTableModule = 34;
constexpr int kChannels = 39;
constexpr int kNameAt = 1;
constexpr int kNameSize = 36;
constexpr int kDateAt = 37;
constexpr int kDateSize = 19;

// Gives the current UTC time as at most 19 characters, the size of an entry's date field.
QByteArray dateNow()
{
    return QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")).toLatin1().left(kDateSize);
}
} // namespace

EmulatorLibraryStore::EmulatorLibraryStore(std::array<QByteArray, 5> &lists, QByteArray &wholeState, const int &model)
    : mLists(lists), mState(wholeState), mModel(model)
{
}

// Each case gives the block's module, the frame offset that addresses it, and its byte range in
// the state. Effect channel 1 lies at 8918 + 60 = 8978 and is 60 bytes on the conference model; on
// other models it lies at 9018 and is 100 bytes.
std::optional<EmulatorLibraryStore::Block> EmulatorLibraryStore::blockOf(int dataType, int channel) const
{
    const bool conf = mModel == MixerEmulator::kConference;
    switch (dataType) {
    case 16:  // the FX bus's effect block
        if (channel < 0 || channel > 1)
            return std::nullopt;
        return Block{24, channel, 8918 + (conf ? 60 : 100) * channel, conf ? 60 : 100};
    case 17:
        if (channel < 0 || channel >= 34)
            return std::nullopt;
        return Block{20, channel, 6942 + 41 * channel, 41};
    case 18:
        if (channel < 0 || channel >= 34)
            return std::nullopt;
        return Block{13, channel, 2036 + 13 * channel, 13};
    case 19:
        if (channel < 0 || channel >= 22)
            return std::nullopt;
        return Block{18, channel, 6194 + 11 * channel, 11};
    case 20: {  // AUX1..6 and MAIN L/R own the eight graphic equalisers
        // Channels 26..31 map to graphic equalisers 0..5, and channels 24 and 25 map to 6 and 7.
        // Channel 24 gives block 6 at 6436 + 63·6 = 6814; any other channel has none.
        int geq = -1;
        if (channel >= 26 && channel <= 31)
            geq = channel - 26;
        else if (channel == 24 || channel == 25)
            geq = channel - 18;
        if (geq < 0)
            return std::nullopt;
        return Block{19, geq, 6436 + 63 * geq, 63};
    }
    default: return std::nullopt;
    }
}

QByteArray EmulatorLibraryStore::presetOf(int dataType, int id) const
{
    if (dataType < kFirstType || dataType > kLastType)
        return {};
    const auto &presets = mPresets[size_t(_index(dataType))];
    const auto it = presets.find(id);
    return it == presets.end() ? QByteArray() : it->second;
}

// Searches linearly through the entries' first byte, which holds the id, and returns -1 when the
// id is absent.
int EmulatorLibraryStore::_positionOfId(int t, int id) const
{
    for (int p = 0; p < _count(t); ++p)
        if (quint8(mLists[size_t(t)].at(p * kEntrySize)) == id)
            return p;
    return -1;
}

void EmulatorLibraryStore::apply(int dataType, int module, int offset, const QByteArray &payload)
{
    mPushes.clear();
    if (dataType < kFirstType || dataType > kLastType)
        return;
    const int t = _index(dataType);
    QByteArray &list = mLists[size_t(t)];
    // The first write of a type keeps the list as it then stood; reset (module 6) restores that
    // copy.
    if (!mFactory[size_t(t)])
        mFactory[size_t(t)] = list;
    auto &presets = mPresets[size_t(t)];
    // The first payload byte is an entry position. An empty payload gives -1, which save and load
    // reject.
    const int position = payload.isEmpty() ? -1 : quint8(payload.at(0));
    const auto block = blockOf(dataType, offset);

    switch (module) {
    case 0:  // save the channel's block into the entry at a position
        if (position < 0 || position >= _count(t) || !block || block->at + block->size > mState.size())
            return;
        // Settings are kept by the entry's id, not its position, so they stay with the entry when
        // rows above it are deleted.
        presets[quint8(list.at(position * kEntrySize))] = mState.mid(block->at, block->size);
        list.replace(position * kEntrySize + kDateAt, kDateSize, dateNow());
        _pushList(dataType);
        _setCurrentPreset(dataType, offset, position);
        return;
    case 1: {  // load the entry at a position into the channel
        if (position < 0 || position >= _count(t) || !block || block->at + block->size > mState.size())
            return;
        const QByteArray settings = presetOf(dataType, quint8(list.at(position * kEntrySize)));
        // An entry that never had settings saved yields an empty array. Loading it leaves the
        // state untouched and pushes no block, but still marks the entry as the channel's current
        // preset.
        if (settings.size() == block->size) {
            std::memcpy(mState.data() + block->at, settings.constData(), size_t(block->size));
            // An effect block ends with the name of the preset last loaded: this one's, not the
            // name the block had when it was saved.
            if (dataType == kEffectType)
                mState.replace(block->at + block->size - kNameSize, kNameSize,
                               list.mid(position * kEntrySize + kNameAt, kNameSize));
            _push(kSceneData, block->module, block->offset, mState.mid(block->at, block->size));
        }
        _setCurrentPreset(dataType, offset, position);
        return;
    }
    case 2: {  // delete positions, highest first
        QList<int> positions;
        for (const char c : payload)
            positions.append(quint8(c));
        // Duplicates are dropped, so no row is removed twice. Removing the highest position first
        // leaves every lower position still to come where it was: payload 1, 3, 1 removes row 3,
        // then row 1.
        std::sort(positions.begin(), positions.end(), std::greater<int>());
        positions.erase(std::unique(positions.begin(), positions.end()), positions.end());
        for (const int p : positions) {
            if (p >= _count(t))
                continue;
            presets.erase(quint8(list.at(p * kEntrySize)));
            list.remove(p * kEntrySize, kEntrySize);
        }
        _pushList(dataType);
        return;
    }
    case 3: {  // rename the entry of an id
        if (payload.size() < kEntrySize)
            return;
        const int p = _positionOfId(t, quint8(payload.at(0)));
        if (p < 0)
            return;
        list.replace(p * kEntrySize + kNameAt, kNameSize, payload.mid(kNameAt, kNameSize));
        _pushList(dataType);
        return;
    }
    case 4: {  // a new entry under the next free id
        if (payload.size() < kEntrySize)
            return;
        // Ids are searched from 1 upward, so the lowest unused id is taken and 0 is never given.
        // With every id from 1 to 255 in use, the write is ignored.
        int id = 1;
        while (id <= 255 && _positionOfId(t, id) >= 0)
            ++id;
        if (id > 255)
            return;
        // The entry is the payload's first 56 bytes, so the name comes from the caller, while the
        // id and the date are set here.
        QByteArray entry = payload.left(kEntrySize);
        entry[0] = char(id);
        entry.replace(kDateAt, kDateSize, dateNow());
        list.append(entry);
        _pushList(dataType);
        return;
    }
    case 6:  // back to the factory presets
        list = *mFactory[size_t(t)];
        presets.clear();
        _pushList(dataType);
        return;
    default: return;
    }
}

QList<QByteArray> EmulatorLibraryStore::takePushes() { return std::exchange(mPushes, {}); }

void EmulatorLibraryStore::_pushList(int dataType)
{
    _push(dataType, 5, 0, mLists[size_t(_index(dataType))]);
}

void EmulatorLibraryStore::_push(int dataType, int module, int offset, const QByteArray &payload)
{
    mPushes.append(MixerEmulator::encode(mModel, kWrite, dataType, module, 0, offset, payload));
}

void EmulatorLibraryStore::_setCurrentPreset(int dataType, int channel, int position)
{
    // The current-preset table (EQ, compressor, gate, graphic EQ rows of 39 channels) follows
    // the whole state when the mixer has one.
    const int row = dataType - 17;
    const int tableAt = MixerEmulator::wholeStateSize(mModel);
    // The state must extend past the whole state by four rows of 39 bytes. A state without that
    // table is left alone.
    if (row < 0 || channel < 0 || channel >= kChannels || mState.size() < tableAt + 4 * kChannels)
        return;
    mState[tableAt + row * kChannels + channel] = char(position);
    // The channel's whole 39-byte row is pushed, with the row number as the frame offset.
    _push(kSceneData, kPresetTableModule, row, mState.mid(tableAt + row * kChannels, kChannels));
}
