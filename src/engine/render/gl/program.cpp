/*
 * Builds a GL program from two shader files and sets its uniforms each time it is used. The
 * constructor attaches both stages, links, and only then looks up uniforms, since locations exist
 * only in a linked program. A failure to compile or link throws an AssetError with the first line
 * of the driver's log.
 */
#include "engine/render/gl/program.h"

#include <array>

#include <fmt/core.h>

#include "engine/core/time.h"
#include "engine/render/material.h"

namespace engine::gl {
namespace {

constexpr std::string_view kVertexFile = "quad.vert";
constexpr int kTextCapacity = 512;

std::string PathOf(std::string_view file) { return fmt::format("shaders/{}", file); }

// The driver's first line says what is wrong; the rest mostly follows from it.
template <typename ReadLog>
AssetError ErrorIn(std::string_view file, GLuint object, ReadLog readLog) {
    // Zeroed, so that the text is empty if the driver writes no log.
    std::array<char, kTextCapacity> buffer{};
    readLog(object, kTextCapacity, nullptr, buffer.data());
    const std::string_view log = buffer.data();
    return AssetError(fmt::format("{}: {}", Resources::FilePath(PathOf(file)).string(), log.substr(0, log.find('\n'))));
}

}  // namespace

Program::Program(std::string_view fragmentFile) {
    Attach(GL_VERTEX_SHADER, kVertexFile);
    Attach(GL_FRAGMENT_SHADER, fragmentFile);
    glLinkProgram(_name);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(_name, GL_LINK_STATUS, &isLinked);
    if (isLinked == GL_FALSE) throw ErrorIn(fragmentFile, _name, glGetProgramInfoLog);
    FindUniforms();
}

void Program::Use(const Affine& toClip, const Material* material, int pass) const {
    glUseProgram(_name);
    // A 3x3 matrix in column order, so that a point (x, y, 1) becomes X * x + Y * y + Origin.
    const std::array<Vec3, 3> columns{Vec3(toClip.X, 0.0f), Vec3(toClip.Y, 0.0f), Vec3(toClip.Origin, 1.0f)};
    // GL ignores location -1, so a shader may leave out any of these uniforms.
    glUniformMatrix3fv(_toClip, 1, GL_FALSE, &columns.front().x);
    glUniform1f(_time, Time::Real());
    glUniform1i(_pass, pass);
    // Uniforms keep their values in the program, so every property is sent each time; otherwise
    // one that this material leaves unset would show the previous material's value.
    for (const Property& property : _properties) {
        const bool isSet = material && material->HasProperty(property.name);
        const Vec4 value = isSet ? material->GetVector(property.name) : Vec4(1.0f);
        if (property.isVector) {
            glUniform4f(property.location, value.x, value.y, value.z, value.w);
        } else {
            glUniform1f(property.location, value.x);
        }
    }
}

void Program::Attach(GLenum stage, std::string_view file) {
    const std::string source = Resources::ReadFile(PathOf(file));
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(_name, shader);
    // It lasts for as long as it is attached.
    glDeleteShader(shader);
    GLint isCompiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (isCompiled == GL_FALSE) throw ErrorIn(file, shader, glGetShaderInfoLog);
}

void Program::FindUniforms() {
    _toClip = glGetUniformLocation(_name, "u_toClip");
    _time = glGetUniformLocation(_name, "u_time");
    _pass = glGetUniformLocation(_name, "u_pass");
    GLint count = 0;
    glGetProgramiv(_name, GL_ACTIVE_UNIFORMS, &count);
    // Lists only the uniforms that the linked program really uses, so a declared but unused
    // property does not count in HasProperties.
    for (GLint i = 0; i < count; ++i) {
        std::array<char, kTextCapacity> name{};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_name, i, kTextCapacity, nullptr, &size, &type, name.data());
        if (name.front() != '_') continue;
        // Whatever is not a vec4 is set as a single float, from the value's x.
        _properties.push_back({name.data(), glGetUniformLocation(_name, name.data()), type == GL_FLOAT_VEC4});
    }
}

}  // namespace engine::gl
