#include "access_database.h"

namespace kvt {

// Built where mdbtools' library is not to be had (the Windows program: Debian's mirror of its
// sources does not serve mdbtools, so it cannot be built for MinGW here). The import says so and
// points to the way that works everywhere.
Result<std::unique_ptr<AccessDatabase>> AccessDatabase::open(const std::string&) {
  return failure(
      "Esta versión de QuorKVT no puede leer bases de datos de Access (.mdb, .accdb). "
      "Guarde la tabla como texto CSV desde Access e impórtela desde ese archivo.");
}

}  // namespace kvt
