#pragma once

// Which bus events make a screen's controller redraw, and which regions.
#include "SpinEventLoop.h"

#include "modelsVelkor/LevelModelVelkor.h"
#include "modelsVelkor/SystemModelVelkor.h"
#include "modelsVelkor/even/SceneDataEvent.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "platformVelkor/BaseLogicVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"

#include <QSignalSpy>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace redraw_cases {

struct Case
{
    const char *what;
    std::function<void()> fire;
    bool redraws;
};

// The events the console screens tell apart.
inline void meters() { eventBusVelkor().emitNew<LevelModelVelkor>(); }
inline void linkClosed() { eventBusVelkor().emitNew<TcpStateEvent>(false, QStringLiteral("x")); }
inline void wholeStatePushed() { eventBusVelkor().emitNew<TcpStateEvent>(true, QString()); }
inline void systemModulePushed() { eventBusVelkor().emitNew<SystemModelVelkor>(); }
inline void stateModulePushed() { eventBusVelkor().emitNew<SceneDataEvent>(); }

// Fires each case on its own and checks whether the controller redrew; with ids, that a redraw
// named exactly those regions (empty: the whole screen).
inline void expectRedraws(BaseLogicVelkor *logic, const std::vector<Case> &cases, const QStringList &ids = {})
{
    QSignalSpy spy(logic, &BaseLogicVelkor::updated);
    for (const Case &c : cases) {
        spy.clear();
        c.fire();
        spinEventLoop();
        ASSERT_EQ(spy.size() > 0, c.redraws) << c.what;
        if (c.redraws) {
            EXPECT_EQ(spy.at(0).at(0).toStringList(), ids) << c.what;
        }
    }
}

} // namespace redraw_cases
