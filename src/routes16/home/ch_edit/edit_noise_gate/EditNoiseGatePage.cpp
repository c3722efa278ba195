/*
 * Builds and refreshes the noise gate page. The constructor adds the library area, builds the
 * controls, and binds two callbacks: a full _rebuild on data changes and a meter-only refresh on
 * meter frames. Each control forwards its edits to EditNoiseGateLogic, and _rebuild reads every
 * value back from it. buildMeters creates the key, input and output meters once and later only
 * swaps their readers for mono or stereo.
 */
#include "routes16/home/ch_edit/edit_noise_gate/EditNoiseGatePage.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditFunctionBarVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditMeterPanelVelkor.h"
#include "routes16/home/ch_edit/edit_dyn_common/EditSliderRowVelkor.h"
#include "widgets/ExtendItemPage16.h"
#include "widgets/NoiseGateWidgetVlk.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using DS = DesignSizeVelkor;

EditNoiseGatePage::EditNoiseGatePage(QWidget *parent) : EditDynamicsPageVelkor(QStringLiteral("noiseGateStr"), parent)
{
    // Tapping the library area opens the gate preset library for the bound channel.
    addLibraryArea(QStringLiteral("gateLibraryStr"), [this] { mLogic->clickLib(this); });
    _build();
    // Any change to the bound data rebuilds all of the page's controls from the logic.
    mLogic->bindRegion(QString(), this, [this] { _rebuild(); });
    // A meter frame repaints only the bars that moved.
    mLogic->bindRegionInPlace(EditModuleLogicVelkor::meterId, this, [this] { refreshMeterPanels(); });
    // The first rebuild fills the controls before any data change arrives.
    _rebuild();
}

EditNoiseGatePage::~EditNoiseGatePage() = default;

void EditNoiseGatePage::_build()
{
    QWidget *host = controlsHost();
    EditNoiseGateLogic *logic = mLogic.get();

    // buildFrame takes the switch handler and returns the middle layout that the graph column and
    // the rows are added to.
    QHBoxLayout *middle = buildFrame([logic] { logic->clickNoiseGateSwitch(); });
    bar()->addCaption(QStringLiteral("modeStr"));
    // The lambda reads mModeBox when it is tapped, not when it is built, so the pointer is already
    // set by this assignment.
    mModeBox = bar()->addDropDown([this, logic] { logic->clickModeExtend(mModeBox); }, &mModeText);
    mKeyInCaption = addKeyIn([this, logic] { logic->clickSignalExtend(keyInBox()); });

    auto *graphColumn = new QVBoxLayout;
    // −100 and −73 match the offsets the logic subtracts in graphThreshold and graphRange.
    mGraph = new NoiseGateWidgetVlk(DS::h(290), DS::sp(14), -100, -73, 0, host);
    mRows[Thresh] = new EditSliderRowVelkor(QStringLiteral("threshStr"), 103, [logic](double p) { logic->setThresholdPro(p); }, host);
    graphColumn->addWidget(mGraph, 0, Qt::AlignHCenter);
    graphColumn->addWidget(mRows[Thresh]);
    middle->addLayout(graphColumn);

    mRows[Attack] = new EditSliderRowVelkor(QStringLiteral("attackStr"), 103, [logic](double p) { logic->setStartPro(p); }, host);
    mRows[Hold] = new EditSliderRowVelkor(QStringLiteral("holdStr"), 103, [logic](double p) { logic->setKeepPro(p); }, host);
    mRows[Release] = new EditSliderRowVelkor(QStringLiteral("releaseStr"), 103, [logic](double p) { logic->setReleasePro(p); }, host);
    mRows[Range] = new EditSliderRowVelkor(QStringLiteral("rangeStr"), 103, [logic](double p) { logic->setRangePro(p); }, host);
    middle->addLayout(rowStack({mRows[Attack], mRows[Hold], mRows[Release], mRows[Range]}), 1);
    finishFrame(middle, 100);
    frameColumn()->addStretch(1);
}

void EditNoiseGatePage::buildMeters(bool stereo)
{
    EditNoiseGateLogic *logic = mLogic.get();
    // Makes one reader for the first (left) meter and, for stereo, a second reader for the right.
    const auto pair = [stereo](std::function<double(bool)> read) {
        std::vector<EditMeterBarsVelkor::Value> v{[read] { return read(true); }};
        if (stereo)
            v.push_back([read] { return read(false); });
        return v;
    };
    const auto key = pair([logic](bool first) { return logic->getKeyLevelPro(first); });
    const auto input = pair([logic](bool first) { return logic->getInputLevelPro(first); });
    const auto output = pair([logic](bool first) { return logic->getOutputLevelPro(first); });
    // The meters are created only on the first call. Later calls replace their readers in place,
    // so the indexes used below follow the order in which the meters are added here.
    if (inputPanel()->meters().isEmpty()) {
        inputPanel()->addMeter(trVelkor(QStringLiteral("keyStr")), true, key);
        inputPanel()->addScale(EditMeterPanelVelkor::levelTitles());
        inputPanel()->addMeter(trVelkor(QStringLiteral("inputNoiseStr")), true, input);
        outputPanel()->addMeter(trVelkor(QStringLiteral("outNoiseStr")), true, output);
        outputPanel()->addScale(EditMeterPanelVelkor::levelTitles());
    } else {
        inputPanel()->meters().at(0)->setValues(key);
        inputPanel()->meters().at(1)->setValues(input);
        outputPanel()->meters().at(0)->setValues(output);
    }
}

void EditNoiseGatePage::_rebuild()
{
    EditNoiseGateLogic *logic = mLogic.get();
    // When refreshFrame returns false, the mode, graph and row controls keep their previous state.
    if (!refreshFrame(logic->mFunctionEnable, [logic] { return logic->getCurrentLibName(); }, logic->getNoiseGateSwitch(),
                      logic->isStereoMeter(), logic->getSignalStr()))
        return;
    mModeText->setText(logic->getNoiseGateModelStr());
    // The key-in caption and box are shown only in ducking mode, where a key source applies.
    const bool ducking = logic->getNoiseModeValue() == EditNoiseGateLogic::kModeDucking;
    mKeyInCaption->setVisible(ducking);
    keyInBox()->setVisible(ducking);
    mGraph->setValues(logic->graphThreshold(), logic->graphRange(), logic->getNoiseModeValue());
    mRows[Thresh]->setValue(logic->getThresholdProStr(), logic->getThresholdPro());
    mRows[Attack]->setValue(logic->getStartProStr(), logic->getStartPro());
    mRows[Hold]->setValue(logic->getKeepProStr(), logic->getKeepPro());
    mRows[Release]->setValue(logic->getReleaseProStr(), logic->getReleasePro());
    mRows[Range]->setValue(logic->getRangeProStr(), logic->getRangePro());
}
