#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

class Home16Logic;

// The scene area at the left of the top bar: the "edited" badge, the current scene's name on at
// most two lines and the page marker of the scene list. A tap opens the scene list.
class HomeTopScenesVelkor : public QWidget
{
    Q_OBJECT
public:
    explicit HomeTopScenesVelkor(Home16Logic *logic, QWidget *parent = nullptr);

    // The text broken into at most two lines that fit the width; the second is cut with "…".
    static QStringList twoLines(const QString &text, const QFont &font, double width);
    QFont nameFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QPointer<Home16Logic> mLogic;
    bool mPressed = false;
};
