#pragma once

#include "routes16/home/HomeTopTapAreaVelkor.h"

#include <QStringList>

// The scene area at the left of the top bar: the "edited" badge, the current scene's name on at
// most two lines and the page marker of the scene list. A tap opens the scene list.
class HomeTopScenesVelkor : public HomeTopTapAreaVelkor
{
    Q_OBJECT
public:
    explicit HomeTopScenesVelkor(Home16Logic *logic, QWidget *parent = nullptr);

    // The text broken into at most two lines that fit the width; the second is cut with "…".
    static QStringList twoLines(const QString &text, const QFont &font, double width);
    QFont nameFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
