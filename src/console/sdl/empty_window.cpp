// The yardstick the window's cost is measured against: an empty SDL window showing one
// 320x200 texture, doing nothing else until it is closed.
#include <SDL.h>

#include <cstdio>
#include <vector>

#include "console/sdl/timings.h"

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
  SDL_Window* window = SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 960, 720,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                      SDL_TEXTUREACCESS_STREAMING, 320, 200)
                                  : nullptr;
  if (texture == nullptr) {
    std::fprintf(stderr, "empty_window: %s\n", SDL_GetError());
    return 1;
  }
  std::vector<Uint32> pixels(320 * 200, 0xFF000000u);
  bool first = true;
  for (bool open = true; open;) {
    SDL_UpdateTexture(texture, nullptr, pixels.data(), 320 * 4);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    if (first && vurn::timingsWanted()) vurn::reportTiming("shown");
    first = false;
    // Sleeps until the window is closed or loses its picture, which alone is drawn again.
    SDL_Event event;
    while (true) {
      if (SDL_WaitEvent(&event) == 0 || event.type == SDL_QUIT) {
        open = false;
        break;
      }
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_EXPOSED) break;
    }
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
