// "Acerca de QuorKVT": the versions of the program and of the clock link library, and the
// program's places (data, settings, documents), each of which can be opened or copied. The window
// only wires its buttons to the facts (about_facts.h).
#pragma once

#include <QDialog>
#include <vector>

class QLineEdit;
class QPushButton;

namespace kvt {

class frmAcerca : public QDialog {
  Q_OBJECT

 public:
  explicit frmAcerca(const QString& programFolder, QWidget* parent = nullptr);

  std::vector<QLineEdit*> valores;      // one per fact, read-only, in the order shown
  std::vector<QPushButton*> abrir;      // "Abrir" beside each place (null beside a version)
  std::vector<QPushButton*> copiar;     // "Copiar" beside each fact
  QPushButton* Cerrar;
};

}  // namespace kvt
