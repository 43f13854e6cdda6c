/*
 * Packs the sources that become plain files rather than assets: tables encrypted, scripts
 * compiled, the rest unchanged.
 */
#include "engine/script/LuaState.h"
#include "kinds/Kinds.h"

namespace moonleaf::pack {

void PackTable(Project& project, const std::string& path) {
  const Des cipher = TableCipher(project.options.keyText, project.options.vectorText);
  const std::string_view text = WithoutByteOrderMark(project.sources.Read(path));
  // The order is part of the format: UTF-16LE first, then the cipher, then Base64 over the
  // encrypted bytes.
  project.AddFile(path, ToBase64(cipher.Encrypt(ToUtf16Le(text))));
}

void PackScript(Project& project, const std::string& path) {
  // The output's name gains a "c": "a.lua" becomes "a.luac".
  project.AddFile(path + "c",
                  LuaState::Compile(WithoutByteOrderMark(project.sources.Read(path)), path));
}

void PackPlainFile(Project& project, const std::string& path) {
  project.AddFile(path, project.sources.Read(path));
}

}  // namespace moonleaf::pack
