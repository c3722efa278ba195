#pragma once

// Shared by the channel-strip tests: a fresh mixer state for the strips and a record of which
// redraw ids a controller refreshed.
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

// Every id a controller refreshed since the last take(); "*" for a whole redraw.
class RedrawLog : public QObject
{
public:
    explicit RedrawLog(BaseLogicVelkor *logic)
    {
        connect(logic, &BaseLogicVelkor::updated, this, [this](const QStringList &ids) {
            if (ids.isEmpty())
                mIds.insert(QStringLiteral("*"));
            for (const QString &id : ids)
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

} // namespace strip_test
