/*
 * Creates effect and batch nodes by name and turns a drawn effect into a single render command; no
 * particle is simulated. An effect must first be found as a manifest row or as a file, and only
 * then is the node set up and given its texture. Textures come through the shared cache, and the
 * nodes own one reference to each texture they hold, taken and dropped through one helper.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/base/Console.h"
#include "engine/render/Image.h"
#include "engine/render/PictureManifest.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Takes the reference to the new texture before giving up the old one, so the new one cannot die
// in between if the old one was keeping it alive. Passing null just empties the slot, as the
// destructors do.
void hold(Texture2D*& slot, Texture2D* texture)
{
    if (texture == slot)
        return;
    if (texture)
        texture->retain();
    if (slot)
        slot->release();
    slot = texture;
}

} // namespace

ParticleSystem* ParticleSystem::create(const std::string& plistFile)
{
    auto* system = new (std::nothrow) ParticleSystem();
    return finishCreate(system, system && system->initWithFile(plistFile));
}

ParticleSystemQuad* ParticleSystemQuad::create(const std::string& plistFile)
{
    auto* system = new (std::nothrow) ParticleSystemQuad();
    return finishCreate(system, system && system->initWithFile(plistFile));
}

ParticleSystem::~ParticleSystem()
{
    hold(m_texture, nullptr);
}

// Only a manifest row supplies a texture; an effect found solely as a file succeeds with a null
// one. The name is checked before init(), so an unknown effect leaves the node untouched.
bool ParticleSystem::initWithFile(const std::string& plistFile)
{
    bool inManifest = PictureManifest::getInstance()->find(plistFile) != nullptr;
    if (!inManifest && locatePictureFile(plistFile).empty()) {
        log("ParticleSystem: no effect \"%s\"", plistFile.c_str());
        return false;
    }
    if (!init())
        return false;
    m_file = plistFile;
    // The manifest row stands for the texture the effect file would embed.
    if (inManifest)
        setTexture(TextureCache::getInstance()->addImage(plistFile));
    return true;
}

void ParticleSystem::setTexture(Texture2D* texture)
{
    hold(m_texture, texture);
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& transform, uint32_t)
{
    // A stopped effect adds no command at all, yet the node stays in place until resetSystem().
    if (!m_active)
        return;
    RenderCommand command;
    command.kind = "particles";
    command.node = this;
    command.what = m_file;
    command.transform = transform;
    command.color = Color4B(getDisplayedColor(), getDisplayedOpacity());
    command.globalZOrder = getGlobalZOrder();
    renderer.addCommand(command);
}

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture2D* texture, int capacity)
{
    auto* batch = new (std::nothrow) ParticleBatchNode();
    return finishCreate(batch, batch && batch->initWithTexture(texture, capacity));
}

ParticleBatchNode* ParticleBatchNode::create(const std::string& imageFile, int capacity)
{
    Texture2D* texture = TextureCache::getInstance()->addImage(imageFile);
    return texture ? createWithTexture(texture, capacity) : nullptr;
}

ParticleBatchNode::~ParticleBatchNode()
{
    hold(m_texture, nullptr);
}

bool ParticleBatchNode::initWithTexture(Texture2D* texture, int capacity)
{
    // A capacity of zero is accepted, and so is a null texture; create() is what refuses an image
    // that cannot be loaded.
    if (!init() || capacity < 0)
        return false;
    hold(m_texture, texture);
    m_capacity = capacity;
    return true;
}

} // namespace engine
