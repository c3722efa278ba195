/*
 * Declares the label page of the channel editor, which holds a binding to an EditLabelLogic and
 * exposes every control it builds through read-only accessors. The constructor assembles three
 * columns through the _build helpers, and the matching _rebuild helpers refresh each column's
 * widgets. The widget pointers start as nullptr and stay so until those builders run. The tile and
 * group-button lists are filled while building, and indexes into them are looked up with
 * QList::value.
 */
#pragma once

#include "platformVelkor/LogicBindingVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditModulePageVelkor.h"
#include "routes16/home/ch_edit/edit_label/EditLabelLogic.h"

#include <QList>

class AdvancedVerticalVelkorSeekBar;
class BordWhitBoxBarVelkor;
class EditElidedLabelVelkor;
class EditLabelPreviewVelkor;
class EditLabelTileVelkor;
class ImageButtonVelkor;
class QLabel;
class QScrollArea;
class QStackedWidget;
class SoundImage16Widget;

// Page 0 of the channel editor: name, label colour and icon, link, fader, balance, mute and the
// group memberships of the edited channel.
class EditLabelPage : public EditModulePageVelkor
{
    Q_OBJECT
public:
    explicit EditLabelPage(QWidget *parent = nullptr);
    ~EditLabelPage() override;

    // Returns the raw pointer held by the binding; callers must not keep it past the page's
    // lifetime.
    EditLabelLogic *logic() const { return mLogic.get(); }

    ImageButtonVelkor *nameButton() const { return mNameButton; }
    EditElidedLabelVelkor *nameText() const { return mNameText; }
    EditLabelPreviewVelkor *preview() const { return mPreview; }
    ImageButtonVelkor *iconButton() const { return mIconButton; }
    ImageButtonVelkor *colorButton() const { return mColorButton; }
    QScrollArea *iconGrid() const { return mIconArea; }
    QWidget *colorGrid() const { return mColorGrid; }
    // QList::value returns nullptr for an index outside the list, so a bad index yields null
    // rather than crashing.
    EditLabelTileVelkor *iconTile(int i) const { return mIconTiles.value(i); }
    EditLabelTileVelkor *colorTile(int i) const { return mColorTiles.value(i); }
    QWidget *balanceRow() const { return mBalanceRow; }
    QLabel *balanceLeft() const { return mBalanceLeft; }
    QLabel *balanceRight() const { return mBalanceRight; }
    SoundImage16Widget *pan() const { return mPan; }
    BordWhitBoxBarVelkor *levelBox() const { return mLevelBox; }
    AdvancedVerticalVelkorSeekBar *fader() const { return mFader; }
    ImageButtonVelkor *muteButton() const { return mMuteButton; }
    ImageButtonVelkor *linkButton() const { return mLinkButton; }
    QWidget *muteGroupSection() const { return mMuteSection; }
    QWidget *dcaSection() const { return mDcaSection; }
    // Same as the tile accessors: an out-of-range group index gives nullptr.
    ImageButtonVelkor *muteGroupButton(int g) const { return mMuteGroupButtons.value(g); }
    ImageButtonVelkor *dcaButton(int d) const { return mDcaButtons.value(d); }

private:
    // Each builder creates its column under the given parent and returns that column's widget for
    // the page layout.
    QWidget *_buildLabelColumn(QWidget *parent);
    QWidget *_buildMiddleColumn(QWidget *parent);
    QWidget *_buildGroupColumn(QWidget *parent);
    // Refreshes the widgets of the first column; the other two rebuild helpers do the same for
    // their columns.
    void _rebuildFirst();
    void _rebuildMiddle();
    void _rebuildGroups();

    // The page's logic object; logic() hands out its pointer, and the rebuild helpers read their
    // values from it.
    LogicBindingVelkor<EditLabelLogic> mLogic;
    ImageButtonVelkor *mNameButton = nullptr;
    EditElidedLabelVelkor *mNameText = nullptr;
    EditLabelPreviewVelkor *mPreview = nullptr;
    ImageButtonVelkor *mIconButton = nullptr;
    ImageButtonVelkor *mColorButton = nullptr;
    QStackedWidget *mGrids = nullptr;
    QScrollArea *mIconArea = nullptr;
    QWidget *mColorGrid = nullptr;
    // One tile per selectable icon, in grid order; iconTile(i) indexes this list.
    QList<EditLabelTileVelkor *> mIconTiles;
    QList<EditLabelTileVelkor *> mColorTiles;
    QWidget *mBalanceRow = nullptr;
    QLabel *mBalanceLeft = nullptr;
    QLabel *mBalanceRight = nullptr;
    SoundImage16Widget *mPan = nullptr;
    BordWhitBoxBarVelkor *mLevelBox = nullptr;
    AdvancedVerticalVelkorSeekBar *mFader = nullptr;
    ImageButtonVelkor *mMuteButton = nullptr;
    ImageButtonVelkor *mLinkButton = nullptr;
    QWidget *mMuteSection = nullptr;
    QWidget *mDcaSection = nullptr;
    // One button per mute group; muteGroupButton(g) indexes this list, as dcaButton(d) does for
    // the DCA list below.
    QList<ImageButtonVelkor *> mMuteGroupButtons;
    QList<ImageButtonVelkor *> mDcaButtons;
};
