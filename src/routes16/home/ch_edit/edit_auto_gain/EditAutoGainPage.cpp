/*
 * Builds the automatic gain page. A function bar with the on switch sits on top. Below it is a
 * grid of input meter, transfer graph, start and release sliders and output meter, with the
 * threshold, ratio and target sliders beneath. Every control forwards to the bound
 * EditAutoGainLogic. The controller calls back through two bound regions: the unnamed one rebuilds
 * every value from the model, and the meter one only refreshes the meter bars. _rebuild runs once
 * at construction, so the page opens showing the current values.
 */
#include "routes16/home/ch_edit/edit_auto_gain/EditAutoGainPage.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditFunctionBarVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditMeterPanelVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditSliderRowVelkor.h"
#include "widgets/AutoGainVelkorWidget.h"
#include "widgets/OnOffSwitchVelkor.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using DS = DesignSizeVelkor;

EditAutoGainPage::EditAutoGainPage(QWidget *parent) : EditModulePageVelkor(QStringLiteral("autoGainControlStr"), parent)
{
    QWidget *host = controlsHost();
    auto *column = new QVBoxLayout(host);
    column->setContentsMargins(int(DS::w(16)), 0, int(DS::w(16)), int(DS::h(10)));
    column->setSpacing(int(DS::h(8)));
    EditAutoGainLogic *logic = mLogic.get();

    mBar = new EditFunctionBarVelkor(host);
    mSwitch = mBar->addSwitch([logic] { logic->clickCompressorSwitch(); });
    column->addWidget(mBar);

    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(int(DS::w(10)));
    grid->setVerticalSpacing(int(DS::h(10)));
    mInputPanel = new EditMeterPanelVelkor(host);
    mInputPanel->setFixedSize(int(DS::w(120)), int(DS::h(340)));
    mInputPanel->addMeter(trVelkor(QStringLiteral("inputNoiseStr")), true, {[logic] { return logic->getInputLevelPro(); }});
    mInputPanel->addScale(EditMeterPanelVelkor::levelTitles());
    // -48 and -25 are the same offsets the controller subtracts from the threshold and target
    // steps.
    mGraph = new AutoGainVelkorWidget(DS::w(400), DS::h(320), DS::sp(15), -48, -25, 10, false, host);
    mRows[Start] = new EditSliderRowVelkor(QStringLiteral("startStr"), 103, [logic](double p) { logic->setStartPro(p); }, host);
    // The Release row is wired to setKeepPro, which writes mRelease; the controller's
    // Release-named accessors belong to the Target row.
    mRows[Release] = new EditSliderRowVelkor(QStringLiteral("releaseTimeStr"), 100, [logic](double p) { logic->setKeepPro(p); }, host);
    auto *times = new QVBoxLayout;
    // Stretches above, between and below the two time rows centre them vertically beside the
    // graph.
    for (Row r : {Start, Release}) {
        times->addStretch(1);
        times->addWidget(mRows[r]);
    }
    times->addStretch(1);
    mOutputPanel = new EditMeterPanelVelkor(host);
    mOutputPanel->setFixedSize(int(DS::w(120)), int(DS::h(340)));
    mOutputPanel->addMeter(trVelkor(QStringLiteral("outNoiseStr")), true, {[logic] { return logic->getOutputLRLevelPro(); }});
    mOutputPanel->addScale(EditMeterPanelVelkor::levelTitles());

    grid->addWidget(mInputPanel, 0, 0);
    grid->addWidget(mGraph, 0, 1);
    grid->addLayout(times, 0, 2);
    grid->addWidget(mOutputPanel, 0, 3);

    mRows[Thresh] = new EditSliderRowVelkor(QStringLiteral("threshStr"), 103, [logic](double p) { logic->setThresholdPro(p); }, host);
    mRows[Ratio] = new EditSliderRowVelkor(QStringLiteral("ratioStr"), 103, [logic](double p) { logic->setRatioPro(p); }, host);
    mRows[Target] = new EditSliderRowVelkor(QStringLiteral("targetStr"), 103, [logic](double p) { logic->setReleasePro(p); }, host);
    auto *under = new QHBoxLayout;
    under->addWidget(mRows[Thresh], 1);
    under->addWidget(mRows[Ratio], 1);
    // Threshold and ratio share the width of the meter and graph columns; target sits under the
    // time column, which takes all spare width.
    grid->addLayout(under, 1, 0, 1, 2);
    grid->addWidget(mRows[Target], 1, 2);
    grid->setColumnStretch(2, 1);
    column->addLayout(grid);
    column->addStretch(1);

    // The unnamed region is bound to the full rebuild.
    mLogic->bindRegion(QString(), this, [this] { _rebuild(); });
    // A meter frame repaints only the bars that moved.
    mLogic->bindRegionInPlace(EditModuleLogicVelkor::meterId, this, [this] {
        mInputPanel->refreshMeters();
        mOutputPanel->refreshMeters();
    });
    _rebuild();
}

EditAutoGainPage::~EditAutoGainPage() = default;

QLabel *EditAutoGainPage::stateLabel() const { return mBar->stateLabel(); }

void EditAutoGainPage::_rebuild()
{
    EditAutoGainLogic *logic = mLogic.get();
    const bool enabled = logic->mFunctionEnable;
    showControls(enabled);
    if (!enabled)
        return;
    const bool on = logic->getAutoGainSwitch();
    mBar->setState(on);
    mSwitch->setOn(on);
    // The graph takes the dBu values, not slider positions, together with the on state.
    mGraph->setValues(logic->getThresholdValue(), logic->getTargetThresholdValue(), logic->getRatioValue(), on);
    mRows[Thresh]->setValue(logic->getThresholdProStr(), logic->getThresholdPro());
    mRows[Ratio]->setValue(logic->getRatioProStr(), logic->getRatioPro());
    mRows[Start]->setValue(logic->getStartProStr(), logic->getStartPro());
    mRows[Release]->setValue(logic->getKeepProStr(), logic->getKeepPro());
    mRows[Target]->setValue(logic->getReleaseProStr(), logic->getReleasePro());
    // Meters are repainted in full here, whereas the meter region calls refreshMeters.
    mInputPanel->repaintMeters();
    mOutputPanel->repaintMeters();
}
