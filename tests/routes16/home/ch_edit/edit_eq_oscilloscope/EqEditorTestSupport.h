#pragma once

// Shared by the equaliser editors' tests (parametric, graphic, feedback suppressor): the mixer
// values they edit back to a fresh start, their controllers registered and bound as the channel
// editor does it, and the frames they queue.
#include "LinkCaptureVelkor.h"
#include "SpinEventLoop.h"

#include "constansVelkore/DataConstantVelkor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "platformVelkor/LogicRegistryVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QByteArray>
#include <QList>

namespace eq_test {

// The firmware version the system block reports; from "V1.1" on the mixer has preset libraries.
inline void setAppVersion(const QByteArray &text)
{
    auto &system = velkorDataManger().mSystemModel;
    const int width = int(system.getSystemDataByModule(SystemModelVelkor::VersionApp).size());
    QByteArray field = text.left(width);
    field.append(QByteArray(width - field.size(), '\0'));
    system.setSystemDataByModule(SystemModelVelkor::VersionApp, field);
}

inline void resetEqualisers()
{
    auto &d = velkorDataManger();
    for (int ch = 0; ch < DataMangerVelkor::MIX_CH_COUNT; ++ch) {
        d.mEqList[std::size_t(ch)] = EqModelVelkor();
        d.initEqDataVelkor(ch);
        auto &pair = d.mXoverList[std::size_t(ch)];
        pair[0] = XoverModelVelkor();
        pair[1] = XoverModelVelkor();
        pair[1].mType = 1;
        pair[1].mFre = 120;
    }
    d.mLinkList.fill(0);
    for (auto &row : d.mLibIndexList)
        row.fill(0);
    d.mGeqModel = GeqModelVelkor();
    d.mGeqModel.synchronizationFilter();
    d.mFbaList = {};
    for (int list = 0; list < 2; ++list) {
        for (int j = 0; j < d.mFbaNotchList[std::size_t(list)].size(); ++j) {
            auto &notch = d.mFbaNotchList[std::size_t(list)][j];
            notch.mFbaSpeed = list == 0 ? 1 : 0;
            notch.mFre = (list == 0 && j == 0) ? 1000 : 0;
        }
    }
    d.mEditChId = -1;
    d.mEditPageIndex = 0;
    d.mEditPosition = 0;
    for (int p = 0; p < DataMangerVelkor::LAYER_PAGES; ++p)
        for (int s = 0; s < DataMangerVelkor::LAYER_SLOTS; ++s)
            d.mLayerList[std::size_t(p)][std::size_t(s)] = DataConstantVelkor::INIT_CH_LAYER[p][s];
    setAppVersion(QByteArray());
}

inline QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

// Captures the frames the editors queue, with their mixer values reset around each test.
class EditorCaptureTest : public LinkCaptureVelkor
{
protected:
    void SetUp() override
    {
        LinkCaptureVelkor::SetUp();
        DesignSizeVelkor::setWindowSize(QSizeF(1280, 800));
        resetEqualisers();
        sent();
    }
    void TearDown() override
    {
        LogicRegistryVelkor::instance().clear();
        spinEventLoop();
        resetEqualisers();
        LinkCaptureVelkor::TearDown();
    }

    // The controller as the channel editor makes it: registered (init hook), bound to the
    // channel, ready hook run.
    template <class Logic>
    Logic *bind(int chId, int model = DataMangerVelkor::kPerformanceModel)
    {
        velkorDataManger().mDeviceId = model;
        auto *logic = LogicRegistryVelkor::instance().findOrPut<Logic>();
        logic->initCh(chId);
        spinEventLoop();
        return logic;
    }

    // Frames queued since the last call. Each is then let go, so that a later change of the
    // same block is queued anew instead of replacing the one still waiting.
    QList<QByteArray> sent()
    {
        const QList<QByteArray> out = newFrames();
        while (link().sendQueue().size() > 1) {
            link().msgVlkPackRemoveHead();
            link().checkMessageAndSend();
        }
        newFrames();
        return out;
    }

    // A mixer-state write (data type 4) as the performance model sends it.
    static QByteArray sceneFrame(int module, int srcIndex, int offset, const QByteArray &payload)
    {
        return writeFrame(DataMangerVelkor::kPerformanceModel, 4, module, srcIndex, offset, payload);
    }
    static QByteArray eqFrame(int ch)
    {
        return sceneFrame(20, 0, ch, velkorDataManger().mEqList[std::size_t(ch)].getAllData());
    }
    static QByteArray xoverFrame(int ch)
    {
        const auto &pair = velkorDataManger().mXoverList[std::size_t(ch)];
        return sceneFrame(21, 0, ch, pair[0].getAllData() + pair[1].getAllData());
    }
};

} // namespace eq_test
