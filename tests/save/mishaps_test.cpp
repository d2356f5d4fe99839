// What can befall a save from outside: the process is killed, the disk is full, the folder is read-only.

#include <atomic>
#include <bit>
#include <csignal>
#include <filesystem>
#include <thread>

#include <gmock/gmock.h>
#include <linux/capability.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>

#include "save/game_flags.h"
#include "save/region_clear_results.h"
#include "save/user_setting.h"
#include "save/user_stats.h"
#include "support/played_game.h"
#include "support/test_input.h"
#include "tables/region_info.h"

namespace {

namespace fs = std::filesystem;
using namespace zald;
using common::RegionIdx::kIntro;

// Each kind of file, used to store a count that goes up by one with every save.
struct Counter {
  const char* name;
  int (*get)();
  void (*increase)();
};

// A Gray code, since one save changes one flag.
int countInFlags() {
  int count = 0;
  // Decodes from the top: each bit of the count is the flag XOR the count bit above it. Flags 110
  // give 1, then 1^1 = 0, then 0^0 = 0, so the count is 4.
  for (int bit = 30; bit >= 0; --bit)
    count = count << 1 | ((count & 1) ^ GameFlags::get(GameFlags::eProgressType::kSpare, bit));
  return count;
}

void increaseFlags() {
  // Counting up flips the flag at the lowest set bit of the next count: from 3 to 4 that is bit 2,
  // which turns 010 into 110.
  const int bit = std::countr_zero(countInFlags() + 1u);
  GameFlags::set(GameFlags::eProgressType::kSpare, bit,
                 !GameFlags::get(GameFlags::eProgressType::kSpare, bit));
}

int countInSlot() { return RegionClearResults::get(kIntro).remainGOLD; }

const Counter kCounters[] = {
    {"flags", countInFlags, increaseFlags},
    {"stats", UserStats::get_GEM_Amount, [] { UserStats::increase_GEM(1); }},
    {"slot", countInSlot, [] { RegionClearResults::add(kIntro, {.remainGOLD = countInSlot() + 1}); }},
    {"setting", [] { return static_cast<int>(UserSetting::getArrowPos().x); },
     [] {
       UserSetting::setArrowPos(UserSetting::getArrowPos() + Vec2{1, 0});
     }},
};

void readSaves() {
  GameFlags::load();
  UserStats::load();
  // load() leaves slots alone that are already loaded, so they have to be unloaded to be read from
  // the file again.
  RegionClearResults::unload();
  RegionClearResults::load();
  UserSetting::load();
}

struct KilledWhileSaving : testing::Test, test::TestHost {
  // Has another process save over and over, kills it, and gives the number of saves that it had finished.
  static int saveUntilKilled(const Counter& counter, std::chrono::microseconds lifetime) {
    using Count = std::atomic<int>;
    // Shared between the processes, so the parent can read the child's count after its death;
    // ordinary memory would be copied by fork.
    void* page = mmap(nullptr, sizeof(Count), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    // -1 means that the child has not begun. The parent waits for 0, so that lifetime is not spent
    // on starting up.
    Count& finished = *new (page) Count(-1);

    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
      for (finished = 0; getppid() == parent; ++finished) counter.increase();
      // _exit skips the exit handlers and buffers that the child inherited from the test program.
      _exit(0);
    }
    while (finished < 0) std::this_thread::yield();
    std::this_thread::sleep_for(lifetime);
    kill(child, SIGKILL);
    // Past this point the child can change neither the count nor the files.
    waitpid(child, nullptr, 0);

    const int saves = finished;
    munmap(page, sizeof(Count));
    return saves;
  }
};

TEST_F(KilledWhileSaving, TheFileIsTheOldOneOrTheNewOne) {
  constexpr int kKills = 1000;
  constexpr int kLongestLifeInMicroseconds = 3000;
  readSaves();
  for (int round = 0; round < kKills; ++round) {
    const Counter& counter = kCounters[round % std::size(kCounters)];
    const std::chrono::microseconds lifetime(entropy.next() % kLongestLifeInMicroseconds);
    // The child raises its own copy of the counter, so get() still gives the value from before the
    // fork. With 40 there and 12 finished saves the file holds 52, or 53 if the kill fell between
    // a save and its ++finished.
    const int old = counter.get() + saveUntilKilled(counter, lifetime);
    readSaves();
    ASSERT_THAT(counter.get(), testing::AnyOf(old, old + 1)) << counter.name;
    ASSERT_THAT(log.lines, testing::IsEmpty());
  }
}

// Every file can take its first few bytes, and no more.
class FullDisk {
 public:
  // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; with the signal
  // ignored, the write just fails.
  FullDisk() : onSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    // The hard limit stays as it is, because an ordinary user could not raise it again in the
    // destructor.
    const rlimit few{8, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &few);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, onSignal_);
  }

 private:
  void (*onSignal_)(int);
  rlimit before_{};
};

// Even for root, who gives up his right to write anywhere for so long.
class ReadOnlyFolder {
 public:
  explicit ReadOnlyFolder(fs::path folder) : folder_(std::move(folder)) {
    fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
    syscall(SYS_capget, &header_, before_.data());
    auto fewer = before_;
    // CAP_DAC_OVERRIDE lets root pass over permission bits. Just the effective set loses it; it
    // stays permitted, so the destructor can take it back.
    fewer[0].effective &= ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &header_, fewer.data());
  }
  ~ReadOnlyFolder() {
    syscall(SYS_capset, &header_, before_.data());
    fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add);
  }

 private:
  fs::path folder_;
  __user_cap_header_struct header_{.version = _LINUX_CAPABILITY_VERSION_3};
  std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> before_{};
};

struct UnwritableSaves : testing::Test, test::PlayedGame {
  std::map<std::string, std::string> folder() const {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::directory_iterator(tempDirectory.path())) {
      const std::string name = entry.path().filename();
      contents[name] = *files.readSave(name);
    }
    return contents;
  }

  template <class Mishap, class... Args>
  void expectPlayGoesOnDuring(const Args&... args) {
    // Moves the counters off their starting values, so that an old file can be told from a fresh
    // one.
    for (const Counter& counter : kCounters) counter.increase();
    enterArena();
    const auto before = folder();
    {
      const Mishap mishap(args...);
      for (const Counter& counter : kCounters) counter.increase();
      enterArena();
      test::press(KeyCode::kRight);
      run(0.5f);
    }
    EXPECT_GT(inRoom(hero()).x, test::Arena().start.position.x + 20);
    EXPECT_EQ(folder(), before);
    EXPECT_THAT(log.lines, testing::AllOf(testing::SizeIs(std::size(kCounters)),
                                          testing::Each(testing::HasSubstr("not saved"))));

    // The next save that works makes up for those that did not.
    for (const Counter& counter : kCounters) counter.increase();
    readSaves();
    // 1 before the mishap, 2 in memory during it, 3 now. The setting is left out because its count
    // does not start at zero.
    EXPECT_THAT((std::array{countInFlags(), countInSlot(), UserStats::get_GEM_Amount()}), testing::Each(3));
  }
};

TEST_F(UnwritableSaves, AFullDiskKeepsTheOldFiles) { expectPlayGoesOnDuring<FullDisk>(); }

TEST_F(UnwritableSaves, AReadOnlyFolderKeepsTheOldFiles) {
  expectPlayGoesOnDuring<ReadOnlyFolder>(tempDirectory.path());
}

}  // namespace
