#pragma once

#include "dialogsVelkor/TextInputFormatterVelkor.h"

#include <QLineEdit>

// A line edit that runs its input rules on every edit the user makes (typing, pasting, deleting,
// committed input-method text). Text set by the program is taken as it is. Text an input method
// is still composing is not part of text() and so is never filtered before it is committed.
class FormattedLineEditVelkor : public QLineEdit
{
    Q_OBJECT
public:
    explicit FormattedLineEditVelkor(QWidget *parent = nullptr);

    void setFormatters(TextInputFormatterVelkor::Chain chain) { mChain = std::move(chain); }
    // Places text with the cursor at its end, bypassing the rules.
    void setInitialText(const QString &text);

    TextEditValueVelkor value() const;
    void setValue(const TextEditValueVelkor &value);

private:
    void _onTextEdited();

    TextInputFormatterVelkor::Chain mChain;
    TextEditValueVelkor mLast;
};
