// "Leer Reloj Quor": reads one member's clock for one contest. The user picks the contest by its
// code and the member by his licence, chooses the basketing or the checking list, and presses
// "Leer Reloj"; the capture window fills the list, and "Grabar Archivo" writes the contest file.
#pragma once

#include <QWidget>

#include "form_keys.h"
#include "reading_screen.h"
#include "ui_datos_concur.h"

namespace kvt {

class DatosConcur : public QWidget, public ReadingScreen, private Ui::DatosConcur {
  Q_OBJECT

 public:
  explicit DatosConcur(QWidget* parent = nullptr);

  QLineEdit* headerBox() override { return Text6; }
  QTreeWidget* pigeonList() override { return ListView1; }
  QLabel* countLabel() override { return Label35; }
  std::optional<ListKind> askedList() const override;
  QString contestCode() const override;
  QString licence() const override;
  StoringRuleKind storingRule() const override { return StoringRuleKind::Contest; }
  void fillFrom(const CaptureText& capture, QWidget* window) override;

  using Ui::DatosConcur::Text1;      // contest code
  using Ui::DatosConcur::Text2;      // contest name
  using Ui::DatosConcur::Text5;      // release date
  using Ui::DatosConcur::Text8;      // basketing date
  using Ui::DatosConcur::Text3;      // member licence
  using Ui::DatosConcur::Text4;      // member name
  using Ui::DatosConcur::Text7;      // the member's clock number
  using Ui::DatosConcur::Option1;    // "Enceste": the basketing list
  using Ui::DatosConcur::Option2;    // "Comprobacion": the checking list
  using Ui::DatosConcur::Command6;   // "Leer Reloj"
  using Ui::DatosConcur::Text6;      // the header line of the captured list
  using Ui::DatosConcur::ListView1;  // one row per pigeon
  using Ui::DatosConcur::Label35;    // pigeons read
  using Ui::DatosConcur::Command1;   // "Grabar Archivo"
  using Ui::DatosConcur::Label4;     // pigeons written
  using Ui::DatosConcur::Toolbar1;
  using Ui::DatosConcur::col3;       // "Ir a otro Socio"
  using Ui::DatosConcur::col6;       // "Ir a Concurso"
  using Ui::DatosConcur::col5;       // "Salir"
  using Ui::DatosConcur::col4;       // without text, does nothing
  using Ui::DatosConcur::col7;       // without text, does nothing

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The focus rules of the code box, the licence box and the list.
  void focusTaken(QWidget* control);
  void focusLeft(QWidget* control);
  void contestLookup();
  void memberLookup();
  // The register could not be read for a lookup: why, and the box that was being looked up.
  void registerUnread(const QString& why, QLineEdit* box);
  void writeFile();
  void otherMember();
  void otherContest();
  bool unsavedPigeons() const;
  bool dropUnsavedPigeons();
  bool mayTakeTheFocus(QWidget* control);

  FocusMoves focusMoves_;
  QWidget* sentBackToList_ = nullptr;  // a box the user entered and left the pigeons in
};

}  // namespace kvt
