// The least that an animated window can cost: one 1280×720 texture, copied 30 times a second.

#include <SDL.h>

int main() {
    constexpr int width = 1280;
    constexpr int height = 720;
    constexpr Uint64 framesPerSecond = 30;

    // The software renderer shows its frames through the window's surface, so the hint has to be
    // set before that surface exists.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, width, height, 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_XRGB8888,
                                             SDL_TEXTUREACCESS_STREAMING, width, height);
    SDL_Surface* pixels = nullptr;
    if (SDL_LockTextureToSurface(texture, nullptr, &pixels) != 0) return 1;
    // The fill happens once, and the loop only copies it. The colour must not be black, since
    // launch_bench waits for a lit pixel in the middle of the display.
    SDL_FillRect(pixels, nullptr, 0x5a3fb8);
    SDL_UnlockTexture(texture);

    const Uint64 start = SDL_GetTicks64();
    for (Uint64 frame = 1; !SDL_QuitRequested(); ++frame) {
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
        // Counted from the start, so rounding does not add up: frames fall due after 33, 66 and
        // 100 ms.
        const Uint64 due = start + frame * 1000 / framesPerSecond;
        if (const Uint64 now = SDL_GetTicks64(); now < due) SDL_Delay(due - now);
    }
    SDL_Quit();
    return 0;
}
