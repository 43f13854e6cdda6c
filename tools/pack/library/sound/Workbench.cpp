/*
 * Gives outside programs a temporary folder that lives as long as its object. Files are put in,
 * programs run there one at a time, and results are taken out before the destructor removes
 * everything.
 */
#include "sound/Workbench.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Text.h"

namespace moonleaf::pack {
namespace {

constexpr char kPrinted[] = "printed.txt";

}  // namespace

Workbench::Workbench() {
  // mkdtemp writes the final name over the X's in place, so it needs a string it can change.
  std::string name = std::filesystem::temp_directory_path() / "moonleaf-pack-XXXXXX";
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), name);
  folder_ = name;
}

Workbench::~Workbench() {
  // With an error code remove_all reports failure without a filesystem exception, which must not
  // leave a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

void Workbench::Put(const std::string& name, std::string_view bytes) const {
  WriteFile(folder_ / name, bytes);
}

Bytes Workbench::Take(const std::string& name) const {
  if (std::optional<Bytes> bytes = ReadFile(folder_ / name)) return *bytes;
  throw std::runtime_error(name + " was not made");
}

std::string Workbench::Run(Words command) const {
  std::vector<char*> arguments;
  // The pointers lead into the words of command, which must stay unchanged until the spawn.
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t setUp;
  posix_spawn_file_actions_init(&setUp);
  // These actions run in order: the folder must change before the relative output file is opened.
  posix_spawn_file_actions_addchdir_np(&setUp, folder_.c_str());
  posix_spawn_file_actions_addopen(&setUp, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&setUp, STDOUT_FILENO, kPrinted, O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_adddup2(&setUp, STDOUT_FILENO, STDERR_FILENO);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &setUp, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&setUp);
  // posix_spawnp returns its error instead of setting errno.
  if (error) throw std::system_error(error, std::generic_category(), "cannot run " + command[0]);

  int status = -1;
  waitpid(child, &status, 0);
  const std::string printed(Trim(Take(kPrinted)));
  // A nonzero status covers both a failing exit code and death by a signal.
  if (status != 0) throw std::runtime_error(fmt::format("{} failed: {}", command[0], printed));
  return printed;
}

}  // namespace moonleaf::pack
