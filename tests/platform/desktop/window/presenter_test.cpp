#include "platform/desktop/presenter.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <thread>

#include <gmock/gmock.h>
#include <sched.h>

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

struct XWindow {
    ::Display* display;
    ::Window window;
};

XWindow xWindowOf(SDL_Window& window) {
    SDL_SysWMinfo system;
    SDL_VERSION(&system.version);
    if (SDL_GetWindowWMInfo(&window, &system) != SDL_TRUE) throw sdlError("no X window");
    return {system.info.x11.display, system.info.x11.window};
}

// Has the X server take the new size before anything is drawn at it, and lets SDL hear of it.
void resize(SDL_Window& window, int width, int height) {
    SDL_SetWindowSize(&window, width, height);
    XSync(xWindowOf(window).display, False);
    for (auto start = std::chrono::steady_clock::now();
         std::chrono::steady_clock::now() - start < 1s; std::this_thread::sleep_for(5ms)) {
        SDL_PumpEvents();
        int shownWidth = 0;
        int shownHeight = 0;
        SDL_GetWindowSizeInPixels(&window, &shownWidth, &shownHeight);
        if (shownWidth == width && shownHeight == height) return;
    }
}

std::uint32_t* rowOf(const Canvas& canvas, int y) {
    return reinterpret_cast<std::uint32_t*>(reinterpret_cast<std::uint8_t*>(canvas.pixels) +
                                            std::ptrdiff_t{y} * canvas.pitch);
}

// What the X server shows of the window at a point, as 0xRRGGBB.
unsigned long shownAt(SDL_Window& window, int x, int y) {
    const auto [display, xWindow] = xWindowOf(window);
    XImage* image = XGetImage(display, xWindow, x, y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return pixel;
}

using Making = std::function<std::unique_ptr<Presenter>(SDL_Window&)>;

struct Round {
    int width;
    int height;
    std::uint32_t colour;
};

// The whole window in one colour, then two spots in another, presented together.
void showsWhatIsPresented(SDL_Window& window, Presenter& presenter, const Round& round) {
    const auto [width, height, colour] = round;
    resize(window, width, height);
    const Canvas canvas = presenter.canvas();
    ASSERT_EQ(canvas.width, width);
    ASSERT_EQ(canvas.height, height);
    for (int y = 0; y < height; ++y) std::fill_n(rowOf(canvas, y), width, colour);
    presenter.present(std::array{SDL_Rect{0, 0, width, height}});

    const std::array spots{SDL_Rect{width / 4, height / 4, 4, 4},
                           SDL_Rect{width / 2, height / 2, 4, 4}};
    const Canvas next = presenter.canvas();
    for (const SDL_Rect& spot : spots) {
        for (int y = spot.y; y < spot.y + spot.h; ++y) {
            std::fill_n(rowOf(next, y) + spot.x, spot.w, 0xffffffU);
        }
    }
    presenter.present(spots);
    presenter.canvas();  // as the next frame does, after which the spots are shown

    EXPECT_EQ(shownAt(window, 0, 0), colour) << width << "×" << height;
    EXPECT_EQ(shownAt(window, width - 1, height - 1), colour) << width << "×" << height;
    for (const SDL_Rect& spot : spots) {
        EXPECT_EQ(shownAt(window, spot.x + 1, spot.y + 1), 0xffffffU) << width << "×" << height;
    }
}

// The same at each of three sizes; `afterFirst` comes between the first size and the second.
void showsWhatIsPresented(
    const Making& make, const std::function<void(SDL_Window&)>& afterFirst = [](SDL_Window&) {}) {
    const Display display;
    const Owned<SDL_Window, SDL_DestroyWindow> window(
        SDL_CreateWindow("presenter", 0, 0, 320, 200, SDL_WINDOW_RESIZABLE));
    ASSERT_TRUE(window);
    resize(*window, 320, 200);
    const std::unique_ptr<Presenter> presenter = make(*window);
    ASSERT_TRUE(presenter);

    showsWhatIsPresented(*window, *presenter, {320, 200, 0xff3366});
    afterFirst(*window);
    for (const Round& round : {Round{500, 300, 0x22cc88}, Round{200, 120, 0x4455ee}}) {
        showsWhatIsPresented(*window, *presenter, round);
    }
}

TEST(Presenter, SharedMemoryShowsWhatIsPresentedAtEverySize) {
    showsWhatIsPresented(makeSharedMemoryPresenter);
}

TEST(Presenter, TheOneChosenForTheDisplayShowsWhatIsPresentedAtEverySize) {
    showsWhatIsPresented(makePresenter);
}

// Run by apart_test.sh. The server refuses the memory only after the presenter has asked for it.
TEST(Presenter, ServerApartRefusesSharedMemoryAndTheOneChosenShowsWhatIsPresented) {
    if (std::getenv("PRESENTER_SERVER_APART") == nullptr) GTEST_SKIP() << "for apart_test.sh";
    {
        const Display display;
        const Owned<SDL_Window, SDL_DestroyWindow> window(
            SDL_CreateWindow("presenter", 0, 0, 320, 200, 0));
        ASSERT_TRUE(window);
        EXPECT_FALSE(makeSharedMemoryPresenter(*window));
    }
    showsWhatIsPresented(makePresenter);
}

// Run by apart_test.sh. The server takes the memory for the first size, and can no longer find it
// for the next: the game goes on drawing, as it does when the server refuses the memory at once.
TEST(Presenter, ServerGoingApartAtAResizeLeavesTheOneChosenShowingWhatIsPresented) {
    if (std::getenv("PRESENTER_SERVER_GOES_APART") == nullptr) GTEST_SKIP() << "for apart_test.sh";
    showsWhatIsPresented(makePresenter, [](SDL_Window& window) {
        ASSERT_EQ(unshare(CLONE_NEWIPC), 0) << "no shared memory of its own";
        ASSERT_FALSE(makeSharedMemoryPresenter(window)) << "the server still finds the memory";
    });
}

}  // namespace
}  // namespace mirakosu::desktop
