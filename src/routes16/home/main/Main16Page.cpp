/*
 * Lays out the main page: a fixed-width left bar of six layer buttons, with the single inner page
 * beside it. The inner page fills the whole width when the channel editor shows. Position changes
 * from the controller are merged by _queueInnerSync into one queued _syncInner, which replaces the
 * inner page with a newly built one. The updateLeftBt region refreshes the buttons' selection,
 * images and captions and lays everything out again. The page deletes its inner page when
 * destroyed.
 */
#include "routes16/home/main/Main16Page.h"

#include "constansVelkore/VelkorKColor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/main/MainPagesVelkor.h"
#include "velkorManger/DataMangerVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QFontMetricsF>
#include <QPainter>

using DS = DesignSizeVelkor;

namespace {
constexpr double kMargin = 8;
constexpr double kTextPadding = 12; // design pixels kept free beside a caption

struct ButtonImages
{
    const char *normal;
    const char *selected;
};
ButtonImages imagesFor(int position)
{
    // The first and last buttons get their own rounded images, and the four between share the
    // middle pair.
    if (position == 0)
        return {"imagesVelkor/home_left_first.png", "imagesVelkor/home_left_first_one.png"};
    if (position == Main16Logic::kLayerCount - 1)
        return {"imagesVelkor/home_left_last.png", "imagesVelkor/home_left_last_one.png"};
    return {"imagesVelkor/home_left_middle.png", "imagesVelkor/home_left_middle_sel.png"};
}
// A caption too wide for its button breaks after its slashes ("ST/FX/MON" in a long language).
QString fittedText(const QString &text, const VelkorKTextStyle &style, double room)
{
    if (QFontMetricsF(style.font()).horizontalAdvance(text) <= room)
        return text;
    // Only slashes break the line, so a caption that is too wide and has no slash comes back
    // unchanged.
    return QString(text).replace(QLatin1Char('/'), QStringLiteral("/\n"));
}
} // namespace

Main16Page::Main16Page(QWidget *parent) : QWidget(parent)
{
    mLeftBar = new QWidget(this);
    for (int i = 0; i < Main16Logic::kLayerCount; ++i)
        mButtons[size_t(i)] =
            new ImageButtonVelkor(Main16Logic::leftButtonText(i), VelkorKTextStyle::blackVelkorTS19(), {}, mLeftBar);
    connect(mLogic.get(), &Main16Logic::innerPositionChanged, this, &Main16Page::_queueInnerSync);
    mLogic->bindRegion(Main16Logic::updateLeftBt, mLeftBar, [this] {
        _rebuildLeftBar();
        _layout();
    });
    // The controller of the layer page about to be built, and the selected channel with it.
    mLogic->refreshCopyCh();
    // The first inner page is built right away, not queued, so the page never shows without one.
    _syncInner();
    _rebuildLeftBar();
}

Main16Page::~Main16Page() { delete mInner; }

ImageButtonVelkor *Main16Page::layerButton(int position) const
{
    return position >= 0 && position < Main16Logic::kLayerCount ? mButtons[size_t(position)] : nullptr;
}

QWidget *Main16Page::createInnerPage(int position, QWidget *parent)
{
    if (QWidget *page = MainPagesVelkor::createPage(position, parent))
        return page;
    // A position with no registered factory gets a named empty widget, so the layout always has an
    // inner page to place.
    auto *empty = new QWidget(parent);
    empty->setObjectName(QStringLiteral("emptyMainPage%1").arg(position));
    return empty;
}

void Main16Page::_queueInnerSync()
{
    // Every change is counted, even while a sync is pending, so the queued sync sees that the
    // shown page is out of date.
    ++mSwitches;
    if (mSyncQueued)
        return;
    mSyncQueued = true;
    // Changes made before the event loop turns share this one queued call, which reads the latest
    // position when it runs.
    QMetaObject::invokeMethod(this, &Main16Page::_syncInner, Qt::QueuedConnection);
}

void Main16Page::_syncInner()
{
    mSyncQueued = false;
    const int position = mLogic.get() ? mLogic->innerPosition() : 0;
    // The page is kept when nothing changed since the last build. mInner is a QPointer, so a page
    // deleted elsewhere reads as null and is built again.
    if (mShownSwitch == mSwitches && mInner)
        return;
    // The old page is deleted before the new one is created, so only one inner page exists at a
    // time.
    delete mInner;
    mShownSwitch = mSwitches;
    mInner = createInnerPage(position, this);
    _layout();
}

void Main16Page::_rebuildLeftBar()
{
    const int current = velkorDataManger().mEditPageIndex;
    for (int i = 0; i < Main16Logic::kLayerCount; ++i) {
        const ButtonImages images = imagesFor(i);
        ImageButtonVelkor::Params params;
        params.isSelect = i == current;
        params.normalImage = QString::fromLatin1(images.normal);
        params.selectImage = QString::fromLatin1(images.selected);
        params.onClick = [this, i](bool) { mLogic->clickPagePosition(i); };
        mButtons[size_t(i)]->setParams(std::move(params));
        // The selected button gets white text. The style is applied to the button's label child
        // when one exists, and the caption is fitted to the bar width less the padding.
        const auto style = i == current ? VelkorKTextStyle::newWhiteTS19() : VelkorKTextStyle::blackVelkorTS19();
        if (QWidget *label = mButtons[size_t(i)]->child())
            style.applyTo(label);
        mButtons[size_t(i)]->setText(fittedText(Main16Logic::leftButtonText(i), style, DS::w(kLeftBarWidth - kTextPadding)));
    }
    // The bar is hidden while the channel editor shows, which matches _layout giving the inner
    // page the full width.
    mLeftBar->setVisible(!velkorDataManger().mIsChEditShow);
}

void Main16Page::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _rebuildLeftBar();
    _layout();
}

void Main16Page::_layout()
{
    const bool bar = !velkorDataManger().mIsChEditShow;
    const double m = DS::w(kMargin);
    const double barW = bar ? DS::w(kLeftBarWidth) : 0;
    if (bar) {
        const double top = DS::h(kMargin);
        const double h = height() - 2 * top;
        mLeftBar->setGeometry(QRectF(m, top, barW, h).toRect());
        // Both edges of each slot are rounded from the exact split. For example, h = 605 gives bh
        // ≈ 100.83, so slots run 0..101, 101..202 and so on, and no pixel row is lost.
        const double bh = h / Main16Logic::kLayerCount;
        for (int i = 0; i < Main16Logic::kLayerCount; ++i) {
            // Each button fills its slot exactly, so the slots join without a gap.
            const int y0 = qRound(i * bh), y1 = qRound((i + 1) * bh);
            ImageButtonVelkor::Params params = mButtons[size_t(i)]->params();
            params.width = barW;
            params.height = y1 - y0;
            mButtons[size_t(i)]->setParams(std::move(params));
            mButtons[size_t(i)]->setGeometry(0, y0, qRound(barW), y1 - y0);
        }
    }
    if (mInner) {
        // The inner page starts after the bar and one margin, or at 0 when the editor hides the
        // bar.
        const double left = bar ? barW + m : 0;
        mInner->setGeometry(QRectF(left, 0, width() - left, height()).toRect());
        mInner->show();
    }
}

void Main16Page::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), VelkorKColor::funBgColor());
}
