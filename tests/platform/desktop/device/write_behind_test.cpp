#include "platform/desktop/device/write_behind.h"

#include <atomic>
#include <semaphore>
#include <stdexcept>
#include <thread>

#include <gmock/gmock.h>

namespace mirakosu::desktop {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using Outcome = Storage::Outcome;

// Longer than any test takes, so that only the retrying test sees a retry.
constexpr auto never = std::chrono::hours(1);

Record numbered(Int number) {
    return {{"o3", number}};
}

// A device that holds each write until the test lets it through, and fails as it is told. A write
// that is not let through in time fails, so that a fault ends a test instead of hanging it.
struct HeldDevice : Storage {
    enum class Answer { Takes, Refuses, Throws };

    Reading read() override { return {written.empty() ? Record{} : written.back()}; }
    Outcome write(const Record& record) override {
        begun.release();
        if (!letThrough.try_acquire_for(5s)) throw std::runtime_error("held too long");
        if (answer == Answer::Throws) throw std::runtime_error("the disk is gone");
        if (answer == Answer::Refuses) return Outcome::NotAllowed;
        written.push_back(record);
        return Outcome::Taken;
    }

    // Waits until a write has begun.
    void awaitWrite() { ASSERT_TRUE(begun.try_acquire_for(5s)); }
    // Lets the write that is held, or the next one, through.
    void release() { letThrough.release(); }

    std::counting_semaphore<> begun{0};
    std::counting_semaphore<> letThrough{0};
    std::atomic<Answer> answer = Answer::Takes;
    std::vector<Record> written;
};

TEST(WriteBehind, AFrameNeverWaitsAndOnlyTheLatestWaitingRecordIsWritten) {
    HeldDevice device;
    WriteBehind behind(device, never);
    EXPECT_EQ(behind.write(numbered(1)), Outcome::Taken);
    device.awaitWrite();
    for (Int number = 2; number <= 4; ++number) {
        EXPECT_EQ(behind.write(numbered(number)), Outcome::Taken);
    }

    device.release();
    device.release();
    EXPECT_TRUE(behind.settle());
    EXPECT_THAT(device.written, ElementsAre(numbered(1), numbered(4)));
}

TEST(WriteBehind, ReadingWaitsForTheWritesAndTheEndWritesWhatIsWaiting) {
    HeldDevice device;
    std::jthread letting;
    {
        WriteBehind behind(device, never);
        EXPECT_EQ(behind.write(numbered(1)), Outcome::Taken);
        device.awaitWrite();
        device.release();
        EXPECT_EQ(behind.read().record, numbered(1));

        EXPECT_EQ(behind.write(numbered(2)), Outcome::Taken);
        device.awaitWrite();
        EXPECT_EQ(behind.write(numbered(3)), Outcome::Taken);
        // Let through once the game has begun to end, with 2 still held and 3 waiting.
        letting = std::jthread([&] {
            std::this_thread::sleep_for(50ms);
            device.release();
            device.release();
        });
    }
    EXPECT_THAT(device.written, ElementsAre(numbered(1), numbered(2), numbered(3)));
}

TEST(WriteBehind, ARefusalAndItsReasonAreToldOnceByWritingAndBySettlingUntilARecordIsTaken) {
    using enum HeldDevice::Answer;
    const std::pair<HeldDevice::Answer, Outcome> failures[] = {
        {Refuses, Outcome::NotAllowed},
        {Throws, Outcome::Refused},
    };
    for (const auto& [failure, reason] : failures) {
        struct Step {
            HeldDevice::Answer answer;
            Outcome writeAnswer;
            bool settles;
        };
        const Step steps[] = {
            {failure, Outcome::Taken, false}, {failure, reason, false},
            {Takes, Outcome::Taken, true},    {failure, Outcome::Taken, false},
            {failure, reason, false},
        };
        HeldDevice device;
        WriteBehind behind(device, never);
        for (Int number = 1; const Step& step : steps) {
            device.answer = step.answer;
            EXPECT_EQ(behind.write(numbered(number)), step.writeAnswer) << "record " << number;
            device.release();
            EXPECT_EQ(behind.settle(), step.settles) << "record " << number;
            ++number;
        }
        EXPECT_THAT(device.written, ElementsAre(numbered(3)));
        device.release();  // for the last try, at the end
    }
}

TEST(WriteBehind, ARefusedRecordIsTriedAgainWithoutBeingWrittenAgain) {
    HeldDevice device;
    {
        WriteBehind behind(device, 100ms);
        device.answer = HeldDevice::Answer::Refuses;
        EXPECT_EQ(behind.write(numbered(1)), Outcome::Taken);
        device.awaitWrite();
        device.release();
        EXPECT_FALSE(behind.settle());

        device.awaitWrite();
        device.answer = HeldDevice::Answer::Takes;
        device.release();
    }
    EXPECT_THAT(device.written, ElementsAre(numbered(1)));
}

// Writes that overlap the frames of a game, with nothing but the writer's own locks between the two
// threads, as on a real disk; the thread sanitizer watches the handing over.
TEST(WriteBehind, RecordsGivenWhileOthersAreWrittenAreHandedOverSafely) {
    struct SlowDevice : Storage {
        Reading read() override { return {}; }
        Outcome write(const Record&) override {
            std::this_thread::sleep_for(4ms);
            ++writes;
            return Outcome::Taken;
        }
        std::atomic<int> writes = 0;
    } device;
    WriteBehind behind(device, never);
    for (Int number = 1; number <= 12; ++number) {
        EXPECT_EQ(behind.write(numbered(number)), Outcome::Taken);
        std::this_thread::sleep_for(1ms);
    }
    EXPECT_TRUE(behind.settle());
    EXPECT_GE(device.writes, 2);
}

}  // namespace
}  // namespace mirakosu::desktop
