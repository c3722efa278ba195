#pragma once

#include "widgets/BoxDecorationVelkor.h"

#include "widgets/PointerWidgetVelkor.h"

#include <QPointer>

#include <functional>
#include <optional>

class QGraphicsOpacityEffect;
class QVariantAnimation;

// Parameters of InkCustomWidget.
struct InkCustomWidgetParams
{
    std::optional<double> width = {};  // absent: decided by the parent
    std::optional<double> height = {};
    std::function<void()> onTap = {};
    BoxDecorationVelkor decoration = {}; // fill, border and corner radius
    QColor splashColor = QColor(0, 0, 0, 40);
};

// A tappable area with ink feedback: while pressed a splash in the corner shape covers it, and
// fades out in 200 ms after the press ends. A tap is a press released inside the area; a press
// that leaves the area or loses its grab is not a tap. Subclasses draw their content in
// paintContent; a child widget, when given, is centred.
class InkCustomWidget : public PointerWidgetVelkor
{
    Q_OBJECT
public:
    using Params = InkCustomWidgetParams;

    explicit InkCustomWidget(QWidget *child, Params params = {}, QWidget *parent = nullptr);

    void setParams(Params params);
    const Params &inkParams() const { return mParams; }
    QWidget *child() const { return mChild; }
    // The splash strength now, 0..1 (1 while pressed).
    double inkLevel() const { return mInk; }

protected:
    // Disabled taps are dropped and the whole view, child included, is drawn at 0.5.
    void setTapEnabled(bool enabled);
    bool tapEnabled() const { return mTapEnabled; }
    virtual void paintContent(QPainter &p, const QRectF &rect);

    void paintEvent(QPaintEvent *event) override;
    void pointerDown(const QPointF &position) override;
    void pointerUp(const QPointF &position, bool released) override;

private:
    void _applySize();

    Params mParams;
    QPointer<QWidget> mChild;
    QGraphicsOpacityEffect *mChildOpacity = nullptr;
    QVariantAnimation *mFade = nullptr;
    double mInk = 0;
    bool mTapEnabled = true;
};
