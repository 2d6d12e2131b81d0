// The user guide's pictures (docs/guia/imagenes), taken from the program as it shows itself on
// the demo club's registers: each screen the guide describes, at the step it describes.
#pragma once

#include <QString>

namespace kvt {

class frmMain;

// Takes the pictures into guideFolder/imagenes, with the registers already filled; false when
// one could not be taken.
bool takeGuidePictures(frmMain& main, const QString& guideFolder);

}  // namespace kvt
