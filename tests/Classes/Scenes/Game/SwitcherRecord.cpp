// These tests record a running scene without building it (which needs every scene's
// library), as the switcher would after a switch. The table's boxes show on the recorded
// scene.
#include "common/RunningScene.h"

namespace tabletest {

void recordRunningScene(int id, engine::Scene* scene)
{
    RunningScene::record(id, scene);
}

} // namespace tabletest
