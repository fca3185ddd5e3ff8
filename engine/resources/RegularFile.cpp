/*
 * Reads a whole file into a string after checking its type and size, reporting each failure in
 * words. The limit is applied twice: to the measured size before allocating, and to the bytes
 * actually read.
 */
#include "engine/resources/RegularFile.h"

#include <fstream>
#include <system_error>

namespace engine {

std::optional<std::string> RegularFile::read(const std::filesystem::path& file, size_t maxBytes, std::string& error) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(status)) {
    error = "no such file";
    return std::nullopt;
  }
  if (!std::filesystem::is_regular_file(status)) {
    error = "not a regular file";
    return std::nullopt;
  }
  const auto size = std::filesystem::file_size(file, ec);
  if (ec) {
    error = "cannot read its size: " + ec.message();
    return std::nullopt;
  }
  if (size > maxBytes) {
    error = "larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot be opened";
    return std::nullopt;
  }
  // One byte more than allowed tells a file that grew since it was measured.
  std::string text(size_t(size) + 1, '\0');
  // With 10 bytes measured and a limit of 10, 11 are asked for; getting all 11 shows that the file
  // has grown, and it is refused below.
  in.read(text.data(), std::streamsize(text.size()));
  // Reaching the end early sets eofbit and failbit but not badbit, so it is the normal outcome
  // here.
  if (in.bad()) {
    error = "cannot be read";
    return std::nullopt;
  }
  text.resize(size_t(in.gcount()));
  if (text.size() > maxBytes) {
    error = "larger than " + std::to_string(maxBytes) + " bytes";
    return std::nullopt;
  }
  return text;
}

}  // namespace engine
