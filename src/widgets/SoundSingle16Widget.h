#pragma once

#include <QColor>
#include <QWidget>

// The five-bar signal indicator of an input (SoundSinglePainter) on a background, with an inner
// margin on four sides.
class SoundSingle16Widget : public QWidget
{
    Q_OBJECT
public:
    SoundSingle16Widget(int mLitCount, double mHeight, QColor mBgColor, double mMargin, QWidget *parent = nullptr);
    void setLitCount(int litCount);
    int litCount() const { return mLitCount; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int mLitCount;
    QColor mBgColor;
    double mMargin;
};
