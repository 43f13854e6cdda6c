// Every text that tables, templates, scripts and code ask for, in every language.
#include <regex>

#include "Needs.h"
#include "audit/Auditor.h"
#include "audit/TemplateTree.h"
#include "engine/core/Json.h"
#include "engine/core/Text.h"

namespace moonleaf::pack::audit {
namespace {

Names KeysOfLanguage(const Bytes& text) {
  Names keys;
  for (const std::string& line : SplitLines(text)) {
    // A slash as the second character also makes a comment, whatever the first one is, so a key
    // can't have one there.
    const bool isComment =
        line.starts_with('#') || line.starts_with('/') || (line.size() > 1 && line[1] == '/');
    const size_t equals = line.find('=');
    // The key ends at the first =, so the text may contain more of them. A line without one is
    // passed over.
    if (!isComment && equals != std::string::npos) keys.emplace(Trim(line.substr(0, equals)));
  }
  return keys;
}

}  // namespace

void Auditor::CheckTexts() {
  textKeys_.insert(std::begin(needs::kTextKeys), std::end(needs::kTextKeys));
  // Both collectors add to textKeys_ and must run before it is copied into everyKey.
  CollectTextsOfTemplates();
  CollectTextsOfScripts();
  std::map<std::string, Names> languages;
  // Grows by the keys of each language, so a text that only one language has is reported for all
  // the others, even if nothing asks for it.
  Names everyKey = textKeys_;
  for (std::string_view language : needs::kLanguages) {
    const std::string path = fmt::format("Setting/I18N/{}.txt", language);
    if (!Has(path)) continue;
    languages[path] = KeysOfLanguage(sources_.Read(path));
    everyKey.insert(languages[path].begin(), languages[path].end());
  }
  for (const auto& [path, keys] : languages) {
    std::vector<std::string> missing;
    // Works only on two ranges sorted alike, which the sets are.
    std::ranges::set_difference(everyKey, keys, std::back_inserter(missing));
    if (!missing.empty()) Blame(path, "lacks the texts {}", Join(missing, ", "));
  }
}

void Auditor::CollectTextsOfTemplates() {
  for (const std::string& path : sources_.Under("")) {
    if (!path.ends_with(".prefab.json") && !path.ends_with(".scene.json")) continue;
    // The unflattened JSON is enough, since a base is a .prefab.json itself and gets its own turn.
    ForEachObject(ParseJson(sources_.Read(path)), [&](const Value& object) {
      ForEachComponent(object, "I18NText", [&](const Value& text) {
        if (text["langId"].IsString()) textKeys_.insert(text["langId"].AsString());
      });
    });
  }
}

void Auditor::CollectTextsOfScripts() {
  // Finds only keys written as a literal in double quotes, right inside the brackets; a key that a
  // script puts together isn't seen.
  static const std::regex kLiteral(R"re(I18N\.Get\("([^"]+)"\))re");
  for (const std::string& path : sources_.Under("Lua/")) {
    // The matches point into the script, so it must outlive the loop.
    const Bytes& script = sources_.Read(path);
    for (auto match = std::sregex_iterator(script.begin(), script.end(), kLiteral);
         match != std::sregex_iterator(); ++match) {
      textKeys_.insert((*match)[1].str());
    }
  }
}

}  // namespace moonleaf::pack::audit
