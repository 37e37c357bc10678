// The test kit's sight checks (SightCheck.h) for a desktop host built for tests: the host
// shows each scripted screenshot's scene, its touch and the script's exemptions
// (DesktopHost.h), and a finding fails the step unless it is a debt listed for the
// screenshot's name (SightDebts.cpp), as the kit's screenshots do. With QV_SIGHT_FINDINGS_FILE
// naming a file in the host's environment, the findings are added to the file instead and
// the script goes on, to see a whole run's at once.
//
//   desktop::Host host(init);
//   host.setScreenshotCheck(engine::testkit::hostSightCheck());
#pragma once

#include "DesktopHost.h"

namespace engine::testkit {

desktop::ScreenshotCheck hostSightCheck();

} // namespace engine::testkit
