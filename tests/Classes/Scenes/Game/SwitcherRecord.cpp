// NOTE: the scene switcher offers no way to record a scene without building it (which
// needs every scene's library), so these tests reach its two records through the rule
// that an explicit instantiation may name private members. The table's boxes show on the
// recorded scene.
#include "SceneSwitcher.h"

namespace tabletest {

namespace {

template <int* Id, engine::Scene** Scene> struct SwitcherRecords {
    friend void setTableSwitcherRecords(int id, engine::Scene* scene)
    {
        *Id = id;
        *Scene = scene;
    }
};

void setTableSwitcherRecords(int id, engine::Scene* scene);

template struct SwitcherRecords<&SceneSwitcher::_runningSceneId, &SceneSwitcher::_runningScene>;

} // namespace

void recordRunningScene(int id, engine::Scene* scene)
{
    setTableSwitcherRecords(id, scene);
}

} // namespace tabletest
