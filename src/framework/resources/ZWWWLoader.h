// Runs a web request, for an HTTP address or a file. At most 15 are in flight; of those that wait,
// the newest starts first.
#pragma once

#include "engine/net/WebRequest.h"
#include "framework/resources/AbstractResourceLoader.h"

namespace moonleaf {

class ZWWWLoader : public AbstractResourceLoader {
 public:
  // A request that can be a loader's result.
  struct Request : Described, WebRequest {
    explicit Request(const std::string& url) : WebRequest(Get(url)) {}
  };
  using Callback = std::function<void(bool isOk, std::shared_ptr<Request> request)>;

  static std::shared_ptr<ZWWWLoader> Load(const std::string& url, Callback callback = {});
  static int WWWLoadingCount();

  // Gets the url of each request that succeeds.
  static inline std::function<void(const std::string&)> WWWFinishCallback;

  std::shared_ptr<Request> Www;  // null while it waits for its turn
  double BeginLoadTime = 0;      // game time
  double FinishLoadTime = 0;

 private:
  static Task Monitor();

  Task Work() override;
  void DoDispose() override { Www.reset(); }

  void Start();
  void Conclude();
};

}  // namespace moonleaf
