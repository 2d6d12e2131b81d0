// "Acerca de QuorKVT": the versions of the program and of the clock link library, and the
// program's places (data, settings, documents), each of which can be opened or copied. The window
// only wires its buttons to the facts (about_facts.h).
#pragma once

#include <QDialog>
#include <vector>

#include "ui_frm_acerca.h"

class QLineEdit;

namespace kvt {

class frmAcerca : public QDialog, private Ui::frmAcerca {
  Q_OBJECT

 public:
  explicit frmAcerca(const QString& programFolder, QWidget* parent = nullptr);

  std::vector<QLineEdit*> valores;   // one per fact, read-only, in the order shown
  std::vector<QPushButton*> abrir;   // "Abrir" beside each place (null beside a version)
  std::vector<QPushButton*> copiar;  // "Copiar" beside each fact
  using Ui::frmAcerca::Cerrar;
};

}  // namespace kvt
