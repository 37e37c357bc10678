#include "common/Tools.h"

#include "engine/base/Console.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Sprite.h"

#include <sstream>

using engine::GLProgram;

Tools* Tools::ShareTools()
{
    static Tools tools;
    return &tools;
}

std::string Tools::getStringFromFloat(float value) const
{
    std::ostringstream stream;
    stream << value;
    return stream.str();
}

bool Tools::MakeSpriteGray(engine::Sprite* sprite) const
{
    if (!sprite)
        return false;
    GLProgram* program = GLProgram::createWithFilenames("gray.vsh", "gray.fsh");
    if (!program) {
        engine::log("Tools: cannot build the grey program");
        return false;
    }
    program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_POSITION, GLProgram::VERTEX_ATTRIB_POSITION);
    program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_COLOR, GLProgram::VERTEX_ATTRIB_COLOR);
    program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_TEX_COORD, GLProgram::VERTEX_ATTRIB_TEX_COORD);
    program->link();
    program->updateUniforms();
    sprite->setGLProgram(program);
    return true;
}
