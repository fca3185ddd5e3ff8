#pragma once
#include <cstddef>
#include <cstdint>

// What the picture module (librsvg and cairo, loaded at the first picture that must be drawn)
// offers the engine. Plain C, so the module and the program share no C++ types or allocations:
// every buffer is the caller's.
extern "C" {

// One parsed picture file: an SVG document or a decoded PNG.
struct PcPicture;

struct PcBox {
  double x, y, width, height;
};

// Why a call failed, for the caller's log line.
struct PcMessage {
  char text[512];
};

struct PcPictureApi {
  int version;  // kPcPictureApiVersion of the module's build
  // The file parsed, its size in picture pixels in `size`; null when it cannot be read.
  PcPicture* (*open)(const char* file, PcBox* size, PcMessage* why);
  void (*close)(PcPicture* picture);
  // Where the element (empty: the whole picture) lies in picture pixels: librsvg's ink rectangle
  // in `ink`, and in `painted` what its drawing really covers (zero size: nothing, or the whole
  // picture). 0 when the element cannot be found or measured.
  int (*bounds)(const PcPicture* picture, const char* element, PcBox* ink, PcBox* painted, PcMessage* why);
  // The element (empty: everything) scaled and moved so picture pixel (x0, y0) lands on 0,0,
  // written as straight-alpha RGBA rows into `rgba` (width x height x 4 bytes); 0 on failure.
  int (*draw)(const PcPicture* picture, const char* element, float scale, int x0, int y0, int width, int height,
              std::uint8_t* rgba, PcMessage* why);
  // Straight-alpha RGBA rows, top to bottom, as a PNG file; 0 when it cannot be written.
  int (*writePng)(const char* file, int width, int height, const std::uint8_t* rgba, PcMessage* why);
};

// The module's one exported symbol.
const PcPictureApi* pc_picture_api();
}

inline constexpr int kPcPictureApiVersion = 1;
inline constexpr const char* kPcPictureApiSymbol = "pc_picture_api";
