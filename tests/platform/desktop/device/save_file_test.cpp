/*
 * Breaks the disk calls of a save one at a time and checks what a later start makes of the folder.
 * FaultyDisk sits between a RecordFile and the real disk, logs a letter for each call and fails,
 * or kills the process, at a chosen one. UsedFolder supplies two generations of the save and owns
 * that log, and its restart reads the folder again through the ordinary disk. The later tests
 * damage or edit the files directly instead, and check what is recovered, set aside or reported
 * lost.
 */
#include "platform/desktop/device/save_file.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <limits>
#include <system_error>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/desktop/device/record_text.h"
#include "support/scratch_folder.h"

namespace mirakosu::desktop {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using Condition = Storage::Condition;
using Outcome = Storage::Outcome;

// The previous copy lies beside it as .bak, and files set aside as .damaged-1, .damaged-2 and so
// on.
const std::string save = "mirakosusave";
// Enough of the game's keys for every record here to be one of its own.
const RecordFile::Keys known = {{"c1", "o3"}};

// Gives a hundred keys the same count, so a mixture of two generations equals neither. With a
// one-digit count the lines take 9 * 5 + 90 * 6 + 7 = 592 bytes, more than FaultyDisk writes at
// once.
Record generation(Int count) {
    Record record;
    for (int key = 1; key <= 100; ++key) record.emplace_back("c" + std::to_string(key), count);
    return record;
}

// FailsOnce spoils the chosen call alone, FailsForGood that one and those after it, and Killed
// ends the process before the chosen call reaches the disk.
enum class Mishap { FailsOnce, FailsForGood, Killed };

// What a disk stand-in has done, and the error that its failing calls give.
struct DiskLog {
    // One letter per call, in order: o open, r read, w write, S sync, c close, R rename.
    std::string calls;
    std::vector<std::string> told;
    // Looked up at each call, so a test can change it while the disk is in use.
    int error = EIO;
};

// Goes wrong at its `fatalCall`th call. It writes in small pieces, so that files get cut short.
class FaultyDisk : public Disk {
public:
    FaultyDisk(Mishap mishap, int fatalCall, DiskLog& log)
        : mishap_(mishap), fatalCall_(fatalCall), log_(log) {}

    int open(const std::filesystem::path& file, int flags) override {
        return fails('o') ? -1 : Disk::open(file, flags);
    }
    ssize_t read(int descriptor, std::span<char> buffer) override {
        return fails('r') ? -1 : Disk::read(descriptor, buffer);
    }
    ssize_t write(int descriptor, std::string_view bytes) override {
        // Takes at most 400 bytes, so the caller has to go on after a short write.
        return fails('w') ? -1 : Disk::write(descriptor, bytes.substr(0, 400));
    }
    // Nothing is really synced: the tests check the place of the call in the order, and a killed
    // process does not lose what the system has already taken.
    int sync(int /*descriptor*/) override { return fails('S') ? -1 : 0; }
    int close(int descriptor) override {
        // Closes for real even when it reports a failure, so that no descriptor is left open.
        Disk::close(descriptor);
        return fails('c') ? -1 : 0;
    }
    int rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return fails('R') ? -1 : Disk::rename(from, to);
    }
    // Not logged in calls, so a message does not shift the numbers of the disk calls.
    void tell(std::string_view line) override { log_.told.emplace_back(line); }

private:
    // Logs the call before judging it, so calls count from 1. With fatalCall 3, FailsOnce fails
    // the third call only, and FailsForGood the third, the fourth and so on.
    bool fails(char call) {
        log_.calls += call;
        const auto count = std::ssize(log_.calls);
        // SIGKILL cannot be caught, so no destructor or handler gets to tidy up.
        if (count == fatalCall_ && mishap_ == Mishap::Killed) raise(SIGKILL);
        errno = log_.error;
        return count == fatalCall_ || (count > fatalCall_ && mishap_ == Mishap::FailsForGood);
    }

    Mishap mishap_;
    int fatalCall_;
    // Must outlive the disk, and keeps what was logged after the disk is gone.
    DiskLog& log_;
};

// A file system that keeps no locks.
class LocklessDisk : public Disk {
public:
    explicit LocklessDisk(DiskLog& log) : log_(log) {}

    int lock(int /*descriptor*/) override {
        errno = ENOLCK;
        return -1;
    }
    void tell(std::string_view line) override { log_.told.emplace_back(line); }

private:
    DiskLog& log_;
};

// A data folder that holds generation 2, with generation 1 as the previous copy.
struct UsedFolder : ScratchFolder {
    UsedFolder() {
        put(save + ".bak", recordText(generation(1)));
        put(save, recordText(generation(2)));
    }

    // The files made here share the folder's one log, so call numbers hold for a folder on which a
    // single faulty file is used.
    RecordFile faulty(Mishap mishap, int fatalCall) {
        return RecordFile(path() / save, known,
                          std::make_unique<FaultyDisk>(mishap, fatalCall, log));
    }

    // The SaveFile is a temporary, because a second one on the same folder throws while the first
    // lives. Reading may also change the folder, as it sets damaged files aside.
    [[nodiscard]] Storage::Reading restart() const { return SaveFile(path(), known).read(); }

    DiskLog log;
};

// A call number that no log reaches, so that nothing goes wrong.
constexpr int never = std::numeric_limits<int>::max();

// Counts the calls of an undisturbed write from the same starting folder, which gives the loops
// below their last call.
int callsOfAWrite() {
    UsedFolder folder;
    EXPECT_EQ(folder.faulty(Mishap::FailsOnce, never).write(generation(3)), Outcome::Taken);
    return static_cast<int>(folder.log.calls.size());
}

// Runs `work` in a process of its own, and tells whether that was killed.
bool diesDuring(const std::function<void()>& work) {
    // The child works on the same files but on a copy of the memory, so what it adds to a log does
    // not reach the parent.
    const pid_t child = fork();
    if (child == 0) {
        work();
        // Leaves without running destructors, or the child's copy of the ScratchFolder could
        // remove the folder that the parent still needs.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFSIGNALED(status);
}

TEST(SaveFile, StartsEmptyAndKeepsWhatIsWrittenAsReadableText) {
    const ScratchFolder scratch;
    const auto folder = scratch.path() / "not/yet/there";
    const Record record{{"o45", -1}, {"o3", std::numeric_limits<Int>::max()}};
    {
        // Gone at the end of this block, so that the folder can be opened again below.
        SaveFile file(folder, known);
        EXPECT_EQ(file.read().condition, Condition::Sound);
        EXPECT_EQ(file.write(record), Outcome::Taken);
    }
    EXPECT_EQ(SaveFile(folder, known).read().record, record);
    EXPECT_THAT(scratch.contents("not/yet/there/" + save), testing::StartsWith("o45 -1\no3 "));
}

TEST(SaveFile, RefusesASecondGameAndAnUnusableFolder) {
    const ScratchFolder folder;
    const SaveFile first(folder.path(), known);
    EXPECT_THROW(SaveFile(folder.path(), known), std::runtime_error);
    // A plain file stands where the folder should be.
    EXPECT_THROW(SaveFile(folder.put("file", ""), known), std::runtime_error);
}

TEST(SaveFile, AFolderThatCannotBeLockedIsUsedAllTheSameAndThatIsTold) {
    const ScratchFolder folder;
    DiskLog log;
    {
        SaveFile file(folder.path(), known, std::make_unique<LocklessDisk>(log));
        EXPECT_EQ(file.write(generation(1)), Outcome::Taken);
    }
    // One message, although the folder was both opened and written to.
    ASSERT_EQ(log.told.size(), 1);
    EXPECT_THAT(log.told[0], HasSubstr(folder.path().string()));
    EXPECT_THAT(log.told[0], HasSubstr(std::strerror(ENOLCK)));
    EXPECT_EQ(SaveFile(folder.path(), known).read().record, generation(1));
}

TEST(SaveFile, SyncsEachCopyBeforeItsRenameAndTheFolderAfter) {
    UsedFolder folder;
    EXPECT_EQ(folder.faulty(Mishap::FailsOnce, never).write(generation(3)), Outcome::Taken);
    // Reads the old save, then writes, syncs, closes and renames two copies, then opens, syncs and
    // closes the folder. A run like orrcowwScRowwScRoSc fits. Renaming before the sync could leave
    // a name on contents that are not yet on the disk.
    EXPECT_THAT(folder.log.calls, testing::MatchesRegex("or+c(ow+ScR){2}oSc"));
    EXPECT_EQ(parseRecord(folder.contents(save + ".bak")), generation(2));
}

TEST(SaveFile, AnyFailingCallLeavesTheOldRecordOrTheNewAndARetrySucceeds) {
    for (const Mishap mishap : {Mishap::FailsOnce, Mishap::FailsForGood}) {
        for (int call = 1, last = callsOfAWrite(); call <= last; ++call) {
            UsedFolder folder;
            const bool written = folder.faulty(mishap, call).write(generation(3)) == Outcome::Taken;
            SCOPED_TRACE(folder.log.calls + " at " + std::to_string(call));

            // A write reported as taken must be there. A refused one may still have put generation
            // 3 in place, if the failure came after the last rename.
            EXPECT_THAT(folder.restart().record, AnyOf(generation(written ? 3 : 2), generation(3)));
            // A failed open, read, write, sync or rename must be reported. A failed close is left
            // out, so there the write may answer either way. Calls count from 1, hence the index
            // less one.
            if (std::string_view("orwSR").find(folder.log.calls[call - 1]) != std::string::npos) {
                EXPECT_FALSE(written);
            }
            EXPECT_EQ(SaveFile(folder.path(), known).write(generation(4)), Outcome::Taken);
            EXPECT_EQ(folder.restart().record, generation(4));
        }
    }
}

TEST(SaveFile, ARefusalGivesItsReasonAndIsToldOnceForEachReason) {
    const std::pair<int, Outcome> reasons[] = {
        {ENOSPC, Outcome::NoRoom},     {EDQUOT, Outcome::NoRoom},    {EFBIG, Outcome::TooLarge},
        {EACCES, Outcome::NotAllowed}, {EROFS, Outcome::NotAllowed}, {EIO, Outcome::DiskError},
        {EMFILE, Outcome::Refused},
    };
    UsedFolder folder;
    // Fails from the first call on, so no write gets through. The same RecordFile is kept for the
    // whole list, because it has to remember what it has told.
    RecordFile file = folder.faulty(Mishap::FailsForGood, 1);
    for (const auto& [error, outcome] : reasons) {
        folder.log.error = error;
        EXPECT_EQ(file.write(generation(3)), outcome) << error;
        // The repeat gives the same outcome but no new message: fourteen writes, seven lines.
        // EACCES and EROFS share an outcome and are still told separately.
        EXPECT_EQ(file.write(generation(3)), outcome) << error;
    }
    // Stops the test on a mismatch, since the loop below indexes told by reason.
    ASSERT_EQ(folder.log.told.size(), std::size(reasons));
    for (std::size_t reason = 0; reason < std::size(reasons); ++reason) {
        EXPECT_THAT(folder.log.told[reason], HasSubstr(std::strerror(reasons[reason].first)));
        EXPECT_THAT(folder.log.told[reason], HasSubstr((folder.path() / save).string()));
    }
    EXPECT_EQ(folder.restart().record, generation(2));
}

TEST(SaveFile, AKillAtAnyCallLeavesTheOldRecordOrTheNew) {
    for (int call = 1, last = callsOfAWrite(); call <= last; ++call) {
        UsedFolder folder;
        // The child has to die, or the call under test was not reached and the row would prove
        // nothing.
        ASSERT_TRUE(diesDuring(
            [&] { std::ignore = folder.faulty(Mishap::Killed, call).write(generation(3)); }));

        const Storage::Reading reading = folder.restart();
        EXPECT_THAT(reading.record, AnyOf(generation(2), generation(3))) << call;
        // Sound rather than Recovered: the save itself must be whole at each moment, without help
        // from the previous copy.
        EXPECT_EQ(reading.condition, Condition::Sound) << call;
    }
}

TEST(SaveFile, ADamagedFileIsSetAsideAndThePreviousCopyTakesItsPlace) {
    const std::string whole = recordText(generation(2));
    // An empty file, one cut after 50 bytes, one without its last character, one with a line after
    // the checksum, one whose first value went from 2 to 9, and one of zero bytes at full length.
    for (const std::string& damaged :
         {std::string(), whole.substr(0, 50), whole.substr(0, whole.size() - 1), whole + "o3 9\n",
          "c1 9" + whole.substr(4), std::string(whole.size(), '\0')}) {
        const UsedFolder folder;
        // The number 1 is taken, so the damaged file has to become number 2 and leave this one
        // alone.
        folder.put(save + ".damaged-1", "an earlier one");
        folder.put(save, damaged);

        const Storage::Reading reading = folder.restart();
        EXPECT_EQ(reading.condition, Condition::Recovered);
        EXPECT_EQ(reading.record, generation(1));
        EXPECT_EQ(folder.contents(save + ".damaged-1"), "an earlier one");
        EXPECT_EQ(folder.contents(save + ".damaged-2"), damaged);
        // The recovery put the previous copy back as the save, so the next start finds nothing
        // wrong.
        EXPECT_EQ(folder.restart().condition, Condition::Sound);
        EXPECT_EQ(folder.restart().record, generation(1));
    }
}

// As a hand edit leaves it, by one whose maker then put the checksum right.
std::string editedByHand(const Record& record, std::string_view lead, std::string_view gap,
                         std::string_view end) {
    std::string lines;
    for (const auto& [key, value] : record) {
        lines +=
            std::string(lead) + key + std::string(gap) + std::to_string(value) + std::string(end);
    }
    // The checksum is taken over the edited lines, so spacing and line ends are all that differ
    // from a record the game wrote.
    std::string text = withChecksum(lines);
    // Swaps the last character for the chosen ending, so the checksum line ends like the others.
    text.replace(text.size() - 1, 1, end);
    return text;
}

TEST(SaveFile, ARecordEditedByHandReadsAsItPlainlyIs) {
    for (const std::string& edited : {
             editedByHand(generation(2), "", " ", "\r\n"),
             editedByHand(generation(2), "  ", " ", "\n"),
             editedByHand(generation(2), "\t", " \t ", "  \r\n"),
         }) {
        const UsedFolder folder;
        folder.put(save, edited);

        const Storage::Reading reading = folder.restart();
        EXPECT_EQ(reading.condition, Condition::Sound);
        EXPECT_EQ(reading.record, generation(2));
        EXPECT_FALSE(std::filesystem::exists(folder.path() / (save + ".damaged-1")));
    }
}

// Were it taken for a new game, its first two saves would leave no copy of the progress.
TEST(SaveFile, ARecordThatHoldsNoKeyOfTheGameIsDamagedAndKept) {
    // The checksums are right, so only the keys speak against these: no lines, keys of something
    // else, and c1 and o3 written in a form that does not read.
    for (const std::string& stranger :
         {withChecksum(""), withChecksum("gems 12\nname Ann\n"), withChecksum("c1: 2\no3 = 5\n")}) {
        const UsedFolder folder;
        folder.put(save, stranger);

        const Storage::Reading reading = folder.restart();
        EXPECT_EQ(reading.condition, Condition::Recovered);
        EXPECT_EQ(reading.record, generation(1));
        // Two writes replace both the save and its previous copy, so what was set aside is the
        // only place the stranger can still be.
        for (const Int next : {3, 4}) {
            EXPECT_EQ(SaveFile(folder.path(), known).write(generation(next)), Outcome::Taken);
        }
        EXPECT_EQ(folder.contents(save + ".damaged-1"), stranger);

        // With both copies unusable nothing can be recovered. Number 1 is taken, so they are kept
        // as 2 and 3.
        folder.put(save, stranger);
        folder.put(save + ".bak", stranger);
        EXPECT_EQ(folder.restart().condition, Condition::Lost);
        EXPECT_EQ(folder.contents(save + ".damaged-2"), stranger);
        EXPECT_EQ(folder.contents(save + ".damaged-3"), stranger);
    }
}

// Every record that the game writes holds a number under its mark. One whose mark does not read
// would be taken for a new game, whose first two saves would leave no copy of the progress.
TEST(SaveFile, ARecordWhoseMarkDoesNotReadIsDamagedAndKept) {
    // The second member names the mark, a key whose value has to read as a number.
    const RecordFile::Keys marked = {{"c1", "o3", "firsttime"}, "firsttime"};
    // Puts the mark line before a hundred good ones, under a right checksum, so the mark alone
    // decides.
    const auto markedText = [](Int count, std::string_view markLine) {
        std::string lines(markLine);
        for (const auto& [key, value] : generation(count)) {
            lines += key + " " + std::to_string(value) + "\n";
        }
        return withChecksum(lines);
    };
    // A fraction, a colon, a word, a missing number, a split key, twenty digits that overflow 64
    // bits and no mark at all are damage. A negative number or extra blanks are not.
    const std::pair<const char*, Condition> marks[] = {
        {"firsttime 2.0\n", Condition::Recovered},
        {"firsttime: 2\n", Condition::Recovered},
        {"firsttime two\n", Condition::Recovered},
        {"firsttime\n", Condition::Recovered},
        {"first time 2\n", Condition::Recovered},
        {"firsttime 99999999999999999999\n", Condition::Recovered},
        {"", Condition::Recovered},
        {"firsttime 2\n", Condition::Sound},
        {"firsttime 1\n", Condition::Sound},   // after a reset
        {"firsttime -7\n", Condition::Sound},  // as a restore may bring it
        {" firsttime\t2 \r\n", Condition::Sound},
    };
    for (const auto& [mark, condition] : marks) {
        const ScratchFolder folder;
        const std::string edited = markedText(2, mark);
        folder.put(save + ".bak", markedText(1, "firsttime 2\n"));
        folder.put(save, edited);

        const Storage::Reading reading = SaveFile(folder.path(), marked).read();
        EXPECT_EQ(reading.condition, condition) << mark;
        if (condition == Condition::Recovered) {
            EXPECT_EQ(reading.record, parseRecord(markedText(1, "firsttime 2\n"))) << mark;
            EXPECT_EQ(folder.contents(save + ".damaged-1"), edited) << mark;
        } else {
            EXPECT_EQ(reading.record, parseRecord(edited)) << mark;
        }
    }
}

TEST(SaveFile, ARecoveryThatIsCutShortIsMadeAgain) {
    // Has no count to stop at: the loop ends when the child survives, which means that call lies
    // beyond the last one of the recovery.
    for (int call = 1;; ++call) {
        UsedFolder folder;
        folder.put(save, "damaged");
        if (!diesDuring([&] { folder.faulty(Mishap::Killed, call).read(); })) break;

        EXPECT_EQ(folder.restart().record, generation(1)) << call;
        // Wherever the kill fell, the damaged text ends up under number 1.
        EXPECT_EQ(folder.contents(save + ".damaged-1"), "damaged") << call;
    }
}

// A read that the system refuses says nothing about the file, which may well be good.
TEST(SaveFile, AFileThatCannotBeReadJustNowIsNeitherSetAsideNorPassedOver) {
    for (const bool damaged : {false, true}) {
        for (int call = 1;; ++call) {
            UsedFolder folder;
            if (damaged) folder.put(save, "damaged");
            const Record expected = generation(damaged ? 1 : 2);
            // Two results are allowed, the expected record or a refusal. Falling back to the older
            // copy because of a failed read is not.
            try {
                EXPECT_EQ(folder.faulty(Mishap::FailsOnce, call).read().record, expected);
            } catch (const std::system_error& refusal) {
                EXPECT_THAT(refusal.what(), testing::HasSubstr("cannot read the save file"));
            }
            // Fewer calls were made than the number chosen, so nothing failed and the calls have
            // all been tried.
            if (call > std::ssize(folder.log.calls)) break;
            SCOPED_TRACE(folder.log.calls + " at " + std::to_string(call));

            EXPECT_EQ(folder.restart().record, expected);
            EXPECT_EQ(parseRecord(folder.contents(save + ".bak")), generation(1));
            // For a file that does not exist contents gives empty text, so a good save must not
            // have been set aside.
            EXPECT_EQ(folder.contents(save + ".damaged-1"), damaged ? "damaged" : "");
            EXPECT_FALSE(std::filesystem::exists(folder.path() / (save + ".damaged-2")));
        }
    }
}

TEST(SaveFile, DamageDuringPlayNeverBecomesThePreviousCopy) {
    const UsedFolder folder;
    SaveFile file(folder.path(), known);
    // Finds the save good before it is damaged, so write has to look at the file again instead of
    // relying on this read.
    file.read();
    folder.put(save, "damaged");

    EXPECT_EQ(file.write(generation(3)), Outcome::Taken);
    EXPECT_EQ(parseRecord(folder.contents(save + ".bak")), generation(1));
    EXPECT_EQ(folder.contents(save + ".damaged-1"), "damaged");
}

TEST(SaveFile, ALossIsReportedUntilThereIsANewRecord) {
    const UsedFolder folder;
    folder.put(save, "damaged");
    folder.put(save + ".bak", "this too");

    EXPECT_EQ(folder.restart().condition, Condition::Lost);
    // Still a loss at the second start, where a folder that never held a save reads as Sound.
    EXPECT_EQ(folder.restart().condition, Condition::Lost);
    EXPECT_EQ(folder.contents(save + ".damaged-2"), "this too");
    EXPECT_EQ(SaveFile(folder.path(), known).write(generation(1)), Outcome::Taken);
    EXPECT_EQ(folder.restart().condition, Condition::Sound);
}

}  // namespace
}  // namespace mirakosu::desktop
