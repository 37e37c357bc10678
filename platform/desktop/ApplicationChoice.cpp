// Which application the desktop shell starts: the application's own, through the
// library's application-init entry as the phone's Java shell reaches it.
#include "DesktopHost.h"
#include "android/app/AppInit.h"
#include "engine/scene/Application.h"

namespace desktop {

namespace {

engine::Application* createApplication()
{
    // No Java machine here: the entry does not use its environment, and the analytics SDK
    // is handed no machine, as before the Java side has loaded the library.
    cocos_android_app_init(nullptr);
    return engine::Application::getInstance();
}

} // namespace

ApplicationInit chooseApplicationInit()
{
    return createApplication;
}

} // namespace desktop
