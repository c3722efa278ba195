#pragma once

// A page that has a say in back navigation implements this; the navigator asks the page on top
// before it goes back. Return false to refuse (the page may do something else instead).
class BackGuardVelkor
{
public:
    virtual ~BackGuardVelkor() = default;
    virtual bool onBackRequest() = 0;
};
