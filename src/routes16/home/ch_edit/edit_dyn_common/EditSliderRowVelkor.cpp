/*
 * Lays out one parameter row in design units: a label and a fixed-size value box on the top line,
 * and the slider below them. The setter is given to the slider twice: as a constructor argument
 * and as its onProgressChangedCall. setValue pushes a text and a position from the host into the
 * box and the slider.
 */
#include "routes16/home/ch_edit/edit_dyn_common/EditSliderRowVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"
#include "constansVelkore/VelkorKTextStyle.h"
#include "platformVelkor/DesignSizeVelkor.h"
#include "velkorManger/ImageMangerVelkor.h"
#include "widgets/BordWhitBoxBarVelkor.h"
#include "widgets/SeekBarVlk.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using DS = DesignSizeVelkor;

EditSliderRowVelkor::EditSliderRowVelkor(const QString &labelKey, double boxWidth,
                                         std::function<void(double)> setter, QWidget *parent)
    : QWidget(parent)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(int(DS::w(8)), 0, int(DS::w(8)), 0);
    column->setSpacing(int(DS::h(6)));
    auto *top = new QHBoxLayout;
    top->setSpacing(int(DS::w(4)));
    // An empty key still adds the label, with no text. Otherwise the translated text gets a
    // full-width colon, and plain-text format keeps it from being read as markup.
    mLabel = new QLabel(labelKey.isEmpty() ? QString() : trVelkor(labelKey) + QStringLiteral("："), this);
    mLabel->setTextFormat(Qt::PlainText);
    VelkorKTextStyle::greyVelkorTS19().applyTo(mLabel);
    mBox = new BordWhitBoxBarVelkor({.textStyle = VelkorKTextStyle::blackVelkorTS23(),
                                     .size = QSizeF(DS::w(boxWidth), DS::h(47))},
                                    this);
    top->addWidget(mLabel);
    top->addStretch(1);
    top->addWidget(mBox);
    column->addLayout(top);

    // The slider's thumb is the image manager's shared multimedia thumb picture.
    const QImage thumb = ImageMangerVelkor::imageMangerVelkor().mMultimediaThumb();
    mSlider = new SeekBarVlk(thumb, DS::r(4), DS::h(8), DS::r(16), 0.0, setter,
                             {.onProgressChangedCall = setter}, this);
    column->addWidget(mSlider);
}

// The box text and the slider position are set independently, so the caller keeps them consistent.
void EditSliderRowVelkor::setValue(const QString &text, double position)
{
    mBox->setText(text);
    mSlider->setValue(position);
}
