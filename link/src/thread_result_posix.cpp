// The calling thread's last result off Windows: a thread_local of the library, which the system
// gives every thread and takes back with it.
#include "result.h"

namespace quorlink {

namespace {

thread_local Result lastResult;

}  // namespace

void keepThreadResult(const Result& result) {
  lastResult = result;
}

Result threadResult() {
  return lastResult;
}

}  // namespace quorlink
