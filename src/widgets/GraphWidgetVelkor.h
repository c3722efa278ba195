#pragma once

#include <QMarginsF>
#include <QWidget>

class QPainter;

// Base of the graph views: paints through paintGraph() with antialiasing on, either on a canvas
// of a fixed size centred in the widget (the dynamics graphs) or on the whole widget. Axis
// labels stand partly outside a graph's canvas; the bleed keeps room for them inside the widget,
// which cannot paint beyond its own rectangle.
class GraphWidgetVelkor : public QWidget
{
    Q_OBJECT
public:
    // An empty paint size makes the canvas fill the widget, less the bleed.
    explicit GraphWidgetVelkor(QSizeF paintSize = {}, QWidget *parent = nullptr);

    QSizeF paintSize() const { return mPaintSize; }
    void setPaintSize(QSizeF size);
    QMarginsF bleed() const { return mBleed; }
    void setBleed(QMarginsF bleed);
    // Where the canvas lies in the widget.
    QRectF canvasRect() const;
    // A fixed canvas with its bleed around it.
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    virtual void paintGraph(QPainter &p, const QSizeF &size) = 0;
    // A point of the widget in canvas coordinates.
    QPointF toCanvas(QPointF widgetPoint) const { return widgetPoint - canvasRect().topLeft(); }

private:
    QSizeF mPaintSize;
    QMarginsF mBleed;
};
