// "Importar…": a register brought in from an Access database or a CSV file. The user picks the
// register, the table (of a database) or the separator and encoding (of a CSV file, as detected),
// and which column feeds which field; the preview shows the first rows as they will be stored and
// every row that will not be, with the reason. "Importar" adds the rows, all or none.
#pragma once

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <memory>
#include <vector>

#include "register_exchange.h"
#include "ui_frm_importar.h"


namespace kvt {

class AccessDatabase;

// Asks for the file to bring in and opens the import window on it.
void importFile(QWidget* parent);

class frmImportar : public QDialog, private Ui::frmImportar {
  Q_OBJECT

 public:
  // path: an Access database (.mdb, .accdb) or a CSV file.
  explicit frmImportar(const QString& path, QWidget* parent = nullptr);
  ~frmImportar() override;

  // Reads the file.
  Result<void> load();

  using Ui::frmImportar::Combo1;  // the register: "Socios" or "Concursos"
  using Ui::frmImportar::Combo2;  // the database's table
  using Ui::frmImportar::Combo3;  // the CSV file's separator
  using Ui::frmImportar::Combo4;  // the CSV file's encoding
  // "Columnas": one box per field, named after the field ("slicencia")
  using Ui::frmImportar::Frame1;
  using Ui::frmImportar::ListView1;  // the preview
  using Ui::frmImportar::Label1;     // how many rows will be stored and how many not
  using Ui::frmImportar::ProgressBar1;
  using Ui::frmImportar::Command1;   // "Importar"
  using Ui::frmImportar::Command2;   // "Cancelar"

  // The box of the field of that own name, or none.
  QComboBox* columnBox(const QString& field) const;

 private:
  RegisterKind kind() const;
  void readTable();
  void showFields();
  void check();
  void run();

  QString path_;
  QByteArray bytes_;  // a CSV file's content
  std::unique_ptr<AccessDatabase> database_;
  SourceTable source_;
  std::vector<CheckedRow> checked_;
  QList<QComboBox*> boxes_;
};

}  // namespace kvt
