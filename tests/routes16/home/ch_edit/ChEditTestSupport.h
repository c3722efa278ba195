#pragma once

// Shared by the channel editor frame's tests: probe module editors registered with the frame,
// and a known mixer state.
#include "routes16/home/HomeTestSupport.h"
#include "SpinEventLoop.h"

#include "modelsVelkor/even/ChChangeEven.h"
#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/HomeVlkPage.h"
#include "routes16/home/ch_edit/ChEdit16Page.h"
#include "routes16/home/ch_edit/EditBase16Logic.h"
#include "routes16/home/ch_edit/EditPagesVelkor.h"
#include "routes16/home/main/Main16Page.h"
#include "routes16/home/main/MainPagesVelkor.h"
#include "utilsVelkor/EventBusUtilsVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QApplication>
#include <QWidget>

namespace chedit_test {

// A module editor's controller: counts its channel switches.
template <int M>
class ProbeLogic : public EditBase16Logic
{
public:
    int funModel() const override { return M; }
    void onChChange() override
    {
        ++changes;
        update();
    }
    int changes = 0;
};

// An effects rack: in change mode its binding records the FX channel.
template <bool Meet>
class ProbeRack : public EditBase16Logic
{
public:
    int funModel() const override { return 8; }
    void onChChange() override { update(); }
    void initCh(int chId) override
    {
        EditBase16Logic::initCh(chId);
        if (mIsChangeMode)
            velkorDataManger().mFxEditCh = chId;
    }
    bool mIsChangeMode = false;
};

// A module page holding its controller as the real pages do.
template <class Logic>
class ProbePage : public QWidget
{
public:
    explicit ProbePage(QWidget *parent) : QWidget(parent) {}
    LogicBindingVelkor<Logic> mLogic;
};

// Probe pages for the modules the tests select; the others keep their placeholders.
inline void registerProbes()
{
    EditPagesVelkor::registerModuleOf<ProbePage<ProbeLogic<0>>, ProbeLogic<0>>(0);
    EditPagesVelkor::registerModuleOf<ProbePage<ProbeLogic<3>>, ProbeLogic<3>>(3);
    EditPagesVelkor::registerModuleOf<ProbePage<ProbeLogic<5>>, ProbeLogic<5>>(5);
    EditPagesVelkor::registerRackOf<ProbePage<ProbeRack<false>>, ProbeRack<false>>(8, EditPagesVelkor::Model::Performance);
    EditPagesVelkor::registerRackOf<ProbePage<ProbeRack<true>>, ProbeRack<true>>(8, EditPagesVelkor::Model::Conference);
    EditPagesVelkor::registerModuleOf<ProbePage<ProbeLogic<12>>, ProbeLogic<12>>(12, EditPagesVelkor::Model::Conference);
}

inline void resetEditor(int model)
{
    home_test::resetAll();
    EditPagesVelkor::unregisterAll();
    auto &d = velkorDataManger();
    d.mDeviceId = model;
    for (int i = 0; i < int(d.mInputPatchList.size()); ++i)
        d.mInputPatchList[size_t(i)] = i;
    d.mCompressorList.fill(CompressorModelVelkor());
    d.mDelayList.fill(DelayModelVelkor());
    for (auto &row : d.mMixerList)
        row.fill(MixerModelVelkor());
    d.mEffectList.fill(EffectModelVelkor());
    d.mEffectMeetingList.fill(EffectMeetingModel());
    d.mEditTabIndex = 0;
    d.mFxEditCh = 22;
    d.mLevelModel.resetAllLevel();
    spinEventLoop();
}

template <class T>
T *registered()
{
    return LogicRegistryVelkor::instance().find<T>();
}

// The window of class T shown now (a dialog), if any.
template <class T>
T *shownWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *t = qobject_cast<T *>(w); t && t->isVisible())
            return t;
    return nullptr;
}

// The channel editor's frame, while the home frame shows it.
inline ChEdit16Page *editorFrame(HomeVlkPage *home)
{
    auto *main = qobject_cast<Main16Page *>(home->currentPage());
    return main ? qobject_cast<ChEdit16Page *>(main->innerPage()) : nullptr;
}

// Opens the editor on layer page 4, slot 0, holding ch, with the given module selected, as the
// console's double tap does; the module page shown, when it is a Page.
template <class Page>
Page *openModule(HomeVlkPage *home, int ch, int module)
{
    auto &d = velkorDataManger();
    d.mEditTabIndex = module;
    d.mLayerList[4] = {ch, 255, 255, 255, 255, 255, 255, 255, 255};
    d.mEditPageIndex = 4;
    d.mEditPosition = 0;
    d.mEditChId = ch;
    eventBusVelkor().emitNew<ChChangeEven>(true);
    spinEventLoop();
    ChEdit16Page *frame = editorFrame(home);
    return frame ? qobject_cast<Page *>(frame->modulePage()) : nullptr;
}

} // namespace chedit_test
