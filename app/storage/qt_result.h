// The storage and the windows speak Qt text; a Result carries its message as UTF-8. These two
// calls cross between them, so that a message reaches the user exactly as it was made.
#pragma once

#include <QString>

#include "result.h"

namespace kvt {

inline Failure failure(const QString& message) {
  return Failure{message.toStdString()};
}

template <class R>
QString errorText(const R& result) {
  return QString::fromStdString(result.error());
}

}  // namespace kvt
