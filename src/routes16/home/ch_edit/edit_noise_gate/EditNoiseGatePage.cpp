#include "routes16/home/ch_edit/edit_noise_gate/EditNoiseGatePage.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditFunctionBarVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditMeterPanelVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditSliderRowVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditSwitchVelkor.h"
#include "widgets/ExtendItemPage16.h"
#include "widgets/NoiseGateWidgetVlk.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using DS = DesignSizeVelkor;

EditNoiseGatePage::EditNoiseGatePage(QWidget *parent) : EditModulePageVelkor(QStringLiteral("noiseGateStr"), parent)
{
    addLibraryArea(QStringLiteral("gateLibraryStr"), [this] { mLogic->clickLib(this); });
    _build();
    mLogic->bindRegion(QString(), this, [this] { _rebuild(); });
    // A meter frame repaints only the bars that moved.
    mLogic->bindRegionInPlace(EditModuleLogicVelkor::meterId, this, [this] {
        mInputPanel->refreshMeters();
        mOutputPanel->refreshMeters();
    });
    _rebuild();
}

EditNoiseGatePage::~EditNoiseGatePage() = default;

QLabel *EditNoiseGatePage::stateLabel() const { return mBar->stateLabel(); }

void EditNoiseGatePage::_build()
{
    QWidget *host = controlsHost();
    auto *column = new QVBoxLayout(host);
    column->setContentsMargins(int(DS::w(16)), 0, int(DS::w(16)), int(DS::h(10)));
    column->setSpacing(int(DS::h(8)));
    EditNoiseGateLogic *logic = mLogic.get();

    mBar = new EditFunctionBarVelkor(host);
    mSwitch = mBar->addSwitch([logic] { logic->clickNoiseGateSwitch(); });
    mBar->addCaption(QStringLiteral("modeStr"));
    mModeBox = mBar->addDropDown([this, logic] { logic->clickModeExtend(mModeBox); }, &mModeText);
    mKeyInCaption = mBar->addCaption(QStringLiteral("keyInStr"));
    mKeyInBox = mBar->addDropDown([this, logic] { logic->clickSignalExtend(this); }, &mKeyInText);
    column->addWidget(mBar);

    auto *middle = new QHBoxLayout;
    middle->setSpacing(int(DS::w(10)));
    mInputPanel = new EditMeterPanelVelkor(host);
    mInputPanel->setFixedSize(int(DS::w(150)), int(DS::h(403)));
    middle->addWidget(mInputPanel);

    auto *graphColumn = new QVBoxLayout;
    mGraph = new NoiseGateWidgetVlk(DS::h(290), DS::sp(14), -100, -73, 0, host);
    mRows[Thresh] = new EditSliderRowVelkor(QStringLiteral("threshStr"), 103, [logic](double p) { logic->setThresholdPro(p); }, host);
    graphColumn->addWidget(mGraph, 0, Qt::AlignHCenter);
    graphColumn->addWidget(mRows[Thresh]);
    middle->addLayout(graphColumn);

    auto *rows = new QVBoxLayout;
    mRows[Attack] = new EditSliderRowVelkor(QStringLiteral("attackStr"), 103, [logic](double p) { logic->setStartPro(p); }, host);
    mRows[Hold] = new EditSliderRowVelkor(QStringLiteral("holdStr"), 103, [logic](double p) { logic->setKeepPro(p); }, host);
    mRows[Release] = new EditSliderRowVelkor(QStringLiteral("releaseStr"), 103, [logic](double p) { logic->setReleasePro(p); }, host);
    mRows[Range] = new EditSliderRowVelkor(QStringLiteral("rangeStr"), 103, [logic](double p) { logic->setRangePro(p); }, host);
    for (Row r : {Attack, Hold, Release, Range}) {
        rows->addStretch(1);
        rows->addWidget(mRows[r]);
    }
    rows->addStretch(1);
    middle->addLayout(rows, 1);

    mOutputPanel = new EditMeterPanelVelkor(host);
    mOutputPanel->setFixedSize(int(DS::w(100)), int(DS::h(403)));
    middle->addWidget(mOutputPanel);
    column->addLayout(middle);
    column->addStretch(1);
}

void EditNoiseGatePage::_buildMeters(bool stereo)
{
    EditNoiseGateLogic *logic = mLogic.get();
    const auto pair = [stereo](std::function<double(bool)> read) {
        std::vector<EditMeterBarsVelkor::Value> v{[read] { return read(true); }};
        if (stereo)
            v.push_back([read] { return read(false); });
        return v;
    };
    const auto key = pair([logic](bool first) { return logic->getKeyLevelPro(first); });
    const auto input = pair([logic](bool first) { return logic->getInputLevelPro(first); });
    const auto output = pair([logic](bool first) { return logic->getOutputLevelPro(first); });
    if (mInputPanel->meters().isEmpty()) {
        mInputPanel->addMeter(trVelkor(QStringLiteral("keyStr")), true, key);
        mInputPanel->addScale(EditMeterPanelVelkor::levelTitles());
        mInputPanel->addMeter(trVelkor(QStringLiteral("inputNoiseStr")), true, input);
        mOutputPanel->addMeter(trVelkor(QStringLiteral("outNoiseStr")), true, output);
        mOutputPanel->addScale(EditMeterPanelVelkor::levelTitles());
    } else {
        mInputPanel->meters().at(0)->setValues(key);
        mInputPanel->meters().at(1)->setValues(input);
        mOutputPanel->meters().at(0)->setValues(output);
    }
    mMeterCount = stereo ? 2 : 1;
}

void EditNoiseGatePage::_rebuild()
{
    EditNoiseGateLogic *logic = mLogic.get();
    if (!showFor(logic->mFunctionEnable, [logic] { return logic->getCurrentLibName(); }))
        return;

    const bool stereo = logic->isStereoMeter();
    if (mMeterCount != (stereo ? 2 : 1))
        _buildMeters(stereo);
    mInputPanel->repaintMeters();
    mOutputPanel->repaintMeters();

    const bool on = logic->getNoiseGateSwitch();
    mBar->setState(on);
    mSwitch->setOn(on);
    mModeText->setText(logic->getNoiseGateModelStr());
    const bool ducking = logic->getNoiseModeValue() == EditNoiseGateLogic::kModeDucking;
    mKeyInCaption->setVisible(ducking);
    mKeyInBox->setVisible(ducking);
    mKeyInText->setText(logic->getSignalStr());
    mGraph->setValues(logic->graphThreshold(), logic->graphRange(), logic->getNoiseModeValue());
    mRows[Thresh]->setValue(logic->getThresholdProStr(), logic->getThresholdPro());
    mRows[Attack]->setValue(logic->getStartProStr(), logic->getStartPro());
    mRows[Hold]->setValue(logic->getKeepProStr(), logic->getKeepPro());
    mRows[Release]->setValue(logic->getReleaseProStr(), logic->getReleasePro());
    mRows[Range]->setValue(logic->getRangeProStr(), logic->getRangePro());
}
