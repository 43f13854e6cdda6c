// Damaged copies of what reaches the game from outside: a clear error or a skipped entry, never a
// crash or a hang. MOONLEAF_FUZZ_ROUNDS sets how many copies of each sample (200 unless told).
#include <gmock/gmock.h>

#include <cstdlib>
#include <functional>

#include "engine/assets/Archive.h"
#include "engine/assets/AssetBundle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "framework/resources/update/UpdatePlan.h"
#include "framework/settings/SettingModule.h"
#include "framework/settings/Settings.h"
#include "framework/settings/TextParser.h"
#include "support/HeadlessGame.h"
#include "support/LogWatch.h"
#include "support/Mutations.h"

namespace moonleaf {
namespace {

int Rounds() {
  const char* rounds = std::getenv("MOONLEAF_FUZZ_ROUNDS");
  return rounds ? std::atoi(rounds) : 200;
}

// Ends only the one attempt: refusing bad input is what it should do.
void Attempt(const std::function<void()>& use) {
  try {
    use();
  } catch (const std::exception&) {
  }
}

std::vector<Path> FilesIn(const std::string& folder, std::string_view extension) {
  std::vector<Path> files;
  const Path root = Application::ContentFolder() / folder;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) {
      files.push_back(entry.path());
    }
  }
  std::ranges::sort(files);
  return files;
}

Bytes Read(const Path& file) { return ReadFile(file).value(); }

class OutsideInputTest : public testing::Test {
 protected:
  test::HeadlessGame game_;
  test::Mutations mutations_{1};
};

template <class... Tables>
std::vector<std::function<void(std::string_view)>> Loaders() {
  return {[](std::string_view text) { Tables::LoadFromString(text); }...};
}

TEST_F(OutsideInputTest, Tables) {
  const auto loaders =
      Loaders<AttrTypeSettings, BattleLevelSettings, BioSettings, BulletSettings, ChapterSettings,
              ComConfigSettings, DropSettings, EquipmentSettings, GameLevelsSettings,
              MapGroupSettings, MusicEffectSettings, NinjutsuConditionsSettings, NinjutsuSettings,
              PictureLanguageSettings, PropsSettings, QualityColorSettings,
              WeaponSpecialPowerSettings>();
  for (const Path& file : FilesIn("Setting", ".csv")) {
    const Bytes enciphered = Read(file);
    const std::string plain = DES::Decrypt(enciphered);
    for (int i = 0; i < Rounds(); ++i) {
      Attempt([&] { TableFile::LoadFromString(DES::Decrypt(mutations_.Next(enciphered))); });
      const std::string text = mutations_.Next(plain);
      for (const auto& load : loaders) Attempt([&] { load(text); });
    }
  }
}

TEST_F(OutsideInputTest, Texts) {
  for (const Path& file : FilesIn("Setting/I18N", ".txt")) {
    const Bytes good = Read(file);
    for (int i = 0; i < Rounds(); ++i) {
      TextParser::Map texts;
      Attempt([&] { TextParser::ParseText(mutations_.Next(good), texts); });
    }
  }
}

// Whatever the lists say, nothing may be fetched to or unpacked at a place outside the folder.
TEST_F(OutsideInputTest, VersionFilesAndLists) {
  test::ExpectError("");
  const Bytes version = Read(Application::ContentFolder() / "Linux-version.txt");
  const Bytes list = Read(Application::ContentFolder() / "Bundles/Linux/filelist.txt");
  for (int i = 0; i < Rounds() * 10; ++i) {
    UpdatePlan plan(mutations_.Next(version), mutations_.Next(version));
    if (plan.NeedsFilelists()) (void)plan.CompareFilelists(list, mutations_.Next(list));
    for (const FileList& download : plan.Downloads()) {
      ASSERT_TRUE(IsSafeRelativePath(download.path)) << download.path;
    }
    for (const auto& [archive, folder] : plan.ArchivesToUnpack()) {
      ASSERT_TRUE(IsSafeRelativePath(archive) && (folder.empty() || IsSafeRelativePath(folder)))
          << archive << " into " << folder;
    }
  }
}

// Each asset of the bundle, made into objects where it is a template.
void UseAll(const Bytes& bundleBytes) {
  const std::shared_ptr<AssetBundle> bundle = AssetBundle::LoadFromMemory(bundleBytes);
  if (!bundle) return;
  const Archive archive("sample", bundleBytes);
  for (const std::string& entry : archive.EntryNames()) {
    const std::string name = entry.substr(0, entry.rfind('.'));
    Attempt([&] {
      const auto asset = bundle->LoadAsset(name);
      if (const auto* made = dynamic_cast<const Template*>(asset.get())) {
        made->Instantiate().Destroy();
      }
    });
  }
  World::Sweep();
  bundle->Unload();
}

// Damage to the archive itself, and to one entry of a sound archive.
TEST_F(OutsideInputTest, BundlesAndArchives) {
  test::ExpectError("");
  for (const Path& file : FilesIn("Bundles/Linux", ".ab")) {
    const Bytes good = Read(file);
    const Archive archive(file.string(), good);
    Archive::Entries entries;
    for (const std::string& name : archive.EntryNames()) entries[name] = archive.Read(name);
    // There are hundreds of bundles.
    for (int i = 0; i < std::max(1, Rounds() / 40); ++i) {
      Attempt([&] { UseAll(mutations_.Next(good)); });
      Archive::Entries damaged = entries;
      auto entry = std::next(damaged.begin(), i % damaged.size());
      entry->second = mutations_.Next(entry->second);
      Attempt([&] { UseAll(Archive::Build(damaged, Archive::Compression::None)); });
    }
  }
}

}  // namespace
}  // namespace moonleaf
