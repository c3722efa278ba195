#pragma once

#include "widgets/ListRowVelkor.h"

#include <QList>
#include <QWidget>
#include <functional>

class QScrollArea;
class QVBoxLayout;

// A list of records stored on the mixer (scenes, presets): the header row, a line under it
// (none when its height is 0) and the rows in a vertically scrolling panel, all in one column
// table. Rows are kept and refreshed in place, so the list keeps its scroll position.
class RowListVelkor : public QWidget
{
    Q_OBJECT
public:
    // The panel behind the header and the rows; the line between them.
    RowListVelkor(ListRowVelkor::Look look, QColor panel, double lineDesignHeight, QColor line,
                  ListRowVelkor::Calls headerCalls, QWidget *parent);

    const ListRowVelkor::Look &look() const { return mLook; }
    ListRowVelkor *header() const { return mHeader; }
    const QList<ListRowVelkor *> &rows() const { return mRows; }
    QScrollArea *scrollArea() const { return mScroll; }

    void setHeader(const ListRowVelkor::View &view);
    // count rows, each showing viewOf(i); a row made now gets callsOf(i).
    void setRows(int count, const std::function<ListRowVelkor::View(int)> &viewOf,
                 const std::function<ListRowVelkor::Calls(int)> &callsOf);

    // Places the list in its parent: `width` wide from (x, top), the rows' panel down to bottom.
    // Each part is placed where the parent would put it, to the pixel.
    void place(double x, double top, double width, double bottom);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ListRowVelkor::Look mLook;
    QColor mPanel;
    double mLineHeight;
    QColor mLine;
    ListRowVelkor *mHeader = nullptr;
    QScrollArea *mScroll = nullptr;
    QWidget *mRowsHost = nullptr;
    QVBoxLayout *mRowsLayout = nullptr;
    QList<ListRowVelkor *> mRows;
};
