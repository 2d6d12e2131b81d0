/*
 * Fills the separator and encoding boxes that the import and export windows share, and reads the
 * choice back. Each item carries its value as item data, so separatorOf and encodingOf never
 * depend on the shown text or on the order of the items.
 */
#include "exchange_boxes.h"

#include <QComboBox>

namespace kvt {

void offerSeparators(QComboBox* box) {
  box->addItem(QStringLiteral("Punto y coma (;)"), QChar(u';'));
  box->addItem(QStringLiteral("Coma (,)"), QChar(u','));
}

char separatorOf(const QComboBox* box) {
  return box->currentData().toChar().toLatin1();
}

void offerEncodings(QComboBox* box, const char* utf8) {
  box->addItem(QStringLiteral("Windows-1252"), static_cast<int>(TextEncoding::Windows1252));
  box->addItem(QString::fromUtf8(utf8), static_cast<int>(TextEncoding::Utf8));
}

TextEncoding encodingOf(const QComboBox* box) {
  return static_cast<TextEncoding>(box->currentData().toInt());
}

}  // namespace kvt
