#pragma once

#include <QString>

#include <QtGlobal>

namespace platform {

// An IP address as the network layer reads it.
struct IpAddress
{
    enum class Family { v4, v6 };

    Family family = Family::v4;
    // The address itself for v4; for v6, the v4 address it maps when `mapsV4`.
    quint32 v4 = 0;
    bool mapsV4 = false;
    bool loopback = false;
    bool linkLocal = false;
    bool uniqueLocal = false;
    // Its usual written form ("10.0.0.7", "fe80::1").
    QString text;
};

} // namespace platform
