#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <GLES3/gl3.h>

#include "engine/core/math.h"

namespace engine {
class Material;
}

namespace engine::gl {

// A fragment shader linked with the common vertex shader. Its uniforms that start with an underscore are a material's
// properties, and are 1 where the material does not set them.
class Program {
public:
    // Throws an AssetError that names the file.
    explicit Program(std::string_view fragmentFile);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(_name); }

    bool HasProperties() const { return !_properties.empty(); }
    void Use(const Affine& toClip, const Material* material, int pass) const;

private:
    struct Property {
        std::string name;
        GLint location;
        bool isVector;
    };

    void Attach(GLenum stage, std::string_view file);
    void FindUniforms();

    GLuint _name = glCreateProgram();
    GLint _toClip = -1;
    GLint _time = -1;
    GLint _pass = -1;
    std::vector<Property> _properties;
};

}  // namespace engine::gl
