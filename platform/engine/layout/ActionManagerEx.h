// The layout editor's animation registry: the named animations of each animation file
// ("Baccarat_Animation.ExportJson"), registered when GUIReader reads the file (or by
// loadAnimationFile), looked up bound to widgets, cloned under new names, played.
//
// A registered animation is one shared object: binding it again rebinds it for every
// holder, so a caller that plays several at once clones them (under names of its own).
// Clones stay registered until removeAction or releaseActions.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine {

class ActionObject;
class Node;
struct LayoutData;

class ActionManagerEx {
public:
    static ActionManagerEx* getInstance();
    static void destroyInstance();

    // Replaces the file's animations with those of the parsed file.
    void registerAnimations(const std::string& fileName, const LayoutData& data);
    // Reads and registers the file's animations; false (with a console line) when the
    // file cannot be loaded.
    bool loadAnimationFile(const std::string& fileName);
    bool hasAnimations(const std::string& fileName) const;
    // Names in file order, clones after them in order of cloning.
    std::vector<std::string> getActionNames(const std::string& fileName) const;

    // The registered animation, as last bound; null (with a console line) when the file
    // or the name is unknown.
    ActionObject* getActionByName(const std::string& fileName, const std::string& name) const;
    // The same, bound first (ActionObject::bindWidgets).
    ActionObject* getActionByName(const std::string& fileName, const std::string& name,
        const std::vector<Node*>& widgets, Node* root = nullptr);
    // Plays the registered animation as bound; null when unknown or unbound.
    ActionObject* playActionByName(
        const std::string& fileName, const std::string& name, std::function<void()> completion = nullptr);
    // Registers an unbound copy of name under newName in the same file and binds it.
    // Null (with a console line) when name is unknown or newName is taken.
    ActionObject* cloneActionByName(const std::string& fileName, const std::string& name,
        const std::string& newName, const std::vector<Node*>& widgets, Node* root = nullptr);

    // Forgets one animation of a file (a clone whose widget is gone): it stops, and is freed
    // at the end of the frame, so that a call from inside its own play is safe. False when
    // the file has no such animation.
    bool removeAction(const std::string& fileName, const std::string& name);
    // Forgets every file's animations (playing ones stop).
    void releaseActions();

private:
    ActionManagerEx() = default;
    ~ActionManagerEx();

    struct FileActions {
        std::vector<ActionObject*> actions; // retained, in order
    };
    ActionObject* find(const std::string& fileName, const std::string& name) const;

    std::map<std::string, FileActions> m_files;
};

} // namespace engine
