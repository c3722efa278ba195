#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

class BordWhitBoxBarVelkor;
class Home16Logic;
class HomeTopLevelVelkor;
class HomeTopScenesVelkor;
class ImageButtonVelkor;

// The bar across the top of the home frame: the scene area, the level area (live meters, or the
// channel stepping bar while the channel editor is open), a gap and the seven page icons. It
// keeps no state: each piece redraws from the mixer state and the home controller when its
// update id is fired.
class HomeTopBarVelkor : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kIconCount = 7;
    static const std::array<const char *, kIconCount> kIconImages;
    static constexpr const char *kConnectedIcon = "imagesVelkor/icon_wifi_sel.png";

    explicit HomeTopBarVelkor(Home16Logic *logic, QWidget *parent = nullptr);

    HomeTopScenesVelkor *scenesArea() const { return mScenes; }
    HomeTopLevelVelkor *levelOverview() const { return mLevel; }
    QWidget *stepBar() const { return mStepBar; }
    ImageButtonVelkor *iconButton(int page) const;
    ImageButtonVelkor *stepLeftButton() const { return mStepLeft; }
    ImageButtonVelkor *stepRightButton() const { return mStepRight; }
    BordWhitBoxBarVelkor *stepNameBox() const { return mStepName; }
    // Where the marker of an icon cell is drawn, in bar coordinates.
    QRectF iconMarkerRect(int page) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void _relayout();
    void _rebuildIcons();
    void _rebuildLevel();
    QRectF _iconCell(int page) const;

    QPointer<Home16Logic> mLogic;
    HomeTopScenesVelkor *mScenes = nullptr;
    HomeTopLevelVelkor *mLevel = nullptr;
    QWidget *mStepBar = nullptr;
    ImageButtonVelkor *mStepLeft = nullptr;
    ImageButtonVelkor *mStepRight = nullptr;
    BordWhitBoxBarVelkor *mStepName = nullptr;
    std::array<ImageButtonVelkor *, kIconCount> mIcons{};
};
