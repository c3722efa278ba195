/*
 * Builds the Bluetooth tab's widgets once and places them all in _layout, which reruns on resize
 * and on every "updateBleInfo" redraw. This keeps the notice, the connection colour and the
 * transport buttons in step with the controller. The "updateBlePlay" region only pushes new levels
 * and channel texts into the meters and side labels. The page is split into a left state panel
 * three fifths wide, a right player panel, and a transport row along the bottom; paintEvent draws
 * the rules between them.
 */
#include "routes16/home/multimedia/ble_multimedia/BleMultimedia16Page.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/multimedia/MultimediaHeadingVelkor.h"
#include "routes16/home/multimedia/MultimediaMetersVelkor.h"
#include "routes16/home/multimedia/MultimediaSideLabelsVelkor.h"
#include "utilsVelkor/ImageUtils16.h"
#include "widgets/ImageButtonVelkor.h"

#include <QLabel>
#include <QPainter>

using DS = DesignSizeVelkor;

namespace {
constexpr double kLineHeight = 56;
constexpr double kStateBox = 48;
constexpr double kTransportButton = 70;
constexpr double kHeadingHeight = 56;
const QColor kConnected = QColor::fromRgba(0xFF009940);
const QColor kNotConnected = QColor::fromRgba(0xFF838998);
const QColor kLineColor = QColor::fromRgba(0xFF838998);
const QString kInfo = QStringLiteral("updateBleInfo");
const QString kPlay = QStringLiteral("updateBlePlay");

// Plain text format shows mixer-supplied names literally instead of interpreting them as rich
// text.
QLabel *plainLabel(QWidget *parent, Qt::Alignment align)
{
    auto *l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setAlignment(align | Qt::AlignVCenter);
    return l;
}
} // namespace

BleMultimedia16Page::BleMultimedia16Page(QWidget *parent) : QWidget(parent)
{
    mNotice = plainLabel(this, Qt::AlignHCenter);
    mNotice->setText(trVelkor(QStringLiteral("soundCardInfoStr")));
    mNameTitle = plainLabel(this, Qt::AlignRight);
    mNameTitle->setText(trVelkor(QStringLiteral("bluetoothNameStr")) + QStringLiteral("："));
    mName = plainLabel(this, Qt::AlignLeft);
    reloadName();
    mStateTitle = plainLabel(this, Qt::AlignRight);
    mStateTitle->setText(trVelkor(QStringLiteral("connectedStr")) + QStringLiteral("："));

    // _layout later reaches this icon through mState->child() to set its picture and size. It
    // ignores mouse events so taps reach the button.
    auto *icon = new QLabel;
    icon->setScaledContents(true);
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    mState = new ImageButtonVelkor(icon, {}, this);

    mHeading = new MultimediaHeadingVelkor(this);
    mHeading->setText(trVelkor(QStringLiteral("playerStr")));
    mMeters = new MultimediaMetersVelkor(this);
    mLabels = new MultimediaSideLabelsVelkor(this);
    mUpper = new ImageButtonVelkor(nullptr, {}, this);
    mPlay = new ImageButtonVelkor(nullptr, {}, this);
    mNext = new ImageButtonVelkor(nullptr, {}, this);

    mLogic->bindRegion(kInfo, this, [this] { _updateInfo(); });
    mLogic->bindRegion(kPlay, mMeters, [this] { _updatePlay(); });
    // Fills the meters and labels before any bus event arrives.
    _updatePlay();
    _layout();
}

BleMultimedia16Page::~BleMultimedia16Page() = default;

void BleMultimedia16Page::reloadName()
{
    mName->setText(mLogic->getBleName());
}

void BleMultimedia16Page::_updateInfo()
{
    _layout();
}

void BleMultimedia16Page::_updatePlay()
{
    mMeters->setLevels(mLogic->getBleLevelPro(true), mLogic->getBleLevelPro(false));
    mLabels->setTexts(mLogic->getBleLRStr(false), mLogic->getBleLRStr(true));
}

void BleMultimedia16Page::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _layout();
}

void BleMultimedia16Page::_layout()
{
    const double W = width(), H = height();
    // top is where the transport row begins; it is clamped at zero when the page is shorter than
    // that row.
    const double top = std::max(0.0, H - DS::h(kTransportHeight));
    const double stateW = W * 3 / 5;

    // State panel: the notice takes room only while it shows.
    const bool blocked = mLogic->getEnableSoundCard();
    // The notice's style and visibility are reapplied on every layout because the sound-card state
    // can change between redraws.
    VelkorKTextStyle::make(0xFF000000, 25).applyTo(mNotice);
    mNotice->setVisible(blocked);
    // While hidden, the notice gets zero height and the name and state lines move up into its
    // space.
    const double noticeH = blocked ? DS::h(kLineHeight) : 0;
    mNotice->setGeometry(QRectF(0, DS::h(12), stateW, noticeH).toRect());
    const double restTop = DS::h(12) + noticeH;
    const double lineH = DS::h(kLineHeight);
    // The two lines are centred between the notice and the transport row. For example, restTop 12,
    // top 300 and lineH 56 give 12 + (300 − 12 − 112) / 2 = 100.
    const double linesTop = restTop + (top - restTop - 2 * lineH) / 2;
    const double titleW = stateW * 0.5;
    VelkorKTextStyle::greyVelkorTS23().applyTo(mNameTitle);
    VelkorKTextStyle::greyVelkorTS23().applyTo(mStateTitle);
    VelkorKTextStyle::blackVelkorTS23().applyTo(mName);
    mNameTitle->setGeometry(QRectF(0, linesTop, titleW, lineH).toRect());
    mName->setGeometry(QRectF(titleW, linesTop, stateW - titleW - DS::w(20), lineH).toRect());
    mStateTitle->setGeometry(QRectF(0, linesTop + lineH, titleW, lineH).toRect());

    const double box = DS::r(kStateBox);
    // The connection state picks the box colour, which is recomputed on every layout.
    BoxDecorationVelkor deco{.color = mLogic->getBleState() ? kConnected : kNotConnected, .radius = DS::r(10)};
    mState->setParams({.width = box,
                       .height = box,
                       .decoration = deco,
                       .onClick = [this](bool) { mLogic->clickBleState(); }});
    // The state box sits in the value column of the second line, centred vertically in it.
    mState->setGeometry(QRectF(titleW, linesTop + lineH + (lineH - box) / 2, box, box).toRect());
    if (auto *icon = qobject_cast<QLabel *>(mState->child())) {
        // The icon fills 70% of the box; a 48-pixel box gives int(33.6) = 33.
        const int side = int(box * 0.7);
        icon->setPixmap(ImageUtils16::cachedPixmap(QStringLiteral("imagesVelkor/icon_ble.png")));
        icon->setFixedSize(side, side);
    }

    // Player panel.
    const double panelX = stateW + 1;
    // The player panel starts one pixel past the divider that paintEvent draws at three fifths of
    // the width.
    const double panelW = W - panelX;
    const double pad = DS::w(24);
    mHeading->setGeometry(QRectF(panelX + pad, DS::h(16), panelW - 2 * pad, DS::h(kHeadingHeight)).toRect());
    const double bodyTop = DS::h(16) + DS::h(kHeadingHeight) + DS::h(20);
    // The body leaves DS::h(20) above the transport row, and its height cannot go negative.
    const double bodyH = std::max(0.0, top - bodyTop - DS::h(20));
    mMeters->setGeometry(QRectF(panelX + pad, bodyTop, DS::w(60), bodyH).toRect());
    const double labelsH = DS::h(100);
    const double labelsX = panelX + pad + DS::w(90);
    // The side labels are bottom-aligned in the body, start DS::w(90) right of the meters' left
    // edge, and run to the right padding.
    mLabels->setGeometry(QRectF(labelsX, bodyTop + bodyH - labelsH, W - labelsX - pad, labelsH).toRect());

    // Transport row.
    const double bw = DS::r(kTransportButton);
    const double by = top + (DS::h(kTransportHeight) - bw) / 2;
    const auto place = [&](ImageButtonVelkor *b, const QString &image, int slot, std::function<void()> action) {
        // While the sound card holds the Bluetooth channel the transport does nothing: show it so.
        b->setParams({.isEnable = !blocked,
                      .normalImage = image,
                      .width = bw,
                      .height = bw,
                      .onClick = [a = std::move(action)](bool) { a(); }});
        // Slots 0, 1 and 2 centre the buttons at a quarter, a half and three quarters of the
        // width.
        const double cx = W * (slot + 1) / 4.0;
        b->setGeometry(QRectF(cx - bw / 2, by, bw, bw).toRect());
    };
    place(mUpper, QStringLiteral("imagesVelkor/mult_upper.png"), 0, [this] { mLogic->clickUpper(); });
    // The picture follows the stored play state, so the info redraw after a toggle swaps it.
    place(mPlay, mLogic->getPlayAnPauseImage(), 1, [this] { mLogic->clickPlayAndPause(); });
    place(mNext, QStringLiteral("imagesVelkor/mult_next.png"), 2, [this] { mLogic->clickNext(); });
    update();
}

void BleMultimedia16Page::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), VelkorKColor::funBgColor());
    // Uses the same top as _layout so the rules line up with the transport row and the panel
    // split.
    const double top = std::max(0.0, height() - DS::h(kTransportHeight));
    p.fillRect(QRectF(width() * 3 / 5, 0, 1, top), kLineColor);
    p.fillRect(QRectF(0, top, width(), 1), kLineColor);
}
