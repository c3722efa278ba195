/*
 * Builds the connection page's widgets once and keeps them in step with WifiConnect16Logic. The
 * callback handed to bindRegion calls _rebuild, which refreshes the texts, the address field and
 * the device rows from the controller, then calls _layout to place everything from design sizes
 * scaled by DesignSizeVelkor. Rows are reused by index, so a redraw deletes only surplus rows and
 * creates only missing ones. Row taps and button clicks go straight to the controller's click
 * methods, and the page draws only from the controller's state.
 */
#include "routes16/home/wifi_connect/WifiConnect16Page.h"

#include "commonVelkor/PopupCloseVelkor.h"
#include "commonVelkor/PopupTitleRowVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/ListScrollVelkor.h"
#include "widgets/WifiDeviceItemPage.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

using DS = DesignSizeVelkor;

namespace {
// Design geometry of the page (1280 wide, below the top bar).
constexpr double kTitleHeight = PopupTitleRowVelkor::kHeight;
constexpr double kSide = 40;
constexpr double kHeaderHeight = 60;
constexpr double kLine = 2;
constexpr double kBottomHeight = 110;
constexpr double kButtonWidth = 180;
constexpr double kButtonHeight = 64;
constexpr double kFieldWidth = 300;
constexpr double kGap = 24;
const QColor kLineColor = QColor::fromRgba(0xFF23272E);
} // namespace

WifiConnect16Page::WifiConnect16Page(QWidget *parent) : QWidget(parent)
{
    // The close button uses the same PopupCloseVelkor::clickCloseBt call that onBackRequest makes.
    mTitleRow = new PopupTitleRowVelkor([] { PopupCloseVelkor::clickCloseBt(); }, this);

    // The header is built with the same column titles and styles that _rebuild sets again, so a
    // language change reaches it on the next redraw.
    mHeader = new WifiDeviceItemPage(trVelkor(QStringLiteral("deviceNameStr")), VelkorKColor::funBgColor(),
                                     VelkorKTextStyle::greyVelkorTS23(), trVelkor(QStringLiteral("stateStr")),
                                     {.stateTextStyle = VelkorKTextStyle::greyVelkorTS23()}, this);

    // rowsArea returns the scroll area, the widget inside it and that widget's layout; rows go
    // into the layout, and _layout sizes only the scroll area.
    const ListScrollVelkor::RowsArea rows = ListScrollVelkor::rowsArea(this, VelkorKColor::funBgColor());
    mScroll = rows.area;
    mRowsHost = rows.host;
    mRowsLayout = rows.layout;

    mIpLabel = new QLabel(QStringLiteral("IP:"), this);
    mIpLabel->setTextFormat(Qt::PlainText);
    mAddress = new QLineEdit(this);
    mAddress->setMaxLength(WifiConnect16Logic::kAddressMaxLength);
    // textEdited fires only on user edits, not on setText, so _rebuild writing the controller's
    // text back into the field does not call setAddressText again.
    connect(mAddress, &QLineEdit::textEdited, this, [this](const QString &text) { mLogic->setAddressText(text); });

    // The buttons start with no text or image; _rebuild sets their labels and _layout sets their
    // images, sizes and click handlers.
    mConnect = new ImageButtonVelkor(QString(), VelkorKTextStyle::blackVelkorTS23(), {}, this);
    mDisconnect = new ImageButtonVelkor(QString(), VelkorKTextStyle::blackVelkorTS23(), {}, this);
    mSearch = new ImageButtonVelkor(QString(), VelkorKTextStyle::blackVelkorTS23(), {}, this);

    // One _rebuild right after binding fills the page before the controller reports any change.
    mLogic->bindRegion(QString(), this, [this] { _rebuild(); });
    _rebuild();
}

WifiConnect16Page::~WifiConnect16Page() = default;

QList<WifiDeviceItemPage *> WifiConnect16Page::rows() const
{
    QList<WifiDeviceItemPage *> out;
    // A row whose QPointer has gone null is left out, so the result may be shorter than mRows.
    for (const auto &row : mRows)
        if (row)
            out.append(row);
    return out;
}

ImageButtonVelkor *WifiConnect16Page::closeButton() const { return mTitleRow->closeButton(); }

bool WifiConnect16Page::onBackRequest()
{
    PopupCloseVelkor::clickCloseBt();
    return false;
}

void WifiConnect16Page::_rebuild()
{
    mTitleRow->setTitle(trVelkor(QStringLiteral("selectDeviceStr")));
    mConnect->setText(trVelkor(QStringLiteral("connectStr")));
    mDisconnect->setText(trVelkor(QStringLiteral("disconnectStr")));
    mSearch->setText(trVelkor(QStringLiteral("searchStr")));
    // The field follows the controller's text without moving the cursor while the user types.
    if (mAddress->text() != mLogic->addressText())
        mAddress->setText(mLogic->addressText());

    // The header follows the language; the rows are updated in place, so a press on a row
    // survives a redraw (a search reply arriving, a link event).
    mHeader->setContent(trVelkor(QStringLiteral("deviceNameStr")), VelkorKColor::funBgColor(),
                        VelkorKTextStyle::greyVelkorTS23(), trVelkor(QStringLiteral("stateStr")),
                        {.stateTextStyle = VelkorKTextStyle::greyVelkorTS23()});
    const auto &devices = mLogic->deviceList();
    // Surplus rows are removed from the end, which keeps row i matched to device i; with 5 rows
    // and 3 devices, rows 4 and 3 are deleted and 0 to 2 are reused.
    while (mRows.size() > devices.size()) {
        delete mRows.takeLast().data();
    }
    // The row views are rebuilt from scratch on every redraw, in device order.
    mRowViews.clear();
    const auto nameStyle = VelkorKTextStyle::blackVelkorTS23();
    const auto blueStyle = VelkorKTextStyle::blueVelkorTS23();
    for (int i = 0; i < devices.size(); ++i) {
        const bool connected = mLogic->getDeviceState(i);
        const bool selected = i == mLogic->selectIndex();
        const QString state = connected ? trVelkor(QStringLiteral("connectedStr")) : QString();
        // Rows alternate shades by index: even rows use itemTwoColors, odd rows itemTitleColors.
        const QColor shade = i % 2 == 0 ? VelkorKColor::itemTwoColors() : VelkorKColor::itemTitleColors();
        WifiDeviceItemPage::Params params;
        params.isSel = selected;
        params.itemBgConnectColor = VelkorKColor::itemSelColors();
        params.itemHeight = DS::h(66);
        // The tap passes only the row index; selection is decided by the controller, and the next
        // redraw shows it.
        params.onTap = [this, i] { mLogic->clickDeviceItem(i); };
        params.stateTextStyle = blueStyle;
        const auto titleStyle = connected ? blueStyle : nameStyle;
        // A live row at index i is updated in place; a missing or deleted one is replaced by a new
        // widget inserted at layout position i, so layout order matches list order.
        if (i < mRows.size() && mRows.at(i)) {
            mRows.at(i)->setContent(devices.at(i).name, shade, titleStyle, state, std::move(params));
        } else {
            auto *row = new WifiDeviceItemPage(devices.at(i).name, shade, titleStyle, state, std::move(params),
                                               mRowsHost);
            mRowsLayout->insertWidget(i, row);
            if (i < mRows.size())
                mRows[i] = row;
            else
                mRows.append(row);
        }
        mRowViews.append({devices.at(i).name, state, selected, connected});
    }
    _layout();
}

void WifiConnect16Page::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _layout();
}

void WifiConnect16Page::_layout()
{
    const double W = width(), H = height();
    mTitleRow->setGeometry(QRectF(0, 0, W, DS::h(kTitleHeight)).toRect());

    const double side = DS::w(kSide);
    double y = DS::h(kTitleHeight);
    mHeader->setGeometry(QRectF(side, y, W - 2 * side, DS::h(kHeaderHeight)).toRect());
    y += DS::h(kHeaderHeight) + DS::h(kLine);
    // The scroll area fills the space between the divider and the bottom bar, and its height is
    // clamped at 0 when the window is too short to leave any.
    const double bottomTop = H - DS::h(kBottomHeight);
    mScroll->setGeometry(QRectF(side, y, W - 2 * side, std::max(0.0, bottomTop - y)).toRect());

    const double bw = DS::w(kButtonWidth), bh = DS::h(kButtonHeight);
    // The buttons are centred in the bottom bar; at a scale of 1 this is (110 - 64) / 2 = 23
    // pixels below its top.
    const double by = bottomTop + (DS::h(kBottomHeight) - bh) / 2;
    // The style is applied before adjustSize so the label's width fits its font.
    VelkorKTextStyle::blackVelkorTS23().applyTo(mIpLabel);
    VelkorKTextStyle::blackVelkorTS23().applyTo(mAddress);
    mIpLabel->adjustSize();
    double x = side;
    mIpLabel->setGeometry(QRectF(x, by, mIpLabel->width(), bh).toRect());
    x += mIpLabel->width() + DS::w(8);
    // The field is 6 units shorter than a button at the top and the bottom, so it sits inside the
    // button row.
    mAddress->setGeometry(QRectF(x, by + DS::h(6), DS::w(kFieldWidth), bh - DS::h(12)).toRect());
    x += DS::w(kFieldWidth) + DS::w(kGap);

    const QString plain = QStringLiteral("imagesVelkor/bt/dialog_cancel_bt.png");
    // Each layout pass rebuilds a button's params, image, size and click handler, so the buttons
    // do nothing until the first _layout call.
    auto place = [&](ImageButtonVelkor *b, const QString &image, double left, std::function<void(bool)> click) {
        ImageButtonVelkor::Params params;
        params.normalImage = image;
        params.width = bw;
        params.height = bh;
        params.onClick = std::move(click);
        b->setParams(std::move(params));
        b->setGeometry(QRectF(left, by, bw, bh).toRect());
    };
    // The outcome returned by clickConnect is discarded here.
    place(mConnect, plain, x, [this](bool) { mLogic->clickConnect(); });
    x += bw + DS::w(kGap);
    place(mDisconnect, QStringLiteral("imagesVelkor/disconnect_bg.png"), x, [this](bool) { mLogic->clickDisconnect(); });
    // Search is placed against the right margin, whatever the window width.
    place(mSearch, plain, W - side - bw, [this](bool) { mLogic->clickSearch(); });
}

void WifiConnect16Page::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), VelkorKColor::funBgColor());
    const double side = DS::w(kSide);
    // The divider fills the kLine gap that _layout leaves between the header and the scroll area.
    const double y = DS::h(kTitleHeight) + DS::h(kHeaderHeight);
    p.fillRect(QRectF(side, y, width() - 2 * side, DS::h(kLine)), kLineColor);
}
