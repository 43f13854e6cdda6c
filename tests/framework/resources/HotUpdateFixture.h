// A game that starts against a download server, which offers a release that changes a script and a
// table and adds a bundle.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Archive.h"
#include "engine/assets/AssetBundle.h"
#include "engine/core/Crypto.h"
#include "engine/core/Text.h"
#include "engine/storage/Store.h"
#include "framework/app/ZSGame.h"
#include "framework/resources/update/DownloadManager.h"
#include "framework/ui/UIModule.h"
#include "framework/ui/ZUIMsgBox.h"
#include "support/BareGame.h"
#include "support/HttpServer.h"
#include "support/Patience.h"

namespace moonleaf::test {

using Paths = std::vector<std::string>;

// These paths are the keys of Cdn::files, and the server offers each under the same path after a
// slash. All but kVersion also serve the tests as paths under the game's data folder.
inline const std::string kVersion = "Linux-version.txt";
inline const std::string kList = "Bundles/Linux/filelist.txt";
inline const std::string kBundle = "Bundles/Linux/new/odd name.ab";
inline const std::string kLua = "lua.zip";
inline const std::string kTables = "setting.zip";

inline Bytes Zip(const Archive::Entries& entries) {
  return Archive::Build(entries, Archive::Compression::Deflate);
}

inline FileList Listed(const std::string& path, const Bytes& bytes) {
  return {path, ToUpper(ToHex(Md5(bytes))), static_cast<int>(bytes.size())};
}

inline std::string Line(const std::string& path, const Bytes& bytes, bool lowerCase = false) {
  FileList entry = Listed(path, bytes);
  if (lowerCase) entry.md5 = ToLower(entry.md5);
  return entry.ToFilelistFormat() + "\r\n";
}

// A server whose release changes a script and a table, and adds a bundle.
struct Cdn {
  // The order matters, because each step needs the bytes of the one before: the list holds the
  // bundle's digest, and the version file holds the digests of the list and of both archives. A
  // test that edits scripts, tables, files or moreListed has to call this again for the server to
  // offer the change.
  void Publish() {
    files[kLua] = Zip(scripts);
    files[kTables] = Zip(tables);
    // The list starts as a copy of the one in the content folder, so the new bundle and moreListed
    // are all that the release adds to it.
    files[kList] = *ReadFile(Application::ContentFolder() / kList) +
                   Line("new/odd name.ab", files[kBundle], lowerCase) + moreListed;
    files[kVersion] = "# a comment\n" + Line(kLua, files[kLua], lowerCase) +
                      Line(kTables, files[kTables], lowerCase) +
                      Line("filelist.txt", files[kList], lowerCase);
    for (const auto& [path, bytes] : files) Serve(path, {bytes});
  }
  void Serve(const std::string& path, HttpServer::Answer answer) {
    server.Serve("/" + path, answer);
  }

  // Since the last call.
  Paths TakeRequests() {
    Paths paths;
    const auto all = server.Requests();
    // `taken` is the index of the first request not yet handed out: after five requests were taken
    // and two more came in, a call returns those at 5 and 6. Dropping the leading slash makes the
    // paths comparable with constants such as kLua.
    for (; taken < all.size(); ++taken) paths.push_back(all[taken].path.substr(1));
    return paths;
  }

  HttpServer server;
  // The archive entry has a backslash where the script imports 'A/B', so `updated` is set only if
  // both spellings lead to the same script.
  Archive::Entries scripts = {{"Main.luac", BareGame::kMain + Bytes("import('A/B')")},
                              {"A\\B.luac", "updated = true"}};
  Archive::Entries tables = {{"BattleLevel.csv", "Level\tExp\nint\tint\n1\t777"}};
  std::map<std::string, Bytes> files = {
      {kBundle, Zip({{AssetBundle::kNameEntry, "new/odd name.ab"}, {"odd name.template", "{}"}})}};
  std::string moreListed;
  bool lowerCase = false;  // in the digests that it writes, as md5sum does
  size_t taken = 0;
};

class HotUpdate : public testing::Test {
 protected:
  HotUpdate() {
    Store::SetString("langId", "en");
    cdn_.Publish();
  }

  static DownloadManager& Manager() { return DownloadManager::Instance(); }

  // What the message box says; empty while it is closed.
  static std::string Message() {
    const auto box = UIModule::Instance().GetExistUI<ZUIMsgBox>();
    return box && box->info ? box->info->Message : "";
  }
  static bool Asks() { return Contains(Message(), "Download it now?"); }
  static bool HasEnded() {
    return Manager().DownloadFinish() || Manager().ErrorType() != UpdateErrorType::None;
  }

  void Choose(std::string_view button) { game_.Click("MsgBox", button); }

  // Also returns when the check ends without asking, so a caller has to test Asks() before it
  // clicks a button.
  void AwaitQuestion() {
    RunPatientlyUntil([] { return Asks() || HasEnded(); });
  }

  void AgreeAndWait() {
    AwaitQuestion();
    if (Asks()) Choose("btnOk");
    RunPatientlyUntil(HasEnded);
  }

  // The check keeps nothing in memory, so running it again is what the next start does.
  Paths RequestsOfNextStart() {
    // Drops what earlier steps have requested, so that the result covers this check alone.
    cdn_.TakeRequests();
    const TaskHandle check = ZSGame::TaskHost().StartTask(Manager().CheckDownload());
    AgreeAndWait();
    // HasEnded looks at the manager and not at the task, so the task itself is awaited too before
    // its requests are counted.
    RunPatientlyUntil([&] { return !check.IsRunning(); });
    return cdn_.TakeRequests();
  }

  Paths Strays() const {
    Paths strays;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(outside_.Path())) {
      const std::string path = entry.path();
      // Since data_ lies inside outside_, the walk also meets files that were written beside the
      // data folder. Within data_, only drafts and paths with "evil" in them count.
      const bool isOutside = !path.starts_with(data_.string());
      if (isOutside || path.ends_with(".download") || Contains(path, "evil"))
        strays.push_back(path);
    }
    return strays;
  }

  // Members are built in this order, and the later ones need the earlier: game_ takes the server's
  // address from cdn_ and its folder from data_, which is itself made from outside_.
  Cdn cdn_;
  TempFolder outside_;
  Path data_ = outside_ / "data";
  BareGame game_{
      {.data = data_, .settings = {"IsDownloadRes=true", "resUrl=" + cdn_.server.Url("/")}}};
};

}  // namespace moonleaf::test
