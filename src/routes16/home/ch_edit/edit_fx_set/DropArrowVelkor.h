#pragma once

#include <QWidget>

// A small downward arrow beside a button's text: the button opens a choice.
class DropArrowVelkor : public QWidget
{
    Q_OBJECT
public:
    explicit DropArrowVelkor(QColor color, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor mColor;
};
