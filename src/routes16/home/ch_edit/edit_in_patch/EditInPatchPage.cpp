/*
 * Builds the INPUT page: a centred row holding the L column, the digital-gain column, and either
 * the R column or an empty panel of equal width. Widget callbacks go straight to EditInPatchLogic.
 * The logic's region binding calls _rebuild, which reads every value back from the logic into the
 * widgets, so the display follows the model after each change. When the function is disabled,
 * _rebuild only sets the title and hides the content.
 */
#include "routes16/home/ch_edit/edit_in_patch/EditInPatchPage.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "routes16/home/ch_edit/edit_in_patch/DGainMeterPainter.h"
#include "routes16/home/ch_edit/edit_in_patch/InPatchColumnVelkor.h"
#include "velkorManger/ImageMangerVelkor.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/CustomPaintWidgetVelkor.h"
#include "widgets/SeekBarVlk.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using DS = DesignSizeVelkor;

namespace {
constexpr double kDGainWidth = 300;
constexpr double kBoxWidth = 90;
constexpr double kBoxHeight = 40;
constexpr double kSliderWidth = 240;
const QColor kPanel = QColor::fromRgba(0xFFF4F6F8);

void fill(QWidget *w, QColor color)
{
    // Without autoFillBackground the palette's Window colour would not be painted.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, color);
    w->setPalette(pal);
}
} // namespace

EditInPatchPage::EditInPatchPage(QWidget *parent) : RoutingModulePageVelkor(parent)
{
    auto *body = new QWidget;
    setContent(body);
    auto *row = new QHBoxLayout(body);
    row->setContentsMargins(int(DS::w(16)), 0, int(DS::w(16)), int(DS::h(16)));
    row->setSpacing(int(DS::w(12)));

    EditInPatchLogic *logic = mLogic.get();
    // One factory serves both columns; each callback captures the logic and its column flag.
    auto columnCalls = [logic](bool isL) {
        return InPatchColumnVelkor::Calls{.onPhantom = [logic, isL] { logic->clickPhantomPower(isL); },
                                          .onPolarity = [logic, isL] { logic->clickLRPolarity(isL); },
                                          .onGain = [logic, isL](double p) { logic->setLAGainPro(p, isL); }};
    };
    mLeft = new InPatchColumnVelkor(columnCalls(true), body);
    mRight = new InPatchColumnVelkor(columnCalls(false), body);
    // The placeholder has a column's width, so a mono channel keeps the meter column in the same
    // place.
    mRightEmpty = new QWidget(body);
    mRightEmpty->setFixedWidth(int(DS::w(InPatchColumnVelkor::kWidth)));
    fill(mRightEmpty, kPanel);

    // The stretches on both ends centre the row.
    row->addStretch(1);
    row->addWidget(mLeft);
    row->addWidget(_getDGainColumn());
    row->addWidget(mRight);
    row->addWidget(mRightEmpty);
    row->addStretch(1);

    // _rebuild also runs here once, so the widgets hold the logic's values from construction.
    logic->bindRegion(QString(), this, [this] { _rebuild(); });
    _rebuild();
}

EditInPatchPage::~EditInPatchPage() = default;

QWidget *EditInPatchPage::_getDGainColumn()
{
    // content() is the body set by setContent in the constructor, so this must run after that
    // call.
    auto *col = new QWidget(content());
    col->setFixedWidth(int(DS::w(kDGainWidth)));
    fill(col, kPanel);
    auto *v = new QVBoxLayout(col);
    v->setContentsMargins(int(DS::w(20)), int(DS::h(16)), int(DS::w(20)), int(DS::h(20)));
    v->setSpacing(int(DS::h(14)));

    mMeters = new CustomPaintWidgetVelkor(col);
    v->addWidget(mMeters, 1);

    auto *valueRow = new QHBoxLayout;
    valueRow->setSpacing(int(DS::w(8)));
    mDigitalLabel = new QLabel(col);
    mDigitalLabel->setTextFormat(Qt::PlainText);
    VelkorKTextStyle::blackVelkorTS19().applyTo(mDigitalLabel);
    mDigitalBox = new BordWhitBoxBarVelkor({.textStyle = VelkorKTextStyle::blackVelkorTS19(),
                                            .size = QSizeF(DS::w(kBoxWidth), DS::h(kBoxHeight))},
                                           col);
    valueRow->addStretch(1);
    valueRow->addWidget(mDigitalLabel);
    valueRow->addWidget(mDigitalBox);
    valueRow->addStretch(1);
    v->addLayout(valueRow);

    EditInPatchLogic *logic = mLogic.get();
    // The same setter is passed as the slider's callback and as onProgressChangedCall.
    const auto set = [logic](double p) { logic->setDigitalGainPro(p); };
    mDigitalSlider = new SeekBarVlk(ImageMangerVelkor::imageMangerVelkor().mMultimediaThumb(), DS::r(4), DS::h(8),
                                    DS::r(16), 0.0, set, {.onProgressChangedCall = set}, col);
    mDigitalSlider->setFixedWidth(int(DS::w(kSliderWidth)));
    v->addWidget(mDigitalSlider, 0, Qt::AlignHCenter);
    return col;
}

void EditInPatchPage::_rebuild()
{
    EditInPatchLogic *logic = mLogic.get();
    setTitle(trVelkor(QStringLiteral("inputStr")));
    showContent(logic->mFunctionEnable);
    // While disabled, the widgets keep their last values behind the hidden content.
    if (!logic->mFunctionEnable)
        return;

    auto stateOf = [logic](bool isL) {
        return InPatchColumnVelkor::State{
            .title = logic->getPtachTitleStr(isL),
            .lit = logic->getLrLevelPro(isL),
            .phantomShown = logic->getPhantomPowerVis(isL),
            .phantomOn = logic->getPhantomPowerState(isL),
            // Φ stays on the L column; on the R column only while it has a source.
            .polarityShown = isL || logic->getLRPolarityVis(),
            .polarityOn = logic->getLRPolarityState(isL),
            .gainShown = logic->getPhantomPowerVis(isL),
            .gainText = logic->getAnalogGainStr(isL),
            .gainPro = logic->getAnalogGainPro(isL),
        };
    };
    mLeft->setState(stateOf(true));
    const bool stereo = logic->mIsStereo;
    mRight->setVisible(stereo);
    mRightEmpty->setVisible(!stereo);
    if (stereo)
        mRight->setState(stateOf(false));

    // A mono channel passes no right value, so the painter leaves the right bar's place empty.
    const std::optional<double> right = stereo ? std::optional(logic->getDGainLevelPro(false)) : std::nullopt;
    mMeters->setPainter(DGainMeterPainter(logic->getDGainLevelPro(true), right));
    mDigitalLabel->setText(trVelkor(QStringLiteral("dGainStr")) + QStringLiteral("："));
    mDigitalBox->setText(logic->getDigitalGainStr());
    mDigitalSlider->setValue(logic->getDigitalGainePro());
}
