/*
 * Draws the level meter page: a title row, two PFL/AFL switches and one bar per metered channel
 * over a cached static layer. A whole-screen refresh runs _rebuild, and the levelId refresh runs
 * _rebuild and then _refreshBars. _rebuild lays out the switches again only when the text revision
 * or a monitor state changed. _body caches the painter and the bar rectangles for the current body
 * size, and _drawBars redraws only bars whose pixel height moved, remembered per bar in mDrawn.
 */
#include "routes16/home/level/Level16Page.h"

#include "commonVelkor/PopupTitleRowVelkor.h"
#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/level/Level16BodyPainter.h"
#include "widgets/ImageButtonVelkor.h"
#include "widgets/SplitLevelSeekBarVelkor.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

using DS = DesignSizeVelkor;

Level16Page::Level16Page(QWidget *parent) : QWidget(parent)
{
    mTitleRow = new PopupTitleRowVelkor([this] { mLogic->clickCloseBt(); }, this);
    mInputSwitch = new ImageButtonVelkor(QString(), VelkorKTextStyle::blackVelkorTS23(), {}, this);
    mOutputSwitch = new ImageButtonVelkor(QString(), VelkorKTextStyle::blackVelkorTS23(), {}, this);
    // A whole redraw rebuilds the switches and repaints everything; a meter frame repaints only
    // the bars that moved (and the switches when a pushed state shows with it).
    setAttribute(Qt::WA_OpaquePaintEvent);
    mLogic->bindRegion(QString(), this, [this] { _rebuild(); });
    mLogic->bindRegionInPlace(Level16Logic::levelId, this, [this] {
        _rebuild();
        _refreshBars();
    });
    _rebuild();
}

Level16Page::~Level16Page() = default;

double Level16Page::barValue(int ch) const
{
    // Ids 16..21 are stereo pairs. Id 19 gives pair (19 - 16) / 2 = 1 and, being odd, the right
    // side.
    if (ch >= 16 && ch <= 21)
        return mLogic->getStinLevel((ch - 16) / 2, ch % 2 == 0);
    if (ch == 22 || ch == 23)
        return mLogic->getFxLevelPro(ch - 22);
    // Ids 0..15 and 24..33 read directly. A negative id or 34 and above draws an empty bar.
    if ((ch >= 0 && ch <= 15) || (ch >= 24 && ch <= 33))
        return mLogic->getInputLevel(ch);
    return 0;
}

QRectF Level16Page::bodyOrigin() const
{
    // The height is clamped at zero, so a page shorter than the title row gives an empty body
    // instead of a negative rectangle.
    return QRectF(0, DS::h(PopupTitleRowVelkor::kHeight), width(),
                  std::max(0.0, height() - DS::h(PopupTitleRowVelkor::kHeight)));
}

void Level16Page::_rebuild()
{
    // Every meter frame comes here: the bars repaint from the models, and the switches and the
    // title are touched only when what they show changed (a pushed PFL/AFL, a new language).
    const std::tuple shown(TextLookupVelkor::instance().revision(), mLogic->getInputState(), mLogic->getOutputState());
    // The tuple comparison skips _layout on most meter frames. mShownSwitches starts empty, so the
    // first call always lays out.
    if (shown == mShownSwitches)
        return;
    mShownSwitches = shown;
    const QString title = trVelkor(QStringLiteral("levelMeterStr"));
    mTitleRow->setTitle(title);
    _layout();
}

void Level16Page::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _layout();
}

void Level16Page::_layout()
{
    // This counter is what switchLayoutCount reports.
    ++mSwitchLayouts;
    mTitleRow->setGeometry(QRectF(0, 0, width(), DS::h(PopupTitleRowVelkor::kHeight)).toRect());
    const QRectF origin = bodyOrigin();
    const Level16BodyPainter body(origin.size());
    // PFL uses the green background and AFL the normal one. Each click handler toggles only its
    // own monitor through the logic.
    auto place = [&](ImageButtonVelkor *button, bool isInput, bool afl, std::function<void(bool)> click) {
        const QRectF r = body.switchRect(isInput).translated(origin.topLeft());
        button->setText(trVelkor(afl ? QStringLiteral("aflStr") : QStringLiteral("pflStr")));
        button->setParams({.normalImage = afl ? QStringLiteral("imagesVelkor/bt_bg_nor.png")
                                              : QStringLiteral("imagesVelkor/bt_bg_green.png"),
                           .width = r.width(),
                           .height = r.height(),
                           .onClick = std::move(click)});
        button->setGeometry(r.toRect());
    };
    place(mInputSwitch, true, mLogic->getInputState(), [this](bool) { mLogic->clickInputState(); });
    place(mOutputSwitch, false, mLogic->getOutputState(), [this](bool) { mLogic->clickOutputState(); });
}

const Level16BodyPainter &Level16Page::_body()
{
    const QRectF origin = bodyOrigin();
    // The painter is rebuilt only on the first call or when the body size changed. Resetting
    // mDrawn to -1 matches no real height, so every bar is drawn on the next pass.
    if (!mBody || mBodyFor != origin.size()) {
        mBody.emplace(origin.size());
        mBodyFor = origin.size();
        const QList<Level16BodyPainter::Bar> bars = mBody->bars();
        mBars.assign(bars.begin(), bars.end());
        // The painter gives bar rectangles relative to the body, so they are moved into page
        // coordinates here.
        for (auto &bar : mBars)
            bar.rect.translate(origin.topLeft());
        mDrawn.assign(mBars.size(), -1);
    }
    return *mBody;
}

// The key is recomputed only when the text revision or the design scale changes. A different key
// makes the canvas render the static layer again.
QByteArray Level16Page::_staticKey()
{
    // Texts and the design scale (fonts, places) the layer was drawn with.
    return mStaticKey.get({TextLookupVelkor::instance().revision(), DS::w(1), DS::h(1)}, [] {
        return (TextLookupVelkor::instance().currentLocale() + QLatin1Char('|') + trVelkor(QStringLiteral("inStr"))
                + QLatin1Char('|') + trVelkor(QStringLiteral("outStr")) + QLatin1Char('|') + QString::number(DS::w(1))
                + QLatin1Char('|') + QString::number(DS::h(1)))
            .toUtf8();
    });
}

void Level16Page::_drawBars(bool all)
{
    // Called for its side effect: it makes sure mBars and mDrawn match the current size before
    // they are indexed.
    _body();
    const double dpr = devicePixelRatioF();
    for (size_t i = 0; i < mBars.size(); ++i) {
        const auto &bar = mBars[i];
        const double v = barValue(bar.ch);
        const int now = SplitLevelSeekBarVelkor::drawnHeight(v, bar.rect.height(), dpr);
        // On a partial pass, unchanged bars are skipped and a changed bar repaints only the strip
        // between its old and new height. A full pass uses an empty rectangle to mean the whole
        // bar.
        if (!all && now == mDrawn[i])
            continue;
        mCanvas.drawBar(Level16BodyPainter::bar(v), bar.rect,
                        all ? QRect() : SplitLevelSeekBarVelkor::changedRect(bar.rect, mDrawn[i], now, 0, dpr));
        mDrawn[i] = now;
    }
}

void Level16Page::_refreshBars()
{
    mCanvas.refreshBars(*this, _staticKey(), [this] { _drawBars(false); });
}

void Level16Page::paintEvent(QPaintEvent *event)
{
    mCanvas.paintWidget(
        *this, event->region(), _staticKey(),
        [this](QPainter &layer) {
            layer.fillRect(rect(), VelkorKColor::funBgColor());
            // The static parts are painted in body coordinates, so the layer is shifted below the
            // title row.
            layer.translate(bodyOrigin().topLeft());
            _body().paintStatic(layer, trVelkor(QStringLiteral("inStr")), trVelkor(QStringLiteral("outStr")));
        },
        [this](bool all) { _drawBars(all); });
}
