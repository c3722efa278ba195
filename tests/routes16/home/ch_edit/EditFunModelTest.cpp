/*
 * Checks EditFunModel's enable rule against a kind table written out separately. The check covers
 * ids 0 to 38 plus -1, 39 and 255, modules -1 to 13, and both device models. It also checks that
 * chType, chIndex and DataMangerVelkor::chIdToTypeAndIndex agree on each id's kind and its place
 * within that kind. Because the tests set the global device model, TearDown puts it back to
 * conference after each one.
 */
#include "routes16/home/ch_edit/EditFunModel.h"

#include "velkorManger/DataMangerVelkor.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The modules of each kind, written out from the kind table (not from the module table), so a
// slip in either shows.
std::set<int> modulesOf(int chId, bool meet)
{
    // Ids 0 to 15 differ by model only in module 11, which is enabled on the conference model
    // alone.
    if (chId >= 0 && chId <= 15)
        return meet ? std::set<int>{0, 1, 3, 4, 5, 6, 7, 10, 11} : std::set<int>{0, 1, 3, 4, 5, 6, 7, 10};
    if (chId >= 16 && chId <= 21)
        return {0, 1, 3, 4, 5, 6, 7, 10};
    // Ids 26 to 31 share one list, and on the conference model only ids 26 and 27 add module 12.
    if (chId >= 26 && chId <= 31) {
        if (meet && chId <= 27)
            return {0, 2, 3, 5, 6, 7, 9, 10, 12};
        return {0, 2, 3, 5, 6, 7, 9, 10};
    }
    if (chId == 32 || chId == 33)
        return {0, 2, 3, 5, 6, 10};
    if (chId == 24 || chId == 25)
        return {0, 2, 3, 5, 6, 7, 9, 10};
    if (chId == 22 || chId == 23)
        return {0, 2, 7, 8, 10};
    // Every id outside the ranges above, such as -1, 34 to 39 or 255, keeps only module 0.
    return {0};
}

class EditFunModelTest : public ::testing::Test
{
protected:
    // mDeviceId lives in the shared data manager, so a test that switches the model would
    // otherwise leave it set for every later test.
    void TearDown() override { velkorDataManger().mDeviceId = DataMangerVelkor::kConferenceModel; }
};

TEST_F(EditFunModelTest, RuleTableOverEveryIdModuleAndModel)
{
    // The out-of-range ids -1, 39 and 255 are checked next to every id from 0 to 38.
    std::vector<int> ids{-1, 39, 255};
    for (int id = 0; id <= 38; ++id)
        ids.push_back(id);
    for (const int model : {DataMangerVelkor::kPerformanceModel, DataMangerVelkor::kConferenceModel}) {
        velkorDataManger().mDeviceId = model;
        const bool meet = model == DataMangerVelkor::kConferenceModel;
        for (const int id : ids) {
            const std::set<int> expected = modulesOf(id, meet);
            // Modules -1 and 13 sit just outside every expected set, so they must always answer
            // false.
            for (int module = -1; module <= 13; ++module)
                EXPECT_EQ(EditFunModel::checkFunctionModelEnable(id, module), expected.count(module) == 1)
                    << "id " << id << " module " << module << " model " << model;
        }
    }
}

TEST_F(EditFunModelTest, KindAndIndexWithinTheKind)
{
    struct Row
    {
        int id, type, index;
    };
    // The table's rows show how indexes run within a kind. Ids 16 and 17 both give index 0 while
    // 21 gives 2, and 24 and 25 share index 0, while ids 26 to 31 count up one by one. Unknown ids
    // give kind 0, index 0.
    const Row rows[] = {{0, 1, 0},  {15, 1, 15}, {16, 2, 0}, {17, 2, 0}, {21, 2, 2}, {22, 6, 0}, {23, 6, 1},
                        {24, 5, 0}, {25, 5, 0},  {26, 3, 0}, {31, 3, 5}, {32, 4, 0}, {33, 4, 1}, {34, 7, 0},
                        {35, 8, 0}, {38, 8, 3},  {-1, 0, 0}, {39, 0, 0}, {255, 0, 0}};
    for (const Row &r : rows) {
        EXPECT_EQ(EditFunModel::chType(r.id), r.type) << r.id;
        EXPECT_EQ(EditFunModel::chIndex(r.id), r.index) << r.id;
        // With false as its second argument, chIdToTypeAndIndex must return the same index as
        // chIndex.
        EXPECT_EQ(DataMangerVelkor::chIdToTypeAndIndex(r.id, false), r.index) << r.id;
    }
}

} // namespace
