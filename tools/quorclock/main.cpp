// quorclock: a clock on a pseudo-terminal. It publishes the pseudo-terminal as COM<n> for the link
// library, waits until a program opens that port, and either prints a printout file at line rate,
// as a clock does when the official asks it for a list, or answers the link's commands from a
// clock data file.
#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "answering_clock.h"
#include "printout_player.h"
#include "pty_clock.h"
#include "quorkvt_version.h"

namespace {

// Printed to stdout for --help and to stderr after any argument error.
constexpr const char* kUsage =
    "usage: quorclock [--com N] [--escapes] [--control-bytes] [--no-form-feed]\n"
    "                 [--pause-every LINES --pause MS] [--tolvex] [--byte-us MICROSECONDS]\n"
    "                 [--once] [--flush-wait MS] PRINTOUT...\n"
    "       quorclock [--com N] [--tolvex] [--byte-us MICROSECONDS] [--silent] [--wrong-code]\n"
    "                 [--cut BYTES] [--heard FILE] --answer CLOCKDATA\n"
    "       quorclock --help | --version\n"
    "\n"
    "Publishes a pseudo-terminal as COM<N> (default 1) in the link's ports folder, waits until it\n"
    "is opened, then plays PRINTOUT (text lines) at 9600 baud with CR LF line ends and a form\n"
    "feed at the end. --once exits after playing; otherwise it plays again each time the port\n"
    "is opened anew (also when a program closes it and opens it again at once, as QuorKVT does\n"
    "at every \"Leer Reloj\"), until interrupted. Given several PRINTOUTs, it plays the next one\n"
    "at each opening, and the first again after the last. --flush-wait lets a program whose\n"
    "opening is slow (one under Wine) flush the line first: after the opening the clock waits up\n"
    "to MS for that flush before it prints.\n"
    "\n"
    "With --answer it answers the link's commands instead, as a Quor clock (a Tolvex clock with\n"
    "--tolvex), from the records of CLOCKDATA, until interrupted. --silent never answers,\n"
    "--wrong-code answers Tolvex requests with another command code, --cut keeps only the first\n"
    "BYTES of every answer, --heard appends every byte the link writes to FILE.\n";

// stopRequested is set only by the signal handler. It ends the printout loop and is also the stop
// flag serveCommands polls in answer mode. playing is true only while play runs.
std::atomic<bool> stopRequested{false};
std::atomic<bool> playing{false};

// Between printouts the clock ends where it stands; a printout on its way is cut off at once,
// as pulling a clock's cable does, instead of being played to its end.
void requestStop(int signalNumber) {
  // While a printout plays, the handler restores the default action and raises the signal again,
  // so the process ends inside the handler instead of finishing the printout.
  stopRequested = true;
  if (playing) {
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
  }
}

// The clock data is read before the port is published, so a bad file fails before any program can
// open COM. Without --heard the stream stays unopened, and its writes only set its fail state.
// This returns only once a signal has set stopRequested.
int answerCommands(unsigned com, const std::string& dataFile,
                   const quorclock::AnswerOptions& options, const std::string& heardFile) {
  const quorclock::ClockData data = quorclock::readClockData(dataFile);
  std::ofstream heard;
  if (!heardFile.empty()) {
    heard.open(heardFile, std::ios::binary | std::ios::app);
    if (!heard) throw std::runtime_error("cannot write " + heardFile);
  }
  quorclock::PtyClock clock(com);
  std::cout << "quorclock: COM" << com << " -> " << clock.slavePath() << ", answering from "
            << dataFile << std::endl;
  quorclock::serveCommands(clock, data, options, stopRequested, [&](std::string_view bytes) {
    heard.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    heard.flush();
  });
  return 0;
}

// One trailing CR per line is removed, so a file with CR LF ends gives the same lines as one with
// LF. A last line without a newline is still kept.
std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  quorclock::PlayOptions options;
  quorclock::AnswerOptions answering;
  unsigned com = 1;
  bool once = false;
  std::chrono::milliseconds flushWait{0};  // how long an opening may take to flush the line
  std::vector<std::string> printouts;
  std::string clockData;
  std::string heardFile;
  try {
    for (int i = 1; i < argc; ++i) {
      const std::string arg = argv[i];
      // value advances i past the option's argument. number uses std::stol, which throws on text
      // that is not a number. Both errors reach the catch below, which exits with 2.
      auto value = [&]() -> std::string {
        if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
        return argv[++i];
      };
      auto number = [&] { return std::stol(value()); };
      // --help and --version act as soon as they are met, even after other options.
      if (arg == "--help") {
        std::cout << kUsage;
        return 0;
      }
      if (arg == "--version") {
        std::cout << "quorclock " << QUORKVT_VERSION << "\n";
        return 0;
      }
      if (arg == "--com")
        com = static_cast<unsigned>(number());
      else if (arg == "--escapes")
        options.escapes = true;
      else if (arg == "--control-bytes")
        options.controlBytes = true;
      else if (arg == "--no-form-feed")
        options.formFeed = false;
      else if (arg == "--tolvex")
        options.tolvex = true;
      else if (arg == "--answer")
        clockData = value();
      else if (arg == "--silent")
        answering.silent = true;
      else if (arg == "--wrong-code")
        answering.wrongCode = true;
      else if (arg == "--cut")
        answering.cutAt = static_cast<std::size_t>(number());
      else if (arg == "--heard")
        heardFile = value();
      else if (arg == "--pause-every")
        options.pauseEveryLines = static_cast<int>(number());
      else if (arg == "--pause")
        options.pause = std::chrono::milliseconds(number());
      else if (arg == "--byte-us")
        options.perByte = std::chrono::microseconds(number());
      else if (arg == "--once")
        once = true;
      else if (arg == "--flush-wait")
        flushWait = std::chrono::milliseconds(number());
      else if (arg.rfind("--", 0) == 0)
        throw std::invalid_argument(arg);
      else
        printouts.push_back(arg);
    }
    // Exactly one mode is allowed. Printouts together with --answer, or neither, is an error.
    if (printouts.empty() == clockData.empty())
      throw std::invalid_argument("give a printout file or --answer CLOCKDATA");
  } catch (const std::exception& error) {
    // Argument errors exit with 2. Failures while running exit with 1 further down.
    std::cerr << "quorclock: " << error.what() << "\n\n" << kUsage;
    return 2;
  }

  // The handlers are installed only after parsing, so the usage paths above keep the default
  // behaviour.
  std::signal(SIGINT, requestStop);
  std::signal(SIGTERM, requestStop);
  // --tolvex and --byte-us are parsed into PlayOptions. The answering options copy them from
  // there, so both modes honour them.
  answering.dialect = options.tolvex ? quorclock::Dialect::Tolvex : quorclock::Dialect::Quor;
  answering.perByte = options.perByte;
  try {
    // Answer mode returns here. The printout-only options are not used in it.
    if (!clockData.empty()) return answerCommands(com, clockData, answering, heardFile);
    // Every printout is read and cut into chunks before the port is published, so a missing file
    // exits with 1 before any opening.
    std::vector<std::vector<quorclock::Chunk>> chunks;
    for (const std::string& printout : printouts)
      chunks.push_back(quorclock::printoutChunks(readLines(printout), options));
    quorclock::PtyClock clock(com);
    clock.watchFlushes();
    std::cout << "quorclock: COM" << com << " -> " << clock.slavePath() << std::endl;
    // next cycles through the printouts at each opening. With three printouts the openings play 0,
    // 1, 2, 0, and so on.
    for (std::size_t next = 0; !stopRequested;) {
      // The 200 ms wait lets the loop recheck stopRequested between openings.
      if (!clock.waitUntilOpened(std::chrono::milliseconds(200))) continue;
      // A flush seen without an opening was the port's last close.
      if (!clock.slaveOpen()) continue;
      // With the default flushWait of 0 this does not wait for the opening's flush.
      clock.waitForFlush(flushWait);  // this opening's own flushes
      std::cout << "quorclock: port opened, printing " << printouts[next] << std::endl;
      // playing brackets play so that a signal during it ends the process at once.
      playing = true;
      quorclock::play(clock, chunks[next], options.perByte);
      playing = false;
      std::cout << "quorclock: printout sent" << std::endl;
      next = (next + 1) % chunks.size();
      if (once) {
        // What is still queued would be lost if the pseudo-terminal closed now.
        while (!stopRequested && !clock.waitUntilClosed(std::chrono::milliseconds(200))) {
        }
        break;
      }
      // Until the port is closed, or closed and opened again at once.
      while (!stopRequested && clock.slaveOpen() &&
             !clock.waitForFlush(std::chrono::milliseconds(200))) {
      }
    }
  } catch (const std::exception& error) {
    std::cerr << "quorclock: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
