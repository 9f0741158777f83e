// Lays PNG pictures out on one sheet, in rows, each scaled to the same size:
//   latchkey-contact-sheet OUT.png COLUMNS WIDTH HEIGHT IN.png...
// Used for the picture of every room in docs/ (tools/contact_sheet.sh).
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Accepts a whole decimal number from 1 to 4096 and leaves out untouched otherwise: "", "12x", "0"
// and "4097" all fail.
bool positive(const char* text, int& out) {
  char* end = nullptr;
  long v = std::strtol(text, &end, 10);
  if (end == text || *end != '\0' || v <= 0 || v > 4096) return false;
  out = static_cast<int>(v);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  int columns = 0, width = 0, height = 0;
  // The argc test comes first, so argv[2] to argv[4] exist when they are parsed.
  if (argc < 6 || !positive(argv[2], columns) || !positive(argv[3], width) || !positive(argv[4], height)) {
    std::fprintf(stderr, "usage: %s OUT.png COLUMNS WIDTH HEIGHT IN.png... (COLUMNS, WIDTH, HEIGHT 1..4096)\n", argv[0]);
    return 2;
  }
  const int count = argc - 5;
  // Rounds up so a partly filled last row counts: 7 pictures in 3 columns give (7 + 2) / 3 = 3
  // rows.
  const int rows = (count + columns - 1) / columns;
  const int gap = 4;
  cairo_surface_t* sheet =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, columns * (width + gap) + gap, rows * (height + gap) + gap);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.12, 0.1, 0.09);
  cairo_paint(cr);
  int status = 0;
  for (int i = 0; i < count; ++i) {
    const char* file = argv[5 + i];
    cairo_surface_t* picture = cairo_image_surface_create_from_png(file);
    // Cairo reports a failed read through the surface's status, not a null pointer, so even this
    // surface is destroyed.
    if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
      std::fprintf(stderr, "%s: cannot read this PNG (%s)\n", file, cairo_status_to_string(cairo_surface_status(picture)));
      cairo_surface_destroy(picture);
      status = 1;
      // The cell stays background and later pictures keep their places; the sheet is still
      // written, but the exit code is 1.
      continue;
    }
    const int pw = cairo_image_surface_get_width(picture), ph = cairo_image_surface_get_height(picture);
    cairo_save(cr);
    // Moved before scaling, so the offset is in sheet pixels: with 3 columns of width 100, picture
    // 4 starts at x = 4 + 1 * 104 = 108.
    cairo_translate(cr, gap + (i % columns) * (width + gap), gap + (i / columns) * (height + gap));
    cairo_scale(cr, static_cast<double>(width) / pw, static_cast<double>(height) / ph);
    cairo_set_source_surface(cr, picture, 0, 0);
    // The filter belongs to the current source pattern, so it is set after the source.
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_BEST);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(picture);
  }
  cairo_destroy(cr);
  cairo_status_t written = cairo_surface_write_to_png(sheet, argv[1]);
  cairo_surface_destroy(sheet);
  if (written != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "%s: cannot write the sheet (%s)\n", argv[1], cairo_status_to_string(written));
    return 1;
  }
  return status;
}
