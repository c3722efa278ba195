#pragma once

#include <QPointer>
#include <QWidget>
#include <map>

class ChEdit16Logic;
class ChEditTileVelkor;
class QScrollArea;

// The summary column of the channel editor: the tiles of the modules that apply to the channel
// in a vertical scroll list (with the lists' scroll bar while they do not all fit), each but the
// feedback suppressor's followed by a divider, and the label tile fixed at the bottom under a
// divider. A rebuild keeps the tiles that stay and only
// adds or removes the ones that come or go, so a tap in progress is never lost.
class ChEditLeftTabBarVelkor : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kDesignWidth = 140;

    explicit ChEditLeftTabBarVelkor(ChEdit16Logic *logic, QWidget *parent = nullptr);

    void rebuild();
    // Each tile reads its getters again and repaints what changed; a rebuild and a whole repaint
    // only when the tiles or their heights changed.
    void refreshInPlace();
    // Each tile with a meter repaints it when its level moved.
    void refreshMeters();
    // The tile of a module, or nullptr when it is not shown.
    ChEditTileVelkor *tile(int module) const;
    // Shown modules top to bottom, the label tile last.
    std::vector<int> shownModules() const;
    int dividerCount() const;
    QScrollArea *scrollArea() const { return mScroll; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void _layout();
    bool _dividerAfter(size_t i) const;
    std::vector<int> _heights() const;

    QPointer<ChEdit16Logic> mLogic;
    QScrollArea *mScroll;
    QWidget *mList;
    std::map<int, ChEditTileVelkor *> mTiles;
    std::vector<int> mOrder;
    std::vector<int> mHeights;
    std::vector<QWidget *> mDividers;
    ChEditTileVelkor *mLabelTile;
    QWidget *mLabelDivider;
};
