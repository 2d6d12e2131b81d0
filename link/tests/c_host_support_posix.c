/* The C hosts on POSIX systems: dlopen, posix_spawn, and a PDF file as the printer. */
#define _POSIX_C_SOURCE 200809L
#include <dlfcn.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "c_host_support.h"
#include "quorlink.h"

/* Provided by the C library rather than a header; startClock passes it to posix_spawn so the clock
   inherits this process's environment, XDG_CONFIG_HOME included. */
extern char** environ;

void* loadLibrary(const char* path) {
  /* RTLD_NOW resolves every symbol at load, so an unresolved one fails here with dlerror's text
     rather than at a later call. */
  void* library = dlopen(path, RTLD_NOW | RTLD_LOCAL);
  if (library == NULL) fprintf(stderr, "%s\n", dlerror());
  return library;
}

/* Exits the whole process when the name is absent, so callers cast and call the result without a
   NULL check. */
void* bindExport(void* library, const char* name) {
  void* address = dlsym(library, name);
  if (address == NULL) {
    fprintf(stderr, "export %s not found\n", name);
    exit(1);
  }
  return address;
}

/* Unlike bindExport, a missing name is an ordinary answer here (0), so a host can assert that a
   name is not exported. */
int exports(void* library, const char* name) {
  return dlsym(library, name) != NULL;
}

int unloadLibrary(void* library) {
  return dlclose(library) == 0;
}

void sleepMs(long ms) {
  /* Splits milliseconds into seconds and nanoseconds: 1500 ms becomes 1 s and 500000000 ns. */
  struct timespec pause = {ms / 1000, (ms % 1000) * 1000000L};
  nanosleep(&pause, NULL);
}

double processorSeconds(void) {
  struct timespec used;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return (double)used.tv_sec + (double)used.tv_nsec / 1e9;
}

long fileSize(const char* path) {
  struct stat status;
  return stat(path, &status) == 0 ? (long)status.st_size : -1;
}

struct Clock {
  pid_t pid;
};

/* Spawns args[0] with args as its argv, then polls the clock's port entry under XDG_CONFIG_HOME
   (or ".") every 10 ms, at most 1000 times (about ten seconds); the clock is returned even if the
   entry never appears. */
Clock* startClock(char* const args[], int port) {
  Clock* clock = malloc(sizeof *clock);
  if (clock == NULL || posix_spawn(&clock->pid, args[0], NULL, NULL, args, environ) != 0) {
    free(clock);
    return NULL;
  }
  const char* config = getenv("XDG_CONFIG_HOME");
  char entry[4096];
  snprintf(entry, sizeof entry, "%s/quorlink/ports/COM%d", config != NULL ? config : ".", port);
  struct stat status;
  for (int i = 0; i < 1000 && lstat(entry, &status) != 0; ++i) sleepMs(10);
  return clock;
}

int endClock(Clock* clock, int terminate) {
  /* Only normal exit with status 0 counts as clean; a clock that dies of the SIGTERM itself yields
     0. */
  if (terminate) kill(clock->pid, SIGTERM);
  int status = 0;
  waitpid(clock->pid, &status, 0);
  free(clock);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

static char printoutPdf[4096];

/* The host's printer dialog: the printout goes to a PDF file. */
static int32_t QUORLINK_CALL choosePrinter(char* buffer, uint32_t size) {
  snprintf(buffer, size, "file:%s", printoutPdf);
  return 1;
}

uint32_t preparePrinter(void* library, const char* folder) {
  typedef int32_t(QUORLINK_CALL * RegisterChooser)(QuorPrinterChooser);
  RegisterChooser regPrinterChooser = (RegisterChooser)bindExport(library, "regPrinterChooser");
  snprintf(printoutPdf, sizeof printoutPdf, "%s/printout.pdf", folder);
  /* Removes a PDF left by an earlier run, so printoutPrinted only sees a file this run produced. */
  unlink(printoutPdf);
  if (regPrinterChooser(choosePrinter) != 1) fprintf(stderr, "regPrinterChooser failed\n");
  return 1;
}

int printoutPrinted(void) {
  if (fileSize(printoutPdf) > 0) return 1;
  fprintf(stderr, "the printout was not printed to %s\n", printoutPdf);
  return 0;
}
