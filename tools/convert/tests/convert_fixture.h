// What the command's tests share: a run of the command in this process, and a fresh documents
// folder.
#pragma once

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "civil_date.h"
#include "convert.h"
#include "printouts.h"
#include "temp_folder.h"

namespace kvt {

namespace fs = std::filesystem;

inline const std::string kDemo = QUORKVT_DEMO_DIR;

inline std::string expectedWithToday(const std::string& name) {
  std::string bytes = testing::fileBytes(std::string(QUORKVT_APP_DIR) + "/" + name);
  bytes.resize(bytes.rfind("* ") + 2);
  return bytes + shortDate(localToday()) + "\r\n";
}

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

inline Outcome convert(std::vector<std::string> args) {
  std::ostringstream out, err;
  const int status = runConvert(args, out, err);
  return {status, out.str(), err.str()};
}

class Convert : public ::testing::Test {
 protected:
  testing::TempFolder root_;
  std::string root() const { return root_.path().string(); }
};

}  // namespace kvt
