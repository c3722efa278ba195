/*
 * Builds the compressor page on the shared dynamics frame: library area, switch, key-in box,
 * transfer graph, and seven slider rows whose drags call the matching logic setter. Two bindings
 * drive redraws. A region change runs _rebuild, which refreshes the frame and, when the module
 * applies, copies every row's value and the graph record from the logic. A meter frame only
 * repaints the meter panels in place. buildMeters creates the meter columns once; later calls only
 * swap their value callbacks between mono and stereo.
 */
#include "routes16/home/ch_edit/edit_compressor/EditCompressorPage.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditMeterPanelVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditSliderRowVelkor.h"
#include "widgets/CompressorVelkorWidget.h"
#include "widgets/ExtendItemPage16.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using DS = DesignSizeVelkor;

EditCompressorPage::EditCompressorPage(QWidget *parent)
    : EditDynamicsPageVelkor(QStringLiteral("compressorStr"), parent)
{
    // A library click opens the dialog over this page.
    addLibraryArea(QStringLiteral("compLibraryStr"), [this] { mLogic->clickLib(this); });
    // The widgets must exist before the bindings and the first _rebuild read them.
    _build();
    mLogic->bindRegion(QString(), this, [this] { _rebuild(); });
    // A meter frame repaints only the bars that moved.
    mLogic->bindRegionInPlace(EditModuleLogicVelkor::meterId, this, [this] { refreshMeterPanels(); });
    // The first fill runs here, before any change has been pushed.
    _rebuild();
}

EditCompressorPage::~EditCompressorPage() = default;

void EditCompressorPage::_build()
{
    QWidget *host = controlsHost();
    EditCompressorLogic *logic = mLogic.get();

    QHBoxLayout *middle = buildFrame([logic] { logic->clickCompressorSwitch(); });
    // The picker is opened against the key-in box so it keeps clear of it.
    addKeyIn([this, logic] { logic->clickSignalExtend(keyInBox()); });

    // Meters, graph, time rows, reduction and output.
    mGraph = new CompressorVelkorWidget(logic->graphRecord(), DS::h(380), DS::sp(13), host);
    middle->addWidget(mGraph);
    mRows[Attack] = new EditSliderRowVelkor(QStringLiteral("attackStr"), 103, [logic](double p) { logic->setStartPro(p); }, host);
    mRows[Hold] = new EditSliderRowVelkor(QStringLiteral("holdStr"), 100, [logic](double p) { logic->setKeepPro(p); }, host);
    mRows[Release] = new EditSliderRowVelkor(QStringLiteral("releaseStr"), 90, [logic](double p) { logic->setReleasePro(p); }, host);
    middle->addLayout(rowStack({mRows[Attack], mRows[Hold], mRows[Release]}), 1);
    finishFrame(middle, 140);

    // Threshold, ratio, make-up gain and knee.
    auto *bottom = new QHBoxLayout;
    bottom->setSpacing(int(DS::w(10)));
    mRows[Thresh] = new EditSliderRowVelkor(QStringLiteral("threshStr"), 103, [logic](double p) { logic->setThresholdPro(p); }, host);
    mRows[Ratio] = new EditSliderRowVelkor(QStringLiteral("ratioStr"), 103, [logic](double p) { logic->setRatioPro(p); }, host);
    mRows[Gain] = new EditSliderRowVelkor(QStringLiteral("gainComStr"), 103, [logic](double p) { logic->setGainPro(p); }, host);
    mRows[Knee] = new EditSliderRowVelkor(QStringLiteral("softKneeComStr"), 103, [logic](double p) { logic->setSoftKneePro(p); }, host);
    // Equal stretch gives the four bottom rows equal widths.
    for (Row r : {Thresh, Ratio, Gain, Knee})
        bottom->addWidget(mRows[r], 1);
    frameColumn()->addLayout(bottom);
    frameColumn()->addStretch(1);
}

void EditCompressorPage::buildMeters(bool stereo)
{
    EditCompressorLogic *logic = mLogic.get();
    // Stereo repeats the same getter for two bars, so both bars show the same level.
    const auto bars = [stereo](EditMeterBarsVelkor::Value v) {
        return stereo ? std::vector<EditMeterBarsVelkor::Value>{v, v} : std::vector<EditMeterBarsVelkor::Value>{v};
    };
    const auto key = bars([logic] { return logic->getKeyLevelPro(); });
    const auto input = bars([logic] { return logic->getCompressorInputLevelPro(); });
    const auto output = bars([logic] { return logic->getOutputLRLevelPro(); });
    // Once built, only callbacks are swapped. Input meters 0 and 1 are key and input, and output
    // meter 1 is the output, matching the add order below. The gain-reduction meter keeps one bar.
    if (!inputPanel()->meters().isEmpty()) {
        inputPanel()->meters().at(0)->setValues(key);
        inputPanel()->meters().at(1)->setValues(input);
        outputPanel()->meters().at(1)->setValues(output);
        return;
    }
    inputPanel()->addMeter(trVelkor(QStringLiteral("keyStr")), true, key);
    inputPanel()->addScale(EditMeterPanelVelkor::levelTitles());
    inputPanel()->addMeter(trVelkor(QStringLiteral("inputNoiseStr")), true, input);
    outputPanel()->addMeter(QStringLiteral("GR"), false, {[logic] { return logic->getCompressorGRLevelPro(); }},
                            EditMeterBarsVelkor::Style::Reduction);
    outputPanel()->addScale(EditMeterPanelVelkor::reductionTitles());
    outputPanel()->addMeter(trVelkor(QStringLiteral("outNoiseStr")), true, output);
    outputPanel()->addScale(EditMeterPanelVelkor::levelTitles());
}

void EditCompressorPage::_rebuild()
{
    EditCompressorLogic *logic = mLogic.get();
    // When refreshFrame returns false, the graph and rows keep whatever they last showed.
    if (!refreshFrame(logic->mFunctionEnable, [logic] { return logic->getCurrentLibName(); }, logic->getCompressorSwitch(),
                      logic->isStereoMeter(), logic->getSignalStr()))
        return;
    mGraph->setRecord(logic->graphRecord());
    mRows[Thresh]->setValue(logic->getThresholdProStr(), logic->getCompressorThresholdPro());
    mRows[Ratio]->setValue(logic->getRatioProStr(), logic->getRatioPro());
    mRows[Gain]->setValue(logic->getGainProStr(), logic->getGainPro());
    mRows[Knee]->setValue(logic->getSoftKneeProStr(), logic->getSoftKneePro());
    mRows[Attack]->setValue(logic->getStartProStr(), logic->getStartPro());
    mRows[Hold]->setValue(logic->getKeepProStr(), logic->getKeepPro());
    mRows[Release]->setValue(logic->getReleaseProStr(), logic->getReleasePro());
}
