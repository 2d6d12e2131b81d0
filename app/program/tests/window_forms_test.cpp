// What the windows laid out in forms must keep of their design: the order Tab takes through their
// controls, and that Enter presses no button in them but where one is meant to close the window.
#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>
#include <memory>

#include "aconcurso1.h"
#include "asocio1.h"
#include "concurso1.h"
#include "configuracion.h"
#include "datos_concur.h"
#include "datos_palo.h"
#include "frm_acerca.h"
#include "frm_exportar.h"
#include "frm_guia.h"
#include "frm_importar.h"
#include "frm_kvt_monitor.h"
#include "frm_main.h"
#include "frm_options.h"
#include "frm_servidor.h"
#include "shell_fixture.h"
#include "socio1.h"

namespace kvt {
namespace {

struct FormCase {
  const char* window;
  std::function<std::unique_ptr<QWidget>()> open;
  QStringList tabOrder;      // the named controls Tab reaches, from the window on
  QStringList enterButtons;  // the buttons Enter may press
};

void PrintTo(const FormCase& c, std::ostream* out) {
  *out << c.window;
}

template <typename Window, typename... Arguments>
std::function<std::unique_ptr<QWidget>()> opening(Arguments... arguments) {
  return [=] { return std::unique_ptr<QWidget>(new Window(arguments...)); };
}

// The capture window of a pigeon screen that lives as long as the window does.
std::unique_ptr<QWidget> captureWindow() {
  auto* screen = new DatosPalo;
  auto window = std::make_unique<frmKVTmonitor>(*screen);
  QObject::connect(window.get(), &QObject::destroyed, [screen] { delete screen; });
  return window;
}

QStringList tabOrder(QWidget* window) {
  QStringList names;
  for (QWidget* at = window->nextInFocusChain(); at != window; at = at->nextInFocusChain()) {
    if ((at->focusPolicy() & Qt::TabFocus) && !at->objectName().isEmpty())
      names << at->objectName();
  }
  return names;
}

QStringList enterButtons(const QWidget* window) {
  QStringList names;
  for (const QPushButton* button : window->findChildren<QPushButton*>()) {
    if (button->isDefault() || button->autoDefault()) names << button->objectName();
  }
  return names;
}

class WindowForm : public testing::ShellTest, public ::testing::WithParamInterface<FormCase> {
 protected:
  void SetUp() override { startUp(); }
};

TEST_P(WindowForm, KeepsItsTabOrderAndItsEnterButtons) {
  const std::unique_ptr<QWidget> window = GetParam().open();
  EXPECT_EQ(tabOrder(window.get()).join(u' ').toStdString(),
            GetParam().tabOrder.join(u' ').toStdString());
  EXPECT_EQ(enterButtons(window.get()).join(u' ').toStdString(),
            GetParam().enterButtons.join(u' ').toStdString());
}

const QStringList kBrowser = {"ListView1", "Option1", "Option2", "Text1", "Command1", "Command2"};

INSTANTIATE_TEST_SUITE_P(
    Forms, WindowForm,
    ::testing::Values(
        FormCase{"Socio1",
                 opening<Socio1>(),
                 {"ListView1", "Option1", "Option2", "Text1", "Command1", "Command2", "Text2",
                  "Command3", "Command4", "Text7", "Text5", "Text6", "Command7", "Command8"},
                 {}},
        FormCase{"Concurso1",
                 opening<Concurso1>(),
                 {"ListView1", "Option1", "Option2", "Text6", "Text5", "Text18", "Text20",
                  "Command7", "Command8", "Text1", "Command1", "Command2"},
                 {}},
        FormCase{"ASocio1", opening<ASocio1>(), kBrowser, {}},
        FormCase{"AConcurso1", opening<AConcurso1>(), kBrowser, {}},
        FormCase{"frmExportar",
                 opening<frmExportar>(),
                 {"Combo1", "Combo2", "Combo3", "Text1", "Command3", "Command1", "Command2"},
                 {}},
        FormCase{"frmImportar",
                 opening<frmImportar>(QStringLiteral("socios.csv")),
                 {"Combo1", "Combo2", "Combo3", "Combo4", "ListView1", "Command1", "Command2"},
                 {}},
        // Enter closes "Acerca de QuorKVT"; its rows' buttons are unnamed and never default.
        FormCase{
            "frmAcerca", opening<frmAcerca>(QStringLiteral("programa")), {"Cerrar"}, {"Cerrar"}},
        FormCase{"frmGuia",
                 opening<frmGuia>(QStringLiteral("programa")),
                 {"Buscar", "Siguiente", "Indice", "Texto"},
                 {}},
        FormCase{
            "DatosPalo", opening<DatosPalo>(), {"Text6", "ListView1", "Command6", "Command1"}, {}},
        FormCase{"DatosConcur",
                 opening<DatosConcur>(),
                 {"Text1", "Text2", "Text5", "Text8", "Text3", "Text4", "Text7", "Text6", "Option1",
                  "Option2", "Command6", "Command1", "ListView1"},
                 {}},
        // The hidden trigger keeps its place after the capture text.
        FormCase{"frmKVTmonitor",
                 captureWindow,
                 {"Text11", "Text10", "Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7",
                  "Text8", "Text9", "Command1", "Command2", "Command3"},
                 {}},
        // The port box comes first, the list of devices after "Grabar", as it was designed.
        FormCase{"frmOptions",
                 opening<frmOptions>(),
                 {"Com", "Printer", "Return", "Dispositivos", "Usar"},
                 {}},
        FormCase{"frmServidor",
                 opening<frmServidor>(),
                 {"Local", "Servidor", "Host", "Puerto", "qt_spinbox_lineedit", "BaseDatos",
                  "Usuario", "Clave", "Probar", "Copiar", "Grabar", "Salir"},
                 {}},
        // The orders run as their frames stand: contests, members, arrivals.
        FormCase{"Configuracion",
                 opening<Configuracion>(),
                 {"Text1", "Text2", "chooseFolder", "Option7", "Option8", "Option5", "Option6",
                  "Option3", "Option4", "confModificar", "ConfAceptar", "confSalir"},
                 {}},
        // The main window is worked with its menus and toolbar, which take no focus.
        FormCase{"frmMain", opening<frmMain>(), {}, {}}),
    [](const auto& info) { return std::string(info.param.window); });

}  // namespace
}  // namespace kvt
