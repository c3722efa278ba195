/*
 * Creates one ImageButtonVelkor per tab title and per cell title in the constructor, and adds or
 * removes none later. Taps reach the host's onTab or onCell by index. The lit state is pulled from
 * tabState and cellState whenever rebuildTabs or rebuildCells runs. _layout reruns both after each
 * resize, once it has given every button new sizes. Tabs split the width between the side margins
 * equally, and cells stand in kColumns equal columns below the tab row, all in design units scaled
 * by DesignSizeVelkor.
 */
#include "routes16/home/system_set16/SetGroupGridVelkor.h"

#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "widgets/ImageButtonVelkor.h"

#include <QLabel>

using DS = DesignSizeVelkor;

namespace {
constexpr quint32 kTextColor = 0xFF000000;
constexpr quint32 kLitTextColor = 0xFFFFFFFF;

// Sets the selected picture and restyles the label, when the child is a QLabel, so the text colour
// follows the lit state; textSize must match the size the button was built with.
void relight(ImageButtonVelkor *button, bool lit, double textSize)
{
    button->setSelect(lit);
    if (auto *label = qobject_cast<QLabel *>(button->child()))
        VelkorKTextStyle::make(lit ? kLitTextColor : kTextColor, textSize).applyTo(label);
}
} // namespace

SetGroupGridVelkor::SetGroupGridVelkor(Params params, QWidget *parent) : QWidget(parent), mParams(std::move(params))
{
    const int tabCount = mParams.tabTitles.size();
    for (int i = 0; i < tabCount; ++i) {
        // The tabs form one group, so columns equals count: the first tab gets the first picture
        // and the last tab the last.
        const QString seg = _segment(i, tabCount, tabCount);
        ImageButtonVelkor::Params p;
        p.normalImage = QStringLiteral("imagesVelkor/dca_%1_bg.png").arg(seg);
        p.selectImage = QStringLiteral("imagesVelkor/dca_%1_bg_sel.png").arg(seg);
        p.onClick = [this, i](bool) {
            if (mParams.onTab)
                mParams.onTab(i);
        };
        mTabs.append(new ImageButtonVelkor(mParams.tabTitles.at(i), VelkorKTextStyle::blackVelkorTS23(), std::move(p), this));
    }
    const int cellCount = mParams.cellTitles.size();
    for (int i = 0; i < cellCount; ++i) {
        const QString seg = _segment(i, cellCount, kColumns);
        ImageButtonVelkor::Params p;
        p.normalImage = QStringLiteral("imagesVelkor/input_%1.png").arg(seg);
        p.selectImage = QStringLiteral("imagesVelkor/") + mParams.litCellImage.arg(seg);
        p.onClick = [this, i](bool) {
            if (mParams.onCell)
                mParams.onCell(i);
        };
        mCells.append(new ImageButtonVelkor(mParams.cellTitles.at(i), VelkorKTextStyle::blackVelkorTS19(), std::move(p), this));
    }
    rebuildTabs();
    rebuildCells();
}

QString SetGroupGridVelkor::_segment(int index, int count, int columns)
{
    // With 8 columns and 10 cells, index 7 is last (column 7), index 8 is first and index 9 is
    // last because it is the final cell, even though it stands in column 1.
    const int col = index % columns;
    if (col == 0)
        return QStringLiteral("first");
    if (col == columns - 1 || index == count - 1)
        return QStringLiteral("last");
    return QStringLiteral("middle");
}

void SetGroupGridVelkor::rebuildTabs()
{
    for (int i = 0; i < mTabs.size(); ++i)
        relight(mTabs.at(i), mParams.tabState && mParams.tabState(i), 23);
}

void SetGroupGridVelkor::rebuildCells()
{
    for (int i = 0; i < mCells.size(); ++i)
        relight(mCells.at(i), mParams.cellState && mParams.cellState(i), 19);
}

double SetGroupGridVelkor::contentHeight()
{
    return DS::h(kTabHeight + kTabGap + kRows * kCellHeight + (kRows - 1) * kRowGap);
}

QRectF SetGroupGridVelkor::cellRect(int position) const
{
    // Column width is the widget width less both side margins, split into kColumns; row r starts
    // at the tab height plus the gap plus r times the cell height and row gap.
    const double cw = (width() - 2 * DS::w(kSide)) / kColumns;
    const double top = DS::h(kTabHeight + kTabGap);
    const int row = position / kColumns, col = position % kColumns;
    return QRectF(DS::w(kSide) + col * cw, top + row * DS::h(kCellHeight + kRowGap), cw, DS::h(kCellHeight));
}

void SetGroupGridVelkor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    _layout();
}

void SetGroupGridVelkor::_layout()
{
    const int tabCount = int(mTabs.size());
    // With no tabs the width is 0, which avoids a division by zero.
    const double tw = tabCount ? (width() - 2 * DS::w(kSide)) / tabCount : 0;
    for (int i = 0; i < tabCount; ++i) {
        ImageButtonVelkor *tab = mTabs.at(i);
        // The params carry the drawing size, so they are rewritten before the geometry is set.
        auto p = tab->params();
        p.width = tw;
        p.height = DS::h(kTabHeight);
        tab->setParams(std::move(p));
        tab->setGeometry(QRectF(DS::w(kSide) + i * tw, 0, tw, DS::h(kTabHeight)).toRect());
    }
    for (int i = 0; i < mCells.size(); ++i) {
        const QRectF r = cellRect(i);
        ImageButtonVelkor *cell = mCells.at(i);
        auto p = cell->params();
        p.width = r.width();
        p.height = r.height();
        cell->setParams(std::move(p));
        cell->setGeometry(r.toRect());
    }
    // Relights after the sizes change, so each button's lit state and label style are applied
    // again.
    rebuildTabs();
    rebuildCells();
}
