/* A host written in plain C that asks the library why its calls failed (quorlinkLastError), as a
 * foreign program does after a 0: a port that is not there, a bad argument, a clock that does not
 * answer; a success clears the reason, and the text fits the host's buffer, however small.
 * Arguments: the library, the quorclock program, a clock data file. */
#include <stdio.h>
#include <string.h>

#include "c_host_support.h"
#include "quorlink.h"

typedef int32_t(QUORLINK_CALL* TextCall)(const char*);
typedef int32_t(QUORLINK_CALL* NoArguments)(void);
typedef int32_t(QUORLINK_CALL* NumberCall)(uint32_t);
typedef int32_t(QUORLINK_CALL* OptionBase)(int32_t);
typedef int32_t(QUORLINK_CALL* LastError)(char*, uint32_t);

static LastError lastError;
static int failures;

/* The reason is the one expected and the text begins as expected. */
static void expectReason(int32_t reason, const char* textStart, const char* what) {
  char text[QUORLINK_ERROR_TEXT_SIZE];
  const int32_t got = lastError(text, sizeof text);
  if (got != reason || strncmp(text, textStart, strlen(textStart)) != 0) {
    fprintf(stderr, "%s: reason %d \"%s\", expected %d \"%s...\"\n", what, (int)got, text,
            (int)reason, textStart);
    failures = 1;
  }
}

int main(int argc, char** argv) {
  if (argc != 4) {
    fprintf(stderr, "usage: c_error_host LIBRARY QUORCLOCK CLOCKDATA\n");
    return 2;
  }
  void* library = loadLibrary(argv[1]);
  if (library == NULL) return 1;
  TextCall openQuorConnection = (TextCall)bindExport(library, "openQuorConnection");
  NoArguments closeQuorConnection = (NoArguments)bindExport(library, "closeQuorConnection");
  NumberCall readQuor = (NumberCall)bindExport(library, "readQuor");
  OptionBase regOptionBase = (OptionBase)bindExport(library, "regOptionBase");
  lastError = (LastError)bindExport(library, "quorlinkLastError");

  expectReason(QUORLINK_ERROR_NONE, "no error", "before any call");

  /* No clock was ever published as COM30, nor is there such a port. */
  failures |= check(openQuorConnection("30") == 0, "COM30 does not open");
  expectReason(QUORLINK_ERROR_NO_SUCH_PORT, "COM30: no such port", "COM30");

  /* The text cut to the buffer, always ended; none written without room. */
  char small[8];
  memset(small, 'x', sizeof small);
  failures |= check(lastError(small, 0) == QUORLINK_ERROR_NO_SUCH_PORT && small[0] == 'x',
                    "nothing written into a buffer of size 0");
  failures |= check(lastError(small, 1) == QUORLINK_ERROR_NO_SUCH_PORT && small[0] == '\0' &&
                        small[1] == 'x',
                    "only the zero written into a buffer of size 1");
  failures |= check(lastError(small, 6) == QUORLINK_ERROR_NO_SUCH_PORT &&
                        strcmp(small, "COM30") == 0 && small[6] == 'x',
                    "the text cut to a buffer of size 6");
  failures |= check(lastError(NULL, 64) == QUORLINK_ERROR_NO_SUCH_PORT, "no buffer");

  failures |= check(regOptionBase(2) == 0, "index base 2 refused");
  expectReason(QUORLINK_ERROR_BAD_ARGUMENT, "bad argument", "index base 2");
  failures |= check(regOptionBase(0) == 1, "index base 0");
  expectReason(QUORLINK_ERROR_NONE, "no error", "a success after a failure");

  char* args[] = {argv[2], "--com", "9", "--silent", "--answer", argv[3], NULL};
  Clock* clock = startClock(args, 9);
  if (clock == NULL) return 1;
  failures |= check(openQuorConnection("9") == 1, "the silent clock's port opens");
  failures |= check(readQuor(999) == 0, "a silent clock's stock list is not read");
  expectReason(QUORLINK_ERROR_NO_ANSWER, "the clock did not answer", "a silent clock");
  closeQuorConnection();
  endClock(clock, 1);

  unloadLibrary(library);
  if (failures == 0) printf("every failure told why\n");
  return failures;
}
