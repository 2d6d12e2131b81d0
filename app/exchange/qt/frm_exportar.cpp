/*
 * Lets the user pick a register, a separator, an encoding and a target file. run then asks
 * exportCsv for the bytes and hands them to replaceFileContent. The file name is proposed from the
 * register's name and renamed whenever the register box changes, keeping any folder already in the
 * field. Only a written file closes the window; every failure shows a warning and leaves the
 * window open.
 */
#include "frm_exportar.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>

#include "exchange_boxes.h"
#include "file_paths.h"
#include "messages.h"
#include "output_file.h"
#include "register_exchange.h"

namespace kvt {

namespace {

// Index 0 is the members register; any other index is taken as contests.
RegisterKind kindOf(const QComboBox* box) {
  return box->currentIndex() == 0 ? RegisterKind::Members : RegisterKind::Contests;
}

}  // namespace

frmExportar::frmExportar(QWidget* parent) : QDialog(parent) {
  setupUi(this);
  offerSeparators(Combo2);
  offerEncodings(Combo3, "UTF-8 con BOM");

  proposeFile();
  connect(Combo1, &QComboBox::currentIndexChanged, this, &frmExportar::proposeFile);
  connect(Command3, &QPushButton::clicked, this, &frmExportar::chooseFile);
  connect(Command1, &QPushButton::clicked, this, &frmExportar::run);
  connect(Command2, &QPushButton::clicked, this, &frmExportar::reject);
}

void frmExportar::proposeFile() {
  // Beside the club's other files, in the documents folder; a name the user typed keeps its folder.
  const QString folder = Text1->text().isEmpty()
                             ? pathText(documentsRoot(configuredDocumentsFolder()))
                             : QFileInfo(Text1->text()).absolutePath();
  // With the members register chosen, the name becomes registerName's text ("socios", as the
  // notices show) plus ".csv" in that folder.
  Text1->setText(QDir(folder).filePath(registerName(kindOf(Combo1)) + QStringLiteral(".csv")));
}

void frmExportar::chooseFile() {
  const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Exportar"), Text1->text(),
                                                    QStringLiteral("Hojas de cálculo (*.csv)"));
  // A cancelled dialog returns an empty path, so the field keeps its text.
  if (!path.isEmpty()) Text1->setText(path);
}

void frmExportar::run() {
  const RegisterKind kind = kindOf(Combo1);
  const Result<CsvExport> exported = exportCsv(kind, separatorOf(Combo2), encodingOf(Combo3));
  if (!exported) {
    showWarning(this, errorText(exported));
    return;
  }
  const std::filesystem::path file = toPath(Text1->text());
  if (const Result<void> written = replaceFileContent(file, exported->bytes.toStdString());
      !written) {
    showWarning(this, errorText(written));
    return;
  }
  showNotice(this,
             QStringLiteral("Se han exportado %1 %2 al archivo %3.")
                 .arg(exported->records)
                 .arg(registerName(kind), shownPath(file)),
             QStringLiteral("Aviso"));
  accept();
}

}  // namespace kvt
