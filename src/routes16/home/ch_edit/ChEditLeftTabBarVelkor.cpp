/*
 * Builds the channel editor's summary column: a scroll list holding one tile per module the
 * controller reports, dividers between tiles, and a label tile with its own divider pinned below
 * the list. rebuild() reconciles the tile map with the controller's module list, keeping tiles
 * that stay, and sizes a pool of interchangeable dividers, then _layout() places everything.
 * _layout() ends by storing a snapshot of sizes in mHeights, which refreshInPlace() compares
 * against to choose between a full rebuild and a per-tile refresh. mOrder, mTiles, mDividers and
 * mHeights are shared by all these steps.
 */
#include "routes16/home/ch_edit/ChEditLeftTabBarVelkor.h"

#include "constansVelkore/VelkorKColor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/ch_edit/ChEdit16Logic.h"
#include "routes16/home/ch_edit/ChEditTileVelkor.h"
#include "utilsVelkor/ImageUtils16.h"
#include "widgets/ListScrollVelkor.h"

#include <QPainter>
#include <QScrollArea>

using DS = DesignSizeVelkor;

namespace {
constexpr double kDividerH = 2;

// The divider image between tiles.
class DividerVelkor : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // If the divider image cannot be loaded, the pixmap is null and a flat colour fill is
        // drawn instead.
        const QPixmap pm = ImageUtils16::cachedPixmap(QStringLiteral("imagesVelkor/edit_split_line.png"));
        if (!pm.isNull())
            p.drawPixmap(rect(), pm);
        else
            p.fillRect(rect(), QColor::fromRgba(0xff407fff));
    }
};
} // namespace

ChEditLeftTabBarVelkor::ChEditLeftTabBarVelkor(ChEdit16Logic *logic, QWidget *parent) : QWidget(parent), mLogic(logic)
{
    setObjectName(QStringLiteral("chEditLeftTabBar"));
    mScroll = new QScrollArea(this);
    mScroll->setFrameShape(QFrame::NoFrame);
    mScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListScrollVelkor::styleBars(mScroll);
    // The list is not stretched to the viewport; _layout() sets its size to the stacked height of
    // the tiles.
    mScroll->setWidgetResizable(false);
    mScroll->viewport()->setAutoFillBackground(false);
    // The list is created without a parent; setWidget() moves it into the scroll area's viewport.
    mList = new QWidget;
    mScroll->setWidget(mList);
    mLabelDivider = new DividerVelkor(this);
    // The label tile, module 0, is a child of the bar rather than of the list, so it stays fixed
    // under the scroll area.
    mLabelTile = new ChEditTileVelkor(logic, 0, this);
    rebuild();
}

void ChEditLeftTabBarVelkor::rebuild()
{
    // mLogic is a QPointer, so it becomes null once the controller is destroyed, and then nothing
    // is built.
    if (!mLogic)
        return;
    const std::vector<int> modules = mLogic->tileModules();
    // Tiles whose module is no longer listed are deleted; erase() returns the next iterator, so
    // the loop advances only when it keeps a tile.
    for (auto it = mTiles.begin(); it != mTiles.end();) {
        if (std::find(modules.begin(), modules.end(), it->first) == modules.end()) {
            delete it->second;
            it = mTiles.erase(it);
        } else {
            ++it;
        }
    }
    for (int m : modules) {
        if (!mTiles.count(m)) {
            // A tile added after its parent is already shown stays hidden until show() is called.
            auto *t = new ChEditTileVelkor(mLogic, m, mList);
            t->show();
            mTiles[m] = t;
        } else {
            mTiles[m]->refresh();
        }
    }
    // mOrder must be set before counting, because _dividerAfter() reads it; e.g. modules {1, 2,
    // 12, 5} need 2 dividers, none after 12 and none after the last tile.
    mOrder = modules;
    int dividers = 0;
    for (size_t i = 0; i < modules.size(); ++i)
        dividers += _dividerAfter(i) ? 1 : 0;
    while (int(mDividers.size()) < dividers) {
        auto *d = new DividerVelkor(mList);
        d->show();
        mDividers.push_back(d);
    }
    while (int(mDividers.size()) > dividers) {
        delete mDividers.back();
        mDividers.pop_back();
    }
    mLabelTile->refresh();
    _layout();
}

void ChEditLeftTabBarVelkor::refreshInPlace()
{
    if (!mLogic)
        return;
    // The snapshot also holds the bar's width and height, so resizing the bar triggers a rebuild
    // as well.
    if (mLogic->tileModules() != mOrder || _heights() != mHeights) {
        rebuild();
        update();
        return;
    }
    for (const auto &[module, t] : mTiles)
        t->refresh();
    mLabelTile->refresh();
}

void ChEditLeftTabBarVelkor::refreshMeters()
{
    if (!mLogic)
        return;
    for (const auto &[module, t] : mTiles)
        t->refreshMeters();
}

std::vector<int> ChEditLeftTabBarVelkor::_heights() const
{
    std::vector<int> out;
    out.reserve(mOrder.size() + 2);
    out.push_back(width());
    out.push_back(height());
    for (int m : mOrder)
        out.push_back(qRound(DS::h(ChEditTileVelkor::designHeight(m, *mLogic))));
    out.push_back(qRound(DS::h(ChEditTileVelkor::designHeight(0, *mLogic))));
    return out;
}

ChEditTileVelkor *ChEditLeftTabBarVelkor::tile(int module) const
{
    if (module == 0)
        return mLabelTile;
    const auto it = mTiles.find(module);
    return it == mTiles.end() ? nullptr : it->second;
}

std::vector<int> ChEditLeftTabBarVelkor::shownModules() const
{
    std::vector<int> out = mOrder;
    out.push_back(0);
    return out;
}

bool ChEditLeftTabBarVelkor::_dividerAfter(size_t i) const
{
    // The last tile meets the fixed divider above the label tile: no second line there.
    return i + 1 < mOrder.size() && ChEdit16Logic::hasDividerAfter(mOrder[i]);
}

// The +1 counts the fixed divider above the label tile.
int ChEditLeftTabBarVelkor::dividerCount() const { return int(mDividers.size()) + 1; }

void ChEditLeftTabBarVelkor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _layout();
}

void ChEditLeftTabBarVelkor::_layout()
{
    if (!mLogic)
        return;
    const int w = width();
    const int labelH = qRound(DS::h(ChEditTileVelkor::designHeight(0, *mLogic)));
    // The divider is kept at least one pixel tall so it cannot vanish at small design scales.
    const int divH = std::max(1, qRound(DS::h(kDividerH)));
    mLabelTile->setGeometry(0, height() - labelH, w, labelH);
    mLabelDivider->setGeometry(0, height() - labelH - divH, w, divH);
    // The scroll view gets whatever height the label tile and its divider leave, or 0 when they
    // already fill the bar.
    const int view = std::max(0, height() - labelH - divH);
    mScroll->setGeometry(0, 0, w, view);
    int listH = 0;
    for (size_t i = 0; i < mOrder.size(); ++i)
        listH += qRound(DS::h(ChEditTileVelkor::designHeight(mOrder[i], *mLogic))) + (_dividerAfter(i) ? divH : 0);
    // Tiles that do not all fit show the list's scroll bar beside them, so the person sees there
    // is more and can reach it without a wheel.
    const bool scrolls = listH > view;
    // The total list height is measured before anything is placed; e.g. a 320 px list in a 300 px
    // view switches the bar on and narrows each tile by kBarWidth.
    mScroll->setVerticalScrollBarPolicy(scrolls ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    const int tileW = scrolls ? std::max(0, w - ListScrollVelkor::kBarWidth) : w;
    int y = 0;
    size_t d = 0;
    for (size_t i = 0; i < mOrder.size(); ++i) {
        const int m = mOrder[i];
        const int h = qRound(DS::h(ChEditTileVelkor::designHeight(m, *mLogic)));
        mTiles[m]->setGeometry(0, y, tileW, h);
        y += h;
        // The index check keeps the loop within the divider pool if it holds fewer dividers than
        // needed.
        if (_dividerAfter(i) && d < mDividers.size()) {
            mDividers[d++]->setGeometry(0, y, tileW, divH);
            y += divH;
        }
    }
    // The list must be resized by hand because it is not resizable with the scroll area; y is the
    // total stacked height.
    mList->resize(tileW, y);
    // This snapshot is what refreshInPlace() compares against.
    mHeights = _heights();
}

void ChEditLeftTabBarVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), VelkorKColor::itemTitleColors());
}
