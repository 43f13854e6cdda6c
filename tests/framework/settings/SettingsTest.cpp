/*
 * Checks how tab-separated tables are deciphered, parsed and handed to C++ and Lua, and how the
 * small text formats in their cells and in key=value files are read. A table's first line names
 * its columns, the second gives their types, and rows follow. Tables come from a file on first
 * use, from LoadFromString, or from test::SetTable.
 */
#include "framework/settings/Settings.h"

#include <gmock/gmock.h>

#include "engine/core/Format.h"
#include "engine/script/LuaState.h"
#include "framework/app/AppConfig.h"
#include "framework/settings/TableRowFieldParser.h"
#include "framework/settings/TableText.h"
#include "framework/settings/TextParser.h"
#include "support/Tables.h"
#include "support/TempApplication.h"

namespace moonleaf {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using testing::ThrowsMessage;

TEST(Settings, ATableEncipheredByOpensslReadsLikeItsPlainForm) {
  const test::TempApplication app;
  // Covers CRLF line ends, a character outside ASCII and an empty last cell, each of which has to
  // survive both ways of loading.
  const std::string text =
      "Key\tDir\tEn\r\ntext\ttext\ttext\r\nMaxHP\t図/Art\t\r\nBandAir\ta\tb\r\n";
  const Path plain = Application::ContentFolder() / "Setting/PictureLanguage.csv";
  WriteFile(plain, text);
  // The key is "abcd" and the vector "leaf", both in UTF-16LE. The hot-update copy is found first.
  AppConfig::Set("tableKeyText", "abcd");
  const Path enciphered = Application::DataFolder() / "Setting/PictureLanguage.csv";
  // openssl creates no folders for its output, so an empty file is put in place for it to
  // overwrite.
  WriteFile(enciphered, "");
  // Four characters in UTF-16LE make the eight bytes that DES needs for its key and for its
  // vector. OpenSSL 3 keeps DES-CBC in the legacy provider.
  const std::string command = Format(
      "iconv -f UTF-8 -t UTF-16LE '{0}' | openssl enc -des-cbc -provider legacy -provider default "
      "-K 6100620063006400 -iv 6c00650061006600 -base64 -out '{1}'",
      plain.string(), enciphered.string());
  ASSERT_EQ(std::system(command.c_str()), 0);

  const auto cells = [] {
    std::vector<std::string> all;
    for (const auto& row : PictureLanguageSettings::GetAll()) {
      all.insert(all.end(), {row.Key, row.Dir, row.En});
    }
    return all;
  };
  const auto deciphered = cells();
  EXPECT_THAT(deciphered, ElementsAre("MaxHP", "図/Art", "", "BandAir", "a", "b"));
  PictureLanguageSettings::LoadFromString(text);
  EXPECT_EQ(cells(), deciphered);
}

TEST(Settings, LoadsOnceOnFirstUse) {
  const test::TempApplication app;
  // A load that fails is neither counted nor remembered: once the file exists, the next Get tries
  // again, and the count ends at 1.
  EXPECT_THAT([] { BattleLevelSettings::Get(1); },
              ThrowsMessage<std::exception>(HasSubstr("Setting/BattleLevel.csv")));
  // Lines may end in a bare CR. The cell " 7 " is trimmed to 7, the cell beyond the last column is
  // ignored, and "7a" is no number and reads as 0.
  app.WriteContent("Setting/BattleLevel.csv", "a\tb\rint\tint\r1\t 7 \textra\r2\t7a");
  app.WriteContent("Setting/Drop.csv", "");
  EXPECT_EQ(BattleLevelSettings::Get(1)->Exp, 7);
  EXPECT_EQ(BattleLevelSettings::Get(2)->Exp, 0);
  EXPECT_EQ(BattleLevelSettings::Get(3), nullptr);
  EXPECT_EQ(BattleLevelSettings::ReloadCount(), 1);
  // An empty file is a table without rows. It counts as loaded and raises no error.
  EXPECT_EQ(DropSettings::Get(1), nullptr);
  EXPECT_EQ(DropSettings::ReloadCount(), 1);
}

TEST(Settings, RefusesMalformedTables) {
  // In order: no type line; a type line too short for column b; a key that occurs twice; two blank
  // lines, which share the empty key; one blank line, which has no second cell; and "7" beside
  // "07", which differ as text but give the same integer key.
  const std::pair<const char*, const char*> kCases[] = {
      {"a\tb\n", "MetaLineNull - "},
      {"a\tb\nint\n", "Column b"},
      {"a\tb\n\t\n1\t1\n1\t2\n", "DuplicatedKey - 1"},
      {"a\tb\n\t\n\n\n", "DuplicatedKey - "},
      {"a\tb\n\t\n1\t1\n\n", "Overflow index `1`"},
      {"a\tb\n\t\n7\t1\n07\t2\n",
       "DuplicateKey, Class: BattleLevelSettings, File: BattleLevel.csv, Key: 7"},
  };
  for (const auto& bad : kCases) {
    EXPECT_THAT([&] { BattleLevelSettings::LoadFromString(bad.first); },
                ThrowsMessage<std::exception>(HasSubstr(bad.second)));
  }
  EXPECT_EQ(BattleLevelSettings::ReloadCount(), 0);
}

TEST(Settings, ScriptsReadTheSameRows) {
  // Two rows share a name and GetByName returns the first of them. GetAll keeps the order of the
  // table, so Id 3 comes second although it is smaller.
  test::SetTable<BioSettings>({"Id", "Name"}, {{"9", "oni"}, {"3", "oni"}});
  test::SetTable<MusicEffectSettings>({"Name", "Music"}, {{"click", "a|b"}});
  // An empty list cell reaches Lua as nil and not as an empty table.
  test::SetTable<NinjutsuSettings>({"Id", "CoverId", "Param1"},
                                   {{"1", "2,3", "0.5"}, {"2", "", ""}});
  LuaState().Run(R"(
    assert(BioSettings.GetByName("oni").Id == 9 and BioSettings.GetByName("Oni") == nil)
    assert(#BioSettings.GetAll() == 2 and BioSettings.GetAll()[2].Id == 3)
    assert(MusicEffectSettings.Get("click").Music == "a|b" and BioSettings.Get(1) == nil)
    assert(NinjutsuSettings.Get(1).CoverId[2] == 3 and NinjutsuSettings.Get(1).Param1 == 0.5)
    assert(NinjutsuSettings.Get(2).CoverId == nil)
  )",
                 "Rows");
}

TEST(Settings, ReadsListsOfIntegers) {
  EXPECT_THAT(*TableRowFieldParser::Get_int_array("{1,2,3}"), ElementsAre(1, 2, 3));
  // Only commas separate items. The bar is dropped, so the digits on either side of it join to 12,
  // whereas an empty item between commas counts as 0.
  EXPECT_THAT(*TableRowFieldParser::Get_int_array("1|2"), ElementsAre(12));
  EXPECT_THAT(*TableRowFieldParser::Get_int_array("1,,2"), ElementsAre(1, 0, 2));
  EXPECT_FALSE(TableRowFieldParser::Get_int_array("{}"));
}

TEST(TableText, SkipsWhatIsNoneOrMalformed) {
  using namespace TableText;
  // A lone "0" means that there are no entries, but for Ints it is an ordinary number.
  EXPECT_THAT(Entries("0"), ElementsAre());
  EXPECT_THAT(Ints("0", '^'), ElementsAre(0));
  // An attribute needs exactly two parts: "7" has one and "1^2^3" has three, so both are skipped
  // and their neighbours are kept.
  EXPECT_THAT(Attributes("101^20|7|1^2^3|603^-0.5"),
              ElementsAre(IdValue{101, 20}, IdValue{603, -0.5f}));
  EXPECT_THAT(WeightedEntries("1-4#30|7"), ElementsAre(Weighted{"1-4", 30}));
  EXPECT_EQ(ReadRange("1.5|x"), (Range{1.5f, 0}));
  EXPECT_FALSE(ReadRange("0"));
  EXPECT_FALSE(ReadRange("1|2|3"));
}

TEST(TextParser, ReadsKeysAndValues) {
  TextParser::Map map;
  // The later "a" replaces the earlier, and its written-out \n becomes a line break. A line splits
  // at its first "=", so "b = 1=2 " gives the key "b ", with its space, and the trimmed value
  // "1=2". The byte order mark, comments and lines without a key or "=" leave no entry.
  TextParser::ParseText("\uFEFFa=old\r\n # c=1\n//d=1\n字/=1\nnone\n=1\nx\nb = 1=2 \ra=one\\ntwo",
                        map);
  EXPECT_THAT(map, ElementsAre(Pair("a", "one\ntwo"), Pair("b ", "1=2")));
}

}  // namespace
}  // namespace moonleaf
