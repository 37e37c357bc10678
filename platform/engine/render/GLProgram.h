// Shader programs, run on the CPU. A program is built from two shader files (through the
// search paths) or from two texts; the renderer knows the programs the application loads
// by their fragment file's name ("gray.fsh" paints grey, "...Blur.fsh" blurs) or, for a
// program built from texts, by the uniforms its fragment text declares ("blurRadius":
// the blur). Any other program draws unshaded and logs once.
#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GLProgramState;
class Texture2D;

// The standard vertex shader for position, texture coordinate and colour without a
// model-view-projection step.
extern const char* const kPositionTextureColorNoMvpVert;

class GLProgram : public Ref {
public:
    enum class Effect { None, Gray, Blur, Unknown };

    // The standard attribute slots and names.
    static constexpr unsigned VERTEX_ATTRIB_POSITION = 0;
    static constexpr unsigned VERTEX_ATTRIB_COLOR = 1;
    static constexpr unsigned VERTEX_ATTRIB_TEX_COORD = 2;
    static const char* const ATTRIBUTE_NAME_POSITION; // "a_position"
    static const char* const ATTRIBUTE_NAME_COLOR; // "a_color"
    static const char* const ATTRIBUTE_NAME_TEX_COORD; // "a_texCoord"

    // Null (with a log line) when a file cannot be read or a text is empty.
    static GLProgram* createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);
    static GLProgram* createWithByteArrays(const char* vertexText, const char* fragmentText);
    bool initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile);
    bool initWithByteArrays(const char* vertexText, const char* fragmentText);

    void bindAttribLocation(const std::string& name, unsigned index) { m_attributes[name] = index; }
    int getAttribLocation(const std::string& name) const;
    bool link();
    bool isLinked() const { return m_linked; }
    void updateUniforms() { }
    void use() { }

    Effect getEffect() const { return m_effect; }
    // The fragment file as given ("" for a program from texts).
    const std::string& getFragmentName() const { return m_fragmentName; }
    const std::string& getVertexName() const { return m_vertexName; }
    const std::string& getFragmentText() const { return m_fragmentText; }

    ~GLProgram() override;

protected:
    GLProgram() = default;

private:
    void chooseEffect();

    std::string m_vertexName;
    std::string m_fragmentName;
    std::string m_vertexText;
    std::string m_fragmentText;
    std::map<std::string, unsigned> m_attributes;
    Effect m_effect = Effect::Unknown;
    bool m_linked = false;
    friend class GLProgramState;
    GLProgramState* m_state = nullptr; // NOTE: not retained; the state clears it when it goes
};

// A program with its uniform values, as a sprite holds it.
class GLProgramState : public Ref {
public:
    static GLProgramState* create(GLProgram* program);
    // The one state of a program (kept with the program until it goes).
    static GLProgramState* getOrCreateWithGLProgram(GLProgram* program);
    ~GLProgramState() override;

    GLProgram* getGLProgram() const { return m_program; }
    void setUniformFloat(const std::string& name, float value);
    void setUniformInt(const std::string& name, int value)
    {
        setUniformFloat(name, static_cast<float>(value));
    }
    void setUniformVec2(const std::string& name, const Vec2& value);
    // 0 / zero when never set.
    float getUniformFloat(const std::string& name) const;
    Vec2 getUniformVec2(const std::string& name) const;
    bool hasUniform(const std::string& name) const;

    // The renderer's view: the effect to apply (Unknown logs once per program), and for the
    // blur the texture's pixels blurred with the uniforms (kept until either changes; the
    // pointer keeps a replaced blur alive for draws still using it). Null without pixels.
    GLProgram::Effect effectForDrawing() const;
    std::shared_ptr<const std::vector<uint8_t>> blurredPixels(const Texture2D* texture) const;

protected:
    GLProgramState() = default;

private:
    GLProgram* m_program = nullptr;
    std::map<std::string, float> m_floats;
    std::map<std::string, Vec2> m_vec2s;
    uint32_t m_uniformVersion = 1;
    mutable bool m_loggedUnknown = false;
    mutable std::shared_ptr<const std::vector<uint8_t>> m_blurred;
    mutable const Texture2D* m_blurTexture = nullptr;
    mutable uint32_t m_blurTextureVersion = 0;
    mutable uint32_t m_blurUniformVersion = 0;
};

} // namespace engine
