// Where the member and contest registers live: "Local" (this PC's own file) or "Servidor" (a
// PostgreSQL database that every PC of the club uses), with the server's host, port, database
// and user. "Probar" tells whether the server answers and whether the tables are there; the
// PC's own registers can be copied to an empty server once. The password is never written to
// the settings file: it is kept for this run only, or read from libpq's password file.
#pragma once

#include <QDialog>

#include "register_server.h"
#include "ui_frm_servidor.h"

namespace kvt {

class frmServidor : public QDialog, private Ui::frmServidor {
  Q_OBJECT

 public:
  explicit frmServidor(QWidget* parent = nullptr);

  using Ui::frmServidor::Local;     // "Local"
  using Ui::frmServidor::Servidor;  // "Servidor"
  using Ui::frmServidor::Host;
  using Ui::frmServidor::Puerto;
  using Ui::frmServidor::BaseDatos;
  using Ui::frmServidor::Usuario;
  using Ui::frmServidor::Clave;     // kept in memory for this run, never stored
  using Ui::frmServidor::Probar;
  using Ui::frmServidor::Copiar;    // "Copiar los registros locales al servidor"
  using Ui::frmServidor::Grabar;
  using Ui::frmServidor::Salir;

  ServerSettings shown() const;

 private:
  void showSettings(const ServerSettings& settings);
  void chosen();
  void test();
  void copy();
  void save();
};

}  // namespace kvt
