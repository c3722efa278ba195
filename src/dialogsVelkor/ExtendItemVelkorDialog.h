#pragma once

#include <QDialog>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <functional>

class QScrollArea;

// Drop-down list that opens directly below its trigger and reports the chosen row (equaliser
// band type, gate mode). Four rows are visible, more scroll, fewer get a box just as tall as
// they are; the current row is framed by two separator lines. A row tap calls mOnSelect first,
// then closes (once the tap's event has been handled). A tap outside, Escape or back() closes
// it and calls nothing. It deletes itself once closed.
//
//   ExtendItemVelkorDialog::openBelow(trigger, {.mTextList = {trVelkor("noiseGateStr"),
//       trVelkor("duckingStr")}, .mOnSelect = [this](int i) { setMode(i); }, .mSelectIndex = mode,
//       .mCount = 2});
class ExtendItemVelkorDialog : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kVisibleRows = 4;

    struct Params
    {
        QPointF mPosition{}; // top-left corner in the parent window's coordinates
        double mItemHeight = 50;
        double mWidth = 180;
        QStringList mTextList{};  // row texts, or empty
        QStringList mImageList{}; // row pictures (asset paths, tinted black), or empty
        std::function<void(int)> mOnSelect{};
        int mSelectIndex = -1;
        int mCount = 0;
    };

    // Rows and separators in list coordinates.
    struct RowLayout
    {
        QList<QRectF> rows;
        QList<QRectF> separators;
        double height = 0;
    };

    ExtendItemVelkorDialog(Params params, QWidget *parent);

    // Opens the list under trigger: at its bottom-left corner, as wide as it and with rows as
    // high as it. Returns the open dialog.
    static ExtendItemVelkorDialog *openBelow(QWidget *trigger, Params params);
    // The trigger's bottom-left corner in its window's coordinates.
    static QPointF positionBelow(const QWidget *trigger);

    static RowLayout layoutRows(int count, int selectIndex, double itemHeight, double width, double separatorHeight);
    // Box size: mWidth by 4 rows, the box's border above them and 15 height units below (the
    // lines around the current row and the bottom margin); with fewer rows, by the rows, their
    // separators, the border above and 10 height units of margin below.
    QSizeF boxSize() const;
    // Where the box goes on screen.
    QRect boxGeometry() const;

    const Params &params() const { return mParams; }
    const RowLayout &rowLayout() const { return mLayout; }
    QScrollArea *scrollArea() const { return mArea; }
    QWidget *listWidget() const;
    // Rows wholly inside the visible part of the list.
    QList<int> visibleRows() const;

    // A tap on row i: log, call mOnSelect, close.
    void selectRow(int index);
    void back() { reject(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The rows start right under the box's one-pixel border.
    static constexpr int kBorder = 1;
    static int _marginTop();
    static int _marginBottom();

    Params mParams;
    RowLayout mLayout;
    QScrollArea *mArea = nullptr;
};
