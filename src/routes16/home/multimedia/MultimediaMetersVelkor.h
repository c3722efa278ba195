#pragma once

#include <QWidget>

// A left and a right level meter side by side, as the player and recorder panels show them.
class MultimediaMetersVelkor : public QWidget
{
    Q_OBJECT
public:
    explicit MultimediaMetersVelkor(QWidget *parent = nullptr);

    // Fractions 0..1 of the meter scale; other values are held inside it.
    void setLevels(double left, double right);
    double left() const { return mLeft; }
    double right() const { return mRight; }
    // Where each bar is drawn in a box of the given size.
    static QRectF barRect(const QSizeF &size, bool left);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double mLeft = 0;
    double mRight = 0;
};
