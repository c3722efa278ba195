#pragma once

#include <QPointer>
#include <QWidget>

class Home16Logic;
class ImageButtonVelkor;
class QLabel;

// The panel-lock cover of the home frame: while the mixer's panel is locked, an opaque black
// panel over the whole frame that takes every tap and key, with the lock title and the lock
// icon that asks for the unlock code. It shows whatever the system block's lock type says.
class PanelLockVelkor : public QWidget
{
    Q_OBJECT
public:
    explicit PanelLockVelkor(Home16Logic *logic, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return mTitle; }
    QLabel *captionLabel() const { return mCaption; }
    ImageButtonVelkor *lockButton() const { return mButton; }
    // Shows or hides the cover from the lock type, and refreshes its texts.
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void _relayout();

    QPointer<Home16Logic> mLogic;
    QLabel *mTitle = nullptr;
    QLabel *mCaption = nullptr;
    ImageButtonVelkor *mButton = nullptr;
};
