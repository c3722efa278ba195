#pragma once

// Which channel-editor module applies to which channel. Module numbers 0..12 are at the same
// time the editor's page index, the module controller's funModel and the key of its summary
// tile: 0 label, 1 input patch, 2 send source, 3 parametric EQ, 4 gate, 5 compressor, 6 delay,
// 7 bus sends, 8 effects rack, 9 graphic EQ, 10 groups, 11 automatic gain, 12 feedback
// suppressor.
class EditFunModel
{
public:
    static constexpr int kModuleCount = 13;

    // Reads only the channel id and the model byte; any module outside 0..12 applies to nothing.
    static bool checkFunctionModelEnable(int chId, int module);
    // Channel kind 1..8 of an id, 0 for an id outside 0..38.
    static int chType(int chId);
    // Index within the kind (MAIN L and R share 0, the halves of a stereo input share theirs).
    static int chIndex(int chId);
};
