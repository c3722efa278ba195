#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// One column of an effect parameter page: either a slider over one integer of the bus's effect
// block, or a list of choices whose index is the stored integer.
//
// A slider stores trunc(x × scale) × step + offset and shows the fraction
// (v − offset) / step / scale, so one description serves plain 0..K columns, offset columns
// (frequencies from 20 Hz, a tremolo rate from 1 Hz) and coarse ones (the high ratio's steps
// of 150).
struct EffectColumnVelkor
{
    enum Kind { Slider, List };

    Kind kind = Slider;
    QString titleKey;
    // The stored integer in the block of bus 0 (FX1) or 1 (FX2); the bus is checked before.
    std::function<int &(int bus)> field;

    int scale = 1;
    int step = 1;
    int offset = 0;
    std::function<QString(int v)> text;

    QStringList choiceKeys; // List columns: the translation keys in index order

    static EffectColumnVelkor slider(QString titleKey, std::function<int &(int)> field, int scale,
                                     std::function<QString(int)> text, int offset = 0, int step = 1)
    {
        EffectColumnVelkor c;
        c.titleKey = std::move(titleKey);
        c.field = std::move(field);
        c.scale = scale;
        c.offset = offset;
        c.step = step;
        c.text = std::move(text);
        return c;
    }
    static EffectColumnVelkor list(QString titleKey, std::function<int &(int)> field, QStringList choiceKeys)
    {
        EffectColumnVelkor c;
        c.kind = List;
        c.titleKey = std::move(titleKey);
        c.field = std::move(field);
        c.choiceKeys = std::move(choiceKeys);
        return c;
    }
};
