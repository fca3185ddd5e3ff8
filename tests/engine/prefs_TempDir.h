#pragma once
#include <filesystem>

#include "tests/support/TempDir.h"

using support::readBytes;
using support::writeBytes;

// A temporary folder with the preference store's file name in it.
class PrefsTempDir : public support::TempDir {
public:
  std::filesystem::path store() const { return path() / "prefs.sqlite3"; }
};
