/*
 * Runs quorkvt-convert on the arguments as UTF-8, returning its status as the exit code.
 */
#include <iostream>

#include "arguments.h"
#include "convert.h"

int main(int argc, char** argv) {
  return kvt::runConvert(kvt::commandArguments(argc, argv), std::cout, std::cerr);
}
