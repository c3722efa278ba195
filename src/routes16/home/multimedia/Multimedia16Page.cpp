/*
 * Builds the multimedia frame: two tab buttons and a close button on a title strip, and below it
 * one tab page chosen from the controller's selected index. A tab tap calls the controller, which
 * fires the "updateTopBar" region. _updateTopBar then replaces the tab page when the side has
 * changed, and _layout repositions everything. mTabIsBle records which kind of page is currently
 * held, so a switch can be told apart from a repeat tap.
 */
#include "routes16/home/multimedia/Multimedia16Page.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/multimedia/ble_multimedia/BleMultimedia16Page.h"
#include "routes16/home/multimedia/usb_multimedia/UsbMultimediaPage.h"
#include "widgets/ImageButtonVelkor.h"

#include <QPainter>

using DS = DesignSizeVelkor;

namespace {
constexpr double kSide = 40;
constexpr double kTabWidth = 160;
constexpr double kTabHeight = 56;
constexpr double kClose = 52;
const QColor kLineColor = QColor::fromRgba(0xFF838998);

// Any selection other than the USB tab yields the Bluetooth page. Parenting the page to the frame
// means Qt also deletes it along with the frame.
QWidget *newTabPage(bool ble, QWidget *parent)
{
    if (ble)
        return new BleMultimedia16Page(parent);
    return new UsbMultimediaPage(parent);
}
} // namespace

Multimedia16Page::Multimedia16Page(QWidget *parent) : QWidget(parent)
{
    const auto style = VelkorKTextStyle::blackVelkorTS23();
    mUsbTab = new ImageButtonVelkor(trVelkor(QStringLiteral("USB")), style, {}, this);
    mBleTab = new ImageButtonVelkor(trVelkor(QStringLiteral("bluetoothStr")), style, {}, this);
    mClose = new ImageButtonVelkor(nullptr, {}, this);
    // Taken from the controller's index instead of a default, so mTabIsBle agrees with the
    // selection the first layout draws.
    mTabIsBle = mLogic->selectIndex() != Multimedia16Logic::kUsbTab;
    mTabPage = newTabPage(mTabIsBle, this);
    // Each clickTopBar on the controller ends up in _updateTopBar through this binding.
    mLogic->bindRegion(QStringLiteral("updateTopBar"), this, [this] { _updateTopBar(); });
    _layout();
}

Multimedia16Page::~Multimedia16Page()
{
    // The tab page and its controller go before the frame's controller.
    delete mTabPage;
}

bool Multimedia16Page::onBackRequest()
{
    mLogic->clickCloseBt();
    return false;
}

void Multimedia16Page::_updateTopBar()
{
    const bool ble = mLogic->selectIndex() != Multimedia16Logic::kUsbTab;
    // The tab already shown keeps its page and controller; the other one is built afresh.
    if (ble != mTabIsBle || !mTabPage) {
        delete mTabPage;
        mTabIsBle = ble;
        mTabPage = newTabPage(ble, this);
        // show() is needed because a child created after its parent is visible stays hidden
        // otherwise.
        mTabPage->show();
    } else if (auto *blePage = qobject_cast<BleMultimedia16Page *>(mTabPage)) {
        // A repeat tap on the Bluetooth tab only refreshes the receiver name, which that page does
        // not track on its own.
        blePage->reloadName();
    }
    // Layout runs on both paths because the tab buttons' selected images depend on the index.
    _layout();
    if (mTabPage)
        mTabPage->update();
}

void Multimedia16Page::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _layout();
}

// Recomputes every child's geometry and button parameters, including the onClick closures, from
// the current size and selection. With titleH 80 and th 56 after scaling, ty is (80 − 56) / 2 =
// 12.
void Multimedia16Page::_layout()
{
    const double W = width(), H = height();
    const double titleH = DS::h(kTitleHeight);
    const double tw = DS::w(kTabWidth), th = DS::h(kTabHeight);
    const double ty = (titleH - th) / 2;
    const bool ble = mLogic->selectIndex() != Multimedia16Logic::kUsbTab;
    const auto tab = [&](ImageButtonVelkor *b, const QString &image, bool selected, int index, double x) {
        ImageButtonVelkor::Params params;
        params.isSelect = selected;
        params.normalImage = image + QStringLiteral(".png");
        params.selectImage = image + QStringLiteral("_white.png");
        params.width = tw;
        params.height = th;
        params.onClick = [this, index](bool) { mLogic->clickTopBar(index); };
        b->setParams(std::move(params));
        b->setGeometry(QRectF(x, ty, tw, th).toRect());
    };
    tab(mUsbTab, QStringLiteral("imagesVelkor/group_v_first"), !ble, Multimedia16Logic::kUsbTab, DS::w(kSide));
    // The Bluetooth tab sits directly right of the USB one, and the pair starts kSide in from the
    // left edge.
    tab(mBleTab, QStringLiteral("imagesVelkor/group_v_last"), ble, Multimedia16Logic::kBleTab, DS::w(kSide) + tw);

    const double cw = DS::w(kClose), ch = DS::h(kClose);
    mClose->setParams({.normalImage = QStringLiteral("imagesVelkor/close.png"),
                       .width = cw,
                       .height = ch,
                       .onClick = [this](bool) { mLogic->clickCloseBt(); }});
    // The close button keeps the same side margin from the right edge and is centred vertically in
    // the title strip.
    mClose->setGeometry(QRectF(W - DS::w(kSide) - cw, (titleH - ch) / 2, cw, ch).toRect());
    // The tab page takes everything below the title. Its height is clamped at zero when the frame
    // is shorter than the title.
    if (mTabPage)
        mTabPage->setGeometry(QRectF(0, titleH, W, std::max(0.0, H - titleH)).toRect());
}

// Paints the background and a 1-pixel rule along the bottom edge of the title strip.
void Multimedia16Page::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), VelkorKColor::funBgColor());
    p.fillRect(QRectF(0, DS::h(kTitleHeight) - 1, width(), 1), kLineColor);
}
