// From a clock to a file: the reading screens with the real link library and a clock on a COM
// port that prints the demo printouts, the capture window in between.
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <thread>

#include "app_state.h"
#include "civil_date.h"
#include "databases.h"
#include "datos_concur.h"
#include "datos_palo.h"
#include "file_paths.h"
#include "frm_kvt_monitor.h"
#include "frm_main.h"
#include "link_binding.h"
#include "output_file.h"
#include "port_clock.h"
#include "printouts.h"
#include "shell_fixture.h"
#include "storing_rules.h"
#include "widget_steps.h"
#include "windows1252.h"

namespace kvt {
namespace {

using namespace std::chrono_literals;
using testing::activate;
using testing::moveFocusOut;

// The files the clock's demo printouts give, from the file writers' own tests.
std::string expected(const std::string& name) {
  const char* folder = name[0] == 'P' ? PIGEON_FILES_EXPECTED : CONTEST_FILES_EXPECTED;
  return testing::fileBytes(std::string(folder) + "/" + name);
}

// The expected file with today's date in its closing line, as the screen writes it.
std::string expectedToday(const std::string& name) {
  std::string bytes = expected(name);
  const std::size_t closing = bytes.rfind("* ");
  return bytes.substr(0, closing) + "* " + shortDate(localToday()) + "\r\n";
}

frmKVTmonitor* captureWindow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* monitor = qobject_cast<frmKVTmonitor*>(window); monitor && monitor->isVisible()) {
      return monitor;
    }
  }
  return nullptr;
}

// Turns the event loop until done() holds or time runs out.
template <typename Done>
bool processUntil(Done done, std::chrono::milliseconds limit = 20s) {
  QElapsedTimer timer;
  timer.start();
  while (!done() && timer.elapsed() < limit.count()) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    std::this_thread::sleep_for(1ms);
  }
  return done();
}

// The text of a PDF, its runs of blanks as one, line by line without the empty ones.
std::vector<std::string> pdfLines(const std::string& pdf) {
  std::vector<std::string> lines;
  FILE* text = popen(("pdftotext -layout '" + pdf + "' - 2>/dev/null").c_str(), "r");
  if (text == nullptr) return lines;
  std::string all;
  char chunk[4096];
  for (std::size_t n; (n = fread(chunk, 1, sizeof chunk, text)) > 0;) all.append(chunk, n);
  pclose(text);
  std::istringstream in(all);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string joined;
    for (std::string word; words >> word;) joined += (joined.empty() ? "" : " ") + word;
    if (!joined.empty()) lines.push_back(joined);
  }
  return lines;
}

class ReadingTest : public testing::ShellTest {
 protected:
  void SetUp() override {
    // No print server: the captures are not printed, they go on all the same.
    qputenv("CUPS_SERVER", path("no-cups").toLocal8Bit());
    startUp();
    documents = path("documentos");
    QDir().mkpath(documents);
    ASSERT_TRUE(rsConfig.edit());
    rsConfig.setValue("confmsdos", documents);
    ASSERT_TRUE(rsConfig.update());
    addContest("12", QDate::currentDate().addDays(1));
    addContest("13", QDate::currentDate());
    rsSocios.addNew();
    rsSocios.setValue("slicencia", "345");
    rsSocios.setValue("snombre", "GARCIA LOPEZ JUAN");
    ASSERT_TRUE(rsSocios.update());
    puertoCom = "1";
    pedirImpresora = "0";
    clock.emplace(1);  // plugged in, printing nothing
  }

  void TearDown() override {
    if (frmKVTmonitor* monitor = captureWindow()) monitor->close();
    link::closeQuorKVT();
    link::closeQuorConnection();
  }

  static void addContest(const char* code, const QDate& basketing) {
    rsConcurso.addNew();
    rsConcurso.setValue("cocodigo", QLatin1String(code));
    rsConcurso.setValue("conombre", "SUELTA DE PRUEBA");
    rsConcurso.setValue("cofecha", basketing.addDays(2));
    rsConcurso.setValue("coenceste", basketing);
    ASSERT_TRUE(rsConcurso.update());
  }

  // Contest and member chosen as the user does: typed, then Tab.
  void choose(DatosConcur& screen, const char* code, const char* licence) {
    screen.Text1->setText(QLatin1String(code));
    moveFocusOut(screen.Text1);
    screen.Text3->setText(QLatin1String(licence));
    moveFocusOut(screen.Text3);
  }

  // The program started, and beside its main window the contest screen with contest 12 and
  // member 345 chosen, which closes with the main window; none when the start fails.
  DatosConcur* contestScreenBeside(frmMain& main) {
    if (!main.load(programFolder())) return nullptr;
    puertoCom = "1";  // the start read the settings file, which has none
    main.show();
    auto* screen = new DatosConcur;
    screen->setAttribute(Qt::WA_DeleteOnClose);
    screen->show();
    choose(*screen, "12", "345");
    return screen;
  }

  // "Leer Reloj", the clock prints the demo printout, the lines arrive, and "Cancelar".
  frmKVTmonitor* readClock(QPushButton* leerReloj, const std::string& printout,
                           bool cancel = true) {
    clock.emplace(1, testing::ClockPrintout{testing::printedLines(printout), 100us});
    leerReloj->setFocus(Qt::MouseFocusReason);  // as the click of a person does
    leerReloj->click();
    frmKVTmonitor* monitor = captureWindow();
    EXPECT_NE(monitor, nullptr);
    if (monitor == nullptr) return nullptr;
    EXPECT_TRUE(clock->waitUntilOpened(2s));
    // The printout is in when the clock has sent it all and no line came for a while after that:
    // a loaded machine can leave the last lines on their way well after the clock's last byte.
    QElapsedTimer quiet;
    quiet.start();
    QObject::connect(monitor->Text10, &QLineEdit::textChanged, monitor, [&] { quiet.restart(); });
    bool sawPlayed = false;
    EXPECT_TRUE(processUntil([&] {
      if (clock->printed() && !sawPlayed) {
        sawPlayed = true;
        quiet.restart();
      }
      return sawPlayed && quiet.elapsed() > 1000;
    }));
    if (cancel) monitor->Command2->click();
    return monitor;
  }

  std::optional<testing::PortClock> clock;
  QString documents;
};

TEST_F(ReadingTest, BasketingListFromTheClockToTheContestFile) {
  DatosConcur screen;
  screen.show();
  choose(screen, "12", "345");
  EXPECT_EQ(screen.Text2->text(), "SUELTA DE PRUEBA");
  EXPECT_TRUE(screen.Option1->isChecked());  // the basketing day is still to come
  EXPECT_EQ(screen.Text7->text(), "0");
  ASSERT_TRUE(screen.Command6->isEnabled());

  frmKVTmonitor* monitor = readClock(screen.Command6, "basketing", false);
  ASSERT_NE(monitor, nullptr);
  EXPECT_FALSE(monitor->Frame1->isVisible());
  EXPECT_EQ(monitor->Label2->text(), QString::fromStdString("Escuchando en " + clock->portText()));
  const QString last = QString::fromStdString(testing::printedLines("basketing").back());
  EXPECT_TRUE(monitor->Text9->text() == last || monitor->Text8->text() == last);
  // The head of the list and its pigeon lines; not the end marker, nor what follows it.
  EXPECT_EQ(monitor->captureText().lines(),
            storedLines(testing::printedLines("basketing"), StoringRuleKind::Contest).lines());
  monitor->Command2->click();
  EXPECT_EQ(screen.ListView1->topLevelItemCount(), 5);
  EXPECT_EQ(screen.Label35->text(), " 5 Palomas Leidas");

  activate(&screen);
  ASSERT_TRUE(screen.Command1->isEnabled());
  screen.Command1->click();
  EXPECT_EQ(testing::fileBytes(documents.toStdString() + "/Quor/12/E120034501.Txt"),
            expectedToday("E120034501.Txt"));
  EXPECT_EQ(screen.Label4->text(), "5 Palomas Grabadas");
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().text,
            "El Archivo : E120034501.Txt ha sido creado\n" +
                QDir::toNativeSeparators(documents + "/Quor/12/E120034501.Txt"));
  EXPECT_FALSE(screen.Command1->isEnabled());
}

TEST_F(ReadingTest, CheckingListFromTheClockToTheContestFile) {
  DatosConcur screen;
  screen.show();
  choose(screen, "13", "345");
  EXPECT_TRUE(screen.Option2->isChecked());  // basketing today: the checking list
  // The demo checking list belongs to contest 12.
  screen.Text1->setText("12");
  readClock(screen.Command6, "checking");
  activate(&screen);
  screen.Command1->click();
  EXPECT_EQ(testing::fileBytes(documents.toStdString() + "/Quor/12/C120034501.Txt"),
            expectedToday("C120034501.Txt"));
}

TEST_F(ReadingTest, ArchiveListFromTheClockToThePigeonFile) {
  DatosPalo screen;
  screen.show();
  readClock(screen.Command6, "archive");
  activate(&screen);
  EXPECT_EQ(screen.Label35->text(),
            QStringLiteral("%1 Palomas Leidas").arg(screen.ListView1->topLevelItemCount()));
  screen.Command1->click();
  EXPECT_EQ(testing::fileBytes(documents.toStdString() + "/Quor/Palomas/P01234.Txt"),
            expectedToday("P01234.Txt"));
  EXPECT_EQ(messages.back().text,
            "El Archivo :P01234.Txt ha sido creado\n" +
                QDir::toNativeSeparators(documents + "/Quor/Palomas/P01234.Txt"));
}

TEST_F(ReadingTest, TheWrongListIsToldAndFillsNothing) {
  DatosConcur screen;
  screen.show();
  choose(screen, "12", "345");  // basketing chosen
  readClock(screen.Command6, "checking");
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().text, "El Tipo de Listado es Incorrecto");
  EXPECT_EQ(screen.ListView1->topLevelItemCount(), 0);
  EXPECT_TRUE(screen.Text6->text().isEmpty());
}

TEST_F(ReadingTest, WithoutThePortTheCaptureWindowOpensAllTheSame) {
  const std::string unplugged = testing::unpluggedPort(9);
  puertoCom = "9";
  DatosConcur screen;
  screen.show();
  choose(screen, "12", "345");
  screen.Command6->click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, MessageKind::Plain);
  // The library's reason, told in Spanish with the port's device.
  EXPECT_TRUE(messages[0].text.startsWith(QString::fromStdString(
      "com port not open\n\nNo se encuentra el dispositivo del puerto (" + unplugged + ").")))
      << messages[0].text.toStdString();
  ASSERT_NE(captureWindow(), nullptr);
  EXPECT_EQ(captureWindow()->Label2->text(),
            QString::fromStdString("Sin conexión con " + unplugged));
}

TEST_F(ReadingTest, AnUnwritableDocumentsFolderIsToldWithoutConfirmation) {
  DatosConcur screen;
  screen.show();
  choose(screen, "12", "345");
  readClock(screen.Command6, "basketing");
  ASSERT_TRUE(rsConfig.edit());
  rsConfig.setValue("confmsdos", path("no/such/folder"));
  ASSERT_TRUE(rsConfig.update());
  activate(&screen);
  messages.clear();
  screen.Command1->click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].kind, MessageKind::Warning);
  EXPECT_FALSE(messages[0].text.contains("ha sido creado"));
  EXPECT_TRUE(screen.Label4->text().isEmpty());
}

TEST_F(ReadingTest, TheToolbarAsksBeforeUnsavedPigeonsAreDropped) {
  DatosConcur screen;
  screen.show();
  choose(screen, "12", "345");
  readClock(screen.Command6, "basketing");
  activate(&screen);
  answerYes = false;
  screen.col3->trigger();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().kind, MessageKind::Question);
  EXPECT_EQ(messages.back().text, "Las Palomas no han sido Grabadas , ¿deseas continuar?.");
  EXPECT_EQ(screen.ListView1->topLevelItemCount(), 5);
  answerYes = true;
  screen.col6->trigger();
  EXPECT_EQ(screen.ListView1->topLevelItemCount(), 0);
  EXPECT_TRUE(screen.Text1->text().isEmpty());
}

TEST_F(ReadingTest, ANewCaptureEmptiesTheScreensListWhenItsTextTakesTheFocus) {
  DatosConcur screen;
  screen.show();
  choose(screen, "12", "345");
  readClock(screen.Command6, "basketing");
  ASSERT_EQ(screen.ListView1->topLevelItemCount(), 5);
  screen.Command6->click();
  frmKVTmonitor* again = captureWindow();
  ASSERT_NE(again, nullptr);
  QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
  QApplication::sendEvent(again->Text11, &in);
  EXPECT_EQ(screen.ListView1->topLevelItemCount(), 0);
  EXPECT_TRUE(screen.Text6->text().isEmpty());
}

TEST_F(ReadingTest, SavedCaptureRoundTrip) {
  DatosConcur screen;
  screen.show();
  choose(screen, "12", "345");
  frmKVTmonitor* monitor = readClock(screen.Command6, "basketing", false);
  ASSERT_NE(monitor, nullptr);
  const std::string saved = monitor->captureText().joined();
  monitor->GrabaImpreso();
  // Where saved captures go (beside the club's other files off Windows), and the message says so.
  const QString file = pathText(savedCaptureRoot(toPath(documents)) / "Quor" / "12" / "IC345");
  EXPECT_EQ(messages.back().text, "Archivo creado\n" + QDir::toNativeSeparators(file));
  EXPECT_EQ(testing::fileBytes(file.toStdString()), saved + "\r\n");
  monitor->close();

  screen.Command6->click();
  frmKVTmonitor* empty = captureWindow();
  ASSERT_NE(empty, nullptr);
  rutafichero = file;
  empty->CargaArchivo();
  EXPECT_EQ(empty->captureText().joined(), saved + "\r\n");  // one more empty line
}

// A documents folder named with accents, as a club in Spain names it. Beside it stands a folder
// of the same name in Windows-1252 bytes, where a path made of those bytes would lead (on Windows
// those bytes, read in the system's code page, name the same folder, and nothing stands beside).
class AccentedFolderTest : public ReadingTest {
 protected:
  void SetUp() override {
    ReadingTest::SetUp();
    accented = path(QStringLiteral("Colombófilo Peña"));
    QDir().mkpath(accented);
    mangled =
        toPath(path(QStringLiteral("x"))).parent_path() / *windows1252FromUtf8("Colombófilo Peña");
    besideIt = std::filesystem::create_directory(mangled);
    ASSERT_TRUE(rsConfig.edit());
    rsConfig.setValue("confmsdos", accented);
    ASSERT_TRUE(rsConfig.update());
  }

  QString accented;
  std::filesystem::path mangled;
  bool besideIt = false;  // the bytes named a folder of their own
};

TEST_F(AccentedFolderTest, TheContestFileAndTheSavedCaptureGoIntoTheFolderAsTyped) {
  DatosConcur screen;
  screen.show();
  choose(screen, "12", "345");
  frmKVTmonitor* monitor = readClock(screen.Command6, "basketing", false);
  ASSERT_NE(monitor, nullptr);
  const std::string captured = monitor->captureText().joined();
  monitor->GrabaImpreso();  // "Crear Impreso"
  const QString saved = pathText(savedCaptureRoot(toPath(accented)) / "Quor" / "12" / "IC345");
  EXPECT_EQ(messages.back().text, "Archivo creado\n" + QDir::toNativeSeparators(saved));
  EXPECT_EQ(testing::fileBytes(toPath(saved)), captured + "\r\n");
  monitor->Command2->click();

  activate(&screen);
  screen.Command1->click();  // "Grabar Archivo"
  const QString written = accented + "/Quor/12/E120034501.Txt";
  EXPECT_EQ(messages.back().text,
            "El Archivo : E120034501.Txt ha sido creado\n" + QDir::toNativeSeparators(written));
  EXPECT_EQ(testing::fileBytes(toPath(written)), expectedToday("E120034501.Txt"));
  EXPECT_FALSE(besideIt && std::filesystem::exists(mangled / "Quor"));

  // The saved capture comes back from there into an empty capture window.
  screen.Command6->click();
  frmKVTmonitor* empty = captureWindow();
  ASSERT_NE(empty, nullptr);
  rutafichero = saved;
  empty->CargaArchivo();
  EXPECT_EQ(empty->captureText().joined(), captured + "\r\n");
}

TEST_F(AccentedFolderTest, ThePigeonFileGoesIntoTheFolderAsTyped) {
  DatosPalo screen;
  screen.show();
  readClock(screen.Command6, "archive");
  activate(&screen);
  screen.Command1->click();
  const QString written = accented + "/Quor/Palomas/P01234.Txt";
  EXPECT_EQ(messages.back().text,
            "El Archivo :P01234.Txt ha sido creado\n" + QDir::toNativeSeparators(written));
  EXPECT_EQ(testing::fileBytes(toPath(written)), expectedToday("P01234.Txt"));
  EXPECT_FALSE(besideIt && std::filesystem::exists(mangled / "Quor"));
}

TEST_F(ReadingTest, LeavingWhileAPrintoutArrivesFinishesAtOnce) {
  frmMain main;
  DatosConcur* screen = contestScreenBeside(main);
  ASSERT_NE(screen, nullptr);
  // Line after line at line rate, far longer than the test.
  const std::vector<std::string> lines = testing::printedLines("basketing");
  testing::ClockPrintout endless{{}, testing::kClockLineRate, false};
  for (std::size_t i = 0; i < 200; ++i) endless.lines.push_back(lines[i % lines.size()]);
  clock.emplace(1, endless);
  screen->Command6->click();
  ASSERT_TRUE(clock->waitUntilOpened(2s));
  processUntil([] { return false; }, 500ms);  // lines are arriving
  QElapsedTimer leaving;
  leaving.start();
  main.leave();
  EXPECT_LT(leaving.elapsed(), 2000);
  clock.reset();
}

// A person in the print dialog: some seconds looking, then printing to a PDF file.
void answerPrintDialogSlowly(const QString& pdf, int milliseconds) {
  testing::whenModalOpens([pdf, milliseconds](QWidget* dialog) {
    auto* print = qobject_cast<QPrintDialog*>(dialog);
    ASSERT_NE(print, nullptr);
    QTest::qWait(milliseconds);
    auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
    ASSERT_NE(printers, nullptr);
    printers->setCurrentIndex(printers->findText(QStringLiteral("PDF"), Qt::MatchContains));
    auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(file, nullptr);
    file->setText(pdf);
    QMetaObject::invokeMethod(print, "accept");
  });
}

TEST_F(ReadingTest, APrintoutStartedWhileThePrintDialogIsOpenArrivesWhole) {
  pedirImpresora = "1";
  DatosConcur screen;
  testing::showActive(&screen);
  choose(screen, "12", "345");
  const std::vector<std::string> printout = testing::printedLines("basketing");
  // The clock prints at 9600 baud as soon as the port opens, while the dialog is still open.
  clock.emplace(1, testing::ClockPrintout{printout});
  const QString pdf = path("impreso.pdf");
  answerPrintDialogSlowly(pdf, 3000);
  screen.Command6->setFocus(Qt::MouseFocusReason);
  screen.Command6->click();
  clock->waitUntilPrinted(20s);
  frmKVTmonitor* monitor = captureWindow();
  ASSERT_NE(monitor, nullptr);
  const CaptureText stored = storedLines(printout, StoringRuleKind::Contest);
  ASSERT_TRUE(
      processUntil([&] { return monitor->captureText().lineCount() >= stored.lineCount(); }, 10s));
  EXPECT_EQ(monitor->captureText().lines(), stored.lines());
  // The form feed ended the printed document: every line of the list is in it, in order.
  ASSERT_TRUE(processUntil([&] { return !pdfLines(pdf.toStdString()).empty(); }, 10s));
  std::vector<std::string> expectedPrinted;
  for (const std::string& line : printout) {
    std::istringstream words(line);
    std::string joined;
    for (std::string word; words >> word;) joined += (joined.empty() ? "" : " ") + word;
    if (!joined.empty()) expectedPrinted.push_back(joined);
  }
  EXPECT_EQ(pdfLines(pdf.toStdString()), expectedPrinted);
  monitor->Command2->click();
  EXPECT_EQ(screen.ListView1->topLevelItemCount(), 5);
}

// A person in the print dialog who looks for some seconds and then cancels it.
void cancelPrintDialogSlowly(int milliseconds) {
  testing::whenModalOpens([milliseconds](QWidget* dialog) {
    ASSERT_NE(qobject_cast<QPrintDialog*>(dialog), nullptr);
    QTest::qWait(milliseconds);
    QMetaObject::invokeMethod(dialog, "reject");
  });
}

enum class Answer { Cancel, Printer };

struct Readings {
  const char* name;
  bool pigeonScreen;            // the pigeon screen with the archive list, else the contest screen
  std::vector<Answer> answers;  // one reading of a new clock for each, in one run
};

void PrintTo(const Readings& readings, std::ostream* out) {
  *out << readings.name;
}

// An evening at the club: clock after clock is plugged in on COM2 and read in the same run, the
// printer dialog answered after some seconds, while the clock prints its list at line rate. No
// reading may lose what the one before it left behind.
class SeveralReadingsTest : public ReadingTest, public ::testing::WithParamInterface<Readings> {
 protected:
  // One reading: the next clock plugged in, "Leer Reloj", the dialog answered, "Cancelar",
  // "Grabar Archivo".
  void readNextClock(ReadingScreen& screen, QPushButton* leerReloj, QPushButton* grabar,
                     const std::string& printout, Answer answer, int reading) {
    SCOPED_TRACE("reading " + std::to_string(reading));
    std::optional<testing::PortClock> clock;
    const std::vector<std::string> printed = testing::printedLines(printout);
    clock.emplace(2, testing::ClockPrintout{printed});
    if (answer == Answer::Cancel) {
      cancelPrintDialogSlowly(3000);
    } else {
      answerPrintDialogSlowly(path(QStringLiteral("impreso%1.pdf").arg(reading)), 3000);
    }
    leerReloj->setFocus(Qt::MouseFocusReason);
    leerReloj->click();
    clock->waitUntilPrinted(20s);
    frmKVTmonitor* monitor = captureWindow();
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(monitor->Label2->text(),
              QString::fromStdString("Escuchando en " + clock->portText()));
    // The capture text takes the focus, as the window's first focus gives it: the list empties.
    QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(monitor->Text11, &in);
    const CaptureText stored =
        storedLines(printed, screen.askedList() == ListKind::Archive ? StoringRuleKind::Archive
                                                                     : StoringRuleKind::Contest);
    processUntil([&] { return monitor->captureText().lineCount() >= stored.lineCount(); }, 10s);
    EXPECT_EQ(monitor->captureText().lines(), stored.lines());
    monitor->Command2->click();
    EXPECT_EQ(screen.pigeonList()->topLevelItemCount(), 5);
    ASSERT_TRUE(grabar->isEnabled());
    grabar->click();
    clock.reset();  // unplugged
  }

  // The run's readings, one for each answer; each writes the file anew, below Quor.
  void readEveryClock(ReadingScreen& screen, QPushButton* leerReloj, QPushButton* grabar,
                      const std::string& printout, const std::string& written) {
    int reading = 0;
    for (const Answer answer : GetParam().answers) {
      readNextClock(screen, leerReloj, grabar, printout, answer, ++reading);
      EXPECT_EQ(testing::fileBytes(documents.toStdString() + "/Quor/" + written),
                expectedToday(std::filesystem::path(written).filename().string()));
    }
  }
};

TEST_P(SeveralReadingsTest, EveryReadingOfTheRunArrivesWhole) {
  puertoCom = "2";
  pedirImpresora = "1";
  if (GetParam().pigeonScreen) {
    DatosPalo screen;
    testing::showActive(&screen);
    readEveryClock(screen, screen.Command6, screen.Command1, "archive", "Palomas/P01234.Txt");
  } else {
    DatosConcur screen;
    testing::showActive(&screen);
    choose(screen, "12", "345");
    readEveryClock(screen, screen.Command6, screen.Command1, "basketing", "12/E120034501.Txt");
  }
}

INSTANTIATE_TEST_SUITE_P(
    BothReadingScreens, SeveralReadingsTest,
    ::testing::Values(
        Readings{"ContestScreenCancelledThreeTimes",
                 false,
                 {Answer::Cancel, Answer::Cancel, Answer::Cancel}},
        Readings{"ContestScreenPrintedTwice", false, {Answer::Printer, Answer::Printer}},
        Readings{"ContestScreenCancelledPrintedCancelled",
                 false,
                 {Answer::Cancel, Answer::Printer, Answer::Cancel}},
        Readings{"PigeonScreenCancelledThreeTimes",
                 true,
                 {Answer::Cancel, Answer::Cancel, Answer::Cancel}},
        Readings{"PigeonScreenPrintedTwice", true, {Answer::Printer, Answer::Printer}},
        Readings{"PigeonScreenCancelledPrintedCancelled",
                 true,
                 {Answer::Cancel, Answer::Printer, Answer::Cancel}}),
    [](const ::testing::TestParamInfo<Readings>& info) { return std::string(info.param.name); });

// The clock reading is over: the clock sees its line closed, and the library, with no link open,
// refuses a capture (its reader thread ended with the port's close).
void expectClockReadingEnded(const testing::PortClock& clock) {
  EXPECT_TRUE(clock.waitUntilClosed(2s));
  EXPECT_EQ(link::openQuorKVT(QStringLiteral("0")), 0);
}

// How the official ends a capture, and how the next reading of the run starts.
struct Ending {
  const char* name;
  bool titleBar;         // the close button of the window's title bar, else "Cancelar"
  bool slowDialogAfter;  // the next reading's printer dialog open for seconds, then cancelled
};

void PrintTo(const Ending& ending, std::ostream* out) {
  *out << ending.name;
}

class CaptureEndingTest : public ReadingTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(CaptureEndingTest, EndsTheClockReadingAndTheNextReadingStartsAsTheFirst) {
  DatosConcur screen;
  testing::showActive(&screen);
  choose(screen, "12", "345");
  frmKVTmonitor* monitor = readClock(screen.Command6, "basketing", false);
  ASSERT_NE(monitor, nullptr);
  if (GetParam().titleBar) {
    // What the window manager does on a click of the close button: the platform's close request,
    // which reaches the window as a close event and never passes through "Cancelar".
    ASSERT_NE(monitor->windowHandle(), nullptr);
    monitor->windowHandle()->close();
  } else {
    monitor->Command2->click();
  }
  EXPECT_EQ(captureWindow(), nullptr);
  // "Cancelar" lists the pigeons; the title bar parses nothing.
  EXPECT_EQ(screen.ListView1->topLevelItemCount(), GetParam().titleBar ? 0 : 5);
  expectClockReadingEnded(*clock);

  // The next clock of the evening: every line of its printout arrives.
  const std::vector<std::string> printout = testing::printedLines("basketing");
  clock.emplace(1, testing::ClockPrintout{printout});
  if (GetParam().slowDialogAfter) {
    pedirImpresora = "1";
    cancelPrintDialogSlowly(3000);
  }
  screen.Command6->setFocus(Qt::MouseFocusReason);
  screen.Command6->click();
  // The program goes on taking lines in while the clock prints, as it does for a person.
  ASSERT_TRUE(processUntil([&] { return clock->printed(); }));
  frmKVTmonitor* next = captureWindow();
  ASSERT_NE(next, nullptr);
  const CaptureText stored = storedLines(printout, StoringRuleKind::Contest);
  processUntil([&] { return next->captureText().lineCount() >= stored.lineCount(); }, 10s);
  EXPECT_EQ(next->captureText().lines(), stored.lines());
  next->Command2->click();
  EXPECT_EQ(screen.ListView1->topLevelItemCount(), 5);
  expectClockReadingEnded(*clock);
}

INSTANTIATE_TEST_SUITE_P(
    CancelarAndTheTitleBar, CaptureEndingTest,
    ::testing::Values(Ending{"Cancelar", false, false}, Ending{"TitleBar", true, false},
                      Ending{"TitleBarThenAPrintDialogCancelledSlowly", true, true}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

// "Salir" in the main window while a printout arrives ends the clock reading through the capture
// window it closes.
TEST_F(ReadingTest, SalirEndsTheClockReadingOfAnOpenCapture) {
  frmMain main;
  DatosConcur* screen = contestScreenBeside(main);
  ASSERT_NE(screen, nullptr);
  clock.emplace(1, testing::ClockPrintout{testing::printedLines("basketing")});
  screen->Command6->click();
  ASSERT_NE(captureWindow(), nullptr);
  ASSERT_TRUE(clock->waitUntilOpened(2s));
  main.leave();
  EXPECT_EQ(captureWindow(), nullptr);
  expectClockReadingEnded(*clock);
}

TEST_F(ReadingTest, ASecondLeerRelojDuringACaptureBringsTheSameWindowForward) {
  DatosConcur screen;
  screen.show();
  choose(screen, "12", "345");
  const std::vector<std::string> printout = testing::printedLines("basketing");
  clock.emplace(1, testing::ClockPrintout{printout});
  screen.Command6->click();
  frmKVTmonitor* first = captureWindow();
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(clock->waitUntilOpened(2s));
  processUntil([&] { return first->captureText().lineCount() > 5; });
  screen.Command6->click();  // in the middle of the printout
  int windows = 0;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<frmKVTmonitor*>(window) && window->isVisible()) ++windows;
  }
  EXPECT_EQ(windows, 1);
  EXPECT_EQ(captureWindow(), first);
  clock->waitUntilPrinted(20s);
  const CaptureText stored = storedLines(printout, StoringRuleKind::Contest);
  ASSERT_TRUE(processUntil([&] { return first->captureText().lineCount() >= stored.lineCount(); }))
      << ::testing::PrintToString(first->captureText().lines());
  EXPECT_EQ(first->captureText().lines(), stored.lines());  // not split between two windows
  first->Command2->click();
  EXPECT_EQ(screen.ListView1->topLevelItemCount(), 5);
}

TEST_F(ReadingTest, TheContestScreensFocusRulesRunForEveryFocusMove) {
  frmMain main;
  ASSERT_TRUE(main.load(programFolder()));
  main.show();
  DatosConcur screen;
  testing::showActive(&screen);
  // The first focus, which the window's opening gives.
  ASSERT_TRUE(processUntil([&] { return screen.Text1->hasFocus(); }, 2s));
  EXPECT_EQ(main.texto->text(), "Poner Codigo del Concurso  F1 : Ayuda Concursos");
  EXPECT_FALSE(screen.col3->isEnabled());
  EXPECT_FALSE(screen.col6->isEnabled());

  QTest::keyClicks(screen.Text1, "12");
  QTest::keyClick(screen.Text1, Qt::Key_Tab);
  EXPECT_EQ(screen.Text2->text(), "SUELTA DE PRUEBA");
  screen.Text3->setFocus(Qt::TabFocusReason);
  QTest::keyClicks(screen.Text3, "345");
  screen.ListView1->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(screen.Text4->text(), "GARCIA LOPEZ JUAN");
  EXPECT_TRUE(screen.col6->isEnabled());

  // "Ir a Concurso" gives the code box the focus itself: the other boxes empty, both buttons off.
  screen.col6->trigger();
  EXPECT_TRUE(screen.Text1->hasFocus());
  for (QLineEdit* box : {screen.Text2, screen.Text3, screen.Text4, screen.Text7}) {
    EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
  }
  EXPECT_FALSE(screen.col3->isEnabled());
  EXPECT_FALSE(screen.col6->isEnabled());

  // A code that is not there: told, and the code box takes the focus back with its rules.
  QTest::keyClicks(screen.Text1, "99");
  screen.ListView1->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(screen.col6->isEnabled(), true);  // the lookup ran
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages.back().text, "ATENCIÓN:El concurso no existe");
  ASSERT_TRUE(processUntil([&] { return screen.Text1->hasFocus(); }, 2s));
  EXPECT_FALSE(screen.col6->isEnabled());
}

// A register that cannot be read is told as it is, never as a contest or member that is not
// there: what was typed stays for the next try, and "Leer Reloj" stays off.
TEST_F(ReadingTest, ALookupInARegisterThatCannotBeReadKeepsWhatWasTyped) {
  struct Lookup {
    const char* table;
    bool memberBox;  // the licence box, after the contest is chosen; else the code box
    const char* typed;
    const char* notThere;  // what the screen says of a key that is not there
  } lookups[] = {{"concurso", false, "12", "ATENCIÓN:El concurso no existe"},
                 {"socios", true, "345", "ATENCIÓN:El socio no existe"}};
  for (const Lookup& lookup : lookups) {
    SCOPED_TRACE(lookup.table);
    DatosConcur screen;
    testing::showActive(&screen);
    QLineEdit* box = lookup.memberBox ? screen.Text3 : screen.Text1;
    if (lookup.memberBox) {
      screen.Text1->setText("12");
      moveFocusOut(screen.Text1);
    }
    QSqlQuery rename(QSqlDatabase::database(registerConnection()));
    ASSERT_TRUE(rename.exec(QStringLiteral("alter table %1 rename to aparte").arg(lookup.table)));
    messages.clear();
    box->setText(QLatin1String(lookup.typed));
    moveFocusOut(box);
    ASSERT_EQ(messages.size(), 2u);  // a beep, then why
    EXPECT_EQ(messages[0].kind, MessageKind::Beep);
    EXPECT_EQ(messages[1].kind, MessageKind::Warning);
    EXPECT_NE(messages[1].text, lookup.notThere);
    EXPECT_TRUE(messages[1].text.startsWith("No se pudo leer la tabla " +
                                            QLatin1String(lookup.table)))
        << messages[1].text.toStdString();
    EXPECT_EQ(box->text(), lookup.typed);
    EXPECT_FALSE(screen.Command6->isEnabled());
    ASSERT_TRUE(processUntil([&] { return box->hasFocus(); }, 2s));
    ASSERT_TRUE(rename.exec(QStringLiteral("alter table aparte rename to %1").arg(lookup.table)));
  }
}

TEST_F(ReadingTest, GrabarArchivoFollowsTheUnsavedPigeonsNotWindowActivation) {
  DatosConcur screen;
  testing::showActive(&screen);
  choose(screen, "12", "345");
  readClock(screen.Command6, "basketing");
  EXPECT_TRUE(screen.Command1->isEnabled());  // without any activation
  screen.Command1->click();
  EXPECT_FALSE(screen.Command1->isEnabled());
  // A modal message over the screen, then the screen active again.
  testing::whenModalOpens([](QWidget* box) { QMetaObject::invokeMethod(box, "accept"); });
  QDialog message(&screen);
  message.exec();
  testing::showActive(&screen);
  activate(&screen);
  EXPECT_FALSE(screen.Command1->isEnabled());
  const std::size_t told = messages.size();
  screen.col3->trigger();  // nothing unsaved: no question
  EXPECT_EQ(messages.size(), told);
}

TEST_F(ReadingTest, ThePigeonScreensButtonFollowsItsListToo) {
  DatosPalo screen;
  testing::showActive(&screen);
  readClock(screen.Command6, "archive");
  EXPECT_TRUE(screen.Command1->isEnabled());
  screen.Command1->click();
  testing::showActive(&screen);
  activate(&screen);
  EXPECT_FALSE(screen.Command1->isEnabled());
}

// The code and licence boxes lead back to the contest and the member as the toolbar does: they
// ask before unsaved pigeons go, and "Leer Reloj" waits for a member found again.
TEST_F(ReadingTest, GoingBackByTheBoxesAsksForUnsavedPigeonsAndReadingWaitsForAMember) {
  DatosConcur screen;
  testing::showActive(&screen);
  choose(screen, "12", "345");
  readClock(screen.Command6, "basketing");
  ASSERT_EQ(screen.ListView1->topLevelItemCount(), 5);
  const QString readCount = screen.Label35->text();
  testing::showActive(&screen);  // the capture window had it

  answerYes = false;
  const std::size_t told = messages.size();
  screen.Text1->setFocus(Qt::MouseFocusReason);
  ASSERT_EQ(messages.size(), told + 1);
  EXPECT_EQ(messages.back().text, "Las Palomas no han sido Grabadas , ¿deseas continuar?.");
  ASSERT_TRUE(processUntil([&] { return screen.ListView1->hasFocus(); }, 2s));
  EXPECT_EQ(screen.ListView1->topLevelItemCount(), 5);
  EXPECT_EQ(screen.Text3->text(), "345");
  EXPECT_EQ(screen.Label35->text(), readCount);
  EXPECT_TRUE(screen.Command1->isEnabled());

  answerYes = true;
  screen.Text3->setFocus(Qt::MouseFocusReason);
  EXPECT_EQ(screen.ListView1->topLevelItemCount(), 0);
  EXPECT_FALSE(screen.Command6->isEnabled());
  EXPECT_EQ(screen.Label35->text(), "Palomas Leidas");

  // Saved pigeons: "Ir a Concurso" asks nothing, and with no member "Leer Reloj" is off.
  screen.ListView1->setFocus(Qt::MouseFocusReason);
  choose(screen, "12", "345");
  readClock(screen.Command6, "basketing");
  testing::showActive(&screen);
  screen.Command1->click();
  EXPECT_EQ(screen.Label4->text(), "5 Palomas Grabadas");
  screen.col6->trigger();
  EXPECT_TRUE(screen.Text1->hasFocus());
  EXPECT_FALSE(screen.Command6->isEnabled());
}

// One capture window: "Leer Reloj" of the pigeon screen while the contest screen's capture is
// open says so instead of silently showing the other capture.
TEST_F(ReadingTest, LeerRelojOfAnotherScreenDuringACaptureIsTold) {
  DatosConcur contests;
  contests.show();
  choose(contests, "12", "345");
  contests.Command6->click();
  frmKVTmonitor* open = captureWindow();
  ASSERT_NE(open, nullptr);
  DatosPalo pigeons;
  pigeons.show();
  const std::size_t told = messages.size();
  pigeons.Command6->click();
  EXPECT_EQ(captureWindow(), open);
  ASSERT_EQ(messages.size(), told + 1);
  EXPECT_EQ(messages.back().text,
            "Ya hay una lectura del reloj en «Printer Monitor» para otra pantalla.\n"
            "Termínela con «Cancelar» antes de empezar otra.");
}

}  // namespace
}  // namespace kvt
