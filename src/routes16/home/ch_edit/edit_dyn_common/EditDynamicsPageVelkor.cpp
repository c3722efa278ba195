/*
 * Builds the shared dynamics frame in a fixed order: buildFrame creates the column, the function
 * bar with its switch and the middle row with the input panel; the page adds its choices and
 * key-in box (addKeyIn) and its rows (rowStack); finishFrame then appends the output panel and
 * puts the middle row into the column. finishFrame uses mColumn from buildFrame, so buildFrame
 * comes first. refreshFrame syncs the frame with the controller on each refresh, and
 * refreshMeterPanels drives per-frame partial repaints.
 */
#include "routes16/home/ch_edit/edit_dyn_common/EditDynamicsPageVelkor.h"

#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditFunctionBarVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditMeterPanelVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditSliderRowVelkor.h"
#include "widgets/OnOffSwitchVelkor.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using DS = DesignSizeVelkor;

namespace {
// Both panels share this height; the output panel's width comes from the page.
constexpr double kPanelHeight = 403;
constexpr double kInputPanelWidth = 150;
} // namespace

QLabel *EditDynamicsPageVelkor::stateLabel() const { return mBar->stateLabel(); }

QHBoxLayout *EditDynamicsPageVelkor::buildFrame(std::function<void()> onSwitch)
{
    QWidget *host = controlsHost();
    mColumn = new QVBoxLayout(host);
    mColumn->setContentsMargins(int(DS::w(16)), 0, int(DS::w(16)), int(DS::h(10)));
    mColumn->setSpacing(int(DS::h(8)));
    mBar = new EditFunctionBarVelkor(host);
    mSwitch = mBar->addSwitch(std::move(onSwitch));
    mColumn->addWidget(mBar);

    auto *middle = new QHBoxLayout;
    middle->setSpacing(int(DS::w(10)));
    mInputPanel = new EditMeterPanelVelkor(host);
    mInputPanel->setFixedSize(int(DS::w(kInputPanelWidth)), int(DS::h(kPanelHeight)));
    middle->addWidget(mInputPanel);
    return middle;
}

QLabel *EditDynamicsPageVelkor::addKeyIn(std::function<void()> onTap)
{
    QLabel *caption = mBar->addCaption(QStringLiteral("keyInStr"));
    // mKeyInText is filled through the out-pointer, and refreshFrame writes its text, so a page
    // calls addKeyIn before its first refresh.
    mKeyInBox = mBar->addDropDown(std::move(onTap), &mKeyInText);
    return caption;
}

QVBoxLayout *EditDynamicsPageVelkor::rowStack(std::initializer_list<EditSliderRowVelkor *> rows)
{
    auto *stack = new QVBoxLayout;
    for (EditSliderRowVelkor *row : rows) {
        // A stretch before each row and one after the last: n rows get n+1 equal gaps.
        stack->addStretch(1);
        stack->addWidget(row);
    }
    stack->addStretch(1);
    return stack;
}

void EditDynamicsPageVelkor::finishFrame(QHBoxLayout *middle, double outputDesignWidth)
{
    mOutputPanel = new EditMeterPanelVelkor(controlsHost());
    mOutputPanel->setFixedSize(int(DS::w(outputDesignWidth)), int(DS::h(kPanelHeight)));
    middle->addWidget(mOutputPanel);
    mColumn->addLayout(middle);
}

bool EditDynamicsPageVelkor::refreshFrame(bool enabled, const std::function<QString()> &libraryName, bool on,
                                          bool stereo, const QString &keyInText)
{
    // When the controls are not shown, nothing else is updated.
    if (!showFor(enabled, libraryName))
        return false;
    // One bar per meter, two equal bars on stereo inputs and MAIN.
    if (mStereoMeters != stereo) {
        buildMeters(stereo);
        mStereoMeters = stereo;
    }
    // A full repaint after a rebuild or a new state; per-frame updates go through
    // refreshMeterPanels.
    mInputPanel->repaintMeters();
    mOutputPanel->repaintMeters();
    mBar->setState(on);
    mSwitch->setOn(on);
    mKeyInText->setText(keyInText);
    return true;
}

void EditDynamicsPageVelkor::refreshMeterPanels()
{
    // Either panel may still be null if this runs before buildFrame or finishFrame.
    for (EditMeterPanelVelkor *panel : {mInputPanel, mOutputPanel})
        if (panel)
            panel->refreshMeters();
}
