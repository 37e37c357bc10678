// The scene-graph node: a counted object with a parent, ordered children, a 2-D
// transform, colour and opacity, and the actions and schedules that run while it is on
// the stage (in the running scene).
//
// NOTE: the parent holds one reference to each child. Removing a child releases it: it
// is freed then unless someone else retained it (an action running on it counts).
// Children are kept in draw order: local z order, then arrival order (a reorder counts
// as a new arrival).
#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Scheduler.h"
#include "engine/math/AffineTransform.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Forward.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class EventDispatcher;
struct ActionElement;

class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;
    // Flags handed down visit(): this node's or an ancestor's transform changed since the
    // last visit.
    static constexpr uint32_t FLAGS_TRANSFORM_DIRTY = 1;

    ENGINE_CREATE_FUNC(Node)
    ~Node() override;

    virtual bool init() { return true; }
    // "<ClassName | Tag = n>" for console lines.
    virtual std::string getDescription() const;
    // The text a person reads on this node (a label's string, a button's title), for
    // test dumps; "" for nodes without text.
    virtual std::string describeText() const { return std::string(); }

    // --- geometry -----------------------------------------------------------------
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return m_position; }
    void setPositionX(float x) { setPosition(Vec2(x, m_position.y)); }
    void setPositionY(float y) { setPosition(Vec2(m_position.x, y)); }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    // (0, 0) bottom-left to (1, 1) top-right of the content; (0, 0) for a plain node.
    // Scenes and layers sit at (0.5, 0.5) but ignore it for their position.
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return m_anchorPoint; }
    Vec2 getAnchorPointInPoints() const;
    // When set, the position places the content's bottom-left corner whatever the anchor.
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return m_ignoreAnchor; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return m_contentSize; }

    virtual void setScale(float scale);
    void setScale(float scaleX, float scaleY);
    virtual void setScaleX(float scaleX);
    virtual void setScaleY(float scaleY);
    // getScale() is scale x (scale y may differ).
    float getScale() const { return m_scaleX; }
    float getScaleX() const { return m_scaleX; }
    float getScaleY() const { return m_scaleY; }
    // Degrees, clockwise, as the engine has always turned.
    virtual void setRotation(float degrees);
    float getRotation() const { return m_rotationZ; }
    // x: turn about the horizontal axis, y: about the vertical axis (card flips), z: the
    // 2-D rotation. Headless, a turn about an axis narrows the node by its cosine
    // (an orthographic view), so a card at 90 degrees has no width.
    virtual void setRotation3D(const Vec3& degrees);
    Vec3 getRotation3D() const { return { m_rotationX, m_rotationY, m_rotationZ }; }
    void setRotationSkewX(float degrees) { setRotation3D({ degrees, m_rotationY, m_rotationZ }); }
    void setRotationSkewY(float degrees) { setRotation3D({ m_rotationX, degrees, m_rotationZ }); }

    // --- transforms and spaces -----------------------------------------------------
    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverted(); }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    // The same, measured from the anchor point instead of the bottom-left corner.
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    // The content rectangle in the parent's space.
    virtual Rect getBoundingBox() const;

    // --- appearance ----------------------------------------------------------------
    virtual void setVisible(bool visible);
    bool isVisible() const { return m_visible; }
    virtual void setOpacity(uint8_t opacity);
    uint8_t getOpacity() const { return m_realOpacity; }
    // The opacity drawn: own opacity times the cascading parent's displayed opacity / 255.
    uint8_t getDisplayedOpacity() const { return m_displayedOpacity; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return m_cascadeOpacity; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return m_realColor; }
    const Color3B& getDisplayedColor() const { return m_displayedColor; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return m_cascadeColor; }
    // Parents call these when their displayed values change.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    void setGlobalZOrder(float z) { m_globalZOrder = z; }
    float getGlobalZOrder() const { return m_globalZOrder; }

    // --- identity --------------------------------------------------------------------
    void setTag(int tag) { m_tag = tag; }
    int getTag() const { return m_tag; }
    void setName(const std::string& name) { m_name = name; }
    const std::string& getName() const { return m_name; }
    // An untyped pointer for the owner's use; the node never touches it.
    void setUserData(void* data) { m_userData = data; }
    void* getUserData() const { return m_userData; }

    // --- hierarchy -----------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    Node* getParent() const { return m_parent; }
    // In draw order (see the file comment).
    const std::vector<Node*>& getChildren() const { return m_children; }
    size_t getChildrenCount() const { return m_children.size(); }
    // First direct child with the tag or name, in draw order; null when none.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    template <class T> T getChildByName(const std::string& name) const
    {
        return dynamic_cast<T>(getChildByName(name));
    }

    // Removing exits the child at once when it is running; cleanup also stops its actions
    // and schedules (and those of its subtree).
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Changes a child's z order; it then draws after its equal-z siblings.
    virtual void reorderChild(Node* child, int localZOrder);
    // A reorder in its parent, also when the z is the one it has: it then draws after its
    // equal-z siblings.
    virtual void setLocalZOrder(int localZOrder);
    int getLocalZOrder() const { return m_localZOrder; }

    // --- stage -------------------------------------------------------------------
    // onEnter: this node counts as running and its actions, schedules and listeners resume
    // first, then its children enter (each child's onEnter, then its
    // onEnterTransitionDidFinish): a child added to it while its children enter enters too.
    // onExit: this node pauses and stops counting as running first, then its children exit
    // (onExitTransitionDidStart, then onExit): a child added to it while they exit does not
    // enter. Overrides call the base; code after the base's onEnter finds the children
    // entered, code before the base's onExit finds them still running.
    virtual void onEnter();
    virtual void onExit();
    virtual void onEnterTransitionDidFinish() { }
    virtual void onExitTransitionDidStart() { }
    bool isRunning() const { return m_running; }
    // Stops the actions and schedules of this node and its subtree. Its listeners stay
    // (paused while off stage) until the destructor removes them.
    virtual void cleanup();
    void pause();
    void resume();

    // --- actions -----------------------------------------------------------------
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t getNumberOfRunningActions() const;
    // Frame animation hook: a node that can show a sprite frame overrides these.
    virtual void setSpriteFrame(SpriteFrame* frame);
    virtual SpriteFrame* getSpriteFrame() const { return nullptr; }

    // --- schedules (see Scheduler for the timing rules) ---------------------------
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);
    void schedule(SEL_SCHEDULE selector, float interval = 0);
    void schedule(SEL_SCHEDULE selector, float interval, unsigned int repeat, float delay);
    void scheduleOnce(SEL_SCHEDULE selector, float delay);
    void unschedule(SEL_SCHEDULE selector);
    bool isScheduled(SEL_SCHEDULE selector) const;
    void schedule(const std::function<void(float)>& callback, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& callback, float interval, unsigned int repeat,
        float delay, const std::string& key);
    void scheduleOnce(const std::function<void(float)>& callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    // --- drawing -------------------------------------------------------------------
    // The renderer walks the tree through visit(): invisible nodes are skipped with their
    // subtree; children below z 0 draw before the node, the rest after it.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform, uint32_t parentFlags);
    virtual void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags);

    Scheduler* getScheduler() const { return m_scheduler; }
    ActionManager* getActionManager() const { return m_actionManager; }
    EventDispatcher* getEventDispatcher() const { return m_eventDispatcher; }
    // The scene this node is in, or null.
    Scene* getScene() const;

protected:
    Node();

    // Nodes whose look depends on their size or transform react here.
    virtual void onContentSizeChanged() { }

private:
    bool canAdopt(const Node* child) const;
    void insertChild(Node* child, int localZOrder);
    void detachChild(Node* child, size_t index, bool cleanup);
    void markTransformDirty();
    void cascadeOpacityToChildren();
    void cascadeColorToChildren();

    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    int m_localZOrder = 0;
    uint64_t m_arrival = 0;
    float m_globalZOrder = 0;

    Vec2 m_position;
    Vec2 m_anchorPoint;
    Size m_contentSize;
    bool m_ignoreAnchor = false;
    float m_scaleX = 1, m_scaleY = 1;
    float m_rotationX = 0, m_rotationY = 0, m_rotationZ = 0;
    mutable AffineTransform m_transform;
    mutable bool m_transformDirty = true;
    bool m_changedSinceVisit = true;

    bool m_visible = true;
    uint8_t m_realOpacity = 255, m_displayedOpacity = 255;
    Color3B m_realColor, m_displayedColor;
    bool m_cascadeOpacity = false, m_cascadeColor = false;

    int m_tag = INVALID_TAG;
    std::string m_name;
    void* m_userData = nullptr;
    bool m_running = false;

    Scheduler* m_scheduler;
    ActionManager* m_actionManager;
    EventDispatcher* m_eventDispatcher;

    friend class ActionManager;
    // The record of this node's actions in m_actionManager, or null; only the manager sets
    // it, so finding a node's actions costs no lookup.
    ActionElement* m_actionElement = nullptr;
};

} // namespace engine
