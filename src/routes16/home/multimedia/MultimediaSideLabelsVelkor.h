#pragma once

#include <QString>
#include <QWidget>

// Two rows, one above the other: a small framed "L" with the text of the left side, then a
// framed "R" with the right side's. The texts come from the mixer and are drawn as plain text.
class MultimediaSideLabelsVelkor : public QWidget
{
    Q_OBJECT
public:
    explicit MultimediaSideLabelsVelkor(QWidget *parent = nullptr);

    void setTexts(const QString &left, const QString &right);
    QString leftText() const { return mLeft; }
    QString rightText() const { return mRight; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString mLeft;
    QString mRight;
};
