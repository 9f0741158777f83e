// The yardstick for start-up time: a bare SDL2 + cairo program that opens a
// window, draws one frame and quits, printing how long that took.
#include <SDL.h>
#include <cairo.h>

#include <chrono>
#include <cstdio>

// Cairo paints one picture in main memory, SDL copies it into a texture and presents it, and the
// time from before SDL_Init to after the present is printed.
int main() {
  auto t0 = std::chrono::steady_clock::now();
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 480, 800, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* r = SDL_CreateRenderer(w, -1, 0);
  SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 480, 800);
  // Both formats are 32-bit words with alpha in the top byte, so the pixels upload without
  // conversion.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 480, 800);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 0.2, 0.3, 0.5);
  cairo_paint(cr);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 40);
  cairo_move_to(cr, 100, 400);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_show_text(cr, "Hello");
  // Cairo must finish any pending drawing before its pixels are read directly.
  cairo_surface_flush(s);
  SDL_UpdateTexture(t, nullptr, cairo_image_surface_get_data(s), cairo_image_surface_get_stride(s));
  SDL_RenderCopy(r, t, nullptr, nullptr);
  SDL_RenderPresent(r);
  // Read before the teardown, which is therefore not counted.
  double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
  std::printf("startup-ms %.1f\n", ms);
  cairo_destroy(cr);
  cairo_surface_destroy(s);
  // Goes before the renderer, whose destruction would free the texture too.
  SDL_DestroyTexture(t);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}
