#pragma once

// Server profiles for the tests of the publishing layer and its windows.

#include "publish/serverprofiles.h"

namespace datelark::test {

inline ServerProfile makeProfile(const QString& name, const QString& host, int port, int timeout)
{
    ServerProfile p;
    p.name = name;
    p.host = host;
    p.port = port;
    p.timeout = timeout;
    return p;
}

} // namespace datelark::test
