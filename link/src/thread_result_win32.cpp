// The calling thread's last result on Windows, in a thread-local storage slot of the system that
// holds the whole result packed into its value: MinGW's thread_local would allocate a block for
// every thread, freed through a destructor in this DLL, which a host may have unloaded by the time
// its thread ends. A slot needs nothing per thread, and the DLL gives it back when it is unloaded.
#include <windows.h>

#include <cstdint>

#include "result.h"

namespace quorlink {

namespace {

class ResultSlot {
 public:
  ResultSlot() : index_(TlsAlloc()) {}
  ~ResultSlot() {
    if (index_ != TLS_OUT_OF_INDEXES) TlsFree(index_);
  }
  ResultSlot(const ResultSlot&) = delete;
  ResultSlot& operator=(const ResultSlot&) = delete;

  // reason in bits 0-7, the port in 8-15, the system's code in 16-31.
  void keep(const Result& result) {
    if (index_ == TLS_OUT_OF_INDEXES) return;
    const std::uintptr_t packed = std::uintptr_t{static_cast<std::uint8_t>(result.reason)} |
                                  std::uintptr_t{result.port} << 8 |
                                  std::uintptr_t{result.systemCode} << 16;
    TlsSetValue(index_, reinterpret_cast<void*>(packed));
  }

  Result kept() const {
    if (index_ == TLS_OUT_OF_INDEXES) return kDone;
    const auto packed = reinterpret_cast<std::uintptr_t>(TlsGetValue(index_));
    Result result(static_cast<QuorlinkError>(packed & 0xFF),
                  static_cast<std::uint16_t>((packed >> 16) & 0xFFFF));
    result.port = static_cast<std::uint8_t>((packed >> 8) & 0xFF);
    return result;
  }

 private:
  DWORD index_;
};

ResultSlot& slot() {
  static ResultSlot instance;
  return instance;
}

}  // namespace

void keepThreadResult(const Result& result) {
  slot().keep(result);
}

Result threadResult() {
  return slot().kept();
}

}  // namespace quorlink
