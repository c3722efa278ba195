#pragma once

#include "widgets/GraphWidgetVelkor.h"

#include <vector>

class EqBaseModel;

// The channel editor's equaliser tile picture: the summed response as a filled area, redrawn
// from the bands at every paint. No gestures.
class OscilloscopeCharWidget16 : public GraphWidgetVelkor
{
    Q_OBJECT
public:
    OscilloscopeCharWidget16(std::vector<EqBaseModel *> eqList, bool eqEnable, QWidget *parent = nullptr);

    void setBands(std::vector<EqBaseModel *> eqList, bool eqEnable);

protected:
    void paintGraph(QPainter &p, const QSizeF &size) override;

private:
    std::vector<EqBaseModel *> mEqList;
    bool mEqEnable = false;
};
