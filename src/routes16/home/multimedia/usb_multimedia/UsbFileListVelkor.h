#pragma once

#include <QWidget>

class UsbMultimediaLogic;

// The rows of the USB folder listing, drawn from the controller on demand: only the rows in
// view are painted, so a long listing costs nothing until it is scrolled to. A tap on a row
// (press and release on the same row) selects it on the mixer.
class UsbFileListVelkor : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kRowHeight = 60; // design height units

    UsbFileListVelkor(UsbMultimediaLogic *logic, QWidget *parent = nullptr);

    // Takes the entry count from the controller and repaints.
    void refresh();
    int rowCount() const { return mRowCount; }
    double rowHeight() const;
    // Row under a point of this widget; -1 for none.
    int rowAt(const QPointF &pos) const;
    QRectF rowRect(int index) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    UsbMultimediaLogic *mLogic;
    int mRowCount = 0;
    int mPressed = -1;
};
