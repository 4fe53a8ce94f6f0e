/*
 * Compiles and links a pair of shaders, then lists their uniforms so that values can be set one by
 * one. `Use` has to come before `Set`, because GL writes uniforms into the program in use. The
 * view-projection matrix stays out of the list and goes through `Use` instead.
 */
#include "engine/render/gpu/Gpu.h"

#include <GLES3/gl3.h>

namespace Engine::Gpu {

namespace {

/// Returns the compiler's complaint, if it has one.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);

    char complaint[1024] = "";
    glGetShaderInfoLog(shader, sizeof complaint, nullptr, complaint);
    glAttachShader(program, shader);
    // Only marks the shader for deletion; GL keeps it for as long as the program holds it.
    glDeleteShader(shader);
    return complaint;
}

} // namespace

Program::Program(const std::string& vertexSource, const std::string& fragmentSource) : _program(glCreateProgram()) {
    std::string complaints = AttachStage(_program, GL_VERTEX_SHADER, vertexSource);
    complaints += AttachStage(_program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_program);

    GLint linked = GL_FALSE;
    glGetProgramiv(_program, GL_LINK_STATUS, &linked);
    // A stage that failed to compile fails the link too, so this one check covers both.
    if (!linked) {
        char complaint[1024] = "";
        glGetProgramInfoLog(_program, sizeof complaint, nullptr, complaint);
        // The destructor does not run when the constructor throws, so the program is freed here.
        glDeleteProgram(_program);
        throw FormatError(complaints + complaint);
    }
    FindUniforms();
}

Program::~Program() {
    glDeleteProgram(_program);
}

void Program::FindUniforms() {
    glUseProgram(_program);
    GLint count = 0;
    glGetProgramiv(_program, GL_ACTIVE_UNIFORMS, &count);
    for (int i = 0, units = 0; i < count; ++i) {
        char name[128] = "";
        GLint length = 0;
        GLenum type = 0;
        glGetActiveUniform(_program, static_cast<GLuint>(i), sizeof name, nullptr, &length, &type, name);
        const GLint location = glGetUniformLocation(_program, name);
        if (PropertyId(name) == "_ViewProjection") {
            _viewProjection = location;
            continue;
        }
        // Samplers take units in the order they are found: sampler, float, sampler gives 0, -1, 1.
        // The unit is written once, as a program keeps its uniform values.
        _uniforms.push_back({name, location, type, type == GL_SAMPLER_2D ? units++ : -1});
        if (type == GL_SAMPLER_2D)
            glUniform1i(location, _uniforms.back().Unit);
    }
}

void Program::Use(const Mat4& viewProjection) const {
    glUseProgram(_program);
    glUniformMatrix4fv(_viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
}

void Program::Set(const Uniform& uniform, Vec4 value) {
    // Types without a case, such as samplers, are left alone. Vectors are read onwards from x, so
    // a vec2 takes x and y.
    switch (uniform.Type) {
    case GL_INT:
    case GL_BOOL:
        return glUniform1i(uniform.Location, Math::RoundToInt(value.x));
    case GL_FLOAT:
        return glUniform1f(uniform.Location, value.x);
    case GL_FLOAT_VEC2:
        return glUniform2fv(uniform.Location, 1, &value.x);
    case GL_FLOAT_VEC3:
        return glUniform3fv(uniform.Location, 1, &value.x);
    case GL_FLOAT_VEC4:
        return glUniform4fv(uniform.Location, 1, &value.x);
    }
}

} // namespace Engine::Gpu
