/*
 * Sends meshes and per-instance data to OpenGL ES buffers and draws ranges of them. A geometry's
 * vertex array remembers its attribute layout and index buffer, so an upload sets the layout and a
 * plain draw only binds the array. Instance attributes are the exception: they are pointed into a
 * separate buffer anew before an instanced draw.
 */
#include "engine/render/gpu/Gpu.h"

#include <GLES3/gl3.h>

namespace Engine::Gpu {

namespace {

/// The locations that the vertex shaders declare.
enum Attribute : GLuint { Position, Uv, Tint, Normal, Extra, InstanceRow, InstanceTint = InstanceRow + 3 };

// Writes into the vertex array that is bound and captures the buffer on GL_ARRAY_BUFFER, so both
// must be bound first. Bytes are normalised: a colour channel of 255 reaches the shader as 1.0.
void Point(GLuint attribute, GLint count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, type, type == GL_UNSIGNED_BYTE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

GLenum ModeOf(Topology topology) {
    return topology == Topology::Lines ? GL_LINES : GL_TRIANGLES;
}

const void* OffsetOf(Range indices) {
    // With an index buffer bound, GL takes this pointer as a byte offset: a `First` of 6 gives 24.
    return reinterpret_cast<const void*>(static_cast<std::size_t>(indices.First) * sizeof(std::uint32_t));
}

} // namespace

Instance::Instance(const Mat4& matrix, Color32 color) : Color(color) {
    // The matrix is indexed by column, then row, so a stored row gathers one element from each
    // column, with the translation in w. The row left out has to be 0, 0, 0, 1.
    for (int row = 0; row < 3; ++row)
        Rows[row] = {matrix[0][row], matrix[1][row], matrix[2][row], matrix[3][row]};
}

InstanceBuffer::InstanceBuffer() {
    glGenBuffers(1, &_buffer);
}

InstanceBuffer::~InstanceBuffer() {
    glDeleteBuffers(1, &_buffer);
}

void InstanceBuffer::Upload(std::span<const Instance> instances) {
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size_bytes()), instances.data(), GL_STREAM_DRAW);
}

void InstanceBuffer::Select(int first) const {
    // The first instance is chosen by byte offset, since OpenGL ES 3.0 has no draw call that takes
    // one.
    const std::size_t start = static_cast<std::size_t>(first) * sizeof(Instance);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    for (GLuint row = 0; row < 3; ++row)
        Point(InstanceRow + row, 4, GL_FLOAT, sizeof(Instance), start + row * sizeof(Vec4));
    Point(InstanceTint, 4, GL_UNSIGNED_BYTE, sizeof(Instance), start + offsetof(Instance, Color));
}

Geometry::Geometry(Use use) : _use(use) {
    glGenVertexArrays(1, &_array);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindVertexArray(_array);
    // Divisor 1 advances these attributes once per instance instead of per vertex. The vertex
    // array keeps the setting.
    for (GLuint attribute = InstanceRow; attribute <= InstanceTint; ++attribute)
        glVertexAttribDivisor(attribute, 1);
}

Geometry::~Geometry() {
    glDeleteVertexArrays(1, &_array);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

void Geometry::Store(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    const GLenum usage = _use == Use::Static ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // The index buffer binding belongs to the vertex array, so the array is bound first, or
    // another geometry would get these indices.
    glBindVertexArray(_array);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void Geometry::Upload(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices) {
    Store(std::as_bytes(vertices), indices);
    Point(Position, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Position));
    Point(Uv, 2, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Uv));
    Point(Tint, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), offsetof(Vertex, Color));
    Point(Normal, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Normal));
    Point(Extra, 1, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, Glow));
}

void Geometry::Upload(std::span<const Vertex2D> vertices, std::span<const std::uint32_t> indices) {
    Store(std::as_bytes(vertices), indices);
    // The shader still sees a full position, as GL fills in z = 0 and w = 1.
    Point(Position, 2, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, Position));
    Point(Uv, 2, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, Uv));
    Point(Tint, 4, GL_UNSIGNED_BYTE, sizeof(Vertex2D), offsetof(Vertex2D, Color));
    Point(Extra, 2, GL_FLOAT, sizeof(Vertex2D), offsetof(Vertex2D, Sdf));
}

void Geometry::Draw(Topology topology, Range indices) const {
    glBindVertexArray(_array);
    glDrawElements(ModeOf(topology), indices.Count, GL_UNSIGNED_INT, OffsetOf(indices));
}

void Geometry::Draw(Topology topology, Range indices, const InstanceBuffer& buffer, Range instances) const {
    glBindVertexArray(_array);
    // Has to follow the binding of the array, whose instance attributes it rewrites.
    buffer.Select(instances.First);
    glDrawElementsInstanced(ModeOf(topology), indices.Count, GL_UNSIGNED_INT, OffsetOf(indices), instances.Count);
}

} // namespace Engine::Gpu
