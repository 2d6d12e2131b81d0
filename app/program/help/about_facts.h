// What "Acerca de QuorKVT" tells: the versions of the program and of the clock link library, and
// the places where the program keeps the club's data, its settings and the files it writes.
#pragma once

#include <QString>
#include <vector>

namespace kvt {

struct AboutFact {
  QString label;
  QString value;
  // The folder that "Abrir" shows: the place itself, or the folder that holds a file; empty for
  // a fact that is no place.
  QString folder;
};

// The facts, in the order shown, for the program running from programFolder after its start.
std::vector<AboutFact> aboutFacts(const QString& programFolder);

}  // namespace kvt
