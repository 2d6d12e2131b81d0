// A contest code that Windows reads as a device: the file would go nowhere.
#include <gtest/gtest.h>

#include <filesystem>

#include "contest_file.h"
#include "temp_folder.h"

namespace kvt {
namespace {

TEST(ContestFileOnWindows, AContestCodeNamingADeviceWritesNothingAndSaysWhy) {
  testing::TempFolder root;
  ContestFileRequest request;
  request.header = "E01SUELTA";
  request.contestCode = "NUL";
  request.licence = "345";
  request.documentsRoot = root.path();
  const Result<WrittenFile> written = GrabaConcurso(request);
  EXPECT_FALSE(written.has_value());
  EXPECT_EQ(written.error(),
            "El código de concurso \"NUL\" no puede usarse como nombre de carpeta.");
  EXPECT_TRUE(std::filesystem::is_empty(root.path()));
}

}  // namespace
}  // namespace kvt
