/*
 * Keeps a map from file name to that file's animation objects and holds one reference to each
 * object in it. Parsed layout data comes in through registration, which swaps a file's whole set;
 * lookups then hand out the registered objects themselves, not copies, and binding and playing are
 * passed on to them. Whatever leaves the map is stopped first and then loses the registry's
 * reference. Returned pointers are not retained for the caller, so they last only as long as the
 * registration unless the caller holds them.
 */
#include "engine/layout/ActionManagerEx.h"

#include "engine/base/Console.h"
#include "engine/layout/ActionObject.h"
#include "engine/layout/CSLoader.h"
#include "engine/layout/LayoutData.h"

namespace engine {

namespace {

ActionManagerEx* s_instance = nullptr;

} // namespace

ActionManagerEx* ActionManagerEx::getInstance()
{
    if (!s_instance)
        s_instance = new ActionManagerEx();
    return s_instance;
}

// Stops and lets go of everything registered; a later getInstance starts with an empty registry.
void ActionManagerEx::destroyInstance()
{
    delete s_instance;
    s_instance = nullptr;
}

ActionManagerEx::~ActionManagerEx()
{
    releaseActions();
}

void ActionManagerEx::registerAnimations(const std::string& fileName, const LayoutData& data)
{
    FileActions fresh;
    for (const AnimationData& animation : data.animations) {
        ActionObject* object = ActionObject::create(animation);
        if (!object)
            continue;
        // The registry's own reference, as create returns an autoreleased object; it is given back
        // when the animation is replaced, removed or released with the rest.
        object->retain();
        fresh.actions.push_back(object);
    }
    FileActions old = std::move(m_files[fileName]);
    // The new set is in place before the old one is stopped, so a lookup made while old objects
    // are being released finds the new animations. A file without animations still gets an entry,
    // so hasAnimations answers true for it.
    m_files[fileName] = std::move(fresh);
    for (ActionObject* object : old.actions) {
        object->stop();
        object->release();
    }
}

bool ActionManagerEx::loadAnimationFile(const std::string& fileName)
{
    auto data = CSLoader::loadLayout(fileName);
    if (!data)
        return false;
    registerAnimations(fileName, *data);
    return true;
}

bool ActionManagerEx::hasAnimations(const std::string& fileName) const
{
    return m_files.count(fileName) != 0;
}

std::vector<std::string> ActionManagerEx::getActionNames(const std::string& fileName) const
{
    std::vector<std::string> names;
    auto file = m_files.find(fileName);
    if (file != m_files.end()) {
        for (ActionObject* object : file->second.actions)
            names.push_back(object->getName());
    }
    return names;
}

ActionObject* ActionManagerEx::find(const std::string& fileName, const std::string& name) const
{
    auto file = m_files.find(fileName);
    if (file == m_files.end())
        return nullptr;
    for (ActionObject* object : file->second.actions) {
        // The first match wins: if a file names two animations alike, the second is out of reach
        // until the first is removed.
        if (object->getName() == name)
            return object;
    }
    return nullptr;
}

ActionObject* ActionManagerEx::getActionByName(const std::string& fileName, const std::string& name) const
{
    ActionObject* object = find(fileName, name);
    if (!object) {
        if (!hasAnimations(fileName))
            log("ActionManagerEx: no animations are loaded from \"%s\"", fileName.c_str());
        else
            log("ActionManagerEx: \"%s\" has no animation \"%s\"", fileName.c_str(), name.c_str());
    }
    return object;
}

ActionObject* ActionManagerEx::getActionByName(
    const std::string& fileName, const std::string& name, const std::vector<Node*>& widgets, Node* root)
{
    ActionObject* object = getActionByName(fileName, name);
    if (object)
        object->bindWidgets(widgets, root);
    return object;
}

ActionObject* ActionManagerEx::playActionByName(
    const std::string& fileName, const std::string& name, std::function<void()> completion)
{
    ActionObject* object = getActionByName(fileName, name);
    // A failed play also gives null, so a caller can't tell an unknown name from an unbound
    // animation by the result alone.
    if (!object || !object->play(std::move(completion)))
        return nullptr;
    return object;
}

ActionObject* ActionManagerEx::cloneActionByName(const std::string& fileName, const std::string& name,
    const std::string& newName, const std::vector<Node*>& widgets, Node* root)
{
    ActionObject* source = getActionByName(fileName, name);
    if (!source)
        return nullptr;
    // Uses find, not getActionByName, because a missing name is the good case here and must not be
    // logged.
    if (find(fileName, newName)) {
        log("ActionManagerEx: \"%s\" already has an animation \"%s\"", fileName.c_str(), newName.c_str());
        return nullptr;
    }
    ActionObject* copy = source->clone(newName);
    if (!copy)
        return nullptr;
    copy->retain();
    // The entry exists already, since source was found in it; the copy goes to the end, which
    // keeps file order before clones.
    m_files[fileName].actions.push_back(copy);
    copy->bindWidgets(widgets, root);
    return copy;
}

bool ActionManagerEx::removeAction(const std::string& fileName, const std::string& name)
{
    auto file = m_files.find(fileName);
    if (file == m_files.end())
        return false;
    std::vector<ActionObject*>& actions = file->second.actions;
    for (auto it = actions.begin(); it != actions.end(); ++it) {
        ActionObject* object = *it;
        if (object->getName() != name)
            continue;
        // The erase makes the iterator invalid, so the loop must not go on after it; the object
        // lives on through the registry's reference until autorelease hands that to the pool.
        actions.erase(it);
        object->stop();
        object->autorelease();
        return true;
    }
    return false;
}

void ActionManagerEx::releaseActions()
{
    std::map<std::string, FileActions> files;
    // Empties the map before anything is stopped, so code reached from a release sees no
    // half-freed entries and can't disturb the loop.
    files.swap(m_files);
    for (auto& entry : files) {
        for (ActionObject* object : entry.second.actions) {
            object->stop();
            object->release();
        }
    }
}

} // namespace engine
