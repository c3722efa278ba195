#pragma once

#include "widgets/CompressorDataVelkor.h"
#include "widgets/GraphWidgetVelkor.h"

#include <memory>

// The compressor editor's transfer-curve graph, drawn as a centred square.
class CompressorVelkorWidget : public GraphWidgetVelkor
{
    Q_OBJECT
public:
    CompressorVelkorWidget(CompressorDataVelkor record, double side, double fontSize, QWidget *parent = nullptr);

    // A new record repaints the graph.
    void setRecord(CompressorDataVelkor record);
    void setSide(double side) { setPaintSize(QSizeF(side, side)); }
    const CompressorDataVelkor &record() const { return *mRecord; }

protected:
    void paintGraph(QPainter &p, const QSizeF &size) override;

private:
    std::shared_ptr<const CompressorDataVelkor> mRecord;
    double mFontSize;
};
