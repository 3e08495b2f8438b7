#include "platform/desktop/device/write_behind.h"

#include <semaphore>
#include <stdexcept>

#include <gmock/gmock.h>

namespace mirakosu::desktop {
namespace {

using testing::ElementsAre;

Record numbered(Int number) {
    return {{"o3", number}};
}

// A device that holds each write until the test lets it through, and fails as it is told.
struct HeldDevice : Storage {
    enum class Answer { Takes, Refuses, Throws };

    Reading read() override { return {written.empty() ? Record{} : written.back()}; }
    bool write(const Record& record) override {
        begun.release();
        letThrough.acquire();
        if (answer == Answer::Throws) throw std::runtime_error("the disk is gone");
        if (answer == Answer::Refuses) return false;
        written.push_back(record);
        return true;
    }

    // Lets the write that is held, or the next one, through.
    void release() { letThrough.release(); }

    std::counting_semaphore<> begun{0};
    std::counting_semaphore<> letThrough{0};
    Answer answer = Answer::Takes;
    std::vector<Record> written;
};

TEST(WriteBehind, AFrameNeverWaitsAndOnlyTheLatestWaitingRecordIsWritten) {
    HeldDevice device;
    WriteBehind behind(device);
    EXPECT_TRUE(behind.write(numbered(1)));
    device.begun.acquire();
    for (Int number = 2; number <= 4; ++number) EXPECT_TRUE(behind.write(numbered(number)));

    device.release();
    device.release();
    EXPECT_TRUE(behind.settle());
    EXPECT_THAT(device.written, ElementsAre(numbered(1), numbered(4)));
}

TEST(WriteBehind, ReadingWaitsForTheWritesAndTheEndWritesWhatIsWaiting) {
    HeldDevice device;
    {
        WriteBehind behind(device);
        EXPECT_TRUE(behind.write(numbered(1)));
        device.begun.acquire();
        device.release();
        EXPECT_EQ(behind.read().record, numbered(1));

        EXPECT_TRUE(behind.write(numbered(2)));
        device.begun.acquire();
        EXPECT_TRUE(behind.write(numbered(3)));
        device.release();
        device.release();
    }
    EXPECT_THAT(device.written, ElementsAre(numbered(1), numbered(2), numbered(3)));
}

TEST(WriteBehind, ARefusalIsToldUntilAWriteIsTaken) {
    for (const HeldDevice::Answer failure :
         {HeldDevice::Answer::Refuses, HeldDevice::Answer::Throws}) {
        HeldDevice device;
        WriteBehind behind(device);
        device.answer = failure;
        EXPECT_TRUE(behind.write(numbered(1)));
        device.release();
        EXPECT_FALSE(behind.settle());

        EXPECT_FALSE(behind.write(numbered(2)));
        device.release();
        EXPECT_FALSE(behind.settle());

        device.answer = HeldDevice::Answer::Takes;
        EXPECT_FALSE(behind.write(numbered(3)));
        device.release();
        EXPECT_TRUE(behind.settle());
        EXPECT_TRUE(behind.write(numbered(4)));
        device.release();
        EXPECT_TRUE(behind.settle());
        EXPECT_THAT(device.written, ElementsAre(numbered(3), numbered(4)));
    }
}

}  // namespace
}  // namespace mirakosu::desktop
