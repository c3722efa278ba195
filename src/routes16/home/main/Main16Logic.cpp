/*
 * Tracks which inner page the main page shows, where positions 0..5 are layer pages and 6 is the
 * channel editor, and keeps the selected channel in step with the layer. clickPagePosition stores
 * the layer in mEditPageIndex, moves the inner position, sets mSelectChId from that page's saved
 * slot, and refreshes the left bar. A channel-change event with isOpenEdit opens the editor once
 * and jumps to the editor position. Back requests are consumed while the editor shows.
 */
#include "routes16/home/main/Main16Logic.h"

#include "commonVelkor/PopupCloseVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "modelsVelkor/even/ChChangeEven.h"
#include "routes16/home/main/MainPagesVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

Main16Logic::Main16Logic()
{
    const int page = velkorDataManger().mEditPageIndex;
    // A stored index outside 0..5, such as -1, starts the stack at the first layer.
    mInnerPosition = page >= 0 && page < kLayerCount ? page : 0;
}

void Main16Logic::onReady()
{
    mChChangeSub = eventBusVelkor().onEventBus<ChChangeEven>(
        this, [this](const ChChangeEven &e) { _onChChange(e.isOpenEdit); });
}

void Main16Logic::onClose()
{
    if (mChChangeSub)
        eventBusVelkor().remove(*mChChangeSub);
    mChChangeSub.reset();
}

QString Main16Logic::leftButtonText(int position)
{
    switch (position) {
    case 0:
        return trVelkor(QStringLiteral("inputStr")) + QStringLiteral("1-8");
    case 1:
        return trVelkor(QStringLiteral("inputStr")) + QStringLiteral("9-16");
    case 2:
        return trVelkor(QStringLiteral("stFxMonStr"));
    case 3:
        return trVelkor(QStringLiteral("outPutStr"));
    case 4:
        return trVelkor(QStringLiteral("customStr")) + QStringLiteral("1");
    case 5:
        return trVelkor(QStringLiteral("customStr")) + QStringLiteral("2");
    default:
        return QString();
    }
}

void Main16Logic::_jump(int position)
{
    // A repeated position emits nothing, so clicking the current layer does not rebuild the inner
    // page.
    if (position == mInnerPosition)
        return;
    mInnerPosition = position;
    emit innerPositionChanged(position);
}

void Main16Logic::clickPagePosition(int position)
{
    if (position < 0 || position >= kLayerCount)
        return;
    velkorDataManger().mEditPageIndex = position;
    _jump(position);
    refreshCopyCh();
    update({updateLeftBt});
}

void Main16Logic::refreshCopyCh()
{
    auto &data = velkorDataManger();
    const int page = data.mEditPageIndex;
    if (page < 0 || page >= kLayerCount)
        return;
    // The layer's registered ensure hook runs first. Then the page's saved slot is mapped to its
    // base channel id, which becomes the selected channel.
    MainPagesVelkor::ensureLayerLogic(page);
    const int slot = data.mItemSelList[size_t(page)];
    data.mSelectChId = data.getBaseChIdByPageIndex(page, slot);
}

void Main16Logic::_onChChange(bool isOpenEdit)
{
    auto &data = velkorDataManger();
    // The mIsChEditShow guard opens the editor only once. Later events only refresh the left bar.
    if (isOpenEdit && !data.mIsChEditShow) {
        data.mIsChEditShow = true;
        MainPagesVelkor::openEditor(data.mEditChId);
        _jump(kEditorPosition);
    }
    update({updateLeftBt});
}

bool Main16Logic::onBackRequest()
{
    // When the editor is closed, the request passes. When it is open, the popup close path closes
    // it and the request is consumed.
    if (!velkorDataManger().mIsChEditShow)
        return true;
    PopupCloseVelkor::clickCloseBt();
    return false;
}
