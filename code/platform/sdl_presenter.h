#pragma once
// The two ways the SDL window shows the software frame: an OpenGL context that streams the
// frame into a texture and draws it as one quad (keeping the 3D view's picture where the frame
// holds the key colour), or SDL's renderer with a streaming ARGB8888 texture.
#include <cstdint>
#include <string>

#include <SDL.h>

class IMAGE;

class GL_PRESENTER {
public:
    ~GL_PRESENTER() { close(); }
    // Creates and activates the context on a window made with SDL_WINDOW_OPENGL and loads the
    // extension entry points; false (with a trace line) on any failure, nothing kept.
    bool open(SDL_Window* window);
    void close();
    bool is_open() const { return context != nullptr; }
    const std::string& version() const { return version_text; }
    // With `keyed` the screen is not cleared first and frame pixels of the key colour are left
    // out, so a 3D picture drawn this frame shows through (needs the shader, OpenGL 2).
    // With `capture` the drawn picture is read back into it before it is shown.
    void present(SDL_Window* window, const IMAGE& frame, bool keyed, uint32_t key_colour,
                 IMAGE* capture = nullptr);

private:
    SDL_GLContext context = nullptr;
    uint32_t texture = 0;
    int32_t texture_width = 0;
    int32_t texture_height = 0;
    bool power_of_two_only = false;
    uint32_t key_program = 0;
    int32_t key_location = -1;
    std::string version_text;

    void make_key_program();
};

class RENDERER_PRESENTER {
public:
    ~RENDERER_PRESENTER() { close(); }
    // `software` keeps OpenGL out (display mode 3).
    bool open(SDL_Window* window, bool software);
    void close();
    bool is_open() const { return renderer != nullptr; }
    void present(const IMAGE& frame, IMAGE* capture = nullptr);

private:
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int32_t texture_width = 0;
    int32_t texture_height = 0;
};
