#include "platform/desktop/process.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include "platform/desktop/device/save_file.h"
#include "platform/desktop/window.h"
#include "support/scratch_folder.h"

namespace mirakosu::desktop {
namespace {

// The sanitizers bring a heap of their own, which takes no settings.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool glibcHeap = false;
#else
constexpr bool glibcHeap = true;
#endif

constexpr std::size_t megabyte = std::size_t{1024} * 1024;

// Runs the check in a process that starts afresh, as what it looks at holds for a whole process.
// The check tells what is amiss, and nothing if all is well.
void inAFreshProcess(const std::function<std::string()>& check) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string amiss = check();
            std::fputs(amiss.c_str(), stderr);
            std::_Exit(amiss.empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

bool handledBy(int signal, sighandler_t handler) {
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    return now.sa_handler == handler;
}

// Whether a block of that size is mapped on its own, apart from the heap.
bool mappedApart(std::size_t bytes) {
    const std::size_t before = mallinfo2().hblks;
    void* volatile block = std::malloc(bytes);
    const bool apart = mallinfo2().hblks > before;
    std::free(block);
    return apart;
}

// How many heaps the process's threads have taken between them.
int heaps() {
    char* report = nullptr;
    std::size_t size = 0;
    FILE* file = open_memstream(&report, &size);
    malloc_info(0, file);
    std::fclose(file);
    const std::string_view text(report, size);
    constexpr std::string_view heap = "<heap nr=";
    int count = 0;
    for (auto at = text.find(heap); at != std::string_view::npos; at = text.find(heap, at + 1)) {
        ++count;
    }
    std::free(report);
    return count;
}

TEST(Process, MakingTheWindowAndTheSaveFileLeavesItAsItWas) {
    inAFreshProcess([] {
        std::signal(SIGINT, SIG_IGN);
        std::signal(SIGXFSZ, SIG_DFL);
        mallopt(M_MMAP_THRESHOLD, 64 * 1024);
        {
            const ScratchFolder folder;
            const SaveFile save(folder.path(), {{"firsttime"}});
            const Window window(ASSETS, false);
        }
        std::string amiss;
        if (!handledBy(SIGINT, SIG_IGN)) amiss += "the interrupt is handled anew\n";
        if (!handledBy(SIGXFSZ, SIG_DFL)) amiss += "a file too large is handled anew\n";
        if (glibcHeap && !mappedApart(megabyte)) amiss += "the heap is set anew\n";
        return amiss;
    });
}

TEST(Process, PreparedSharesOneHeapRefusesWritesPastTheSizeLimitAndEndsOnAnInterrupt) {
    inAFreshProcess([] {
        std::signal(SIGINT, SIG_IGN);  // as for a job in the background
        prepareProcess();
        std::string amiss;
        if (!handledBy(SIGINT, SIG_DFL)) amiss += "the interrupt does not end the game\n";

        std::thread([] {
            void* volatile block = std::malloc(64);
            std::free(block);
        }).join();
        if (glibcHeap && heaps() != 1) amiss += "the threads have heaps of their own\n";
        if (glibcHeap && (mappedApart(megabyte) || !mappedApart(3 * megabyte))) {
            amiss += "only blocks of 2 MB and more should be mapped apart\n";
        }

        const ScratchFolder folder;
        const int file = open((folder.path() / "large").c_str(), O_WRONLY | O_CREAT, 0600);
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
        const bool refused = write(file, "x", 1) == -1 && errno == EFBIG;
        setrlimit(RLIMIT_FSIZE, &before);  // for what is amiss to be told
        if (!refused) amiss += "a write past the size limit was not refused\n";
        close(file);
        return amiss;
    });
}

}  // namespace
}  // namespace mirakosu::desktop
