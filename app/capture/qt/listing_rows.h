// The parsed pigeons as rows of a reading screen's list, and back: "Grabar Archivo" writes what the
// list shows. Column 0 is the row's text; the row's tag is kept in its user data.
#pragma once

#include <QStringList>

#include "listing.h"

class QTreeWidget;
class QTreeWidgetItem;

namespace kvt {

// The columns of the contest reading screen's list, and of the pigeon extraction screen's.
QStringList contestColumns();
QStringList archiveColumns();

// Each column as wide as the wider of its title and the widest value it may hold, so that at the
// screen's designed size every column shows whole, without scrolling; the last one takes the
// room that is left.
void fitContestColumns(QTreeWidget* list);
void fitArchiveColumns(QTreeWidget* list);

QTreeWidgetItem* contestItem(const ContestRow& row);
QTreeWidgetItem* archiveItem(const ArchiveRow& row);
std::vector<ContestRow> contestRows(const QTreeWidget& list);
std::vector<ArchiveRow> archiveRows(const QTreeWidget& list);

}  // namespace kvt
