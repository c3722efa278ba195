#pragma once

#include "dialogsVelkor/TextEditValueVelkor.h"

#include <memory>
#include <vector>

// A rule applied by a text field to every edit the user makes: it gets the value before the edit
// and the value the edit produced, and returns the value the field keeps.
class TextInputFormatterVelkor
{
public:
    virtual ~TextInputFormatterVelkor() = default;
    virtual TextEditValueVelkor formatEditUpdate(const TextEditValueVelkor &oldValue,
                                                 const TextEditValueVelkor &newValue) const = 0;

    using Chain = std::vector<std::shared_ptr<const TextInputFormatterVelkor>>;

    // Runs the rules in order, each on the previous one's result, all against the same old value.
    static TextEditValueVelkor applyChain(const Chain &chain, const TextEditValueVelkor &oldValue,
                                          const TextEditValueVelkor &newValue)
    {
        TextEditValueVelkor value = newValue;
        for (const auto &formatter : chain)
            value = formatter->formatEditUpdate(oldValue, value);
        return value;
    }
};
