/*
 * Stores blobs of bytes on disk by key and gives them back only when the whole file checks out.
 * Both directions derive the file name from the key's hash; a write puts header, key and contents
 * into a partial file and renames it into place, and a read verifies the header, then the key,
 * then the fingerprint over both. Keys whose hashes collide share one file name, so the stored key
 * decides whose contents they are.
 */
#include "engine/resources/CheckedCacheFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>

#include "engine/resources/ContentHash.h"

namespace engine {
namespace {

constexpr std::array<char, 8> kMagic{'P', 'C', 'C', 'A', 'C', 'H', 'E', '1'};

// magic, key length, contents length, fingerprint of key and contents; then the key, then
// the contents.
struct Header {
  std::array<char, 8> magic;
  std::uint32_t keyLength;
  // Fills the four bytes before the 64-bit field; written as 0 and not examined by read.
  std::uint32_t reserved;
  std::uint64_t contentsLength;
  std::uint64_t fingerprint;
};
// 8 + 4 + 4 + 8 + 8 leaves no padding, so the struct can go to and from the file as raw bytes.
static_assert(sizeof(Header) == 32);

// The key's hash seeds the hash of the contents, so the result depends on both.
std::uint64_t fingerprint(std::string_view key, const std::uint8_t* contents, size_t length) {
  return contentHash({contents, length}, contentHash(key));
}

// Closes the descriptor however the read ends.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

bool readAll(int fd, std::uint8_t* into, size_t length) {
  while (length > 0) {
    // A read may deliver fewer bytes than asked, so the loop carries on from there; an error or an
    // early end of file fails the whole read.
    const ssize_t got = ::read(fd, into, length);
    if (got <= 0) return false;
    into += got;
    length -= size_t(got);
  }
  return true;
}

std::string hex(std::uint64_t value) {
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
  return text;
}
}  // namespace

std::filesystem::path CheckedCacheFile::fileFor(const std::filesystem::path& folder, std::string_view key,
                                                std::string_view suffix) {
  return folder / (hex(contentHash(key)) + std::string(suffix));
}

std::optional<std::vector<std::uint8_t>> CheckedCacheFile::read(const std::filesystem::path& folder,
                                                                 std::string_view key, std::string_view suffix,
                                                                 size_t maxBytes) {
  const std::filesystem::path file = fileFor(folder, key, suffix);
  // Only a regular file of ours: a link, a FIFO or a device is not opened.
  Descriptor in{::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC)};
  struct stat status {};
  // The type is asked of the open descriptor rather than the path, so it belongs to the very file
  // that is read next.
  if (in.fd < 0 || ::fstat(in.fd, &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
  const size_t size = size_t(status.st_size);
  Header header{};
  if (size < sizeof header || !readAll(in.fd, reinterpret_cast<std::uint8_t*>(&header), sizeof header))
    return std::nullopt;
  // contentsLength is held to maxBytes before it sizes a buffer. The file must also fit exactly: a
  // 5-byte key with 100 bytes of contents needs 32 + 5 + 100 = 137 bytes, and one byte more or
  // less reads as absent.
  if (header.magic != kMagic || header.keyLength != key.size() || header.contentsLength > maxBytes ||
      size != sizeof header + header.keyLength + header.contentsLength)
    return std::nullopt;
  std::string storedKey(key.size(), '\0');
  std::vector<std::uint8_t> contents(size_t(header.contentsLength));
  if (!readAll(in.fd, reinterpret_cast<std::uint8_t*>(storedKey.data()), storedKey.size()) || storedKey != key ||
      !readAll(in.fd, contents.data(), contents.size()) ||
      fingerprint(key, contents.data(), contents.size()) != header.fingerprint)
    return std::nullopt;
  return contents;
}

bool CheckedCacheFile::write(const std::filesystem::path& folder, std::string_view key, std::string_view suffix,
                             const std::vector<std::uint8_t>& contents) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return false;
  const std::filesystem::path file = fileFor(folder, key, suffix);
  // Named for this process, so two games running at once never write into one file.
  const std::filesystem::path partial = file.string() + ".part" + std::to_string(::getpid());
  Header header{kMagic, std::uint32_t(key.size()), 0, contents.size(),
                fingerprint(key, contents.data(), contents.size())};
  std::FILE* out = std::fopen(partial.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(&header, sizeof header, 1, out) == 1 &&
                       std::fwrite(key.data(), 1, key.size(), out) == key.size() &&
                       std::fwrite(contents.data(), 1, contents.size(), out) == contents.size();
  // fclose comes first in the condition so that the stream is closed even after a failed write,
  // and because buffered bytes may fail only now.
  if (std::fclose(out) != 0 || !written) {
    std::filesystem::remove(partial, error);
    return false;
  }
  std::filesystem::rename(partial, file, error);
  if (!error) return true;
  std::filesystem::remove(partial, error);
  return false;
}

}  // namespace engine
