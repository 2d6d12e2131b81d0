// The user guide as the repository holds it, for the tests that hold it against the program.
#pragma once

#include <QFile>
#include <QString>

namespace kvt {

inline const QString kSourceFolder = QStringLiteral(QUORKVT_SOURCE_DIR);
inline const QString kGuideFolder = kSourceFolder + QStringLiteral("/docs/guia");

inline QString readText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

inline QString guideText() {
  return readText(kGuideFolder + QStringLiteral("/guia.md"));
}

}  // namespace kvt
