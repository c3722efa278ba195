#pragma once

// Shared by the channel-strip tests: a fresh mixer state for the strips and a record of which
// redraw ids a controller refreshed.
#include "LinkCaptureVelkor.h"
#include "routes16/home/HomeTestSupport.h"
#include "SpinEventLoop.h"

#include "platformVelkor/BaseLogicVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QObject>
#include <QSet>
#include <QStringList>

namespace strip_test {

inline void resetStrips()
{
    home_test::resetAll();
    auto &d = velkorDataManger();
    d.mFaderList.fill(0);
    d.mSoloList.fill(0);
    d.mLinkList.fill(0);
    d.mIconList.fill(0);
    d.mColorList.fill(9);
    d.mColorList[24] = d.mColorList[25] = 3;
    d.mMuteModel = MuteVelkor();
    d.mBalanceModel = BalanceModelVelkor();
    for (int ch = 0; ch < DataMangerVelkor::CH_COUNT; ++ch)
        d.mLabelList[size_t(ch)] = QByteArray(DataMangerVelkor::LABEL_LENGTH, '\0');
    d.mSystemModel.setSystemDataByModule(33, QByteArray(1, '\0'));
}

// Every id a controller refreshed since the last take(); "*" for a whole redraw. Meter redraws
// are left out unless asked for: the test link's restarts reset the meters.
class RedrawLog : public QObject
{
public:
    explicit RedrawLog(BaseLogicVelkor *logic, bool withLevel = false)
    {
        connect(logic, &BaseLogicVelkor::updated, this, [this, withLevel](const QStringList &ids) {
            if (ids.isEmpty())
                mIds.insert(QStringLiteral("*"));
            for (const QString &id : ids)
                if (withLevel || id != QStringLiteral("level"))
                    mIds.insert(id);
        });
    }
    QSet<QString> take()
    {
        spinEventLoop();
        return std::exchange(mIds, {});
    }

private:
    QSet<QString> mIds;
};

inline QSet<QString> allItems()
{
    QSet<QString> ids;
    for (int slot = 0; slot < 9; ++slot)
        ids.insert(QStringLiteral("item%1").arg(slot));
    return ids;
}

// The link without a socket, on a fresh strip state; controllers are dropped after each test.
class StripLinkTest : public LinkCaptureVelkor
{
protected:
    void SetUp() override
    {
        resetStrips();
        LinkCaptureVelkor::SetUp();
    }
    void TearDown() override
    {
        LogicRegistryVelkor::instance().clear();
        spinEventLoop();
        LinkCaptureVelkor::TearDown();
        resetStrips();
    }
    // Frames queued since the last call; the queue is emptied after, so the link's coalescing of
    // waiting frames of one block cannot hide a frame from the next action.
    QList<QByteArray> sent()
    {
        const QList<QByteArray> frames = newFrames();
        link().beginLinkOn(nullptr);
        link().checkMessageAndSend();
        newFrames();
        return frames;
    }
};

} // namespace strip_test
