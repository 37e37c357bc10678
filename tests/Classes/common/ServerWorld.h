// The server half of a connection or model fixture's set-up, apart from the light helpers
// (FixtureHelpers.h) so that tests without a server need none of it.
#pragma once

#include "Classes/common/FixtureHelpers.h"
#include "common/UserData.h"
#include "network/NetConnect.h"

#include "engine/platform/FileUtils.h"
#include "peers/StandInServer.h"

#include <string>

namespace fixture {

// The front of a connection or model fixture's set-up: the resource folder searched ahead
// of the shipped resources, with an empty "client.json"; the stand-in server listening;
// the address probe taken as done (it has tests of its own) and the user's token set.
// False when the folder or the server cannot be had.
inline bool prepareServerWorld(
    const engine::testkit::TempFolder& resources, peers::StandInServer& server, const std::string& token)
{
    if (!resources.isValid())
        return false;
    engine::FileUtils::getInstance()->addSearchPath(resources.path(), true);
    writeResource(resources, "client.json", "{}");
    if (!server.start())
        return false;
    NetConnect::SetIpTypeOk = true;
    UserData::getInstance()->SetToken(token);
    return true;
}

} // namespace fixture
