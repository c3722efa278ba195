#include "routes16/home/ch_edit/edit_compressor/EditCompressorPage.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditMeterPanelVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditSliderRowVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditSwitchVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditFunctionBarVelkor.h"
#include "widgets/CompressorVelkorWidget.h"
#include "widgets/ExtendItemPage16.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using DS = DesignSizeVelkor;

EditCompressorPage::EditCompressorPage(QWidget *parent)
    : EditModulePageVelkor(QStringLiteral("compressorStr"), parent)
{
    addLibraryArea(QStringLiteral("compLibraryStr"), [this] { mLogic->clickLib(this); });
    _build();
    mLogic->bindRegion(QString(), this, [this] { _rebuild(); });
    // A meter frame repaints only the bars that moved.
    mLogic->bindRegionInPlace(EditModuleLogicVelkor::meterId, this, [this] {
        mInputPanel->refreshMeters();
        mOutputPanel->refreshMeters();
    });
    _rebuild();
}

EditCompressorPage::~EditCompressorPage() = default;

QLabel *EditCompressorPage::stateLabel() const { return mBar->stateLabel(); }

void EditCompressorPage::_build()
{
    QWidget *host = controlsHost();
    auto *column = new QVBoxLayout(host);
    column->setContentsMargins(int(DS::w(16)), 0, int(DS::w(16)), int(DS::h(10)));
    column->setSpacing(int(DS::h(8)));
    EditCompressorLogic *logic = mLogic.get();

    // Switch row.
    mBar = new EditFunctionBarVelkor(host);
    mSwitch = mBar->addSwitch([logic] { logic->clickCompressorSwitch(); });
    mBar->addCaption(QStringLiteral("keyInStr"));
    mKeyInBox = mBar->addDropDown([this, logic] { logic->clickSignalExtend(this); }, &mKeyInText);
    column->addWidget(mBar);

    // Meters, graph, time rows, reduction and output.
    auto *middle = new QHBoxLayout;
    middle->setSpacing(int(DS::w(10)));
    mInputPanel = new EditMeterPanelVelkor(host);
    mInputPanel->setFixedSize(int(DS::w(150)), int(DS::h(403)));
    middle->addWidget(mInputPanel);
    mGraph = new CompressorVelkorWidget(logic->graphRecord(), DS::h(380), DS::sp(13), host);
    middle->addWidget(mGraph);
    auto *times = new QVBoxLayout;
    mRows[Attack] = new EditSliderRowVelkor(QStringLiteral("attackStr"), 103, [logic](double p) { logic->setStartPro(p); }, host);
    mRows[Hold] = new EditSliderRowVelkor(QStringLiteral("holdStr"), 100, [logic](double p) { logic->setKeepPro(p); }, host);
    mRows[Release] = new EditSliderRowVelkor(QStringLiteral("releaseStr"), 90, [logic](double p) { logic->setReleasePro(p); }, host);
    for (Row r : {Attack, Hold, Release}) {
        times->addStretch(1);
        times->addWidget(mRows[r]);
    }
    times->addStretch(1);
    middle->addLayout(times, 1);
    mOutputPanel = new EditMeterPanelVelkor(host);
    mOutputPanel->setFixedSize(int(DS::w(140)), int(DS::h(403)));
    middle->addWidget(mOutputPanel);
    column->addLayout(middle);

    // Threshold, ratio, make-up gain and knee.
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(int(DS::w(10)));
    mRows[Thresh] = new EditSliderRowVelkor(QStringLiteral("threshStr"), 103, [logic](double p) { logic->setThresholdPro(p); }, host);
    mRows[Ratio] = new EditSliderRowVelkor(QStringLiteral("ratioStr"), 103, [logic](double p) { logic->setRatioPro(p); }, host);
    mRows[Gain] = new EditSliderRowVelkor(QStringLiteral("gainComStr"), 103, [logic](double p) { logic->setGainPro(p); }, host);
    mRows[Knee] = new EditSliderRowVelkor(QStringLiteral("softKneeComStr"), 103, [logic](double p) { logic->setSoftKneePro(p); }, host);
    for (Row r : {Thresh, Ratio, Gain, Knee})
        bottom->addWidget(mRows[r], 1);
    column->addLayout(bottom);
    column->addStretch(1);
}

void EditCompressorPage::_buildMeters(bool stereo)
{
    EditCompressorLogic *logic = mLogic.get();
    mStereoMeters = stereo;
    const auto bars = [stereo](EditMeterBarsVelkor::Value v) {
        return stereo ? std::vector<EditMeterBarsVelkor::Value>{v, v} : std::vector<EditMeterBarsVelkor::Value>{v};
    };
    const auto key = bars([logic] { return logic->getKeyLevelPro(); });
    const auto input = bars([logic] { return logic->getCompressorInputLevelPro(); });
    const auto output = bars([logic] { return logic->getOutputLRLevelPro(); });
    if (!mInputPanel->meters().isEmpty()) {
        mInputPanel->meters().at(0)->setValues(key);
        mInputPanel->meters().at(1)->setValues(input);
        mOutputPanel->meters().at(1)->setValues(output);
        return;
    }
    mInputPanel->addMeter(trVelkor(QStringLiteral("keyStr")), true, key);
    mInputPanel->addScale(EditMeterPanelVelkor::levelTitles());
    mInputPanel->addMeter(trVelkor(QStringLiteral("inputNoiseStr")), true, input);
    mOutputPanel->addMeter(QStringLiteral("GR"), false, {[logic] { return logic->getCompressorGRLevelPro(); }},
                           EditMeterBarsVelkor::Style::Reduction);
    mOutputPanel->addScale(EditMeterPanelVelkor::reductionTitles());
    mOutputPanel->addMeter(trVelkor(QStringLiteral("outNoiseStr")), true, output);
    mOutputPanel->addScale(EditMeterPanelVelkor::levelTitles());
}

void EditCompressorPage::_rebuild()
{
    EditCompressorLogic *logic = mLogic.get();
    if (!showFor(logic->mFunctionEnable, [logic] { return logic->getCurrentLibName(); }))
        return;

    // One bar per meter, two equal bars on stereo inputs and MAIN.
    if (mInputPanel->meters().isEmpty() || logic->isStereoMeter() != mStereoMeters)
        _buildMeters(logic->isStereoMeter());
    mInputPanel->repaintMeters();
    mOutputPanel->repaintMeters();

    const bool on = logic->getCompressorSwitch();
    mBar->setState(on);
    mSwitch->setOn(on);
    mKeyInText->setText(logic->getSignalStr());
    mGraph->setRecord(logic->graphRecord());
    mRows[Thresh]->setValue(logic->getThresholdProStr(), logic->getCompressorThresholdPro());
    mRows[Ratio]->setValue(logic->getRatioProStr(), logic->getRatioPro());
    mRows[Gain]->setValue(logic->getGainProStr(), logic->getGainPro());
    mRows[Knee]->setValue(logic->getSoftKneeProStr(), logic->getSoftKneePro());
    mRows[Attack]->setValue(logic->getStartProStr(), logic->getStartPro());
    mRows[Hold]->setValue(logic->getKeepProStr(), logic->getKeepPro());
    mRows[Release]->setValue(logic->getReleaseProStr(), logic->getReleasePro());
}
