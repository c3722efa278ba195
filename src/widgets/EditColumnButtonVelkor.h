#pragma once

#include "widgets/ImageButtonVelkor.h"

// A text button of the equaliser editors' right columns (HPF, LPF, EQ Reset; Clear, Slow, Middle,
// Fast): light picture with black text, blue picture with white text while selected, half
// opacity while disabled.
class EditColumnButtonVelkor : public ImageButtonVelkor
{
    Q_OBJECT
public:
    static inline const QString kNormalImage = QStringLiteral("imagesVelkor/eq_reset_bg.png");
    static inline const QString kSelectImage = QStringLiteral("imagesVelkor/eq_reset_bg_sel.png");

    EditColumnButtonVelkor(std::function<void()> onTap, QWidget *parent = nullptr,
                           const QString &selectImage = kSelectImage);

    // The translated text of textKey, the selected look and the enabled flag.
    void setState(const QString &textKey, bool selected, bool enabled = true);
};
