#pragma once

#include <QPointer>
#include <QRectF>
#include "widgets/MeterCanvasVelkor.h"
#include "widgets/StaticKeyVelkor.h"

#include <QWidget>
#include <array>

class ChEdit16Logic;
class ImageButtonVelkor;

// The right strip of the channel editor: the "Effect" button that switches to the effects view,
// the MAIN L/R and SOLO L/R meters around the scale, and their captions. The meters repaint in
// place from the frame's getters on every meter frame.
class ChEditRightBarVelkor : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kDesignWidth = 145;

    struct Geometry
    {
        QRectF button;
        std::array<QRectF, 4> meters; // MAIN L, MAIN R, SOLO L, SOLO R
        QRectF scale;
        QRectF lrCaption;
        QRectF soloCaption;
    };
    static Geometry layout(const QSizeF &size);
    static const QStringList &scaleMarks();

    explicit ChEditRightBarVelkor(ChEdit16Logic *logic, QWidget *parent = nullptr);

    // Reads the four meters again; repaints only a meter whose drawn height moved.
    void refreshMeters();
    // Texts again in the language now in force.
    void retranslate();
    std::array<double, 4> meterValues() const { return mValues; }
    ImageButtonVelkor *effectButton() const { return mEffectButton; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void _paintStatic(QPainter &p, const Geometry &g);
    int _drawn(size_t i, const Geometry &g) const;
    QByteArray _staticKey();
    // Draws into the picture the meters whose drawn height moved (every meter when `all`).
    void _drawMeters(const Geometry &g, bool all);

    QPointer<ChEdit16Logic> mLogic;
    ImageButtonVelkor *mEffectButton;
    std::array<double, 4> mValues{};
    std::array<int, 4> mDrawn{-1, -1, -1, -1}; // drawn heights in the picture
    // Background, scale and captions with the meters over them.
    MeterCanvasVelkor mCanvas;
    StaticKeyVelkor<quint64, double, double> mStaticKey;
};
