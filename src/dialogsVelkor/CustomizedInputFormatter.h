#pragma once

#include "dialogsVelkor/CustomizedTextInputFormatter.h"

// The allow rule under the name the scene-edit dialog uses; its creator gives the pattern.
class CustomizedInputFormatter : public CustomizedTextInputFormatter
{
public:
    using CustomizedTextInputFormatter::CustomizedTextInputFormatter;
};
