#pragma once

#include "routes16/home/ch_edit/edit_dyn_common/EditModulePageVelkor.h"

#include <functional>
#include <initializer_list>
#include <optional>

class EditFunctionBarVelkor;
class EditMeterPanelVelkor;
class EditSliderRowVelkor;
class ExtendItemPage16;
class OnOffSwitchVelkor;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The layout the compressor and noise gate pages share: the function bar (on/off, then the
// page's choices and the key-in box), and under it the input meter panel, the page's graph and
// slider rows, and the output meter panel. The meters are built again when the channel changes
// between mono and stereo.
class EditDynamicsPageVelkor : public EditModulePageVelkor
{
    Q_OBJECT
public:
    QLabel *stateLabel() const;
    OnOffSwitchVelkor *switchView() const { return mSwitch; }
    ExtendItemPage16 *keyInBox() const { return mKeyInBox; }
    QLabel *keyInText() const { return mKeyInText; }
    EditMeterPanelVelkor *inputPanel() const { return mInputPanel; }
    EditMeterPanelVelkor *outputPanel() const { return mOutputPanel; }

protected:
    using EditModulePageVelkor::EditModulePageVelkor;

    // The function bar with its switch, and the middle row holding the input panel; the page
    // adds its own choices to bar() and its graph and rows to the returned row.
    QHBoxLayout *buildFrame(std::function<void()> onSwitch);
    // The key-in caption and box at the end of the function bar; returns the caption.
    QLabel *addKeyIn(std::function<void()> onTap);
    // The rows one above the other, spread over the height.
    static QVBoxLayout *rowStack(std::initializer_list<EditSliderRowVelkor *> rows);
    // The output panel at the end of the middle row, and the row into the page's column.
    void finishFrame(QHBoxLayout *middle, double outputDesignWidth);
    QVBoxLayout *frameColumn() const { return mColumn; }
    // Controls or the not-supported panel; while the controls show, the meters (built anew when
    // the channel's stereo state changed), the on/off state and the key-in text follow the
    // controller. Returns whether the controls are shown.
    bool refreshFrame(bool enabled, const std::function<QString()> &libraryName, bool on, bool stereo,
                      const QString &keyInText);
    // Builds the meters of the panels, or gives existing meters their new values.
    virtual void buildMeters(bool stereo) = 0;
    // A meter frame: both panels repaint only the bars that moved.
    void refreshMeterPanels();

    EditFunctionBarVelkor *bar() const { return mBar; }

private:
    QVBoxLayout *mColumn = nullptr;
    EditFunctionBarVelkor *mBar = nullptr;
    OnOffSwitchVelkor *mSwitch = nullptr;
    ExtendItemPage16 *mKeyInBox = nullptr;
    QLabel *mKeyInText = nullptr;
    EditMeterPanelVelkor *mInputPanel = nullptr;
    EditMeterPanelVelkor *mOutputPanel = nullptr;
    std::optional<bool> mStereoMeters;
};
