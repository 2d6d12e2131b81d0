// A saved capture on what Linux shows of folders.
#include <gtest/gtest.h>

#include "saved_capture.h"
#include "temp_folder.h"

namespace kvt {
namespace {

TEST(SavedCapture, AFolderThatCannotBeLookedAtIsTheUsersMessage) {
  testing::TempFolder root;
  std::filesystem::create_symlink("Quor", root.path() / "Quor");  // a link back to itself
  const Result<std::filesystem::path> saved = saveCapture(
      CaptureText(std::vector<std::string>{"LISTA DE ENCESTAR"}), root.path(), "12", "345");
  EXPECT_NE(saved.error().find("Quor: la ruta tiene un enlace que vuelve sobre sí mismo."),
            std::string::npos)
      << saved.error();
}

}  // namespace
}  // namespace kvt
