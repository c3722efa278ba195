#pragma once

#include <QWidget>

#include <functional>

class QPainter;

// A view that a painter object draws: the host hands it a new painter on every rebuild (a
// meter on each meter frame) and the view repaints. Any object with
// `void paint(QPainter &, const QSizeF &) const` serves.
class CustomPaintWidgetVelkor : public QWidget
{
    Q_OBJECT
public:
    using PaintFn = std::function<void(QPainter &, const QSizeF &)>;

    explicit CustomPaintWidgetVelkor(QWidget *parent = nullptr);

    void setPaintFn(PaintFn fn);
    template <typename Painter>
    void setPainter(Painter painter)
    {
        setPaintFn([painter = std::move(painter)](QPainter &p, const QSizeF &s) { painter.paint(p, s); });
    }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    PaintFn mPaint;
};
