/*
 * Checks that the buffer matches the stated size, then has the picture module write the file,
 * which may load that module first.
 */
#include "engine/render/PngFile.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Printable.h"
#include "engine/render/PictureModule.h"

namespace engine {

bool PngFile::write(const std::filesystem::path& file, int width, int height, std::span<const std::uint8_t> rgba) {
  std::string name(1, '\'');  // appended: GCC 12 warns falsely about a short literal + a string
  name += printable(file.string());
  name += '\'';
  // The signs are tested before the sides are multiplied as size_t; a 2x3 picture needs exactly 24
  // bytes.
  if (width <= 0 || height <= 0 || rgba.size() != size_t(width) * size_t(height) * 4) {
    Log::error("PngFile: " + name + ": " + std::to_string(rgba.size()) + " bytes do not make a " +
               std::to_string(width) + "x" + std::to_string(height) + " picture");
    return false;
  }
  const PcPictureApi* api = PictureModule::api();
  PcMessage why{};
  // Without a module `why` stays blank, so the log line names that case itself.
  if (api && api->writePng(file.c_str(), width, height, rgba.data(), &why)) return true;
  Log::error("PngFile: cannot write " + name + ": " + (api ? why.text : "no picture module"));
  return false;
}

}  // namespace engine
