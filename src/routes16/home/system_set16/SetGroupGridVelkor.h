#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>
#include <functional>

class ImageButtonVelkor;

// The body of the group assignment pages: a row of group tabs over a grid of channel cells, eight
// to a row, that does not scroll. The host says which tab and which cells are lit and what a tap
// does; rebuildTabs/rebuildCells relight them from the host's state.
class SetGroupGridVelkor : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kColumns = 8;
    static constexpr int kRows = 4;
    static constexpr double kSide = 40;
    static constexpr double kTabHeight = 64;
    static constexpr double kTabGap = 36;
    static constexpr double kCellHeight = 72;
    static constexpr double kRowGap = 18;

    struct Params
    {
        QStringList tabTitles;
        QStringList cellTitles;
        // Lit cell picture with %1 for first, middle or last.
        QString litCellImage;
        std::function<bool(int)> tabState;
        std::function<bool(int)> cellState;
        std::function<void(int)> onTab;
        std::function<void(int)> onCell;
    };

    explicit SetGroupGridVelkor(Params params, QWidget *parent = nullptr);

    void rebuildTabs();
    void rebuildCells();

    const QList<ImageButtonVelkor *> &tabs() const { return mTabs; }
    const QList<ImageButtonVelkor *> &cells() const { return mCells; }
    // Where grid position i (row by row) stands; positions after the cells are free for the host.
    QRectF cellRect(int position) const;
    // The height the tabs and the four rows take.
    static double contentHeight();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    static QString _segment(int index, int count, int columns);
    void _layout();

    Params mParams;
    QList<ImageButtonVelkor *> mTabs;
    QList<ImageButtonVelkor *> mCells;
};
