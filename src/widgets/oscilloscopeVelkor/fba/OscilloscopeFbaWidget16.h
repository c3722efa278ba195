#pragma once

#include "widgets/GraphWidgetVelkor.h"

#include <QPointF>

#include <vector>

class EqBaseModel;

// The feedback suppressor's notch graph of a bus. It reacts to no gesture: presses on it are
// taken and ignored. A strip at the bottom of the widget keeps room for the frequency labels.
class OscilloscopeFbaWidget16 : public GraphWidgetVelkor
{
    Q_OBJECT
public:
    OscilloscopeFbaWidget16(std::vector<EqBaseModel *> eqList, bool eqEnable, double textSize,
                            QWidget *parent = nullptr);

    void setNotches(std::vector<EqBaseModel *> eqList, bool eqEnable);
    void setTextSize(double textSize);
    // What the painter handed back at the last paint: always empty, as there are no handles.
    const std::vector<QPointF> &pointList() const { return mPointList; }

protected:
    void paintGraph(QPainter &p, const QSizeF &size) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    std::vector<EqBaseModel *> mEqList;
    std::vector<QPointF> mPointList;
    double mTextSize = 15;
    bool mEqEnable = false;
};
