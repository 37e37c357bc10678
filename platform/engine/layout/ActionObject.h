// A named animation of a layout-editor animation file: its animated nodes, the widgets
// they are bound to (the k-th animated node to the k-th widget given, the rest by name
// below a root), and playing them on the frame clock at 60 frames a second.
//
//   ActionObject* tips = ActionManagerEx::getInstance()->getActionByName(file, "tips", { text });
//   tips->play([text] { text->setVisible(false); });
//
// Playing runs a timeline on the first bound widget, which must be on the stage for it
// to advance. The completion call runs in the frame the last key frame is shown; a
// looping animation never completes. The widgets are held from binding until the play
// ends (or the next binding, stop, or the object's end).
// NOTE: a play stops without its completion when its first widget is removed with
// cleanup (its actions end).
#pragma once

#include "engine/base/Ref.h"
#include "engine/layout/ActionNode.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

class ActionTimeline;
class Node;
struct AnimationData;

class ActionObject : public Ref {
public:
    static ActionObject* create(const AnimationData& data);
    ~ActionObject() override;

    const std::string& getName() const { return m_name; }
    void setName(const std::string& name) { m_name = name; }
    bool getLoop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }
    // The last frame.
    int getDuration() const { return m_duration; }

    size_t getActionNodeCount() const { return m_nodes.size(); }
    // Null past the end; the first animated node is index 0.
    ActionNode* getActionNode(size_t index);

    // Widgets[k] for animated node k; nodes past the list are found by name (depth
    // first) below root when one is given, else stay unbound.
    void bindWidgets(const std::vector<Node*>& widgets, Node* root = nullptr);
    Node* getBoundWidget(size_t index) const;

    // False (with a console line) when no node is bound.
    bool play();
    bool play(std::function<void()> completion);
    // Ends a play where it is, without the completion call.
    void stop();
    bool isPlaying() const;

    // An unbound copy under another name.
    ActionObject* clone(const std::string& newName) const;

protected:
    ActionObject() = default;

private:
    void releaseWidgets();
    void finishPlay();

    std::string m_name;
    bool m_loop = false;
    int m_duration = 0;
    std::vector<ActionNode> m_nodes;
    std::vector<Node*> m_widgets; // one per node, retained
    ActionTimeline* m_running = nullptr; // retained while playing
    std::function<void()> m_completion;
};

} // namespace engine
