/*
 * Wraps the image button with the column's pictures and a tap callback, and lets a host restyle it
 * in one call: text from a lookup key, a text colour that follows the selected flag, then the
 * picture and the enabled state.
 */
#include "widgets/EditColumnButtonVelkor.h"

#include "constansVelkore/TextLookupVelkor.h"

EditColumnButtonVelkor::EditColumnButtonVelkor(std::function<void()> onTap, QWidget *parent,
                                               const QString &selectImage)
    : ImageButtonVelkor(QString(), VelkorKTextStyle::blackVelkorTS23(),
                        {.normalImage = kNormalImage,
                         .selectImage = selectImage,
                         .onClick = [onTap = std::move(onTap)](bool) {
                             if (onTap)
                                 onTap();
                         }},
                        parent)
{
}

void EditColumnButtonVelkor::setState(const QString &textKey, bool selected, bool enabled)
{
    setText(trVelkor(textKey));
    // The theme's "white" style is black, so the white is given here.
    (selected ? VelkorKTextStyle::make(0xFFFFFFFF, 23) : VelkorKTextStyle::blackVelkorTS23()).applyTo(child());
    setSelect(selected);
    setEnable(enabled);
}
