#pragma once

// Everything fired on the event bus derives from this, so listeners can pick events by class.
class BusEvent
{
public:
    BusEvent() = default;
    BusEvent(const BusEvent &) = default;
    BusEvent &operator=(const BusEvent &) = default;
    virtual ~BusEvent() = default;
};
