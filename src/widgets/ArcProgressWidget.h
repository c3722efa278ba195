#pragma once

#include "constansVelkore/VelkorKTextStyle.h"
#include "widgets/ArcProgressPaint.h"

#include <QWidget>

// The gain knob indicator: the ring of ArcProgressPaint in an area of mSize with the centre text
// on top (plain text). Passive: it takes no input. The widget is larger than mSize by the stroke
// width, so the ring's stroke is drawn whole; hosts size it by sizeHint().
class ArcProgressWidget : public QWidget
{
    Q_OBJECT
public:
    ArcProgressWidget(QSizeF mSize, double mValue, double mStrokeWidth, QColor mTrackColor, const QString &mText,
                      bool mFromStart, VelkorKTextStyle mTextStyle,
                      QColor valueColor = QColor::fromRgba(ArcProgressPaint::kValueColor), QWidget *parent = nullptr);

    void setValue(double value, const QString &text);
    void setFromStart(bool fromStart);
    ArcProgressPaint painter() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QSizeF mSize;
    double mValue;
    double mStrokeWidth;
    QColor mTrackColor;
    QString mText;
    bool mFromStart;
    VelkorKTextStyle mTextStyle;
    QColor mValueColor;
};
