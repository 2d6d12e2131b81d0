#include "list_filling.h"

#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QTreeWidget>
#include <QWidget>

#include "ansi_text.h"
#include "archive_list_parser.h"
#include "capture_text.h"
#include "contest_list_parser.h"
#include "listing_rows.h"
#include "messages.h"
#include "reading_screen.h"

namespace kvt {

namespace {

// Tells the user which pigeon lines could not be read, so that none disappears unseen.
void reportSkipped(QWidget* parent, const std::vector<std::size_t>& skipped) {
  if (skipped.empty()) return;
  QStringList lines;
  for (const std::size_t line : skipped) lines << QString::number(line + 1);
  showNotice(parent,
             QStringLiteral("Las líneas %1 de la captura parecen de palomas, pero no se pueden "
                            "leer; no están en la lista.")
                 .arg(lines.join(QStringLiteral(", "))),
             QStringLiteral("Aviso"));
}

// Fills the screen with the parsed list and tells which pigeon lines could not be read; false,
// with the user told, when the capture holds another list.
template <typename Row, typename ItemOf>
bool fillScreen(QWidget* parent, ReadingScreen& screen, const Listing<Row>& listing,
                ItemOf itemOf) {
  if (listing.status == ParseStatus::WrongList) {
    showNotice(parent, QStringLiteral("El Tipo de Listado es Incorrecto"), QStringLiteral("Aviso"));
    return false;
  }
  screen.headerBox()->setText(fromAnsi(listing.header));
  for (const Row& row : listing.rows) screen.pigeonList()->addTopLevelItem(itemOf(row));
  reportSkipped(parent, listing.skippedLines);
  return true;
}

void showCount(ReadingScreen& screen) {
  QTreeWidget* list = screen.pigeonList();
  if (list->topLevelItemCount() == 0) return;
  screen.countLabel()->setText(QStringLiteral(" %1 Palomas Leidas").arg(list->topLevelItemCount()));
  list->setFocus();
}

}  // namespace

void fillWithContestList(ReadingScreen& screen, const CaptureText& capture, QWidget* window) {
  const std::optional<ListKind> asked = screen.askedList();
  if (!asked) return;
  // After the wrong list a basketing reading goes on to count what the list holds; a checking
  // reading stops.
  if (!fillScreen(window, screen, parseContestList(capture, *asked), contestItem) &&
      *asked == ListKind::Checking) {
    return;
  }
  showCount(screen);
}

void fillWithArchiveList(ReadingScreen& screen, const CaptureText& capture, QWidget* window) {
  if (fillScreen(window, screen, parseArchiveList(capture), archiveItem)) showCount(screen);
}

}  // namespace kvt
