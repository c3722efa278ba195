/*
 * Builds a header row, a line and a scrolling panel of rows. setRows reuses the row widgets it
 * already has and creates or deletes only the difference. place puts the header and the panel at
 * rounded pixel positions. paintEvent fills the panel colour behind both and draws the line in the
 * gap between them.
 */
#include "widgets/RowListVelkor.h"

#include "platformVelkor/DesignSizeVelkor.h"

#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>

using DS = DesignSizeVelkor;

RowListVelkor::RowListVelkor(ListRowVelkor::Look look, QColor panel, double lineDesignHeight, QColor line,
                             ListRowVelkor::Calls headerCalls, QWidget *parent)
    : QWidget(parent), mLook(std::move(look)), mPanel(panel), mLineHeight(lineDesignHeight), mLine(line)
{
    // The header starts with an empty view until setHeader supplies one.
    mHeader = new ListRowVelkor(mLook, {}, std::move(headerCalls), true, this);

    mScroll = new QScrollArea(this);
    mScroll->setFrameShape(QFrame::NoFrame);
    // The rows host follows the viewport width, and horizontal scrolling is turned off.
    mScroll->setWidgetResizable(true);
    mScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mRowsHost = new QWidget;
    mRowsLayout = new QVBoxLayout(mRowsHost);
    mRowsLayout->setContentsMargins(0, 0, 0, 0);
    mRowsLayout->setSpacing(0);
    // The trailing stretch keeps the rows packed at the top. Rows are inserted before it by index.
    mRowsLayout->addStretch(1);
    mScroll->setWidget(mRowsHost);
    // The scroll area and the rows host both get the panel colour as their window background.
    QPalette pal = mScroll->palette();
    pal.setColor(QPalette::Window, mPanel);
    mScroll->setPalette(pal);
    mRowsHost->setPalette(pal);
}

void RowListVelkor::setHeader(const ListRowVelkor::View &view) { mHeader->setView(view); }

void RowListVelkor::setRows(int count, const std::function<ListRowVelkor::View(int)> &viewOf,
                            const std::function<ListRowVelkor::Calls(int)> &callsOf)
{
    // Trims rows from the end down to count, and a negative count is treated as 0.
    while (mRows.size() > std::max(0, count))
        delete mRows.takeLast();
    for (int i = 0; i < count; ++i) {
        const ListRowVelkor::View view = viewOf(i);
        // An existing row takes the new view but keeps the calls it was built with.
        if (i < mRows.size()) {
            mRows[i]->setView(view);
            continue;
        }
        auto *row = new ListRowVelkor(mLook, view, callsOf(i), false, mRowsHost);
        // Inserting at i keeps layout order equal to mRows order, ahead of the stretch.
        mRowsLayout->insertWidget(i, row);
        mRows.append(row);
    }
}

void RowListVelkor::place(double x, double top, double width, double bottom)
{
    // Example: top 10, header height 40 and line height 1 give listTop 51. With bottom 300, the
    // rows panel is 249 high. If bottom lies above listTop, the panel height is 0.
    const double headerH = DS::h(ListRowVelkor::kRowHeight);
    const QRect header = QRectF(x, top, width, headerH).toRect();
    const double listTop = top + headerH + DS::h(mLineHeight);
    const QRect rows = QRectF(x, listTop, width, std::max(0.0, bottom - listTop)).toRect();
    // Rounded in the parent's coordinates, then made the list's own.
    const QRect all = header.united(rows);
    // The list covers the union of both parts, and the children are shifted into the list's own
    // coordinates.
    setGeometry(all);
    mHeader->setGeometry(header.translated(-all.topLeft()));
    mScroll->setGeometry(rows.translated(-all.topLeft()));
}

void RowListVelkor::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(mHeader->geometry(), mPanel);
    p.fillRect(mScroll->geometry(), mPanel);
    if (mLineHeight > 0) {
        const QRect header = mHeader->geometry();
        // QRect::bottom is inclusive, so the line starts on the first pixel below the header.
        p.fillRect(QRectF(header.left(), header.bottom() + 1, header.width(), DS::h(mLineHeight)), mLine);
    }
}
