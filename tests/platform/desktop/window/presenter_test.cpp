#include "platform/desktop/presenter.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "platform/desktop/sdl.h"

// Last, because they define many common words as macros.
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace mirakosu::desktop {
namespace {

using namespace std::chrono_literals;

struct Display {
    Display() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw sdlError("no display");
    }
    ~Display() { SDL_Quit(); }
};

// Lets SDL take in what the X server says until the window has the size, or a second has gone.
void awaitSize(SDL_Window& window, int width, int height) {
    for (auto start = std::chrono::steady_clock::now();
         std::chrono::steady_clock::now() - start < 1s; std::this_thread::sleep_for(5ms)) {
        SDL_PumpEvents();
        int shownWidth = 0;
        int shownHeight = 0;
        SDL_GetWindowSize(&window, &shownWidth, &shownHeight);
        if (shownWidth == width && shownHeight == height) return;
    }
}

std::uint32_t* rowOf(const Canvas& canvas, int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(canvas.pixels) +
                                            std::ptrdiff_t{y} * canvas.pitch);
}

// What the X server shows of the window at a point, as 0xRRGGBB.
unsigned long shownAt(SDL_Window& window, int x, int y) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(&window, &system) != SDL_TRUE) return 0;
    ::Display* display = system.info.x11.display;
    XSync(display, False);
    XImage* image = XGetImage(display, system.info.x11.window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return pixel;
}

TEST(Presenter, TheWindowShowsWhatIsPresentedAtEverySize) {
    const Display display;
    const Owned<SDL_Window, SDL_DestroyWindow> window(
        SDL_CreateWindow("presenter", 0, 0, 320, 200, SDL_WINDOW_RESIZABLE));
    ASSERT_TRUE(window);
    awaitSize(*window, 320, 200);
    const std::unique_ptr<Presenter> presenter = makePresenter(*window);

    struct Round {
        int width;
        int height;
        std::uint32_t colour;
    };
    for (const auto& [width, height, colour] :
         {Round{320, 200, 0xff3366}, Round{500, 300, 0x22cc88}, Round{200, 120, 0x4455ee}}) {
        SDL_SetWindowSize(window.get(), width, height);
        awaitSize(*window, width, height);
        const Canvas canvas = presenter->canvas();
        ASSERT_EQ(canvas.width, width);
        ASSERT_EQ(canvas.height, height);
        for (int y = 0; y < height; ++y) std::fill_n(rowOf(canvas, y), width, colour);
        // A spot of its own, presented apart from the rest.
        const SDL_Rect spot{width / 2, height / 2, 4, 4};
        presenter->present(std::array{SDL_Rect{0, 0, width, height}});
        const Canvas next = presenter->canvas();
        for (int y = spot.y; y < spot.y + spot.h; ++y) {
            std::fill_n(rowOf(next, y) + spot.x, spot.w, 0xffffffU);
        }
        presenter->present(std::array{spot});

        EXPECT_EQ(shownAt(*window, 0, 0), colour) << width << "×" << height;
        EXPECT_EQ(shownAt(*window, width - 1, height - 1), colour) << width << "×" << height;
        EXPECT_EQ(shownAt(*window, spot.x + 1, spot.y + 1), 0xffffffU) << width << "×" << height;
    }
}

}  // namespace
}  // namespace mirakosu::desktop
