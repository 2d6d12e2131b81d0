// "Extraer Palomas y hacer Archivo desde el Reloj": takes the pigeons of a fancier's clock archive
// and writes them to a pigeon file. "Leer Reloj" opens the capture window, which fills the list;
// "Grabar Archivo" writes the file.
#pragma once

#include <QWidget>

#include "reading_screen.h"
#include "ui_datos_palo.h"

namespace kvt {

class DatosPalo : public QWidget, public ReadingScreen, private Ui::DatosPalo {
  Q_OBJECT

 public:
  explicit DatosPalo(QWidget* parent = nullptr);

  QLineEdit* headerBox() override { return Text6; }
  QTreeWidget* pigeonList() override { return ListView1; }
  QLabel* countLabel() override { return Label35; }
  std::optional<ListKind> askedList() const override { return ListKind::Archive; }
  StoringRuleKind storingRule() const override { return StoringRuleKind::Archive; }
  void fillFrom(const CaptureText& capture, QWidget* window) override;

  using Ui::DatosPalo::Text6;      // the header line of the archive list
  using Ui::DatosPalo::ListView1;  // one row per pigeon
  using Ui::DatosPalo::Label35;    // pigeons read
  using Ui::DatosPalo::Label4;     // pigeons written
  using Ui::DatosPalo::Command6;   // "Leer Reloj"
  using Ui::DatosPalo::Command1;   // "Grabar Archivo"
  using Ui::DatosPalo::Toolbar1;
  using Ui::DatosPalo::col5;  // "Salir"

 protected:
  bool event(QEvent* event) override;

 private:
  void writeFile();
};

}  // namespace kvt
