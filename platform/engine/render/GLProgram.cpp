/*
 * Stands in for GL shader programs on a CPU renderer: shader texts are kept but not compiled, and
 * a program is reduced to one of a few known effects. GLProgram picks the effect from the fragment
 * file's name or, when built from texts, from the uniforms they declare. GLProgramState holds a
 * program together with uniform values, tells the drawing code which effect to apply and produces
 * the blurred pixels. The blur is cached against the texture's version and a counter that each
 * uniform setter raises.
 */
#include "engine/render/GLProgram.h"

#include "engine/base/Console.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Texture2D.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace engine {

// Passes the position through with no matrix, so vertices must already be in clip space.
const char* const kPositionTextureColorNoMvpVert = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main()
{
    gl_Position = a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const GLProgram::ATTRIBUTE_NAME_POSITION = "a_position";
const char* const GLProgram::ATTRIBUTE_NAME_COLOR = "a_color";
const char* const GLProgram::ATTRIBUTE_NAME_TEX_COORD = "a_texCoord";

namespace {

std::string lowerCase(std::string text)
{
    // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
    // plain char may hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string baseName(const std::string& path)
{
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "uniform <type> <name>" somewhere in the text.
bool declaresUniform(const std::string& text, const std::string& name)
{
    // Each hit is judged by the text before it on its own line: "uniform float blurRadius;"
    // counts, "x = blurRadius * 2.0;" does not and the search goes on.
    for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + 1)) {
        size_t lineStart = text.rfind('\n', at);
        lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
        if (text.substr(lineStart, at - lineStart).find("uniform") != std::string::npos)
            return true;
    }
    return false;
}

} // namespace

GLProgram* GLProgram::createWithFilenames(const std::string& vertexFile, const std::string& fragmentFile)
{
    auto* program = new (std::nothrow) GLProgram();
    return finishCreate(program, program && program->initWithFilenames(vertexFile, fragmentFile));
}

GLProgram* GLProgram::createWithByteArrays(const char* vertexText, const char* fragmentText)
{
    auto* program = new (std::nothrow) GLProgram();
    return finishCreate(program, program && program->initWithByteArrays(vertexText, fragmentText));
}

// A state holds its program: the program cannot go while its state lives.
GLProgram::~GLProgram() = default;

bool GLProgram::initWithFilenames(const std::string& vertexFile, const std::string& fragmentFile)
{
    FileUtils* files = FileUtils::getInstance();
    std::string vertex = files->getStringFromFile(vertexFile);
    std::string fragment = files->getStringFromFile(fragmentFile);
    // An empty file counts as unreadable. The members are set only after this check, so a failed
    // call leaves the program as it was.
    if (vertex.empty() || fragment.empty()) {
        log("GLProgram: cannot read shader \"%s\"", (vertex.empty() ? vertexFile : fragmentFile).c_str());
        return false;
    }
    m_vertexName = vertexFile;
    m_fragmentName = fragmentFile;
    m_vertexText = vertex;
    m_fragmentText = fragment;
    chooseEffect();
    return true;
}

bool GLProgram::initWithByteArrays(const char* vertexText, const char* fragmentText)
{
    // Null is tested before the first character is read, so either a null or an empty text fails
    // here.
    if (!vertexText || !fragmentText || !*vertexText || !*fragmentText) {
        log("GLProgram: empty shader text");
        return false;
    }
    m_vertexText = vertexText;
    m_fragmentText = fragmentText;
    chooseEffect();
    return true;
}

// A file name decides alone, and the text is looked at only when there is none. Gray is tested
// before blur, so "shaders/GrayBlur.fsh" becomes Gray; a name with neither word is Unknown even if
// its text declares blurRadius.
void GLProgram::chooseEffect()
{
    std::string name = lowerCase(baseName(m_fragmentName));
    if (!name.empty()) {
        if (name.find("gray") != std::string::npos || name.find("grey") != std::string::npos)
            m_effect = Effect::Gray;
        else if (name.find("blur") != std::string::npos)
            m_effect = Effect::Blur;
        else
            m_effect = Effect::Unknown;
        return;
    }
    m_effect = declaresUniform(m_fragmentText, "blurRadius") ? Effect::Blur : Effect::Unknown;
}

int GLProgram::getAttribLocation(const std::string& name) const
{
    auto it = m_attributes.find(name);
    // -1 for an unknown name, as in GL.
    return it == m_attributes.end() ? -1 : static_cast<int>(it->second);
}

bool GLProgram::link()
{
    m_linked = true;
    return true;
}

// --- state ------------------------------------------------------------------------------

GLProgramState* GLProgramState::create(GLProgram* program)
{
    if (!program)
        return nullptr;
    auto* state = new (std::nothrow) GLProgramState();
    if (state) {
        program->retain();
        state->m_program = program;
    }
    return finishCreate(state, state != nullptr);
}

// Gives a program one shared state. The program keeps only a plain pointer to it, since a
// reference in both directions would keep the two alive for ever; the state's destructor clears
// that pointer.
GLProgramState* GLProgramState::getOrCreateWithGLProgram(GLProgram* program)
{
    if (!program)
        return nullptr;
    if (program->m_state)
        return program->m_state;
    GLProgramState* state = create(program);
    if (state)
        program->m_state = state;
    return state;
}

GLProgramState::~GLProgramState()
{
    if (m_program) {
        // A state made directly by create() is not the shared one and must not clear the pointer
        // to it.
        if (m_program->m_state == this)
            m_program->m_state = nullptr;
        m_program->release();
    }
}

void GLProgramState::setUniformFloat(const std::string& name, float value)
{
    m_floats[name] = value;
    // Makes the cached blur stale, even when the value is the same or has nothing to do with
    // blurring.
    ++m_uniformVersion;
}

void GLProgramState::setUniformVec2(const std::string& name, const Vec2& value)
{
    m_vec2s[name] = value;
    ++m_uniformVersion;
}

float GLProgramState::getUniformFloat(const std::string& name) const
{
    auto it = m_floats.find(name);
    // An unset uniform reads as 0, so a state without blurRadius or sampleNum does not blur.
    return it == m_floats.end() ? 0.0f : it->second;
}

Vec2 GLProgramState::getUniformVec2(const std::string& name) const
{
    auto it = m_vec2s.find(name);
    return it == m_vec2s.end() ? Vec2::ZERO : it->second;
}

bool GLProgramState::hasUniform(const std::string& name) const
{
    return m_floats.count(name) > 0 || m_vec2s.count(name) > 0;
}

GLProgram::Effect GLProgramState::effectForDrawing() const
{
    GLProgram::Effect effect = m_program ? m_program->getEffect() : GLProgram::Effect::None;
    // Logged once per state, as this is asked on drawing. Unknown also implies that m_program is
    // set, so the log may use it.
    if (effect == GLProgram::Effect::Unknown && !m_loggedUnknown) {
        m_loggedUnknown = true;
        log("GLProgram: no CPU version of the program \"%s\"; drawn unshaded",
            m_program->getFragmentName().empty() ? "(from texts)" : m_program->getFragmentName().c_str());
    }
    return effect;
}

namespace {

// One horizontal or vertical box pass of the given radius over premultiplied RGBA, edges
// clamped; a running sum keeps it linear in the picture size whatever the radius.
void boxPass(const uint8_t* in, uint8_t* out, int width, int height, int radius, bool horizontal)
{
    // The same loop serves both directions: a line is a row or a column, and step is the byte
    // distance between neighbours on it. In a picture 100 wide, vertical steps are 400 bytes.
    int lines = horizontal ? height : width;
    int length = horizontal ? width : height;
    size_t step = horizontal ? 4 : static_cast<size_t>(width) * 4;
    int window = 2 * radius + 1;
    for (int line = 0; line < lines; ++line) {
        size_t base = horizontal ? static_cast<size_t>(line) * width * 4 : static_cast<size_t>(line) * 4;
        auto at = [&](int i) {
            return in + base + static_cast<size_t>(std::min(std::max(i, 0), length - 1)) * step;
        };
        // One channel with radius 1 and values 10, 40, 70: the first sum repeats the edge, 10 + 10
        // + 40 = 60, and gives (60 + 1) / 3 = 20. Then 10 leaves and 70 enters, the sum is 120 and
        // the next pixel 40.
        int sum[4] = { 0, 0, 0, 0 };
        for (int i = -radius; i <= radius; ++i)
            for (int k = 0; k < 4; ++k)
                sum[k] += at(i)[k];
        for (int i = 0; i < length; ++i) {
            uint8_t* o = out + base + static_cast<size_t>(i) * step;
            for (int k = 0; k < 4; ++k)
                o[k] = static_cast<uint8_t>((sum[k] + window / 2) / window);
            const uint8_t* leaving = at(i - radius);
            const uint8_t* entering = at(i + radius + 1);
            for (int k = 0; k < 4; ++k)
                sum[k] += entering[k] - leaving[k];
        }
    }
}

} // namespace

std::shared_ptr<const std::vector<uint8_t>> GLProgramState::blurredPixels(const Texture2D* texture) const
{
    const uint8_t* source = texture ? texture->getDrawPixels() : nullptr;
    if (!source)
        return nullptr;
    // The radius is in texels; the sample number only says how smooth: below 2 no blur.
    int radius = static_cast<int>(std::lround(getUniformFloat("blurRadius")));
    size_t length = texture->getPixelsLength();
    // The result is a plain copy here, made anew on each call and not cached.
    if (radius <= 0 || getUniformFloat("sampleNum") < 2)
        return std::make_shared<const std::vector<uint8_t>>(source, source + length);
    // Reused only while the texture, its version, the uniforms and the byte length all match.
    if (m_blurred && m_blurTexture == texture && m_blurTextureVersion == texture->getVersion()
        && m_blurUniformVersion == m_uniformVersion && m_blurred->size() == length)
        return m_blurred;
    int width = texture->getPixelsWide();
    int height = texture->getPixelsHigh();
    // A radius beyond the longer side would mostly repeat edge pixels, so capping it bounds the
    // window and the cost of the first sum.
    radius = std::min(radius, std::max(width, height));
    // boxPass() still reads input pixels behind the one it has written, so it cannot work in
    // place; each round goes to scratch and back, which leaves the result in blurred.
    std::vector<uint8_t> scratch(length);
    auto blurred = std::make_shared<std::vector<uint8_t>>(source, source + length);
    // Two box passes each way come close to a Gaussian.
    for (int round = 0; round < 2; ++round) {
        boxPass(blurred->data(), scratch.data(), width, height, radius, true);
        boxPass(scratch.data(), blurred->data(), width, height, radius, false);
    }
    m_blurred = blurred;
    m_blurTexture = texture;
    m_blurTextureVersion = texture->getVersion();
    m_blurUniformVersion = m_uniformVersion;
    // Shared ownership lets a caller go on using these pixels after a later call has replaced the
    // cache.
    return m_blurred;
}

} // namespace engine
