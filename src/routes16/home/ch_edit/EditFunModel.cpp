/*
 * Maps a channel id to its kind and in-kind index through ChKindVelkor, and decides for each
 * module number which channel kinds the module applies to. Modules 11 and 12 also depend on the
 * device's conference flag.
 */
#include "routes16/home/ch_edit/EditFunModel.h"

#include "modelsVelkor/ChKindVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

int EditFunModel::chType(int chId) { return ChKindVelkor::of(chId).type; }

int EditFunModel::chIndex(int chId) { return ChKindVelkor::of(chId).index; }

bool EditFunModel::checkFunctionModelEnable(int chId, int module)
{
    const ChKindVelkor kind = ChKindVelkor::of(chId);
    const int k = kind.type;
    auto in = [k](std::initializer_list<int> kinds) {
        for (int v : kinds)
            if (v == k)
                return true;
        return false;
    };
    // Example: module 9 on a kind-5 channel returns true and on a kind-1 channel false; module 0
    // applies to every channel.
    switch (module) {
    case 0:
        return true;
    case 1:
        return in({1, 2});
    case 2:
        return in({3, 4, 5, 6});
    case 3:
        return in({1, 2, 3, 4, 5});
    case 4:
        return in({1, 2});
    case 5:
        return in({1, 2, 3, 4, 5});
    case 6:
        return in({1, 2, 3, 4, 5});
    case 7:
        return in({1, 2, 3, 5, 6});
    case 8:
        return in({6});
    case 9:
        return in({3, 5});
    case 10:
        return in({1, 2, 3, 4, 5, 6});
    case 11:
        return k == 1 && velkorDataManger().getDeviceIsMeet();
    case 12:
        // Only the first two channels of kind 3 qualify, index 0 and 1.
        return k == 3 && kind.index < 2 && velkorDataManger().getDeviceIsMeet();
    default:
        return false;
    }
}
