/*
 * Reads and writes the mixer state of the edited channel mChId for the label editor. The getters
 * derive display values from velkorDataManger's lists and models, with range checks that fall back
 * to a fixed title, grey, an empty icon path or zero. Each click or set method checks its input,
 * writes the data manager, sends the matching scene block, lets checkChLink copy the change to a
 * linked partner, and then calls update with a region id. The page bound to those ids redraws just
 * that part.
 */
#include "routes16/home/ch_edit/edit_label/EditLabelLogic.h"

#include "constansVelkore/ChTitleVelkor.h"
#include "constansVelkore/DataConstantVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "dialogsVelkor/InputTextVelkorDialogPage.h"
#include "utilsVelkor/FaderStepVelkor.h"
#include "utilsVelkor/HexUtils16.h"
#include "utilsVelkor/LogUtils16.h"
#include "utilsVelkor/SliderStepVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <QPointer>
#include <QTextBoundaryFinder>

using Step = SliderStepVelkor;

namespace {

constexpr QRgb kNeutralGrey = 0xFF838998;
constexpr QChar kZeroWidthSpace(0x200B);

} // namespace

void EditLabelLogic::onChChange()
{
    // A channel switch can change every region, so all three are redrawn.
    update({updateFirstBar, updateMiddleBar, updateGroupBar});
}

QString EditLabelLogic::getFixedTitle() const
{
    return ChTitleVelkor::UI_CH_TITLE().value(mChId);
}

QString EditLabelLogic::getCustomizeChName() const
{
    // Outside channels 0..38, and when the stored bytes do not decode or decode to an empty text,
    // the fixed title is shown instead.
    if (!_validCh())
        return getFixedTitle();
    const std::optional<QString> name = HexUtils16::utf82String(velkorDataManger().mLabelList[std::size_t(mChId)]);
    return name && !name->isEmpty() ? *name : getFixedTitle();
}

// Example: "abc" has boundaries at 1, 2 and 3, giving "a", then ZWSP "b", then ZWSP "c". An empty
// text has no boundary and gives an empty string.
QString EditLabelLogic::breakableText(const QString &text)
{
    QString out;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = finder.toNextBoundary(); end != -1; end = finder.toNextBoundary()) {
        if (start > 0)
            out += kZeroWidthSpace;
        out += text.mid(start, end - start);
        start = end;
    }
    return out;
}

bool EditLabelLogic::getColorState(int i) const
{
    return _validCh() && velkorDataManger().mColorList[std::size_t(mChId)] == i;
}

QColor EditLabelLogic::getLabelColor() const
{
    // Example: an invalid channel or a stored 12 falls outside 0..11 and is shown as kNeutralGrey.
    const int c = _validCh() ? velkorDataManger().mColorList[std::size_t(mChId)] : -1;
    if (c < 0 || c >= kColorCount)
        return QColor::fromRgba(kNeutralGrey);
    return QColor::fromRgba(DataConstantVelkor::mChColorList[std::size_t(c)]);
}

bool EditLabelLogic::getIconState(int i) const
{
    return _validCh() && velkorDataManger().mIconList[std::size_t(mChId)] == i;
}

QString EditLabelLogic::getLabelIconPath() const
{
    const int i = _validCh() ? velkorDataManger().mIconList[std::size_t(mChId)] : -1;
    // QStringList::value gives an empty string for -1 or any index past the list.
    return DataConstantVelkor::CH_ICON_LIST().value(i);
}

bool EditLabelLogic::getLinkState() const
{
    // Two neighbouring channels share one link slot: channels 4 and 5 both read mLinkList[2].
    return getLinkVisible() && velkorDataManger().mLinkList[std::size_t(mChId / 2)] != 0;
}

QString EditLabelLogic::getLinkStr() const
{
    // Gives the first and second channel of the pair, one-based: mChId 0 gives "CH1&2" and mChId 5
    // gives "CH5&6".
    const int a = 2 * (mChId / 2) + 1;
    return QStringLiteral("CH%1&%2").arg(a).arg(a + 1);
}

double EditLabelLogic::getGainValue() const
{
    if (!_validCh())
        return 0;
    return FaderStepVelkor::positionOf(velkorDataManger().mFaderList[std::size_t(mChId)]);
}

QString EditLabelLogic::getGainStr() const
{
    return velkorDataManger().getChGainString(mChId);
}

QString EditLabelLogic::getSoundStr(bool left) const
{
    // The two sides add up to kBalanceSpan: if shownValue gives 30, the left side reads 70 and the
    // right side reads 30.
    const int b = Step::shownValue(velkorDataManger().mBalanceModel.getBalanceState(mChId), kBalanceSpan);
    return QString::number(left ? kBalanceSpan - b : b);
}

double EditLabelLogic::getSoundPro() const
{
    return Step::positionOf(velkorDataManger().mBalanceModel.getBalanceState(mChId), kBalanceSpan);
}

bool EditLabelLogic::getSoundVisible() const
{
    // Channel types 1, 2, 3 and 5 have a balance control; the mute groups are hidden for types 0,
    // 7 and 8; DCA groups show for types 1, 2, 3 and 6.
    return mChType == 1 || mChType == 2 || mChType == 3 || mChType == 5;
}

bool EditLabelLogic::getMuteState() const
{
    return velkorDataManger().mMuteModel.getMuteState(mChId) == 1;
}

bool EditLabelLogic::getMuteGroupState(int g) const
{
    return g >= 0 && g < kMuteGroupCount && velkorDataManger().mMuteGroupList[std::size_t(g)].getMuteGroupState(mChId) == 1;
}

bool EditLabelLogic::getDcaGroupState(int d) const
{
    return d >= 0 && d < kDcaGroupCount && velkorDataManger().mDcaGroupList[std::size_t(d)].getDcaGroupState(mChId) == 1;
}

bool EditLabelLogic::getMuteGroupVisibility() const
{
    return mChType != 7 && mChType != 8 && mChType != 0;
}

bool EditLabelLogic::getDcaGroupVisibility() const
{
    return mChType == 1 || mChType == 2 || mChType == 3 || mChType == 6;
}

InputTextVelkorDialogPage *EditLabelLogic::clickCustomizeChName(QWidget *context)
{
    // The QPointer turns the dialog's callback into a no-op if this logic object is destroyed
    // while the dialog is still open.
    QPointer<EditLabelLogic> self(this);
    auto *dialog = new InputTextVelkorDialogPage(
        [self](const QString &name) {
            if (self)
                self->setCustomizeChName(name);
        },
        trVelkor(QStringLiteral("pleaseInputChNameStr")), {.mEditStr = getCustomizeChName()}, context);
    dialog->open();
    return dialog;
}

void EditLabelLogic::setCustomizeChName(const QString &name)
{
    // The dialog refuses an empty name; an empty text never reaches the mixer from here either.
    if (!_validCh() || name.isEmpty())
        return;
    velkorDataManger().setLabelName(mChId, name, true);
    // The name is drawn in the first bar and also on the left bar, so both are refreshed.
    _linkAndRedraw(updateFirstBar, true);
}

void EditLabelLogic::clickFirstIconColor(bool isIcon)
{
    mIsIconEdit = isIcon;
    update({updateFirstBar});
}

void EditLabelLogic::clickColorSelect(int i)
{
    if (!_validCh() || i < 0 || i >= kColorCount)
        return;
    DataMangerVelkor &dm = velkorDataManger();
    dm.mColorList[std::size_t(mChId)] = i;
    dm.mMessagePack.sendSceneData(mChId, 5);
    _linkAndRedraw(updateFirstBar, true);
}

void EditLabelLogic::clickIcon(int i)
{
    if (!_validCh() || i < 0 || i >= kIconCount)
        return;
    DataMangerVelkor &dm = velkorDataManger();
    dm.mIconList[std::size_t(mChId)] = i;
    dm.mMessagePack.sendSceneData(mChId, 6);
    _linkAndRedraw(updateFirstBar, true);
}

void EditLabelLogic::setGainValue(double p)
{
    // A position that FaderStepVelkor cannot map to a step is ignored, and nothing is written.
    const auto step = FaderStepVelkor::stepOf(p);
    if (!_validCh() || !step)
        return;
    velkorDataManger().setChGainValue(mChId, *step, true);
    _linkAndRedraw(updateMiddleBar, false);
}

void EditLabelLogic::setSoundValue(double p)
{
    if (!getSoundVisible())
        return;
    velkorDataManger().mBalanceModel.setValueByChId(mChId, Step::valueOf(p, kBalanceSpan), true);
    _linkAndRedraw(updateMiddleBar, true);
}

void EditLabelLogic::clickMute()
{
    if (!_validCh())
        return;
    velkorDataManger().mMuteModel.setValueByChId(mChId, getMuteState() ? 0 : 1, true);
    _linkAndRedraw(updateMiddleBar, false);
}

void EditLabelLogic::clickLink()
{
    if (!getLinkVisible())
        return;
    DataMangerVelkor &dm = velkorDataManger();
    const int pair = mChId / 2;
    // Toggles from the current state read just before the write; the pair's link block is sent and
    // only the middle bar is redrawn.
    dm.mLinkList[std::size_t(pair)] = getLinkState() ? 0 : 1;
    dm.mMessagePack.sendSceneData(0, 11, pair);
    update({updateMiddleBar});
}

void EditLabelLogic::clickMuteGroup(int g)
{
    if (g < 0 || g >= kMuteGroupCount || !getMuteGroupVisibility())
        return;
    DataMangerVelkor &dm = velkorDataManger();
    // The partner copy runs before sending, so the single group block sent also carries the linked
    // channel's membership.
    dm.mMuteGroupList[std::size_t(g)].setValueByChId(mChId, getMuteGroupState(g) ? 0 : 1);
    dm.checkChLink(mChId);
    dm.mMessagePack.sendSceneData(0, 10, g);
    update({updateGroupBar});
    fireLeftBarChange();
}

void EditLabelLogic::clickDcaGroup(int d)
{
    if (d < 0 || d >= kDcaGroupCount || !getDcaGroupVisibility())
        return;
    DataMangerVelkor &dm = velkorDataManger();
    dm.mDcaGroupList[std::size_t(d)].setValueByChId(mChId, getDcaGroupState(d) ? 0 : 1);
    dm.checkChLink(mChId);
    dm.mMessagePack.sendSceneData(mChId, 12, d);
    update({updateGroupBar});
    fireLeftBarChange();
}

// Copies the edited channel's change to its link partner first, so that the redrawn region and the
// left bar show the final state of both.
void EditLabelLogic::_linkAndRedraw(const QString &id, bool leftBar)
{
    velkorDataManger().checkChLink(mChId);
    update({id});
    if (leftBar)
        fireLeftBarChange();
}
