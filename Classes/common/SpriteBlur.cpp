/*
 * Attaches a blur shader to a sprite and feeds it the texture size, radius and sample number as
 * uniforms. The initWithTexture override does the set-up once the base sprite has its texture: it
 * registers for the renderer-recreated event, then builds the program through initGLProgram, which
 * the event runs again later. The setters keep their value in a member and send it to the program
 * state in use at that moment.
 */
#include "common/SpriteBlur.h"

#include "engine/event/EventDispatcher.h"
#include "engine/event/EventListenerCustom.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Texture2D.h"

#include <new>

SpriteBlur* SpriteBlur::create(const char* file)
{
    auto* sprite = new (std::nothrow) SpriteBlur();
    return engine::finishCreate(sprite, sprite && file && sprite->initWithFile(file));
}

SpriteBlur* SpriteBlur::createWithTexture(engine::Texture2D* texture)
{
    auto* sprite = new (std::nothrow) SpriteBlur();
    return engine::finishCreate(sprite, sprite && texture && sprite->initWithTexture(texture));
}

bool SpriteBlur::initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated)
{
    // Cleared before initGLProgram uploads it, so a sprite initialized again starts at radius 0.
    m_blurRadius = 0;
    if (!engine::Sprite::initWithTexture(texture, rect, rotated))
        return false;
    engine::EventDispatcher* dispatcher = getEventDispatcher();
    // The flag keeps a repeated init from adding a second listener, which would rebuild the
    // program twice per event. Without a dispatcher it stays false, so a later init can still
    // register.
    if (!m_listening && dispatcher) {
        // NOTE: held by the dispatcher and removed with this sprite, so the callback never
        // outlives it.
        auto* listener = engine::EventListenerCustom::create(
            kRendererRecreatedEvent, [this](engine::EventCustom*) { initGLProgram(); });
        dispatcher->addEventListenerWithSceneGraphPriority(listener, this);
        m_listening = true;
    }
    initGLProgram();
    return true;
}

void SpriteBlur::initGLProgram()
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string fragment = files->getStringFromFile(files->fullPathForFilename(kShaderFile));
    engine::GLProgram* program
        = engine::GLProgram::createWithByteArrays(engine::kPositionTextureColorNoMvpVert, fragment.c_str());
    if (!program)
        return;
    // Attribute locations take effect at the next link, so all three must be bound before link().
    program->bindAttribLocation(
        engine::GLProgram::ATTRIBUTE_NAME_POSITION, engine::GLProgram::VERTEX_ATTRIB_POSITION);
    program->bindAttribLocation(
        engine::GLProgram::ATTRIBUTE_NAME_COLOR, engine::GLProgram::VERTEX_ATTRIB_COLOR);
    program->bindAttribLocation(
        engine::GLProgram::ATTRIBUTE_NAME_TEX_COORD, engine::GLProgram::VERTEX_ATTRIB_TEX_COORD);
    program->link();
    // Uniform locations exist only in a linked program, hence after link().
    program->updateUniforms();

    engine::GLProgramState* state = engine::GLProgramState::getOrCreateWithGLProgram(program);
    if (!state)
        return;
    setGLProgramState(state);
    engine::Texture2D* texture = getTexture();
    const engine::Vec2 resolution = texture ? engine::Vec2(static_cast<float>(texture->getPixelsWide()),
                                        static_cast<float>(texture->getPixelsHigh()))
                                            : engine::Vec2::ZERO;
    state->setUniformVec2("resolution", resolution);
    state->setUniformFloat("blurRadius", m_blurRadius);
    state->setUniformFloat("sampleNum", kDefaultSampleNum);
}

void SpriteBlur::setUniform(const char* name, float value)
{
    if (engine::GLProgramState* state = getGLProgramState())
        state->setUniformFloat(name, value);
}

void SpriteBlur::setBlurRadius(float radius)
{
    // Stored as well as sent, because initGLProgram reads the member when it builds a new program.
    m_blurRadius = radius;
    setUniform("blurRadius", radius);
}

void SpriteBlur::setBlurSampleNum(float num)
{
    m_blurSampleNum = num;
    setUniform("sampleNum", num);
}
