#include "platform/desktop/presenter.h"

#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <sys/shm.h>
#include <unistd.h>

#include "platform/desktop/sdl.h"

// Last, because they define many common words as macros.
#include <SDL_syswm.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

namespace mirakosu::desktop {
namespace {

constexpr Uint32 canvasFormat = SDL_PIXELFORMAT_XRGB8888;
constexpr int bytesPerPixel = SDL_BYTESPERPIXEL(canvasFormat);

template <typename Object>
Object* required(Object* made) {
    if (made == nullptr) throw sdlError("cannot draw in the window");
    return made;
}

// Paints straight into memory that the window shares with the X server, and leaves the server to
// show it in its own time. The next frame, which paints the same memory again, first makes sure
// that the server is done with the last, which by then it long is: the server says so on a
// connection of the presenter's own, whose news SDL does not take in, so that asking costs no
// round trip. SDL's window surface waited for the server at every frame, 0.4 ms as a rule and up to
// 6 when the server was slow to get to it.
class SharedMemoryPresenter : public Presenter {
public:
    // Null if the display cannot share memory with the game. One reached through the network
    // cannot, and one on this machine refuses memory that it cannot find, as from another
    // container. (A container that numbers its memory as the server's does is not told apart, as
    // SDL does not tell it either.)
    static std::unique_ptr<SharedMemoryPresenter> tryFor(SDL_Window& window) {
        SDL_SysWMinfo system;
        SDL_VERSION(&system.version);
        if (SDL_GetWindowWMInfo(&window, &system) != SDL_TRUE ||
            system.subsystem != SDL_SYSWM_X11) {
            return nullptr;
        }
        const std::string_view name = XDisplayString(system.info.x11.display);
        if (!name.starts_with(':') && !name.starts_with("unix:")) return nullptr;
        Connection connection(XOpenDisplay(name.data()));
        if (!connection || XShmQueryExtension(connection.get()) == 0) return nullptr;
        auto presenter = std::unique_ptr<SharedMemoryPresenter>(
            new SharedMemoryPresenter(window, std::move(connection), system.info.x11.window));
        if (!presenter->resize()) return nullptr;
        return presenter;
    }

    ~SharedMemoryPresenter() override {
        release();
        XFreeGC(display_.get(), context_);
    }

    SharedMemoryPresenter(const SharedMemoryPresenter&) = delete;
    SharedMemoryPresenter& operator=(const SharedMemoryPresenter&) = delete;

    Canvas canvas() override {
        const std::optional<Canvas> shared = sharedCanvas();
        if (!shared) throw std::runtime_error("cannot draw in the window");
        return *shared;
    }

    // None if the server does not take memory of the window's new size.
    std::optional<Canvas> sharedCanvas() {
        settle();
        if (!fitsWindow() && !resize()) return std::nullopt;
        return Canvas{reinterpret_cast<Uint32*>(image_->data), image_->width, image_->height,
                      image_->bytes_per_line};
    }

    // The server handles a connection's requests in turn, so only the last need say when it is
    // done.
    void present(std::span<const SDL_Rect> changed) override {
        if (changed.empty()) return;
        for (const SDL_Rect& rect : changed) {
            const bool isLast = &rect == &changed.back();
            XShmPutImage(display_.get(), window_, context_, image_, rect.x, rect.y, rect.x, rect.y,
                         static_cast<unsigned>(rect.w), static_cast<unsigned>(rect.h),
                         isLast ? True : False);
        }
        XFlush(display_.get());
        unsettled_ = true;
    }

private:
    using Connection = Owned<Display, XCloseDisplay>;

    SharedMemoryPresenter(SDL_Window& window, Connection display, ::Window xWindow)
        : sdlWindow_(window),
          display_(std::move(display)),
          window_(xWindow),
          context_(XCreateGC(display_.get(), xWindow, 0, nullptr)),
          doneWithImage_(XShmGetEventBase(display_.get()) + ShmCompletion) {}

    // The server reports a refused attachment later, as an error, which would end the game.
    static int noteRefusal(Display* /*display*/, XErrorEvent* /*error*/) {
        refused_ = true;
        return 0;
    }

    // Takes in all that the server has said, without waiting. Only if it has not yet said that it
    // is done with the last frame, as when it is slow, does this wait for it to handle all that it
    // was sent. Nothing else that it says, such as a change of the keyboard, matters here.
    void settle() {
        if (!std::exchange(unsettled_, false)) return;
        if (!takeNews()) {
            XSync(display_.get(), False);
            takeNews();
        }
    }

    // Whether the server said that it is done with a frame.
    bool takeNews() {
        bool done = false;
        for (XEvent news; XPending(display_.get()) > 0;) {
            XNextEvent(display_.get(), &news);
            done = done || news.type == doneWithImage_;
        }
        return done;
    }

    [[nodiscard]] bool fitsWindow() const {
        int width = 0;
        int height = 0;
        SDL_GetWindowSizeInPixels(&sdlWindow_, &width, &height);
        return image_ != nullptr && image_->width == width && image_->height == height;
    }

    // Shares memory of the window's size with the server, in place of any before.
    bool resize() {
        release();
        int width = 0;
        int height = 0;
        SDL_GetWindowSizeInPixels(&sdlWindow_, &width, &height);
        Display* display = display_.get();
        XWindowAttributes attributes{};
        XGetWindowAttributes(display, window_, &attributes);
        image_ = XShmCreateImage(
            display, attributes.visual, static_cast<unsigned>(attributes.depth), ZPixmap, nullptr,
            &segment_, static_cast<unsigned>(width), static_cast<unsigned>(height));
        if (image_ == nullptr) return false;
        if (image_->bits_per_pixel != 32 || image_->byte_order != LSBFirst) return release(), false;

        const auto bytes = static_cast<std::size_t>(image_->bytes_per_line) * image_->height;
        segment_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
        if (segment_.shmid < 0) return release(), false;
        segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
        // Removed once both sides have let it go, even if the game ends without a word.
        shmctl(segment_.shmid, IPC_RMID, nullptr);
        if (segment_.shmaddr == reinterpret_cast<char*>(-1)) {
            segment_.shmaddr = image_->data = nullptr;
            return release(), false;
        }

        // The server says only later whether it took the memory.
        refused_ = false;
        XSync(display, False);
        const XErrorHandler before = XSetErrorHandler(noteRefusal);
        XShmAttach(display, &segment_);
        XSync(display, False);
        XSetErrorHandler(before);
        attached_ = !refused_;
        if (!attached_) return release(), false;
        return true;
    }

    void release() {
        if (image_ == nullptr) return;
        settle();
        if (std::exchange(attached_, false)) {
            XShmDetach(display_.get(), &segment_);
            XSync(display_.get(), False);
        }
        // The image does not own the shared memory, which is let go of here.
        if (segment_.shmaddr != nullptr) shmdt(segment_.shmaddr);
        image_->data = nullptr;
        XDestroyImage(image_);
        image_ = nullptr;
        segment_ = {};
    }

    static inline bool refused_ = false;

    SDL_Window& sdlWindow_;
    Connection display_;
    ::Window window_;
    GC context_;
    int doneWithImage_;  // the type of the event that says so
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
    bool attached_ = false;
    bool unsettled_ = false;
};

// Paints into SDL's window surface, which SDL sends to the X server and waits for: for a display
// that cannot share memory with the game.
class SurfacePresenter : public Presenter {
public:
    explicit SurfacePresenter(SDL_Window& window) : window_(window) {
        // Without a card, "acceleration" is OpenGL done by the processor, at many times the cost.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    Canvas canvas() override {
        const SDL_Surface* surface = required(SDL_GetWindowSurface(&window_));
        return {static_cast<Uint32*>(surface->pixels), surface->w, surface->h, surface->pitch};
    }

    void present(std::span<const SDL_Rect> changed) override {
        SDL_UpdateWindowSurfaceRects(&window_, changed.data(), static_cast<int>(changed.size()));
    }

private:
    SDL_Window& window_;
};

// Goes through a texture. Unlike SDL's window surface, that has all of a dense display's pixels.
class TexturePresenter : public Presenter {
public:
    explicit TexturePresenter(SDL_Window& window)
        : output_(required(SDL_CreateRenderer(&window, -1, 0))) {}

    Canvas canvas() override {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(output_.get(), &width, &height);
        if (width != canvas_.width || height != canvas_.height) resize(width, height);
        return canvas_;
    }

    void present(std::span<const SDL_Rect> changed) override {
        if (changed.empty()) return;
        for (const SDL_Rect& rect : changed) {
            const Uint32& first = pixels_[rect.y * canvas_.width + rect.x];
            SDL_UpdateTexture(texture_.get(), &rect, &first, canvas_.pitch);
        }
        SDL_RenderCopy(output_.get(), texture_.get(), nullptr, nullptr);
        SDL_RenderPresent(output_.get());
    }

private:
    void resize(int width, int height) {
        texture_.reset(required(SDL_CreateTexture(output_.get(), canvasFormat,
                                                  SDL_TEXTUREACCESS_STATIC, width, height)));
        pixels_.assign(static_cast<std::size_t>(width) * height, 0);
        canvas_ = {pixels_.data(), width, height, width * bytesPerPixel};
    }

    Owned<SDL_Renderer, SDL_DestroyRenderer> output_;
    Owned<SDL_Texture, SDL_DestroyTexture> texture_;
    std::vector<Uint32> pixels_;
    Canvas canvas_;
};

// Shares memory with the X server for as long as the server takes it, and from the first size for
// which it does not, paints into SDL's window surface, as a display that never took it does.
class SharedMemoryWhileItLasts : public Presenter {
public:
    SharedMemoryWhileItLasts(SDL_Window& window, std::unique_ptr<SharedMemoryPresenter> shared)
        : window_(window), shared_(std::move(shared)) {}

    Canvas canvas() override {
        if (shared_) {
            if (const std::optional<Canvas> canvas = shared_->sharedCanvas()) return *canvas;
            shared_.reset();
            surface_ = std::make_unique<SurfacePresenter>(window_);
        }
        return surface_->canvas();
    }

    void present(std::span<const SDL_Rect> changed) override {
        if (shared_) {
            shared_->present(changed);
        } else {
            surface_->present(changed);
        }
    }

private:
    SDL_Window& window_;
    std::unique_ptr<SharedMemoryPresenter> shared_;
    std::unique_ptr<SurfacePresenter> surface_;
};

bool hasGraphicsCard() {
    return access("/dev/dri/renderD128", R_OK | W_OK) == 0;
}

bool takesPlainPixels(SDL_Window& window) {
    return std::string_view(SDL_GetCurrentVideoDriver()) == "x11" &&
           SDL_GetWindowPixelFormat(&window) == canvasFormat;
}

}  // namespace

std::unique_ptr<Presenter> makeSharedMemoryPresenter(SDL_Window& window) {
    return SharedMemoryPresenter::tryFor(window);
}

std::unique_ptr<Presenter> makePresenter(SDL_Window& window) {
    if (takesPlainPixels(window) && !hasGraphicsCard()) {
        if (auto shared = SharedMemoryPresenter::tryFor(window)) {
            return std::make_unique<SharedMemoryWhileItLasts>(window, std::move(shared));
        }
        return std::make_unique<SurfacePresenter>(window);
    }
    return std::make_unique<TexturePresenter>(window);
}

}  // namespace mirakosu::desktop
