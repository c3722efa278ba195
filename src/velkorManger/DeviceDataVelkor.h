#pragma once

#include <QString>

// A mixer to connect to: found by discovery, or an address typed by hand (name "", port 5000).
struct DeviceDataVelkor
{
    QString address;  // numeric IPv4 or IPv6 address
    QString name;
    int port = 5000;

    bool operator==(const DeviceDataVelkor &) const = default;
};
