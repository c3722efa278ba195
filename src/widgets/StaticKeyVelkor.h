#pragma once

#include <QByteArray>

#include <optional>
#include <tuple>

// The key a MeterCanvasVelkor picture was drawn for, built again only when the cheap values it
// is made from (a text revision, the design scale, a state) changed: a meter frame asks for it
// twice, and building it costs text look-ups and number formatting.
template <typename... Inputs>
class StaticKeyVelkor
{
public:
    template <typename Build>
    const QByteArray &get(const std::tuple<Inputs...> &inputs, const Build &build)
    {
        if (!mInputs || *mInputs != inputs) {
            mKey = build();
            mInputs = inputs;
        }
        return mKey;
    }

private:
    std::optional<std::tuple<Inputs...>> mInputs;
    QByteArray mKey;
};
