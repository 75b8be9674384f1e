#include "sdl_presenter.h"

#include <GL/glew.h>
#include <cstdio>

#include "image.h"
#include "trace_log.h"

namespace {

int32_t next_power_of_two(int32_t value) {
    int32_t result = 1;
    while (result < value)
        result <<= 1;
    return result;
}

const char* const key_vertex_source = "void main() {\n"
                                      "    gl_TexCoord[0] = gl_MultiTexCoord0;\n"
                                      "    gl_Position = ftransform();\n"
                                      "}\n";

// Frame pixels of the key colour are dropped so the 3D picture underneath stays.
const char* const key_fragment_source =
    "uniform sampler2D frame;\n"
    "uniform vec3 key;\n"
    "void main() {\n"
    "    vec4 colour = texture2D(frame, gl_TexCoord[0].st);\n"
    "    if (all(lessThan(abs(colour.rgb - key), vec3(0.5 / 255.0)))) discard;\n"
    "    gl_FragColor = vec4(colour.rgb, 1.0);\n"
    "}\n";

GLuint compile_shader(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[512] = "";
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    trace_log("Presentation shader does not compile:", "open_opengl_context", log);
    glDeleteShader(shader);
    return 0;
}

} // namespace

// ---- OpenGL ----

bool GL_PRESENTER::open(SDL_Window* window) {
    if (context) return true;
    context = SDL_GL_CreateContext(window);
    if (!context) {
        trace_log("Error: Unable to create the OpenGL context:", "open_opengl_context", SDL_GetError());
        return false;
    }
    if (SDL_GL_MakeCurrent(window, context) != 0) {
        trace_log("Error: Unable to activate the OpenGL context:", "open_opengl_context", SDL_GetError());
        close();
        return false;
    }
    GLenum glew = glewInit();
    if (glew != GLEW_OK) {
        char text[64];
        snprintf(text, sizeof(text), "GLEW Init Error: %08x\n", unsigned(glew));
        trace_log(text, "open_opengl_context");
        close();
        return false;
    }
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    version_text = version ? version : "";
    trace_log(version_text.c_str(), "glGetString(GL_VERSION)");
    // Presentation never waits for the display: the message pump paces the frames.
    SDL_GL_SetSwapInterval(0);
    power_of_two_only = !GLEW_VERSION_2_0 && !GLEW_ARB_texture_non_power_of_two;
    glGenTextures(1, &texture);
    texture_width = texture_height = 0;
    if (GLEW_VERSION_2_0) make_key_program();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    return true;
}

void GL_PRESENTER::make_key_program() {
    GLuint vertex = compile_shader(GL_VERTEX_SHADER, key_vertex_source);
    GLuint fragment = compile_shader(GL_FRAGMENT_SHADER, key_fragment_source);
    if (vertex && fragment) {
        GLuint program = glCreateProgram();
        glAttachShader(program, vertex);
        glAttachShader(program, fragment);
        glLinkProgram(program);
        GLint ok = GL_FALSE;
        glGetProgramiv(program, GL_LINK_STATUS, &ok);
        if (ok == GL_TRUE) {
            key_program = program;
            key_location = glGetUniformLocation(program, "key");
            glUseProgram(program);
            glUniform1i(glGetUniformLocation(program, "frame"), 0);
            glUseProgram(0);
        } else {
            glDeleteProgram(program);
        }
    }
    if (vertex) glDeleteShader(vertex);
    if (fragment) glDeleteShader(fragment);
}

void GL_PRESENTER::close() {
    if (!context) return;
    if (texture) glDeleteTextures(1, &texture);
    if (key_program) glDeleteProgram(key_program);
    texture = 0;
    key_program = 0;
    key_location = -1;
    texture_width = texture_height = 0;
    SDL_GL_DeleteContext(context);
    context = nullptr;
    version_text.clear();
}

void GL_PRESENTER::present(SDL_Window* window, const IMAGE& frame, bool keyed, uint32_t key_colour,
                           IMAGE* capture) {
    if (!context || frame.is_empty()) return;
    SDL_GL_MakeCurrent(window, context);
    int drawable_width = 0;
    int drawable_height = 0;
    SDL_GL_GetDrawableSize(window, &drawable_width, &drawable_height);

    // The 3D view keeps its own state; presenting must leave it as it found it.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, 1.0, 1.0, 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glViewport(0, 0, drawable_width, drawable_height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glDisable(GL_ALPHA_TEST);
    glDisable(GL_SCISSOR_TEST);

    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, texture);
    int32_t wanted_width = power_of_two_only ? next_power_of_two(frame.width) : frame.width;
    int32_t wanted_height = power_of_two_only ? next_power_of_two(frame.height) : frame.height;
    if (wanted_width != texture_width || wanted_height != texture_height) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, wanted_width, wanted_height, 0, GL_BGRA,
                     GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
        texture_width = wanted_width;
        texture_height = wanted_height;
    }
    bool scaled = drawable_width != frame.width || drawable_height != frame.height;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, scaled ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, scaled ? GL_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // ARGB words in memory are the bytes B, G, R, A.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, frame.width, frame.height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                    frame.pixels);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);

    bool use_key = keyed && key_program != 0;
    if (!use_key) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        glUseProgram(key_program);
        glUniform3f(key_location, float((key_colour >> 16) & 0xFF) / 255.0f,
                    float((key_colour >> 8) & 0xFF) / 255.0f, float(key_colour & 0xFF) / 255.0f);
    }
    float u = float(frame.width) / float(texture_width);
    float v = float(frame.height) / float(texture_height);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    glBegin(GL_QUADS);
    glTexCoord2f(0.0f, 0.0f);
    glVertex2f(0.0f, 0.0f);
    glTexCoord2f(u, 0.0f);
    glVertex2f(1.0f, 0.0f);
    glTexCoord2f(u, v);
    glVertex2f(1.0f, 1.0f);
    glTexCoord2f(0.0f, v);
    glVertex2f(0.0f, 1.0f);
    glEnd();
    if (use_key) glUseProgram(0);
    glBindTexture(GL_TEXTURE_2D, 0);

    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glPopAttrib();
    if (capture && capture->setup(drawable_width, drawable_height) && !capture->is_empty()) {
        glPixelStorei(GL_PACK_ALIGNMENT, 4);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, drawable_width, drawable_height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                     capture->pixels);
        capture->flip_vertical(); // OpenGL rows run from the bottom
    }
    SDL_GL_SwapWindow(window);
}

// ---- SDL renderer ----

bool RENDERER_PRESENTER::open(SDL_Window* window, bool software) {
    if (renderer) return true;
    if (software) SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    renderer = SDL_CreateRenderer(window, -1, software ? SDL_RENDERER_SOFTWARE : 0);
    if (!renderer && !software) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        trace_log("Error: Unable to create the frame renderer:", "open_platform_window", SDL_GetError());
        return false;
    }
    return true;
}

void RENDERER_PRESENTER::close() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    texture = nullptr;
    renderer = nullptr;
    texture_width = texture_height = 0;
}

void RENDERER_PRESENTER::present(const IMAGE& frame, IMAGE* capture) {
    if (!renderer || frame.is_empty()) return;
    if (!texture || texture_width != frame.width || texture_height != frame.height) {
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    frame.width, frame.height);
        if (!texture) {
            trace_log("Error: Unable to create the frame texture:", "present_frame", SDL_GetError());
            texture_width = texture_height = 0;
            return;
        }
        // The frame is opaque whatever its alpha bytes say.
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        texture_width = frame.width;
        texture_height = frame.height;
    }
    SDL_UpdateTexture(texture, nullptr, frame.pixels, frame.width * 4);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    int output_width = 0;
    int output_height = 0;
    if (capture && SDL_GetRendererOutputSize(renderer, &output_width, &output_height) == 0 &&
        capture->setup(output_width, output_height) && !capture->is_empty())
        SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, capture->pixels, output_width * 4);
    SDL_RenderPresent(renderer);
}
