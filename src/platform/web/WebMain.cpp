// The game's entry point in the browser: opens the settings storage, and once the browser has
// read it, starts the game; from then on the browser's frame callback runs one frame of the game
// per display frame, and the page's visibility pauses and resumes it.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <iostream>
#include <memory>
#include <string>

#include "platform/web/WebGame.h"
#include "platform/web/WebPage.h"
#include "platform/web/WebStorage.h"

namespace {

// What the frame callback works on.
struct Page {
  sp::WebStorage storage;
  std::unique_ptr<sp::WebGame> game;
  bool failed = false;
};

// One display frame: nothing until the browser has read the storage, then the game's start (or
// the page told why it cannot start), then a frame of the game.
void OnFrame(void* data) {
  Page& page = *static_cast<Page*>(data);
  if (page.failed) return;
  if (!page.game) {
    if (!page.storage.Ready()) return;
    std::string error;
    page.game = sp::WebGame::Start(page.storage, error);
    if (!page.game) {
      std::cerr << error << std::endl;
      sp_page_failed(error.c_str());
      page.failed = true;
      emscripten_cancel_main_loop();
      return;
    }
    page.game->Frame();
    sp_page_first_frame();
    return;
  }
  page.game->Frame();
  if (!page.game->Running()) {
    page.game.reset();
    emscripten_cancel_main_loop();
  }
}

// The page hidden or shown again.
EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
  Page& page = *static_cast<Page*>(data);
  if (page.game) page.game->SetHidden(event->hidden != 0);
  return EM_FALSE;
}

}  // namespace

int main() {
  // The page lives as long as the tab: the browser ends it, never the program.
  static Page page;
  page.storage.Open();
  emscripten_set_visibilitychange_callback(&page, EM_FALSE, OnVisibility);
  emscripten_set_main_loop_arg(OnFrame, &page, 0, EM_FALSE);
  return 0;
}
