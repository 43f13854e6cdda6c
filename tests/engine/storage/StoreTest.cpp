/*
 * Tests that saved values survive reopening, damaged files, failed writes and a killed process.
 * The store is reached through static calls, so the fixture closes it after each test and gives
 * each one its own folder. For the harder cases the tests fork a child that writes to or locks the
 * same database, with a pipe telling the parent when the child is ready. The store is closed
 * before each fork, because an SQLite connection must not be carried into a child process.
 */
#include "engine/storage/Store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>

#include "engine/core/Files.h"
#include "support/LogWatch.h"
#include "support/TempFolder.h"

namespace moonleaf {
namespace {

class StoreTest : public testing::Test {
 protected:
  // The body runs before the members are destroyed, so the store is closed while its folder still
  // exists.
  ~StoreTest() override { Store::Close(); }
  // Also called while the store is open and has uncommitted changes; the tests expect those to be
  // there afterwards.
  void Reopen() { Store::Open(folder_.Path()); }

  test::TempFolder folder_;
};

TEST_F(StoreTest, KeepsValuesAndTheirKinds) {
  // The length is given because the zero byte would otherwise end the text after "1".
  const Bytes binary("1\0\xFF", 3);
  Reopen();
  Store::SetInt("gone", 1);
  Store::SetInt("float", 2);
  Store::Commit();
  Store::DeleteKey("gone");
  // Equal in value to the committed integer but of another kind, so the change must still be
  // written. Afterwards GetInt finds no integer and returns its fallback, -1.
  Store::SetFloat("float", 2);
  Store::SetString("digits", "12");
  Store::SetString("empty", "");
  Store::SetString("binary", binary);
  Reopen();
  EXPECT_EQ(Store::All(),
            (Store::Entries{{"float", 2.0f}, {"digits", "12"}, {"empty", ""}, {"binary", binary}}));
  EXPECT_EQ(Store::GetInt("float", -1), -1);
}

TEST_F(StoreTest, SetsEveryDamagedFileAside) {
  test::ExpectError("is damaged");
  Reopen();
  // Some 50,000 bytes of text, so cutting the file at 20,000 is sure to lose part of it.
  for (int i = 0; i < 500; ++i) Store::SetString(std::to_string(i), std::string(100, 'x'));
  Store::Close();
  const Bytes truncated = ReadFile(folder_ / "store.db")->substr(0, 20000);
  for (const Bytes& damaged : {truncated, Bytes(5000, '?')}) {
    Store::Close();
    WriteFile(folder_ / "store.db", damaged);
    Reopen();
    EXPECT_TRUE(Store::All().empty());
  }
  Store::SetInt("fresh", 1);
  Reopen();
  EXPECT_EQ(Store::GetInt("fresh"), 1);
  EXPECT_EQ(ReadFile(folder_ / "store.db.damaged"), truncated);
  // The second damaged file gets a number, so that the first one is not overwritten.
  EXPECT_EQ(ReadFile(folder_ / "store.db.damaged2"), Bytes(5000, '?'));
}

TEST_F(StoreTest, RetriesAFailedCommit) {
  test::ExpectError("Cannot save");
  Reopen();
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // With a soft limit of 0 no file can be written to. The hard limit stays as it was, since an
  // ordinary process could not raise it again.
  const rlimit fullDisk{0, usual.rlim_max};
  // By default this signal would end the process; ignored, the write fails with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &fullDisk);
  Store::SetInt("coins", 5);
  Store::Commit();
  // Fails as well but must not log again. The third Commit, after the limit is lifted, has to save
  // the coins without their being set anew.
  Store::Commit();
  setrlimit(RLIMIT_FSIZE, &usual);
  Store::Commit();
  Reopen();
  EXPECT_EQ(Store::GetInt("coins"), 5);
  EXPECT_EQ(test::CountLogged("Cannot save"), 1);
}

constexpr int kKeysPerFrame = 12;

// Twelve of these make about 36,000 bytes a frame, which gives a kill something to interrupt. The
// number at the end tells which frame wrote the value.
std::string Payload(int frame) { return std::string(3000, '.') + std::to_string(frame); }

[[noreturn]] void PlayForever(const Path& folder, int startedPipe) {
  Store::Open(folder);
  for (int frame = Store::GetInt("frame") + 1;; ++frame) {
    Store::SetInt("frame", frame);
    for (int i = 0; i < kKeysPerFrame; ++i) Store::SetString(std::to_string(i), Payload(frame));
    Store::Commit();
    // Closes the pipe after the first commit, which is the parent's signal. From then on this is
    // close(-1), which does nothing but fail, whereas the old number might belong to another file
    // by then.
    close(std::exchange(startedPipe, -1));
  }
}

TEST_F(StoreTest, AKillLeavesOneWholeFrame) {
  int reached = 0;
  for (int round = 0; round < 20; ++round) {
    int started[2];
    ASSERT_EQ(pipe(started), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) PlayForever(folder_.Path(), started[1]);
    // The parent has to give up its own writing end, or read would never see the end of the pipe.
    close(started[1]);
    char nothing;
    EXPECT_EQ(read(started[0], &nothing, 1), 0);
    close(started[0]);
    // From 0 to about 7 milliseconds, so that the kills strike at different points of a frame.
    usleep(round * 370);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    Reopen();
    const int frame = Store::GetInt("frame");
    // The child commits at least one frame beyond the stored one before it is killed, so the
    // number must grow every round.
    EXPECT_GT(frame, reached);
    reached = frame;
    for (int i = 0; i < kKeysPerFrame; ++i) {
      // One value from another frame would mean that a commit had been saved in part.
      ASSERT_EQ(Store::GetString(std::to_string(i)), Payload(frame));
    }
    Store::Close();
  }
}

// As a killed game's process does while the system tears it down.
[[noreturn]] void HoldForAWhile(const Path& file, int heldPipe) {
  sqlite3* database = nullptr;
  sqlite3_open(file.c_str(), &database);
  sqlite3_exec(database, "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE", nullptr, nullptr,
               nullptr);
  // Not before the lock is held, as the parent opens the store as soon as it sees this.
  close(heldPipe);
  usleep(300'000);
  // Leaves without running the exit handlers and destructors that were inherited from the parent.
  _exit(0);
}

TEST_F(StoreTest, WaitsForTheProcessBeforeToLetGo) {
  Reopen();
  Store::SetInt("coins", 5);
  Store::Close();
  int held[2];
  ASSERT_EQ(pipe(held), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) HoldForAWhile(folder_ / "store.db", held[1]);
  close(held[1]);
  char nothing;
  EXPECT_EQ(read(held[0], &nothing, 1), 0);
  close(held[0]);
  Reopen();
  EXPECT_EQ(Store::GetInt("coins"), 5);
  // Waiting for the child any earlier would let the lock go before Reopen, and nothing would be
  // tested.
  waitpid(child, nullptr, 0);
}

}  // namespace
}  // namespace moonleaf
