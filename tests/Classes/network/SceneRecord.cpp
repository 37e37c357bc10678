// The web tests record a running scene without building it (which needs every scene's
// library), as the switcher would after a switch.
#include "common/RunningScene.h"

namespace webtest {

void recordRunningScene(int id, engine::Scene* scene)
{
    RunningScene::record(id, scene);
}

} // namespace webtest
