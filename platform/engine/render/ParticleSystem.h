// A particle effect named by its ".plist" file. Headless, nothing is simulated: the
// effect exists (a file on the search paths or a row of the picture manifest, which also
// gives its texture), sits at its position, starts and stops, and is recorded when drawn.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

class ParticleSystem : public Node {
public:
    enum class PositionType { FREE, RELATIVE, GROUPED };
    // A duration of -1: runs until stopped.
    static constexpr float DURATION_INFINITY = -1;

    // Null when the effect file is neither on the search paths nor in the manifest.
    static ParticleSystem* create(const std::string& plistFile);
    ~ParticleSystem() override;
    bool initWithFile(const std::string& plistFile);

    const std::string& getFile() const { return m_file; }
    Texture2D* getTexture() const { return m_texture; }
    void setTexture(Texture2D* texture);
    void setPositionType(PositionType type) { m_positionType = type; }
    PositionType getPositionType() const { return m_positionType; }
    void setDuration(float seconds) { m_duration = seconds; }
    float getDuration() const { return m_duration; }
    void setAutoRemoveOnFinish(bool remove) { m_autoRemove = remove; }
    bool isAutoRemoveOnFinish() const { return m_autoRemove; }
    void resetSystem() { m_active = true; }
    void stopSystem() { m_active = false; }
    bool isActive() const { return m_active; }

    std::string describeText() const override { return m_file; }
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    ParticleSystem() = default;

private:
    std::string m_file;
    Texture2D* m_texture = nullptr;
    PositionType m_positionType = PositionType::FREE;
    float m_duration = DURATION_INFINITY;
    bool m_autoRemove = false;
    bool m_active = true;
};

// The engine's name for the quad-drawn effect; the same thing here.
class ParticleSystemQuad : public ParticleSystem {
public:
    static ParticleSystemQuad* create(const std::string& plistFile);

protected:
    ParticleSystemQuad() = default;
};

// Draws many effects sharing one texture in one batch; capacity is recorded.
class ParticleBatchNode : public Node {
public:
    static ParticleBatchNode* createWithTexture(Texture2D* texture, int capacity = 500);
    static ParticleBatchNode* create(const std::string& imageFile, int capacity = 500);
    ~ParticleBatchNode() override;
    bool initWithTexture(Texture2D* texture, int capacity);

    Texture2D* getTexture() const { return m_texture; }
    int getCapacity() const { return m_capacity; }

protected:
    ParticleBatchNode() = default;

private:
    Texture2D* m_texture = nullptr;
    int m_capacity = 0;
};

} // namespace engine
