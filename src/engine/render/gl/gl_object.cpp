/*
 * Creates one GL name of the requested kind and deletes it with the matching call. Creation needs
 * the context to be current. Deletion happens only while that context still exists, which lets an
 * owner outlive it.
 */
#include "engine/render/gl/gl_object.h"

namespace switchback {

GlObject::GlObject(ContextLink context, Kind kind) : _context(std::move(context)), _kind(kind) {
    switch (kind) {
        case Kind::Buffer:
            glGenBuffers(1, &_name);
            break;
        case Kind::VertexArray:
            glGenVertexArrays(1, &_name);
            break;
        case Kind::Texture:
            glGenTextures(1, &_name);
            break;
        case Kind::Renderbuffer:
            glGenRenderbuffers(1, &_name);
            break;
        case Kind::Framebuffer:
            glGenFramebuffers(1, &_name);
            break;
        case Kind::Program:
            _name = glCreateProgram();
            break;
        case Kind::Query:
            glGenQueries(1, &_name);
            break;
    }
}

GlObject::~GlObject() {
    // The names went with their context, and a GL delete needs a current one to act on. The link
    // is weak, so these objects never keep the context alive themselves.
    if (_context.expired()) {
        return;
    }
    switch (_kind) {
        case Kind::Buffer:
            glDeleteBuffers(1, &_name);
            break;
        case Kind::VertexArray:
            glDeleteVertexArrays(1, &_name);
            break;
        case Kind::Texture:
            glDeleteTextures(1, &_name);
            break;
        case Kind::Renderbuffer:
            glDeleteRenderbuffers(1, &_name);
            break;
        case Kind::Framebuffer:
            glDeleteFramebuffers(1, &_name);
            break;
        case Kind::Program:
            glDeleteProgram(_name);
            break;
        case Kind::Query:
            glDeleteQueries(1, &_name);
            break;
    }
}

}  // namespace switchback
