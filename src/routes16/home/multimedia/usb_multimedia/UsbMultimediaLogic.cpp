/*
 * Serves the USB tab by reading every shown value from the one player block, the output patch list
 * and the player levels, and by turning each control into a write of a single player module. The
 * two subscriptions made in onReady ask for refreshes by region key: a TcpStateEvent or a
 * player-model event refreshes all five regions, and a level event refreshes only the tape and
 * play meters. onClose removes both subscriptions. Controls that change something shown request
 * their own region right after sending, so the view follows at once instead of waiting for a push.
 * The play-mode menu is anchored at the button the page registers and reports its choice back
 * through chooseMode.
 */
#include "routes16/home/multimedia/usb_multimedia/UsbMultimediaLogic.h"

#include "constansVelkore/DataConstantVelkor.h"
#include "dialogsVelkor/MultimediaMenuVelkorDialog.h"
#include "modelsVelkor/even/TcpStateEvent.h"
#include "modelsVelkor/LevelModelVelkor.h"
#include "modelsVelkor/MusicPlayerModelVelkor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/multimedia/MultimediaSourcesVelkor.h"
#include "utilsVelkor/HexUtils16.h"
#include "utilsVelkor/SliderStepVelkor.h"
#include "velkorManger/DataMangerVelkor.h"

#include <algorithm>
#include <cmath>

using DS = DesignSizeVelkor;
using Player = MusicPlayerModelVelkor;

namespace {
// These keys must spell the same strings the page binds, because update() picks regions by key;
// for example, update({kTape}) is what reaches the page's _updateTape.
const QString kSeekBar = QStringLiteral("updateSeekBar");
const QString kBottom = QStringLiteral("updateBottom");
const QString kTape = QStringLiteral("updateTape");
const QString kPlay = QStringLiteral("updatePlay");
const QString kList = QStringLiteral("updateList");

// Every read and write goes by reference to the one player model held by the data manager, so a
// write made here is what the next read sees.
Player &block() { return velkorDataManger().mMusicPlayerModel; }
} // namespace

const QString UsbMultimediaLogic::kUnknownModeImage = QStringLiteral("imagesVelkor/mult_mode_none.png");

// A function-local static, built on the first call. The list is indexed by the mode number the
// mixer reports, so its order must follow the mode values and its size must stay kModeCount for
// getMenuImage and chooseMode to agree.
const QStringList &UsbMultimediaLogic::listIcon()
{
    static const QStringList icons{
        QStringLiteral("imagesVelkor/mult_dqxh.png"),
        QStringLiteral("imagesVelkor/mult_sxbf.png"),
        QStringLiteral("imagesVelkor/mult_sjbf.png"),
        QStringLiteral("imagesVelkor/mult_xh.png"),
    };
    return icons;
}

void UsbMultimediaLogic::onInit()
{
    // Clears any registered button; clickMenu returns null until setMenuButton supplies a new one.
    mMenuGK = nullptr;
}

void UsbMultimediaLogic::onReady()
{
    auto &bus = eventBusVelkor();
    // This one catch-all subscription sorts events by their dynamic type and ignores any other
    // kind of event.
    mAllSub = bus.onEventBus(this, [this](const BusEvent &e) {
        if (dynamic_cast<const TcpStateEvent *>(&e) || dynamic_cast<const MusicPlayerModelVelkor *>(&e))
            update({kSeekBar, kBottom, kTape, kPlay, kList});
    });
    // Level events redraw only the two meter regions and leave the list and the transport alone.
    mLevelSub = bus.onEventBus<LevelModelVelkor>(this, [this](const LevelModelVelkor &) { update({kTape, kPlay}); });
}

void UsbMultimediaLogic::onClose()
{
    // Each subscription is removed only if present and then cleared. A second onClose, or one
    // before onReady, therefore removes nothing twice, and isSubscribed reads false afterwards.
    for (auto *sub : {&mAllSub, &mLevelSub}) {
        if (*sub)
            eventBusVelkor().remove(**sub);
        sub->reset();
    }
}

void UsbMultimediaLogic::_send(int module, int value)
{
    // The value goes out as a single byte. clickFileItem needs an index that may be larger, so it
    // builds its own four-element list instead of calling this.
    block().setSystemDataByModule(module, QByteArray(1, char(value)), true);
}

QString UsbMultimediaLogic::getPlayAnPauseImage() const
{
    return MultimediaSourcesVelkor::playPauseImage(block().getValue(Player::PlayState));
}

void UsbMultimediaLogic::clickPlayAndPause()
{
    // A toggle: a stored state of exactly 1 sends 0, and any other value sends 1.
    _send(Player::PlayState, block().getValue(Player::PlayState) == 1 ? 0 : 1);
    update({kBottom});
}

// Previous, next and parent folder send a 0 and request no refresh; the view changes only when the
// player event arrives.
void UsbMultimediaLogic::clickUpper() { _send(Player::Previous, 0); }

void UsbMultimediaLogic::clickNext() { _send(Player::Next, 0); }

void UsbMultimediaLogic::clickMusicBack() { _send(Player::ParentFolder, 0); }

QString UsbMultimediaLogic::getMenuImage() const
{
    const int mode = block().getValue(Player::PlayMode);
    // A mode out of range, such as -1 or 4, falls back to kUnknownModeImage instead of indexing
    // past the list.
    return mode >= 0 && mode < listIcon().size() ? listIcon().at(mode) : kUnknownModeImage;
}

MultimediaMenuVelkorDialog *UsbMultimediaLogic::clickMenu(QWidget *context)
{
    // The QPointer reads null once the button has been destroyed, so no menu opens and null is
    // returned.
    QWidget *button = mMenuGK ? mMenuGK.data() : nullptr;
    if (!button || !context)
        return nullptr;
    // Anchor: just left of the button's bottom-left corner, in window coordinates.
    const QPoint corner = button->mapTo(button->window(), QPoint(0, 0));
    // For example, a 70-high button whose top-left corner sits at window point (100, 400) gives
    // the anchor (99, 470).
    const QPointF anchor(corner.x() - 1, corner.y() + button->height());
    // The menu is one kMenuRowHeight per mode tall (4 × 70 = 280 design units before scaling) and
    // is parented to the context's window.
    auto *menu = new MultimediaMenuVelkorDialog(DS::w(kMenuWidth), DS::h(kMenuRowHeight) * kModeCount, anchor,
                                                [self = QPointer<UsbMultimediaLogic>(this)](int mode) {
                                                    // The tab may have gone while the menu stood open.
                                                    if (self)
                                                        self->chooseMode(mode);
                                                },
                                                context->window());
    menu->open();
    return menu;
}

void UsbMultimediaLogic::chooseMode(int mode)
{
    // Drops choices outside the four modes, so no invalid mode byte is sent.
    if (mode < 0 || mode >= kModeCount)
        return;
    _send(Player::PlayMode, mode);
    update({kBottom});
}

bool UsbMultimediaLogic::getTapeState() const { return block().getValue(Player::RecordState) == 1; }

void UsbMultimediaLogic::clickTape()
{
    _send(Player::RecordState, getTapeState() ? 0 : 1);
    update({kBottom});
}

quint32 UsbMultimediaLogic::_shownPositionMs() const
{
    const quint32 position = block().getNumber(Player::PositionMs);
    // The raw position is kept while the length is unknown; otherwise it is clamped. For example,
    // a position of 185000 with a length of 180000 shows 180000.
    const quint32 length = block().getNumber(Player::LengthMs);
    // A position past a known length reads at the track's end, on the text as on the bar.
    return length < kKnownLengthMs ? position : std::min(position, length);
}

double UsbMultimediaLogic::getMusicPro() const
{
    const quint32 length = block().getNumber(Player::LengthMs);
    // An unknown length gives 0 instead of a division by a placeholder. A length of 200000 with a
    // position of 50000 gives 0.25, and the clamp keeps the result at or below 1.
    if (length < kKnownLengthMs)
        return 0;
    return double(_shownPositionMs()) / double(length);
}

QString UsbMultimediaLogic::getCurrentPro() const { return HexUtils16::intToTimeString(qint64(_shownPositionMs())); }

QString UsbMultimediaLogic::getTotalPro() const
{
    // The leading slash lets the page join the current and total times into one text.
    return QLatin1Char('/') + HexUtils16::intToTimeString(qint64(block().getNumber(Player::LengthMs)));
}

QString UsbMultimediaLogic::getPlayMusicName() const { return block().getText(Player::FileName); }

QString UsbMultimediaLogic::getTapeDurationStr() const
{
    // RecordSeconds counts seconds, so it is turned into milliseconds for the shared formatter.
    return HexUtils16::intToTimeString(qint64(block().getNumber(Player::RecordSeconds)) * 1000, false);
}

// A volume the mixer sent above 99 reads 99, in the box as on the fader. Only the fader's moves
// send, so a touch alone changes nothing.
double UsbMultimediaLogic::getPlayVolumePro() const
{
    return SliderStepVelkor::positionOf(block().getValue(Player::Volume), kVolumeSpan);
}

QString UsbMultimediaLogic::getPlayVolumeSeekBarStr() const
{
    return QString::number(SliderStepVelkor::shownValue(block().getValue(Player::Volume), kVolumeSpan));
}

void UsbMultimediaLogic::changePlayVolumeSeekBarPro(double fraction)
{
    // A NaN or infinite fraction from the fader is dropped, and nothing is sent.
    if (!std::isfinite(fraction))
        return;
    // This runs on every fader movement, and only the fader region redraws locally.
    _send(Player::Volume, SliderStepVelkor::valueOf(fraction, kVolumeSpan));
    update({kSeekBar});
}

double UsbMultimediaLogic::getPalyLevelPro(bool left) const
{
    return velkorDataManger().getPlayerLevelPro(left ? kPlayerLeft : kPlayerRight);
}

double UsbMultimediaLogic::getTapeLeveLPro(bool left) const
{
    return velkorDataManger().getPlayerLevelPro(left ? kRecorderLeft : kRecorderRight);
}

QString UsbMultimediaLogic::getPlayLRStr(bool right) const
{
    // Unlike the level getters, where true means left, true here means right.
    return MultimediaSourcesVelkor::inputsOnSource(right ? kPlayerRight : kPlayerLeft);
}

QString UsbMultimediaLogic::getTapeLRStr(bool right) const
{
    // Output patch entries 16 and 17 hold the index of the source feeding the recorder. An index
    // outside the title list, such as -1, gives an empty label.
    const int source = velkorDataManger().mOutputPatchList[right ? kRecOutputRight : kRecOutputLeft];
    const QStringList &titles = DataConstantVelkor::OUTPUT_BOTTOM_TITLE();
    return source >= 0 && source < titles.size() ? titles.at(source) : QString();
}

int UsbMultimediaLogic::getFoldereCount() const { return block().fileCount(); }

QString UsbMultimediaLogic::getCurrentFilePathStr() const { return block().getText(Player::FolderPath); }

QString UsbMultimediaLogic::getFileNameStr(int index) const { return block().fileNameStr(index); }

bool UsbMultimediaLogic::getFileType(int index) const { return block().isFolder(index); }

bool UsbMultimediaLogic::getSelectFile(int index) const
{
    // A negative index never matches; any other index is compared unsigned with the stored
    // selected entry.
    return index >= 0 && quint32(index) == block().getNumber(Player::SelectedEntry);
}

void UsbMultimediaLogic::clickFileItem(int index)
{
    // The index must lie inside the current listing, from 0 to fileCount − 1.
    if (index < 0 || index >= getFoldereCount())
        return;
    // The selection is stored and sent as a four-element list, not through the one-byte _send.
    block().setSystemDataByModule(Player::SelectedEntry, HexUtils16::numTo2ListInt(qint64(index), 4), true);
    // Only the list redraws, so the new row is highlighted before the mixer answers.
    update({kList});
}
