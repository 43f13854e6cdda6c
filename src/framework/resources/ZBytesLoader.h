// Loads a whole resource file.
#pragma once

#include "framework/resources/AbstractResourceLoader.h"

namespace moonleaf {

class ZWWWLoader;

class ZBytesLoader : public AbstractResourceLoader {
 public:
  static std::shared_ptr<ZBytesLoader> Load(const std::string& path, LoaderMode mode);

  // Throws unless the load has succeeded.
  const std::string& Bytes() const { return ResultObject().AsString(); }

 private:
  Task Work() override;
  void DoDispose() override;

  Task AwaitRequest();

  std::shared_ptr<ZWWWLoader> wwwLoader_;
};

}  // namespace moonleaf
