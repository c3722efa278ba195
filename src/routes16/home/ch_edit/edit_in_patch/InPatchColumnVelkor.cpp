/*
 * Builds one fixed-width side column of the input patch page and repaints it from a State
 * snapshot. The constructor lays out, top to bottom, a rounded title box, a signal meter, a
 * centred pair of round buttons and a gain row holding a label, a value box and a slider, and it
 * wires the Calls into the buttons and the slider. setState then overwrites every control from the
 * snapshot on each call. The column keeps no values of its own, so the caller passes a complete
 * State each time.
 */
#include "routes16/home/ch_edit/edit_in_patch/InPatchColumnVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "velkorManger/ImageMangerVelkor.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/InkCustomWidget.h"
#include "widgets/SeekBarVlk.h"
#include "widgets/SoundSingle16Widget.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using DS = DesignSizeVelkor;

namespace {

// Sizes in design units, scaled by DS at each use; kInner plus the 30-unit side margins gives the
// column's kWidth (240 + 30 + 30 = 300).
constexpr double kInner = 240;
constexpr double kTitleHeight = 56;
constexpr double kMeterHeight = 64;
constexpr double kButtonWidth = 110;
constexpr double kButtonHeight = 56;
constexpr double kBoxWidth = 90;
constexpr double kBoxHeight = 40;
const QColor kRed = QColor::fromRgba(0xFFE03131);
const QColor kBlue = QColor::fromRgba(0xFF0075EB);
const QColor kGrey = QColor::fromRgba(0xFF838998);
const QColor kPanel = QColor::fromRgba(0xFFF4F6F8);
const QColor kTitleBox = QColor::fromRgba(0xFFD7DCE0);

// Plain-text format, so a source name containing markup characters is shown as written.
QLabel *plainLabel(const QString &text, const VelkorKTextStyle &style, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    style.applyTo(label);
    return label;
}

// The caption label is made without a parent and handed to InkCustomWidget as its content; every
// round button starts with the kGrey fill until setState recolours it.
InkCustomWidget *roundButton(const QString &text, std::function<void()> onTap, QWidget *parent)
{
    auto *label = plainLabel(text, VelkorKTextStyle::newWhiteTS19(), nullptr);
    auto *b = new InkCustomWidget(label,
                                  {.width = DS::w(kButtonWidth), .height = DS::h(kButtonHeight),
                                   .onTap = std::move(onTap),
                                   .decoration = {.color = kGrey, .radius = DS::r(10)}},
                                  parent);
    return b;
}

// Copies the button's whole parameter set and changes only the fill colour, so the size, radius
// and tap callback survive the recolouring.
void setFill(InkCustomWidget *b, QColor color)
{
    InkCustomWidget::Params params = b->inkParams();
    params.decoration.color = color;
    b->setParams(params);
}

} // namespace

InPatchColumnVelkor::InPatchColumnVelkor(Calls calls, QWidget *parent) : QWidget(parent)
{
    setFixedWidth(int(DS::w(kWidth)));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPanel);
    setPalette(pal);

    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(int(DS::w(30)), int(DS::h(20)), int(DS::w(30)), int(DS::h(20)));
    v->setSpacing(int(DS::h(18)));

    // The source's name comes from a fixed table; drawn in a rounded box of its own.
    mTitle = plainLabel(QString(), VelkorKTextStyle::blackVelkorTS23(), this);
    mTitle->setAlignment(Qt::AlignCenter);
    mTitle->setFixedSize(int(DS::w(kInner)), int(DS::h(kTitleHeight)));
    // QColor::name() yields a #rrggbb string for the style sheet; the radius is the scaled design
    // value in pixels.
    mTitle->setStyleSheet(QStringLiteral("background: %1; border-radius: %2px;")
                              .arg(kTitleBox.name())
                              .arg(int(DS::r(10))));
    v->addWidget(mTitle, 0, Qt::AlignHCenter);

    // The meter is kept to 60 % of the inner width (144 of 240 design units) and centred.
    mMeter = new SoundSingle16Widget(0, DS::h(kMeterHeight), kPanel, DS::r(4), this);
    mMeter->setFixedWidth(int(DS::w(kInner * 0.6)));
    v->addWidget(mMeter, 0, Qt::AlignHCenter);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(int(DS::w(20)));
    mPhantom = roundButton(QStringLiteral("+48V"), std::move(calls.onPhantom), this);
    mPolarity = roundButton(QStringLiteral("Φ"), std::move(calls.onPolarity), this);
    // A hidden button keeps its place, so the other one does not jump when the source changes.
    for (QWidget *b : {static_cast<QWidget *>(mPhantom), static_cast<QWidget *>(mPolarity)}) {
        QSizePolicy policy = b->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        b->setSizePolicy(policy);
    }
    // The stretches on both sides keep the pair of buttons centred in the row.
    buttons->addStretch(1);
    buttons->addWidget(mPhantom);
    buttons->addWidget(mPolarity);
    buttons->addStretch(1);
    v->addLayout(buttons);

    mGainRow = new QWidget(this);
    auto *g = new QVBoxLayout(mGainRow);
    g->setContentsMargins(0, int(DS::h(10)), 0, 0);
    g->setSpacing(int(DS::h(14)));
    auto *valueRow = new QHBoxLayout;
    valueRow->setSpacing(int(DS::w(8)));
    mGainLabel = plainLabel(QString(), VelkorKTextStyle::blackVelkorTS19(), mGainRow);
    mGainBox = new BordWhitBoxBarVelkor({.textStyle = VelkorKTextStyle::blackVelkorTS19(),
                                         .size = QSizeF(DS::w(kBoxWidth), DS::h(kBoxHeight))},
                                        mGainRow);
    valueRow->addStretch(1);
    valueRow->addWidget(mGainLabel);
    valueRow->addWidget(mGainBox);
    valueRow->addStretch(1);
    g->addLayout(valueRow);
    // Copied rather than moved, because the same callback goes to the slider twice: once for the
    // finish and once for every progress report.
    const auto onGain = calls.onGain;
    mGainSlider = new SeekBarVlk(ImageMangerVelkor::imageMangerVelkor().mMultimediaThumb(), DS::r(4), DS::h(8),
                                 DS::r(16), 0.0, onGain, {.onProgressChangedCall = onGain}, mGainRow);
    mGainSlider->setFixedWidth(int(DS::w(kInner)));
    g->addWidget(mGainSlider, 0, Qt::AlignHCenter);
    v->addWidget(mGainRow);
    v->addStretch(1);
}

// Every call writes every control; a field left at its default in State resets that control (for
// example, gainShown false hides the whole gain row).
void InPatchColumnVelkor::setState(const State &state)
{
    mTitle->setText(state.title);
    mMeter->setLitCount(state.lit);
    mPhantom->setVisible(state.phantomShown);
    // Phantom power on gives kRed and polarity on gives kBlue; off gives kGrey for both.
    setFill(mPhantom, state.phantomOn ? kRed : kGrey);
    mPolarity->setVisible(state.polarityShown);
    setFill(mPolarity, state.polarityOn ? kBlue : kGrey);
    mGainRow->setVisible(state.gainShown);
    // The caption is looked up again on each call, so it follows whatever text trVelkor currently
    // returns for the key.
    mGainLabel->setText(trVelkor(QStringLiteral("aGainCopyStr")) + QStringLiteral("："));
    mGainBox->setText(state.gainText);
    mGainSlider->setValue(state.gainPro);
}
