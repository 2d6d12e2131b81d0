// "Exportar…": a register written to a CSV file, as a spreadsheet reads it: semicolons between
// the cells unless the user asks for commas, Windows-1252 or UTF-8 with a byte order mark, a
// header row and the records in the register's current order. The file is replaced whole or not
// at all.
#pragma once

#include <QDialog>

#include "ui_frm_exportar.h"

namespace kvt {

class frmExportar : public QDialog, private Ui::frmExportar {
  Q_OBJECT

 public:
  explicit frmExportar(QWidget* parent = nullptr);

  using Ui::frmExportar::Combo1;    // the register: "Socios" or "Concursos"
  using Ui::frmExportar::Combo2;    // the separator
  using Ui::frmExportar::Combo3;    // the encoding
  using Ui::frmExportar::Text1;     // the file
  using Ui::frmExportar::Command3;  // "..." chooses the file
  using Ui::frmExportar::Command1;  // "Exportar"
  using Ui::frmExportar::Command2;  // "Cancelar"

 private:
  void chooseFile();
  void proposeFile();
  void run();
};

}  // namespace kvt
