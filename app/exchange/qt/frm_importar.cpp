/*
 * Brings a register in from an Access table or from CSV bytes in three steps. readTable turns the
 * source into source_, showFields builds one column box per field with a preset choice, and check
 * maps and validates the rows into checked_ and fills the preview. run then imports checked_. load
 * must run once before exec, and a change of table, separator or encoding reruns all three steps.
 */
#include "frm_importar.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include "access_database.h"
#include "exchange_boxes.h"
#include "messages.h"

namespace kvt {

namespace {

// The rows the preview shows from the start of the file; every refused row is shown besides.
constexpr std::size_t kPreviewRows = 20;
// The refused rows the closing report names one by one.
constexpr std::size_t kReportedRows = 30;

QString qt(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

// Decides by suffix alone, case ignored, so "X.MDB" counts as a database and anything else is read
// as CSV.
bool isAccessFile(const QString& path) {
  const QString suffix = QFileInfo(path).suffix().toLower();
  return suffix == QLatin1String("mdb") || suffix == QLatin1String("accdb");
}

}  // namespace

void importFile(QWidget* parent) {
  const QString path = QFileDialog::getOpenFileName(
      parent, QStringLiteral("Importar"), QString(),
      QStringLiteral("Bases de datos y hojas de cálculo (*.mdb *.accdb *.csv *.txt);;"
                     "Todos los archivos (*)"));
  if (path.isEmpty()) return;
  frmImportar window(path, parent);
  // An unreadable file or a database without tables is reported here, and the window is never
  // shown.
  if (const Result<void> loaded = window.load(); !loaded) {
    showWarning(parent, errorText(loaded));
    return;
  }
  window.exec();
}

frmImportar::frmImportar(const QString& path, QWidget* parent) : QDialog(parent), path_(path) {
  setupUi(this);
  setWindowTitle(QStringLiteral("Importar ") + QFileInfo(path).fileName());
  offerSeparators(Combo3);
  offerEncodings(Combo4, "UTF-8");
  // A database has tables; a CSV file has a separator and an encoding.
  const bool access = isAccessFile(path);
  // Only the rows that apply to this kind of file stay visible; readTable also reads only the
  // boxes of that kind.
  source->setRowVisible(Combo2, access);
  source->setRowVisible(Combo3, !access);
  source->setRowVisible(Combo4, !access);

  connect(Combo1, &QComboBox::currentIndexChanged, this, [this] {
    showFields();
    check();
  });
  // A new table, separator or encoding changes the source's headers and rows, so the fields and
  // the check are rebuilt from them.
  for (QComboBox* box : {Combo2, Combo3, Combo4}) {
    connect(box, &QComboBox::currentIndexChanged, this, [this] {
      readTable();
      showFields();
      check();
    });
  }
  connect(Command1, &QPushButton::clicked, this, &frmImportar::run);
  connect(Command2, &QPushButton::clicked, this, &frmImportar::reject);
}

frmImportar::~frmImportar() = default;

Result<void> frmImportar::load() {
  // The blockers stop each box setup below from firing readTable, showFields and check again; they
  // are released on return, after the single explicit pass at the end.
  const QSignalBlocker blocks[] = {QSignalBlocker(Combo1), QSignalBlocker(Combo2),
                                   QSignalBlocker(Combo3), QSignalBlocker(Combo4)};
  if (isAccessFile(path_)) {
    auto opened = AccessDatabase::open(path_.toStdString());
    if (!opened) return failure(opened.error());
    database_ = std::move(*opened);
    for (const std::string& table : database_->tables()) Combo2->addItem(QString::fromStdString(table));
    // A database without tables is refused here, because the table box would have nothing for
    // readTable to read.
    if (Combo2->count() == 0)
      return failure(QStringLiteral("La base de datos %1 no tiene ninguna tabla.").arg(path_));
  } else {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly))
      return failure(
          QStringLiteral("No se puede leer el archivo %1: %2").arg(path_, file.errorString()));
    bytes_ = file.readAll();
    const CsvShape shape = detectCsvShape(std::string_view(bytes_.constData(), static_cast<std::size_t>(bytes_.size())));
    // findData matches on item data, e.g. a detected ',' selects the second item "Coma (,)".
    Combo3->setCurrentIndex(Combo3->findData(QChar(QLatin1Char(shape.separator))));
    Combo4->setCurrentIndex(Combo4->findData(static_cast<int>(shape.encoding)));
  }
  readTable();
  // The register is guessed from the headers: index 0 for members, else contests.
  Combo1->setCurrentIndex(registerOfHeaders(source_.headers) == RegisterKind::Members ? 0 : 1);
  showFields();
  check();
  return {};
}

RegisterKind frmImportar::kind() const {
  return Combo1->currentIndex() == 0 ? RegisterKind::Members : RegisterKind::Contests;
}

// Matches on the object name showFields gave each box, the field's column name; returns nullptr
// when no box has it.
QComboBox* frmImportar::columnBox(const QString& field) const {
  for (QComboBox* box : boxes_) {
    if (box->objectName() == field) return box;
  }
  return nullptr;
}

void frmImportar::readTable() {
  if (database_) {
    const Result<AccessTable> table = database_->read(Combo2->currentText().toStdString());
    // A table that fails to read is warned about and then treated as an empty AccessTable, so the
    // window stays usable.
    if (!table) showWarning(this, errorText(table));
    source_ = accessSource(table ? *table : AccessTable());
  } else {
    source_ = csvSource(bytes_, {separatorOf(Combo3), encodingOf(Combo4)});
  }
}

void frmImportar::showFields() {
  while (columns->rowCount() > 0) columns->removeRow(0);
  // removeRow above deletes the old boxes with their rows, so the list is cleared to drop stale
  // pointers.
  boxes_.clear();
  const std::vector<RegisterField>& fields = registerFields(kind());
  // One entry per field, matched against item data: -1 selects "(ninguna)", and h selects header
  // h.
  const std::vector<int> preset = presetMapping(source_.headers, fields);
  for (std::size_t f = 0; f < fields.size(); ++f) {
    auto* box = new QComboBox(Frame1);
    box->setObjectName(qt(fields[f].column));
    // Item data -1 means no column; each header item carries its index h, which check later
    // collects by position, in the fields' order, as the mapping for mappedRows.
    box->addItem(QStringLiteral("(ninguna)"), -1);
    for (std::size_t h = 0; h < source_.headers.size(); ++h)
      box->addItem(qt(source_.headers[h]), static_cast<int>(h));
    box->setCurrentIndex(box->findData(preset[f]));
    connect(box, &QComboBox::currentIndexChanged, this, &frmImportar::check);
    columns->addRow(qt(fields[f].label), box);
    boxes_ << box;
  }
}

void frmImportar::check() {
  const std::vector<RegisterField>& fields = registerFields(kind());
  std::vector<int> mapping;
  for (QComboBox* box : boxes_) mapping.push_back(box->currentData().toInt());
  const auto keys = registerKeys(kind());
  // Without the stored keys, the rows are checked against an empty key list after the warning.
  if (!keys) showWarning(this, errorText(keys));
  checked_ = checkRows(mappedRows(source_.rows, mapping), fields,
                       keys ? *keys : std::vector<std::u16string>());

  QStringList headers{QStringLiteral("Fila")};
  for (const RegisterField& field : fields) headers << qt(field.label);
  headers << QStringLiteral("Motivo");
  ListView1->clear();
  ListView1->setHeaderLabels(headers);
  int refused = 0;
  for (std::size_t r = 0; r < checked_.size(); ++r) {
    const CheckedRow& row = checked_[r];
    const bool stored = row.refusal == RowRefusal::None;
    if (!stored) ++refused;
    // Stored rows show only among the first kPreviewRows indexes; refused rows show anywhere, e.g.
    // at index 25 a refused row is listed and a stored one is not.
    if (stored && r >= kPreviewRows) continue;
    QStringList texts{QString::number(static_cast<int>(r) + source_.firstRow)};
    if (stored) {
      for (const QString& cell : storedCells(kind(), row)) texts << cell;
      texts << QString();
    } else {
      for (const std::u16string& cell : row.cells) texts << qt(cell);
      texts << QStringLiteral("No se grabará: ") + refusalText(kind(), row, source_.firstRow);
    }
    ListView1->addTopLevelItem(new QTreeWidgetItem(texts));
  }
  ListView1->header()->resizeSections(QHeaderView::ResizeToContents);
  const int total = static_cast<int>(checked_.size());
  Label1->setText(QStringLiteral("%1 filas: %2 se grabarán, %3 no.")
                      .arg(total)
                      .arg(total - refused)
                      .arg(refused));
  Command1->setEnabled(total > refused);
}

void frmImportar::run() {
  std::vector<QString> skipped;
  for (std::size_t r = 0; r < checked_.size(); ++r) {
    if (checked_[r].refusal != RowRefusal::None)
      skipped.push_back(QStringLiteral("fila %1: %2")
                            .arg(static_cast<int>(r) + source_.firstRow)
                            .arg(refusalText(kind(), checked_[r], source_.firstRow)));
  }
  // With refused rows the user must agree to skip them; No returns before anything is written.
  if (!skipped.empty() &&
      !askYesNo(this,
                QStringLiteral("%1 filas no se pueden grabar; la lista las muestra con el motivo.\n"
                               "¿Desea grabar las demás y saltar esas? Con No no se graba nada.")
                    .arg(skipped.size()),
                QStringLiteral("Atención"))) {
    return;
  }
  // The window is disabled, and processEvents below excludes user input, so no second run can
  // start during the import.
  setEnabled(false);
  ProgressBar1->setRange(0, static_cast<int>(checked_.size()));
  const Result<int> added = importRows(kind(), checked_, [this](int done, int total) {
    // The bar moves and the window is drawn again without waiting for the end of a large file.
    if (done % 50 != 0 && done != total) return;
    // Only every 50th row and the last one get here, e.g. for 120 rows at 50, 100 and 120.
    ProgressBar1->setValue(done);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  });
  setEnabled(true);
  if (!added) {
    ProgressBar1->setValue(0);
    showWarning(this, QStringLiteral("No se ha importado nada; el registro de %1 queda como estaba.\n%2")
                          .arg(registerName(kind()), errorText(added)));
    return;
  }
  ProgressBar1->setValue(ProgressBar1->maximum());
  QString report = QStringLiteral("Importación en el registro de %1 terminada.\nAñadidos: %2\nSaltados: %3")
                       .arg(registerName(kind()))
                       .arg(*added)
                       .arg(skipped.size());
  // At most kReportedRows refused rows are named, e.g. 45 refused give 30 lines and "y 15 filas
  // más".
  for (std::size_t i = 0; i < skipped.size() && i < kReportedRows; ++i)
    report += QStringLiteral("\n   ") + skipped[i];
  if (skipped.size() > kReportedRows)
    report += QStringLiteral("\n   y %1 filas más").arg(skipped.size() - kReportedRows);
  showNotice(this, report, QStringLiteral("Aviso"));
  accept();
}

}  // namespace kvt
