// The configuration record: the system name of the main window's caption, the documents folder
// and the list orders the other screens follow. It is viewed first; "&Modificar" lets it be
// changed and "&Aceptar" writes it.
#pragma once

#include <QDialog>

#include "ui_configuracion.h"

namespace kvt {

class Configuracion : public QDialog, private Ui::Configuracion {
  Q_OBJECT

 public:
  explicit Configuracion(QWidget* parent = nullptr);

  using Ui::Configuracion::Text1;         // the system name
  using Ui::Configuracion::Text2;         // the documents folder
  using Ui::Configuracion::chooseFolder;  // "...": the folder dialog, whose choice goes into Text2
  using Ui::Configuracion::Option3;       // "Enceste": arrivals as basketing
  using Ui::Configuracion::Option4;       // "LLegada": arrivals as arrival
  using Ui::Configuracion::Option5;       // "Licencia": members by licence
  using Ui::Configuracion::Option6;       // "Nombre": members by name
  using Ui::Configuracion::Option7;       // "Codigo": contests by code
  using Ui::Configuracion::Option8;       // "Fecha": contests by date
  using Ui::Configuracion::confModificar;
  using Ui::Configuracion::ConfAceptar;
  using Ui::Configuracion::confSalir;
  using Ui::Configuracion::conf;       // "Configuración"
  using Ui::Configuracion::Opciones;   // "&Opciones", which does nothing
  using Ui::Configuracion::Registros;  // where the registers live: here or a server (frmServidor)

 private:
  void showRecord();
  void modify();
  void pickFolder();
  void accept() override;
  void leave();
  void reject() override;
};

}  // namespace kvt
