#pragma once

#include "routes16/home/ch_edit/edit_fx_set/EffectParamFormVelkor.h"
#include "routes16/home/ch_edit/edit_fx_set/FxRackLogicVelkor.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class BordWhitBoxBarVelkor;
class ImageButtonVelkor;
class QGridLayout;
class QLabel;
class QVBoxLayout;
class SeekBarVlk;

// The view both effects racks share: the top bar (bus name, or in change mode the bus switch,
// mute and volume; the preset library button), the effect tiles with their ON/OFF buttons and,
// below them, the parameter page of the selected effect. On a channel without effects only the
// not-supported panel shows. Every redraw of the controller updates the widgets in place; the
// parameter page is made anew only when another effect is selected.
class FxRackViewVelkor : public QWidget
{
    Q_OBJECT
public:
    ~FxRackViewVelkor() override;

    FxRackLogicVelkor *rackLogic() const { return mLogic; }

    struct Tile
    {
        ImageButtonVelkor *name = nullptr;
        ImageButtonVelkor *onOff = nullptr;
    };
    const Tile &tile(int i) const { return mTiles[std::size_t(i)]; }
    EffectParamFormVelkor *currentPage() const { return mPage; }
    QLabel *busLabel() const { return mBusLabel; }
    ImageButtonVelkor *busSwitch() const { return mBusSwitch; }
    ImageButtonVelkor *muteButton() const { return mMute; }
    BordWhitBoxBarVelkor *volumeBox() const { return mVolumeBox; }
    SeekBarVlk *volumeSlider() const { return mVolumeSlider; }
    ImageButtonVelkor *presetButton() const { return mPreset; }
    QWidget *emptyPanel() const { return mEmpty; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The view takes the controller its opener registered (or registers it) and removes it when
    // it goes, so no rack controller outlives its page.
    FxRackViewVelkor(FxRackLogicVelkor *logic, QString busSwitchImage, QWidget *parent);
    // Builds the tiles; called once by the subclass's constructor.
    void _build();

    // Grid cell (row, column) of effect i's tile, and the grid's column count.
    virtual QPoint _tileCell(int i) const = 0;
    virtual int _gridColumns() const = 0;
    // The parameter page of effect i for the bus ch.
    virtual EffectParamFormVelkor *_currentPage(int i, int ch, QWidget *parent) const = 0;

private:
    QWidget *_getTopBar();
    QWidget *_getFxModeBar();
    void _refresh();
    void _showPresetName();

    QPointer<FxRackLogicVelkor> mLogic;
    QString mBusSwitchImage;
    QVBoxLayout *mBodyLayout = nullptr;
    QWidget *mBody = nullptr;
    QWidget *mEmpty = nullptr; // the shared not-supported panel
    QLabel *mBusLabel = nullptr;
    ImageButtonVelkor *mBusSwitch = nullptr;
    QLabel *mBusSwitchText = nullptr;
    ImageButtonVelkor *mMute = nullptr;
    QLabel *mVolumeLabel = nullptr;
    BordWhitBoxBarVelkor *mVolumeBox = nullptr;
    SeekBarVlk *mVolumeSlider = nullptr;
    QLabel *mLibLabel = nullptr;
    ImageButtonVelkor *mPreset = nullptr;
    QLabel *mPresetText = nullptr;
    QString mPresetName;
    std::vector<Tile> mTiles;
    QPointer<EffectParamFormVelkor> mPage;
    int mPageIndex = -1;
};
