#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "engine/app/Application.h"
#include "engine/core/ClassInfo.h"
#include "engine/core/Json.h"
#include "engine/core/Random.h"
#include "framework/util/ZAsync.h"
#include "framework/util/ZTool.h"

namespace moonleaf {
namespace {

std::string AddressText(const sockaddr* address, socklen_t size) {
  char text[NI_MAXHOST] = {};
  getnameinfo(address, size, text, sizeof text, nullptr, 0, NI_NUMERICHOST);
  return text;
}

std::vector<std::string> AddressesOf(const std::string& host, int flags) {
  const addrinfo wanted{.ai_flags = flags, .ai_socktype = SOCK_STREAM};
  addrinfo* list = nullptr;
  if (getaddrinfo(host.c_str(), nullptr, &wanted, &list) != 0) return {};
  std::vector<std::string> addresses;
  for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
    addresses.push_back(AddressText(entry->ai_addr, entry->ai_addrlen));
  }
  freeaddrinfo(list);
  return addresses;
}

bool IsOnNetwork(const ifaddrs& card) {
  return card.ifa_addr && card.ifa_addr->sa_family == AF_INET && (card.ifa_flags & IFF_UP) &&
         !(card.ifa_flags & IFF_LOOPBACK);
}

// A lookup cannot be interrupted, so it gets a thread that quitting does not wait for.
Task LookUp(std::string host, std::function<void(std::string)> callback) {
  std::packaged_task lookup(AddressesOf);
  std::future addresses = lookup.get_future();
  std::thread(std::move(lookup), host, 0).detach();
  do {
    co_await NextFrame();
  } while (addresses.wait_for(std::chrono::seconds(0)) != std::future_status::ready);
  Invoke(callback, ZTool::GetIpAddressFromIpHostEntry(addresses.get()));
}

}  // namespace

bool ZTool::HasWriteAccessToFolder(const Path& folder) {
  std::string name = folder / "probeXXXXXX";
  const int file = mkstemp(name.data());
  if (file < 0) return false;
  const bool written = write(file, "1", 1) == 1;
  const bool closed = close(file) == 0;
  return unlink(name.c_str()) == 0 && written && closed;
}

void ZTool::ExitGame() { Application::Quit(); }

std::optional<std::string> ZTool::FindType(std::string_view qualifiedName) {
  const ClassInfo* type =
      ClassInfo::Find(qualifiedName.substr(qualifiedName.find_last_of(".:") + 1));
  return type ? std::optional(type->Name()) : std::nullopt;
}

Bytes ZTool::StructToBytes(const Value& record) { return ToJson(Value(record.AsMap())); }

Value ZTool::BytesToStruct(std::string_view bytes) { return ParseJson(bytes); }

std::vector<int> ZTool::StrBytesToArray(std::string_view bytes) {
  std::vector<int> numbers;
  for (const unsigned char byte : bytes) numbers.push_back(byte);
  return numbers;
}

Value ZTool::GetRandomItemFromList(const ValueList& list) {
  return list.empty() ? Value() : list[Random::Game().Range(0, static_cast<int>(list.size()))];
}

bool ZTool::IsWifi() { return !GetLocalIP().empty(); }

std::string ZTool::GetLocalIP() {
  ifaddrs* cards = nullptr;
  if (getifaddrs(&cards) != 0) return {};
  const ifaddrs* card = cards;
  while (card && !IsOnNetwork(*card)) card = card->ifa_next;
  const std::string address = card ? AddressText(card->ifa_addr, sizeof(sockaddr_in)) : "";
  freeifaddrs(cards);
  return address;
}

void ZTool::GetIpAddress(const std::string& host, std::function<void(std::string)> callback) {
  if (const auto literal = AddressesOf(host, AI_NUMERICHOST); !literal.empty()) {
    return Invoke(std::move(callback), literal.front());
  }
  ZAsync::Start()->RunTask(LookUp(host, std::move(callback)));
}

std::string ZTool::GetIpAddressFromIpHostEntry(const std::vector<std::string>& addresses) {
  return addresses.empty() ? "" : addresses.front();
}

}  // namespace moonleaf
