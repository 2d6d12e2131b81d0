/*
 * Switches the shared link flags into and out of Quor or Tolvex command mode and carries the
 * exchanges: post empties the reply buffer before writing, ask then waits for the reader thread to
 * fill it, and answer copies out what arrived.
 */
#include "command_exchange.h"

#include "capture.h"
#include "link.h"

namespace quorlink::command {

Result enterQuor() {
  LinkFlags& f = linkFlags();
  if (!f.linkOpen) return QUORLINK_ERROR_NOT_OPEN;
  // Only Quor entry checks for an open printed document; Tolvex entry does not.
  if (capture::documentOpen()) return QUORLINK_ERROR_CLOCK_PRINTING;
  f.tolvexDialect = false;
  f.commandMode = true;
  return kDone;
}

Result enterTolvex() {
  LinkFlags& f = linkFlags();
  if (!f.linkOpen) return QUORLINK_ERROR_NOT_OPEN;
  f.tolvexDialect = true;
  f.commandMode = true;
  return kDone;
}

void leave() {
  LinkFlags& f = linkFlags();
  f.commandMode = false;
  f.tolvexDialect = false;
}

Result write(std::span<const std::uint8_t> bytes) {
  return writeBlock(bytes.data(), bytes.size());
}

Result post(std::span<const std::uint8_t> bytes, AnswerComplete awaited) {
  // Resetting before writing keeps an answer that arrives while the write is still returning.
  resetReply(awaited);
  return write(bytes);
}

Result ask(std::span<const std::uint8_t> bytes, AnswerComplete awaited) {
  const Result posted = post(bytes, awaited);
  // A failed post is returned as it is, with no wait.
  return posted ? waitForReply() : posted;
}

std::vector<std::uint8_t> answer() {
  return replyBytes();
}

}  // namespace quorlink::command
