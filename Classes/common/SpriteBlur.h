// A sprite drawn through the blur shader "Shaders/example_Blur.fsh", with an adjustable
// radius (texels) and sample number. It rebuilds its program when the graphics context
// comes back ("event_renderer_recreated"): the sample number returns to 7 and the radius
// to the one stored. Main thread only.
#pragma once

#include "common/EventNames.h"
#include "engine/render/Sprite.h"

#include <string>

namespace engine {
class Texture2D;
}

class SpriteBlur : public engine::Sprite {
public:
    static constexpr const char* kShaderFile = "Shaders/example_Blur.fsh";
    static constexpr const char* kRendererRecreatedEvent = events::kEventRendererRecreated;
    static constexpr float kDefaultSampleNum = 7;

    // Null when the picture cannot be loaded.
    static SpriteBlur* create(const char* file);
    static SpriteBlur* createWithTexture(engine::Texture2D* texture);

    using engine::Sprite::initWithTexture;
    bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated = false) override;
    // Builds and installs the blur program with its uniforms ("resolution" the texture's
    // size in pixels, "blurRadius" the radius, "sampleNum" 7). Without the shader file the
    // sprite draws unblurred.
    void initGLProgram();

    void setBlurRadius(float radius);
    void setBlurSampleNum(float num);
    float getBlurRadius() const { return m_blurRadius; }
    float getBlurSampleNum() const { return m_blurSampleNum; }

protected:
    SpriteBlur() = default;

private:
    void setUniform(const char* name, float value);

    float m_blurRadius = 0;
    float m_blurSampleNum = 0;
    bool m_listening = false;
};
