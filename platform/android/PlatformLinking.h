// Links the device services into the application's seams at the library's start: the
// login pages' device id, version name, update and social logins (common/PlatformLinks.h),
// the web requests' device id, and the credential store (the Java side's once its object
// has arrived, the 0600 file before that and on the desktop host).
#pragma once

namespace android {

void linkPlatform();

} // namespace android
