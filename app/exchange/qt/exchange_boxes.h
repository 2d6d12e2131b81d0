// The choices the import and the export window share: the CSV separator and the text encoding.
#pragma once

#include "csv_text.h"

class QComboBox;

namespace kvt {

// Offers "Punto y coma (;)" first, then "Coma (,)"; separatorOf gives the chosen character.
void offerSeparators(QComboBox* box);
char separatorOf(const QComboBox* box);

// Offers "Windows-1252" first, then UTF-8 under that text; encodingOf gives the chosen encoding.
void offerEncodings(QComboBox* box, const char* utf8);
TextEncoding encodingOf(const QComboBox* box);

}  // namespace kvt
