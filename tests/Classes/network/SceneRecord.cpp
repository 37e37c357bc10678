// NOTE: the scene switcher has no way yet to record a scene without building it (which
// needs every scene's library), so the web tests reach its two records through the rule
// that an explicit instantiation may name private members. To go once the switcher
// offers a test hook.
#include "SceneSwitcher.h"

namespace webtest {

namespace {

template <int* Id, engine::Scene** Scene> struct SwitcherRecords {
    friend void setSwitcherRecords(int id, engine::Scene* scene)
    {
        *Id = id;
        *Scene = scene;
    }
};

void setSwitcherRecords(int id, engine::Scene* scene);

template struct SwitcherRecords<&SceneSwitcher::_runningSceneId, &SceneSwitcher::_runningScene>;

} // namespace

void recordRunningScene(int id, engine::Scene* scene)
{
    setSwitcherRecords(id, scene);
}

} // namespace webtest
