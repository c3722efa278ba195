#pragma once

#include "constansVelkore/VelkorKTextStyle.h"
#include "widgets/InkCustomWidget.h"

// One choice of a list column: its text centred; the current choice on a blue background with a
// white check mark at its right.
class EffectChoiceRowVelkor : public InkCustomWidget
{
    Q_OBJECT
public:
    EffectChoiceRowVelkor(const QString &text, VelkorKTextStyle style, double height, std::function<void()> onTap,
                          QWidget *parent = nullptr);

    void setMarked(bool marked);
    bool isMarked() const { return mMarked; }
    QString text() const { return mText; }

protected:
    void paintContent(QPainter &p, const QRectF &rect) override;

private:
    QString mText;
    VelkorKTextStyle mStyle;
    bool mMarked = false;
};
