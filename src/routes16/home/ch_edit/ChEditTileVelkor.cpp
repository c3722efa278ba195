/*
 * Summarises one channel-editor module as a tile, with the module chosen by its number: the
 * constructor creates a child graph only for the modules that need one, and paintEvent draws
 * everything else from the controller's getters. refresh serialises everything shown except the
 * live meters into a key; it compares that key and the meter values with the last ones and picks a
 * whole repaint, a meter-only repaint or none. refreshMeters takes the cheaper meter-only path.
 * paintEvent draws only the parts that the update region touches, which keeps meter frames cheap.
 * Taps on the tile, or on the title row beside its fixed title, ask the controller to select the
 * tile's module.
 */
#include "routes16/home/ch_edit/ChEditTileVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/ch_edit/ChEdit16Logic.h"
#include "modelsVelkor/EqModelSingle.h"
#include "modelsVelkor/XoverModelVelkor.h"
#include "utilsVelkor/ImageUtils16.h"
#include "velkorManger/ImageMangerVelkor.h"
#include "widgets/ArcProgressWidget.h"
#include "widgets/BusProgressPainter.h"
#include "widgets/CompressorIcon16Widget.h"
#include "widgets/GeqThumbnail16Widget.h"
#include "widgets/ProgressHorizontalPainter.h"
#include "widgets/ch_title_sound/ChTitleSound16Page.h"
#include "widgets/ch_title_sound/ChTitleSound16Painter.h"
#include "widgets/oscilloscopeVelkor/OscilloscopeCharWidget16.h"

#include <QDataStream>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

using DS = DesignSizeVelkor;

namespace {
constexpr QRgb kOn = 0xff0075eb;
constexpr QRgb kOff = 0xff838998;
constexpr QRgb kRed = 0xffe03131;
constexpr QRgb kOrange = 0xffe67a2e;
constexpr QRgb kBlack = 0xff000000;
// Lengths and font sizes in design units, which pass through DS before use; kChipSmallestFont is
// the floor that drawChip shrinks a label to.
constexpr double kPad = 6;
constexpr double kBadgeW = 58;
constexpr double kBadgeH = 22;
constexpr double kBadgePad = 4;
constexpr double kBusRowH = 18;
constexpr double kFxCellH = 24;
constexpr double kSquare = 20;
constexpr double kChipMargin = 3;
constexpr double kChipSmallestFont = 9;

// Only the font is taken from the style; drawText and drawChip set the pen colour themselves.
QFont fontOf(double size) { return VelkorKTextStyle::make(kBlack, size).font(); }

void drawText(QPainter &p, const QRectF &r, const QString &text, double size, QColor color, int align)
{
    p.setFont(fontOf(size));
    p.setPen(color);
    p.drawText(r, align, text);
}

// A rounded box with a centred white label: badges, effect cells, group squares. The label keeps
// a margin of the box on each side: one too wide for that (a longer language) is drawn a size
// smaller at a time, down to the smallest readable size, and only past that cut with an ellipsis.
void drawChip(QPainter &p, const QRectF &r, QRgb fill, const QString &text, double fontSize)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgba(fill));
    p.drawRoundedRect(r, DS::r(4), DS::r(4));
    // A margin is kept on each side; the clamp at zero means a box narrower than two margins has
    // no room, so its label shrinks to the floor and is then elided.
    const double room = std::max(0.0, r.width() - 2 * DS::w(kChipMargin));
    QFont font = fontOf(fontSize);
    // The floor never exceeds the starting size, so the loop only shrinks, and it stays at least
    // one pixel. For example, a size-15 label with a floor of 9 tries 15, 14 and so on down to 9,
    // and stops at the first size that fits.
    const int smallest = std::min(font.pixelSize(), std::max(1, qRound(DS::sp(kChipSmallestFont))));
    while (font.pixelSize() > smallest && QFontMetricsF(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    p.setFont(font);
    p.setPen(Qt::white);
    // elidedText cuts the text only when it is still wider than room at the final size.
    p.drawText(r, Qt::AlignCenter, QFontMetricsF(font).elidedText(text, Qt::ElideRight, room));
}

// The widget rect with kPad taken off each side; every tile layout below is measured from this
// rectangle.
QRectF inner(const QWidget *w) { return QRectF(w->rect()).adjusted(DS::w(kPad), DS::h(kPad), -DS::w(kPad), -DS::h(kPad)); }

// The whole pixels a rounded box with a border `bw` wide along the edges of `outer` paints plain
// white: inside the border, and away from the corners' curves (a pixel of margin for the
// antialiased edges).
QRegion boxInterior(const QRectF &outer, double bw, double radius)
{
    // The ceil plus one and the floor minus two give the pixel margin. One band is cut by the
    // radius at its top and bottom, the other at its left and right, so their union is a cross
    // that leaves out the four curved corners. With outer 100×50, bw 1.5 and radius 4, the
    // vertical band's pixels run from (3,7) to (96,42).
    const QRectF in = outer.adjusted(bw, bw, -bw, -bw);
    auto pixels = [](const QRectF &r) {
        const QRect whole(QPoint(int(std::ceil(r.left())) + 1, int(std::ceil(r.top())) + 1),
                          QPoint(int(std::floor(r.right())) - 2, int(std::floor(r.bottom())) - 2));
        // A box too small for a band yields an empty region, and paintEvent then falls back to
        // drawing the full path.
        return whole.isValid() ? QRegion(whole) : QRegion();
    };
    return pixels(in.adjusted(0, radius, 0, -radius)).united(pixels(in.adjusted(radius, 0, -radius, 0)));
}

// Top-left and bottom-right radii of a rounded box, drawn as one path.
QPainterPath roundedPath(const QRectF &r, double top, double bottom)
{
    // Going by the points, `top` rounds both upper corners and `bottom` rounds both lower ones.
    // Each quadTo uses the corner itself as its control point, and a radius of zero gives a square
    // corner.
    QPainterPath path;
    path.moveTo(r.left() + top, r.top());
    path.lineTo(r.right() - top, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + top));
    path.lineTo(r.right(), r.bottom() - bottom);
    path.quadTo(r.bottomRight(), QPointF(r.right() - bottom, r.bottom()));
    path.lineTo(r.left() + bottom, r.bottom());
    path.quadTo(r.bottomLeft(), QPointF(r.left(), r.bottom() - bottom));
    path.lineTo(r.left(), r.top() + top);
    path.quadTo(r.topLeft(), QPointF(r.left() + top, r.top()));
    path.closeSubpath();
    return path;
}
} // namespace

ChEditTileVelkor::ChEditTileVelkor(ChEdit16Logic *logic, int module, QWidget *parent)
    : QWidget(parent), mLogic(logic), mModule(module)
{
    setObjectName(QStringLiteral("chEditTile%1").arg(module));
    // The numbers are the module indices registered in ChEditScreensVelkor: 0 label, 1 input
    // patch, 3 equaliser, 9 graphic equaliser, 5 compressor, 11 automatic gain; the other modules
    // get no child and are drawn wholly in paintEvent.
    switch (module) {
    case 1:
        mKnob = new ArcProgressWidget(QSizeF(DS::w(50), DS::w(50)), 0, DS::w(5), QColor::fromRgba(kOff), QString(),
                                      true, VelkorKTextStyle::make(kBlack, 15), QColor::fromRgba(kOn), this);
        break;
    case 3:
        mEq = new OscilloscopeCharWidget16({}, false, this);
        break;
    case 9:
        mGeq = new GeqThumbnail16Widget({}, false, this);
        break;
    case 5:
    case 11:
        // The flag is module == 11, matching the last argument that _showMeters passes for the
        // automatic gain module.
        mDyn = new CompressorIcon16Widget(0, 0, 0, module == 11, this);
        break;
    case 0:
        // The callback checks mLogic because it is a QPointer that can go null before this page
        // does; the event filter lets a release beside the fixed title still select the module.
        mTitleRow = new ChTitleSound16Page(Qt::gray, QString(), true, QString(), [this] {
                                               if (mLogic)
                                                   mLogic->clickNameChangeLR();
                                           },
                                           0.5, true, QString(), {}, this);
        mTitleRow->installEventFilter(this);
        break;
    default:
        break;
    }
    // qOverload<> picks the no-argument update slot among QWidget's overloads.
    if (module == 7) // the bar fills are decoded after start-up
        connect(&ImageMangerVelkor::imageMangerVelkor(), &ImageMangerVelkor::imageLoaded, this,
                qOverload<>(&QWidget::update));
    // With the graphs transparent to the mouse, presses on them reach this tile's own press and
    // release handlers. The title row is left out because it handles its own presses and is
    // watched through eventFilter.
    for (QWidget *graph : std::initializer_list<QWidget *>{mKnob, mEq, mGeq, mDyn})
        if (graph)
            graph->setAttribute(Qt::WA_TransparentForMouseEvents);
    // mKey starts empty and a fresh key never is, so this first call always takes the whole path
    // and fills the children.
    refresh();
}

// Heights are fixed per module except for 0, 6, 7, 8 and 10, which depend on the bound channel.
// For example, eight effect cells give 12 + 20 + 28 × 4 = 144, and the groups tile with DCA shown
// gives 12 + 2 × 44 = 100.
double ChEditTileVelkor::designHeight(int module, const ChEdit16Logic &logic)
{
    switch (module) {
    case 0:
        // Dividing by DS::h(1) turns the painter's scaled height back into design units.
        return ChTitleSound16Painter::preferredHeight() / DS::h(1) + 2 * kPad;
    case 1:
        return 96;
    case 2:
        return 78;
    case 12:
        return 56;
    case 3:
        return 72;
    case 9:
        return 62;
    case 4:
        return 58;
    case 5:
    case 11:
        return 84;
    case 6:
        return logic.getDelaySecondLineVis() ? 96 : 66;
    case 7:
        return 2 * kPad + kBusRowH * double(logic.busSendRows().size());
    case 8:
        return 2 * kPad + 20 + (kFxCellH + 4) * ((logic.fxCellCount() + 1) / 2);
    case 10:
        return 2 * kPad + (logic.getDcaGroupVisibitilty() ? 2 : 1) * (20 + kSquare + 4);
    default:
        return 40;
    }
}

void ChEditTileVelkor::refresh()
{
    // The controller goes before its page's widgets when the editor closes.
    if (!mLogic)
        return;
    QByteArray key = _contentKey();
    std::vector<double> meters = _meterValues();
    // The key covers everything except the live meters, so an unchanged key with moved meters
    // needs only the meter areas redrawn.
    const bool whole = key != mKey;
    if (!whole && meters == mMeters)
        return;
    mKey = std::move(key);
    mMeters = std::move(meters);
    // The counter rises on both paths, so repaintRequests counts meter-only repaints as well as
    // whole ones.
    ++mRepaints;
    if (!whole) {
        _showMeters();
        return;
    }
    const ChEdit16Logic &l = *mLogic;
    // Child graphs receive their values only on the whole path; on the meter path _showMeters
    // feeds the dynamics graph alone.
    if (mKnob) {
        mKnob->setFromStart(l.isAGainBGain());
        mKnob->setValue(l.getInputPatchGainPro(), l.getInputPatchGainStr());
    }
    if (mEq)
        mEq->setBands(l.getAllEqBaseList(), l.getEqEnable());
    if (mGeq)
        mGeq->setValues(l.getGeqGainList(), l.getGeqEnable());
    _showMeters();
    if (mTitleRow) {
        mTitleRow->setLabelColor(l.getLabelColor());
        mTitleRow->setChName(l.getCustomizeChName());
        mTitleRow->setTitle(l.getChTitleStr());
        mTitleRow->setIconPath(l.getLabelIconPath());
        mTitleRow->setSoundVisible(l.getSoundVisibiliy());
        mTitleRow->setSoundValue(l.getSoundValueByPosition());
    }
    // The whole tile is invalidated because the badges, texts and chips are painted by this widget
    // rather than by its children.
    update();
}

// No key is built here, so a content change waits for the next refresh; for tiles whose meter list
// is empty, this returns at once.
void ChEditTileVelkor::refreshMeters()
{
    if (!mLogic)
        return;
    std::vector<double> meters = _meterValues();
    if (meters == mMeters)
        return;
    mMeters = std::move(meters);
    ++mRepaints;
    _showMeters();
}

// The order of values matters only for the equality test in refresh and refreshMeters; every
// module other than 4, 5 and 11 returns an empty list, which always compares equal.
std::vector<double> ChEditTileVelkor::_meterValues() const
{
    const ChEdit16Logic &l = *mLogic;
    switch (mModule) {
    case 4:
        return {l.getNoiseGateRangPro()};
    case 5:
        return {l.getCompressorInputLevelPro(), l.getCompressorGRLevelPro()};
    case 11:
        return {l.getAutoGainInputLevelPro(), l.getAutoGainGRLevelPro()};
    default:
        return {};
    }
}

void ChEditTileVelkor::_showMeters()
{
    const ChEdit16Logic &l = *mLogic;
    if (mDyn) {
        // The dynamics graph also gets the threshold position, which the key covers too for
        // modules 5 and 11.
        if (mModule == 5)
            mDyn->setValues(l.getCompressorInputLevelPro(), l.getCompressorGRLevelPro(), l.getCompressorThresholdPro(),
                            false);
        else
            mDyn->setValues(l.getAutoGainInputLevelPro(), l.getAutoGainGRLevelPro(), l.getAutoGainThresholdPro(), true);
    }
    // Only the gate bar's rectangle is invalidated, rounded outward so that antialiased edges are
    // included; paintEvent then sees a region that misses the badge row and skips the badge text.
    if (mModule == 4)
        update(_gateBarRect().toAlignedRect());
}

QRectF ChEditTileVelkor::_gateBarRect() const
{
    const QRectF in = inner(this);
    // The bar starts six units below the badge row and is 14 tall. paintEvent paints into this
    // same rectangle, so the partial update covers exactly what is drawn there.
    return QRectF(in.left(), in.top() + DS::h(kBadgeH + 6), in.width(), DS::h(14));
}

QByteArray ChEditTileVelkor::_contentKey() const
{
    const ChEdit16Logic &l = *mLogic;
    QByteArray key;
    QDataStream out(&key, QIODevice::WriteOnly);
    const auto deco = l.getLeftTabBarDecoration(mModule);
    // The channel id, the selection decoration and the locale are part of every key, so switching
    // channel, moving the selection or changing language forces a whole repaint.
    out << l.mChId << deco.selected << deco.topRadius << deco.bottomRadius
        << TextLookupVelkor::instance().currentLocale();
    switch (mModule) {
    case 0:
        out << l.getLabelColor() << l.getCustomizeChName() << l.getChTitleStr() << l.getLabelIconPath()
            << l.getSoundVisibiliy() << l.getSoundValueByPosition();
        break;
    case 1:
        out << l.getInputPatchStr() << l.isAGainBGain() << l.getInputPatchGainPro() << l.getInputPatchGainStr()
            << l.getPhantomPowerVis() << l.getPhantomPowerState() << l.getPolarityState();
        break;
    case 12:
        out << l.getFbaSwitch();
        break;
    case 3:
        out << l.getEqEnable();
        for (const EqBaseModel *band : l.getAllEqBaseList()) {
            out << band->type() << band->fre() << band->q() << band->gain() << band->slopeSetting();
            // Band subclasses add their own fields through dynamic_cast; a band of any other type
            // contributes only the common five.
            if (const auto *eq = dynamic_cast<const EqModelSingle *>(band))
                out << eq->mBypass << eq->mType3On << eq->mType3Fre;
            else if (const auto *x = dynamic_cast<const XoverModelVelkor *>(band))
                out << x->mState;
        }
        break;
    case 9:
        out << l.getGeqEnable();
        for (int g : l.getGeqGainList())
            out << g;
        break;
    case 4:
        out << l.getNoiseGateEnable() << l.getNoiseGateThresholdStr();
        break;
    case 5:
        out << l.getCompressorEnable() << l.getCompressorThresholdStr() << l.getCompressorThresholdPro();
        break;
    case 11:
        out << l.getAutoGainEnable() << l.getAutoGainThresholdStr() << l.getAutoGainThresholdPro();
        break;
    case 6:
        out << l.getDelayEnable() << l.getDelaySecondLineVis() << l.getDelayValueStr(true) << l.getDelayValueStr(false);
        break;
    case 7:
        for (int row : l.busSendRows())
            out << row << l.getBusSendPro(row) << int(l.getBusSendImage(row));
        break;
    case 8:
        for (int t = 0; t < l.fxCellCount(); ++t)
            out << l.fxCellOn(t);
        break;
    case 10:
        // Six mute groups and four DCA groups, the same counts that paintEvent draws; the DCA
        // states enter the key even while that row is hidden.
        for (int g = 0; g < 6; ++g)
            out << l.getMuteGroupState(g);
        out << l.getDcaGroupVisibitilty();
        for (int g = 0; g < 4; ++g)
            out << l.getDcaGroupState(g);
        break;
    default:
        break;
    }
    return key;
}

void ChEditTileVelkor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _place();
}

void ChEditTileVelkor::_place()
{
    const QRectF in = inner(this);
    if (mKnob)
        mKnob->setGeometry(QRect(QPointF(in.left(), in.top() + DS::h(30)).toPoint(), mKnob->sizeHint()));
    // Below the badge row: kBadgeH plus a six-unit gap under the inner top, down to the inner
    // bottom.
    const QRectF below(in.left(), in.top() + DS::h(kBadgeH + 6), in.width(), in.bottom() - in.top() - DS::h(kBadgeH + 6));
    if (mEq)
        mEq->setGeometry(in.toRect());
    if (mGeq)
        mGeq->setGeometry(in.toRect());
    if (mDyn)
        mDyn->setGeometry(below.toRect());
    if (mTitleRow)
        mTitleRow->setGeometry(in.toRect());
}

void ChEditTileVelkor::_paintBadge(QPainter &p, const QString &key, bool on, const QString &value) const
{
    const QRectF in = inner(this);
    // The badge grows to hold its caption (longer in some languages) while it leaves the value
    // its room.
    const QString caption = trVelkor(key);
    const double captionW = QFontMetricsF(fontOf(15)).horizontalAdvance(caption) + DS::w(2 * kBadgePad);
    // A null value means no value text, so the badge may take the full inner width; the font sizes
    // 15 and 17 match those used to draw.
    const double valueW = value.isNull() ? 0.0 : QFontMetricsF(fontOf(17)).horizontalAdvance(value) + DS::w(4);
    // The badge is never narrower than kBadgeW and grows for its caption only as far as the value
    // leaves room. With an inner width of 200 and a value width of 60, a caption 170 wide gets
    // 140, and drawChip then shrinks or elides it.
    const double badgeW = std::clamp(captionW, DS::w(kBadgeW), std::max(DS::w(kBadgeW), in.width() - valueW));
    const QRectF badge(in.left(), in.top(), badgeW, DS::h(kBadgeH));
    drawChip(p, badge, on ? kOn : kOff, caption, 15);
    if (!value.isNull())
        drawText(p, QRectF(badge.right() + DS::w(4), in.top(), in.right() - badge.right() - DS::w(4), badge.height()),
                 value, 17, QColor::fromRgba(kBlack), Qt::AlignRight | Qt::AlignVCenter);
}

void ChEditTileVelkor::paintEvent(QPaintEvent *event)
{
    if (!mLogic)
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const ChEdit16Logic &l = *mLogic;
    const auto deco = l.getLeftTabBarDecoration(mModule);
    if (deco.selected) {
        // The stroke is bw wide and centred on the path, so the box is inset by half of bw to keep
        // the border inside the widget.
        const double bw = DS::r(1.5);
        const QRectF box = QRectF(rect()).adjusted(bw / 2, bw / 2, -bw / 2, -bw / 2);
        const double top = DS::r(deco.topRadius), bottom = DS::r(deco.bottomRadius);
        // The moving graph inside asks for its own box every meter frame: there, clear of the
        // border and its rounded corners, the box is plain white, and the path is the costly part.
        const QRegion clear = boxInterior(QRectF(rect()), bw, std::max(top, bottom));
        // When the whole update region lies in the plain interior, filling its rectangles with
        // white is enough; any part touching the border or corners redraws the full path.
        if (event->region().subtracted(clear).isEmpty()) {
            for (const QRect &r : event->region())
                p.fillRect(r, Qt::white);
        } else {
            p.setPen(QPen(Qt::black, bw));
            p.setBrush(Qt::white);
            p.drawPath(roundedPath(box, top, bottom));
        }
    }
    const QRectF in = inner(this);
    const QColor black = QColor::fromRgba(kBlack);
    // A meter's own repaint leaves the badge row out: its text is the costly part.
    const bool badgeShown = event->region().intersects(QRectF(0, 0, width(), in.top() + DS::h(kBadgeH)).toAlignedRect());
    switch (mModule) {
    case 1: {
        drawText(p, QRectF(in.left(), in.top(), in.width(), DS::h(24)), l.getInputPatchStr(), 19, black,
                 Qt::AlignCenter);
        // The chips start 60 units in, to the right of the gain knob placed by _place. The +48V
        // chip appears only when phantom power applies, while the polarity chip always appears.
        const double x = in.left() + DS::w(60);
        const double w = in.right() - x;
        if (l.getPhantomPowerVis())
            drawChip(p, QRectF(x, in.top() + DS::h(32), w, DS::h(20)), l.getPhantomPowerState() ? kRed : kOff,
                     QStringLiteral("+48V"), 15);
        drawChip(p, QRectF(x, in.top() + DS::h(58), w, DS::h(20)), l.getPolarityState() ? kOn : kOff,
                 QStringLiteral("Φ"), 15);
        break;
    }
    case 2: {
        drawText(p, QRectF(in.left(), in.top(), in.width(), DS::h(22)), trVelkor(QStringLiteral("sendFromStr")), 15,
                 QColor::fromRgba(kOff), Qt::AlignCenter);
        const QSize icon(qRound(DS::w(36)), qRound(DS::w(36)));
        const QPixmap pm = ImageUtils16::tintedSvg(QStringLiteral("imagesVelkor/edit_send_source.png"), icon,
                                                   QColor::fromRgba(kOff));
        // A null pixmap is skipped rather than drawn.
        if (!pm.isNull())
            p.drawPixmap(QPointF(in.center().x() - icon.width() / 2.0, in.top() + DS::h(26)), pm);
        break;
    }
    case 12: {
        const QSize icon(qRound(DS::w(40)), qRound(DS::w(40)));
        // The selected or plain icon follows the switch state and is scaled into a centred 40-unit
        // square.
        const QPixmap pm = ImageUtils16::cachedPixmap(l.getFbaSwitch() ? QStringLiteral("imagesVelkor/icon_fba_sel.png")
                                                                        : QStringLiteral("imagesVelkor/icon_fba.png"));
        if (!pm.isNull())
            p.drawPixmap(QRectF(in.center().x() - icon.width() / 2.0, in.center().y() - icon.height() / 2.0, icon.width(),
                                icon.height()),
                         pm, pm.rect());
        break;
    }
    // These modules are drawn entirely by their child graphs.
    case 3:
    case 9:
        break;
    case 4: {
        if (badgeShown)
            _paintBadge(p, QStringLiteral("noiseGateStr"), l.getNoiseGateEnable(), l.getNoiseGateThresholdStr());
        const QRectF bar = _gateBarRect();
        // The bar is repainted on every pass, including meter-only ones. The translate puts the
        // painter at the bar's origin, and save and restore keep that offset away from later
        // drawing.
        p.save();
        p.translate(bar.topLeft());
        ProgressHorizontalPainter(l.getNoiseGateRangPro(), DS::h(8), QColor::fromRgba(kOff), QColor::fromRgba(kOrange))
            .paint(p, bar.size());
        p.restore();
        break;
    }
    case 5:
        if (badgeShown)
            _paintBadge(p, QStringLiteral("compressorAStr"), l.getCompressorEnable(), l.getCompressorThresholdStr());
        break;
    case 11:
        if (badgeShown)
            _paintBadge(p, QStringLiteral("a_g_c_Str"), l.getAutoGainEnable(), l.getAutoGainThresholdStr());
        break;
    case 6: {
        // The delay badge has no badgeShown check and no value; the one or two value rows below
        // carry the numbers.
        _paintBadge(p, QStringLiteral("delayStr"), l.getDelayEnable(), QString());
        const int lines = l.getDelaySecondLineVis() ? 2 : 1;
        const QString unit = trVelkor(QStringLiteral("msStr"));
        const double unitW = QFontMetricsF(fontOf(12)).horizontalAdvance(unit) + DS::w(1);
        for (int i = 0; i < lines; ++i) {
            // Each row is 30 units tall and leaves room at its right for the unit. The unit is
            // bottom-aligned four units above the row's end so that it sits near the number's
            // baseline.
            const QRectF row(in.left(), in.top() + DS::h(kBadgeH + 4 + i * 30), in.width() - unitW - DS::w(2), DS::h(30));
            drawText(p, row, l.getDelayValueStr(i == 0), 23, black, Qt::AlignRight | Qt::AlignVCenter);
            drawText(p, QRectF(row.right() + DS::w(2), row.top(), unitW, row.height() - DS::h(4)), unit, 12, black,
                     Qt::AlignLeft | Qt::AlignBottom);
        }
        break;
    }
    case 7: {
        const auto &images = ImageMangerVelkor::imageMangerVelkor();
        double y = in.top();
        for (int row : l.busSendRows()) {
            const QRectF r(in.left(), y, in.width(), DS::h(kBusRowH));
            drawText(p, QRectF(r.left(), r.top(), DS::w(28), r.height()), ChEdit16Logic::busSendName(row), 15, black,
                     Qt::AlignLeft | Qt::AlignVCenter);
            const QRectF bar(r.left() + DS::w(30), r.top() + DS::h(4), r.width() - DS::w(30), DS::h(8));
            const auto kind = l.getBusSendImage(row);
            // Orange and Green pick their fills; any other kind falls back to the normal fill.
            const QImage &img = kind == ChEdit16Logic::BusImage::Orange  ? images.mBusProOrange()
                                : kind == ChEdit16Logic::BusImage::Green ? images.mBusProGreen()
                                                                         : images.mBusProNormal();
            p.save();
            p.translate(bar.topLeft());
            BusProgressPainter(l.getBusSendPro(row), img).paint(p, bar.size());
            p.restore();
            // Each row steps by kBusRowH, the same step designHeight counts per row.
            y += DS::h(kBusRowH);
        }
        break;
    }
    case 8: {
        drawText(p, QRectF(in.left(), in.top(), in.width(), DS::h(20)), QStringLiteral("FX"), 15, black,
                 Qt::AlignLeft | Qt::AlignVCenter);
        const QStringList names = ChEdit16Logic::FX_TYPE();
        const double gap = DS::w(4);
        const double cw = (in.width() - gap) / 2;
        for (int t = 0; t < l.fxCellCount(); ++t) {
            // Cells fill two columns: t % 2 picks the column and t / 2 the row, so t = 3 lands in
            // the right column of the second row. names.value returns an empty label for an index
            // past the list.
            const QRectF cell(in.left() + (t % 2) * (cw + gap), in.top() + DS::h(20) + (t / 2) * DS::h(kFxCellH + 4), cw,
                              DS::h(kFxCellH));
            drawChip(p, cell, l.fxCellOn(t) ? kOn : kOff, names.value(t), 13);
        }
        break;
    }
    case 10: {
        auto squares = [&](double y, int count, bool dca) {
            const double gap = DS::w(3);
            // A square is kSquare tall unless the row is too narrow. For example, an inner width
            // of 150 with six squares and gaps of 3 allows (150 − 15) / 6 = 22.5, so the square
            // stays 20.
            const double side = std::min(DS::h(kSquare), (in.width() - gap * (count - 1)) / count);
            for (int i = 0; i < count; ++i) {
                const bool on = dca ? l.getDcaGroupState(i) : l.getMuteGroupState(i);
                // Active mute groups are red and active DCA groups use the on colour; inactive
                // ones of either kind use the off colour.
                drawChip(p, QRectF(in.left() + i * (side + gap), y, side, side), on ? (dca ? kOn : kRed) : kOff,
                         QString::number(i + 1), 13);
            }
        };
        drawText(p, QRectF(in.left(), in.top(), in.width(), DS::h(20)), trVelkor(QStringLiteral("muteGroyupAStr")), 15,
                 black, Qt::AlignLeft | Qt::AlignVCenter);
        squares(in.top() + DS::h(20), 6, false);
        if (l.getDcaGroupVisibitilty()) {
            const double y = in.top() + DS::h(20 + kSquare + 4);
            drawText(p, QRectF(in.left(), y, in.width(), DS::h(20)), trVelkor(QStringLiteral("dcaGroupAStr")), 15, black,
                     Qt::AlignLeft | Qt::AlignVCenter);
            squares(y + DS::h(20), 4, true);
        }
        break;
    }
    default:
        break;
    }
}

void ChEditTileVelkor::_select()
{
    // The groups tile (10) selects module 0 rather than its own number.
    if (mLogic)
        mLogic->clickLeftTabBar(mModule == 10 ? 0 : mModule);
}

void ChEditTileVelkor::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms the tap; the event is accepted so that the release comes back to this
    // widget.
    mPressed = event->button() == Qt::LeftButton;
    event->accept();
}

void ChEditTileVelkor::mouseReleaseEvent(QMouseEvent *event)
{
    // A tap needs a left press followed by a left release inside the tile; mPressed is cleared
    // either way, so a drag out and back cannot fire a later tap.
    const bool tap = mPressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    mPressed = false;
    if (tap)
        _select();
}

bool ChEditTileVelkor::eventFilter(QObject *watched, QEvent *event)
{
    // The title row takes every press; off its fixed title a tap still selects the label module.
    if (watched == mTitleRow && event->type() == QEvent::MouseButtonRelease) {
        auto *me = static_cast<QMouseEvent *>(event);
        // The release must land inside the row but off its fixed title rect; the event is still
        // passed on, so the title row handles it as well.
        if (me->button() == Qt::LeftButton && !mTitleRow->geometryNow().titleRect.contains(me->position())
            && mTitleRow->rect().contains(me->position().toPoint()))
            _select();
    }
    return QWidget::eventFilter(watched, event);
}
