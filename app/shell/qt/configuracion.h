// The configuration record: the system name of the main window's caption, the documents folder
// and the list orders the other screens follow. It is viewed first; "&Modificar" lets it be
// changed and "&Aceptar" writes it.
#pragma once

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QRadioButton;

namespace kvt {

class Configuracion : public QDialog {
  Q_OBJECT

 public:
  explicit Configuracion(QWidget* parent = nullptr);

  QLineEdit* Text1;           // the system name
  QLineEdit* Text2;           // the documents folder
  QPushButton* chooseFolder;  // "...": the folder dialog, whose choice goes into Text2
  QRadioButton* Option3;      // "Enceste": arrivals as basketing
  QRadioButton* Option4;      // "LLegada": arrivals as arrival
  QRadioButton* Option5;      // "Licencia": members by licence
  QRadioButton* Option6;      // "Nombre": members by name
  QRadioButton* Option7;      // "Codigo": contests by code
  QRadioButton* Option8;      // "Fecha": contests by date
  QPushButton* confModificar;
  QPushButton* ConfAceptar;
  QPushButton* confSalir;
  QMenu* conf;        // "Configuración"
  QAction* Opciones;  // "&Opciones", which does nothing
  QAction* Registros;  // where the registers live: this PC or a server (frmServidor)

 private:
  void showRecord();
  void modify();
  void pickFolder();
  void accept() override;
  void leave();
  void reject() override;
};

}  // namespace kvt
